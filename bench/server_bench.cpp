// Requests per second of the local server: a read path and a state-changing path, each one transaction,
// over HTTP on loopback (kept-alive connections: one, and four at once for reads) and straight through
// the dispatcher; beside them the baselines they are held to: a bare HTTP server answering a fixed body
// (reads), and raw SQLite running a write's statements with the server's settings (writes with a
// request id).
#include <benchmark/benchmark.h>
#include <httplib.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "network/records/protocol_headers.h"
#include "server/game_server.h"

namespace {

struct BenchServer {
  BenchServer() {
    path = (std::filesystem::temp_directory_path() /
            ("catgame-server-bench-" + std::to_string(getpid()) + ".db"))
               .string();
    Remove();
    LocalServer::GameServerOptions options;
    options.databasePath = path;
    options.log = [](const std::string&) {};
    server = std::make_unique<LocalServer::GameServer>(options);
    auto created = nlohmann::json::parse(
        server->Handle("CreateAccount", R"({"DeviceID":"bench","DeviceInfo":""})").body);
    playerId = created["PlayerID"];
    authorization = std::string("Bearer ") +
                    created[GameNetwork::ProtocolHeaders::kSessionTokenMember].get<std::string>();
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

// What the threads of one run share: made by the first thread before the timed loop, which every thread
// enters together, and ended by it after the loop, which every thread leaves together.
template <class Shared>
struct SharedByThreads {
  static inline std::unique_ptr<Shared> value;
};

void RunOverHttp(benchmark::State& state, const char* route, bool change) {
  auto& bench = SharedByThreads<BenchServer>::value;
  static int port = 0;
  if (state.thread_index() == 0) {
    bench = std::make_unique<BenchServer>();
    port = bench->server->Start(0);
  }
  std::optional<httplib::Client> client;
  std::optional<httplib::Headers> headers;
  for (auto _ : state) {
    if (!client) {  // the shared server exists from the loop's start
      client.emplace("127.0.0.1", port);
      client->set_keep_alive(true);
      client->set_tcp_nodelay(true);
      headers = httplib::Headers{{GameNetwork::ProtocolHeaders::kAuthorization, bench->authorization}};
    }
    auto result =
        client->Post(route, *headers, change ? bench->changeBody : bench->readBody, "application/json");
    if (!result || result->status != 200) {
      state.SkipWithError("request refused");
      break;
    }
  }
  client.reset();
  state.SetItemsProcessed(state.iterations());
  if (state.thread_index() == 0) bench.reset();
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

void RunGrantsWithRequestIds(benchmark::State& state) {
  BenchServer bench;
  std::int64_t next = 0;
  for (auto _ : state) {
    if (bench.server
            ->Handle("AddPlayerCredit", bench.changeBody, bench.authorization,
                     "bench-" + std::to_string(next++))
            .status != 200) {
      state.SkipWithError("request refused");
      break;
    }
  }
  state.SetItemsProcessed(state.iterations());
}

// The same clients and connection reuse as RunOverHttp, against a server that only answers a fixed body.
void BM_BareHttpFixedBody(benchmark::State& state) {
  auto& http = SharedByThreads<httplib::Server>::value;
  static std::thread listener;
  static int port = 0;
  if (state.thread_index() == 0) {
    http = std::make_unique<httplib::Server>();
    http->set_tcp_nodelay(true);
    http->set_keep_alive_max_count(1'000'000);
    http->Post("/GetAccountInfo", [](const httplib::Request&, httplib::Response& response) {
      response.set_content(R"({"PlayerID":"1","CurrentCredits":500})", "application/json");
    });
    port = http->bind_to_any_port("127.0.0.1");
    listener = std::thread([&] { http->listen_after_bind(); });
    while (!http->is_running()) std::this_thread::yield();
  }
  {
    std::optional<httplib::Client> client;
    const std::string body = R"({"PlayerID":"1"})";
    for (auto _ : state) {
      if (!client) {
        client.emplace("127.0.0.1", port);
        client->set_keep_alive(true);
        client->set_tcp_nodelay(true);
      }
      auto result = client->Post("/GetAccountInfo", body, "application/json");
      if (!result || result->status != 200) {
        state.SkipWithError("request refused");
        break;
      }
    }
  }
  state.SetItemsProcessed(state.iterations());
  if (state.thread_index() == 0) {
    http->stop();
    listener.join();
    http.reset();
  }
}

// A grant with a request id as raw SQLite statements, with the server's file settings: the session and
// player looked up, the resend checked, the balance read and written, the reply stored, one synced commit.
void BM_RawSqliteGrantWithRequestId(benchmark::State& state) {
  std::string path =
      (std::filesystem::temp_directory_path() / ("catgame-sqlite-bench-" + std::to_string(getpid()) + ".db"))
          .string();
  auto remove = [&] {
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(path + suffix);
  };
  remove();
  sqlite3* db = nullptr;
  sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                  "unix-excl");
  sqlite3_exec(
      db,
      "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;"
      "PRAGMA foreign_keys=ON;"
      "CREATE TABLE players (id INTEGER PRIMARY KEY AUTOINCREMENT, credits INTEGER NOT NULL);"
      "CREATE TABLE sessions (seq INTEGER PRIMARY KEY AUTOINCREMENT, token_hash TEXT NOT NULL UNIQUE,"
      " player_id INTEGER NOT NULL);"
      "CREATE TABLE request_replies (player_id INTEGER NOT NULL, request_id TEXT NOT NULL,"
      " path TEXT NOT NULL, body_digest TEXT NOT NULL, answered_at INTEGER NOT NULL, body TEXT NOT NULL,"
      " PRIMARY KEY (player_id, request_id)) WITHOUT ROWID;"
      "CREATE INDEX request_replies_age ON request_replies(answered_at);"
      "INSERT INTO players (credits) VALUES (0);"
      "INSERT INTO sessions (token_hash, player_id) VALUES ('token-hash', 1);",
      nullptr, nullptr, nullptr);
  const char* texts[] = {
      "BEGIN IMMEDIATE",
      "SELECT player_id FROM sessions WHERE token_hash = 'token-hash'",
      "SELECT id FROM players WHERE id = 1",
      "SELECT path, body_digest, body FROM request_replies WHERE player_id = 1 AND request_id = ?1 "
      "AND answered_at > 0",
      "SELECT credits FROM players WHERE id = 1",
      "UPDATE players SET credits = credits + 1 WHERE id = 1",
      "INSERT OR REPLACE INTO request_replies (player_id, request_id, path, body_digest, answered_at, body) "
      "VALUES (1, ?1, 'AddPlayerCredit', 'digest', 1, '{\"PlayerID\":\"1\",\"CurrentCredits\":1}')",
      "COMMIT"};
  std::vector<sqlite3_stmt*> statements;
  for (const char* text : texts) {
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, text, -1, &stmt, nullptr);
    statements.push_back(stmt);
  }
  std::int64_t next = 0;
  for (auto _ : state) {
    std::string requestId = "bench-" + std::to_string(next++);
    for (sqlite3_stmt* stmt : statements) {
      if (sqlite3_bind_parameter_count(stmt) > 0) {
        sqlite3_bind_text(stmt, 1, requestId.data(), static_cast<int>(requestId.size()), SQLITE_TRANSIENT);
      }
      int code;
      while ((code = sqlite3_step(stmt)) == SQLITE_ROW) {
      }
      sqlite3_reset(stmt);
      if (code != SQLITE_DONE) {
        state.SkipWithError(sqlite3_errmsg(db));
        break;
      }
    }
  }
  for (sqlite3_stmt* stmt : statements) sqlite3_finalize(stmt);
  sqlite3_close(db);
  remove();
  state.SetItemsProcessed(state.iterations());
}

void BM_ServerHttpReadAccountInfo(benchmark::State& state) { RunOverHttp(state, "/GetAccountInfo", false); }
void BM_ServerHttpGrantCredit(benchmark::State& state) { RunOverHttp(state, "/AddPlayerCredit", true); }
void BM_ServerHandleReadAccountInfo(benchmark::State& state) { RunInProcess(state, "GetAccountInfo", false); }
void BM_ServerHandleGrantCredit(benchmark::State& state) { RunInProcess(state, "AddPlayerCredit", true); }
void BM_ServerHandleGrantCreditWithRequestId(benchmark::State& state) { RunGrantsWithRequestIds(state); }

BENCHMARK(BM_ServerHttpReadAccountInfo)->Unit(benchmark::kMicrosecond)->UseRealTime()->Threads(1)->Threads(4);
BENCHMARK(BM_ServerHttpGrantCredit)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_ServerHandleReadAccountInfo)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ServerHandleGrantCredit)->Unit(benchmark::kMicrosecond);
// Read to compare: BM_ServerHttpReadAccountInfo against BM_BareHttpFixedBody; writes:
// BM_ServerHandleGrantCreditWithRequestId against BM_RawSqliteGrantWithRequestId.
BENCHMARK(BM_BareHttpFixedBody)->Unit(benchmark::kMicrosecond)->UseRealTime()->Threads(1)->Threads(4);
BENCHMARK(BM_ServerHandleGrantCreditWithRequestId)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_RawSqliteGrantWithRequestId)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
