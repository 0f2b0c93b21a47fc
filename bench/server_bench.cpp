// Requests per second of the local server: a read path and a state-changing path, each one transaction,
// over HTTP on loopback (one kept-alive connection) and straight through the dispatcher.
#include <httplib.h>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "network/records/protocol_headers.h"
#include "server/game_server.h"

namespace {

struct BenchServer {
  BenchServer() {
    path = (std::filesystem::temp_directory_path() / ("catgame-server-bench-" + std::to_string(getpid()) + ".db"))
               .string();
    Remove();
    LocalServer::GameServerOptions options;
    options.databasePath = path;
    options.log = [](const std::string&) {};
    server = std::make_unique<LocalServer::GameServer>(options);
    auto created = nlohmann::json::parse(server->Handle("CreateAccount", R"({"DeviceID":"bench","DeviceInfo":""})").body);
    playerId = created["PlayerID"];
    authorization = std::string("Bearer ") + created[GameNetwork::ProtocolHeaders::kSessionTokenMember].get<std::string>();
    readBody = nlohmann::json{{"PlayerID", playerId}}.dump();
    changeBody = nlohmann::json{{"PlayerID", playerId}, {"AddCredit", 1}, {"ActionID", 0}}.dump();
  }
  ~BenchServer() {
    server.reset();
    Remove();
  }
  void Remove() {
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(path + suffix);
  }

  std::string path;
  std::unique_ptr<LocalServer::GameServer> server;
  std::string playerId, authorization, readBody, changeBody;
};

void RunOverHttp(benchmark::State& state, const char* route, bool change) {
  BenchServer bench;
  int port = bench.server->Start(0);
  httplib::Client client("127.0.0.1", port);
  client.set_keep_alive(true);
  client.set_tcp_nodelay(true);
  httplib::Headers headers{{GameNetwork::ProtocolHeaders::kAuthorization, bench.authorization}};
  const std::string& body = change ? bench.changeBody : bench.readBody;
  for (auto _ : state) {
    auto result = client.Post(route, headers, body, "application/x-www-form-urlencoded");
    if (!result || result->status != 200) {
      state.SkipWithError("request refused");
      break;
    }
  }
  state.SetItemsProcessed(state.iterations());
}

void RunInProcess(benchmark::State& state, const char* path, bool change) {
  BenchServer bench;
  const std::string& body = change ? bench.changeBody : bench.readBody;
  for (auto _ : state) {
    if (bench.server->Handle(path, body, bench.authorization).status != 200) {
      state.SkipWithError("request refused");
      break;
    }
  }
  state.SetItemsProcessed(state.iterations());
}

void BM_ServerHttpReadAccountInfo(benchmark::State& state) { RunOverHttp(state, "/GetAccountInfo", false); }
void BM_ServerHttpGrantCredit(benchmark::State& state) { RunOverHttp(state, "/AddPlayerCredit", true); }
void BM_ServerHandleReadAccountInfo(benchmark::State& state) { RunInProcess(state, "GetAccountInfo", false); }
void BM_ServerHandleGrantCredit(benchmark::State& state) { RunInProcess(state, "AddPlayerCredit", true); }

BENCHMARK(BM_ServerHttpReadAccountInfo)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_ServerHttpGrantCredit)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_ServerHandleReadAccountInfo)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ServerHandleGrantCredit)->Unit(benchmark::kMicrosecond);

}  // namespace
