// Requests per second of the local server: a read path and a state-changing path, each one transaction,
// over HTTP on loopback (kept-alive connections: one, and four at once for reads) and straight through
// the dispatcher; beside them the baselines they are held to: a bare HTTP server answering a fixed body
// (reads), and raw SQLite running a write's statements with the server's settings (writes with a
// request id).
#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <httplib.h>
#include <sqlite3.h>
#include <unistd.h>

#include <ctime>
#include <filesystem>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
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

// A grant with a request id as raw SQLite statements, with the server's file settings: the statements the
// server runs for one once its session and player are known (the resend checked, the balance read and
// written, the reply stored, one synced commit), with the same texts and bound values.
class RawSqliteGrants {
 public:
  RawSqliteGrants()
      : path_((std::filesystem::temp_directory_path() /
               ("catgame-sqlite-bench-" + std::to_string(getpid()) + ".db"))
                  .string()) {
    Remove_();
    sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                    "unix-excl");
    sqlite3_exec(
        db_,
        "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;"
        "PRAGMA foreign_keys=ON;"
        "CREATE TABLE players (id INTEGER PRIMARY KEY AUTOINCREMENT, credits INTEGER NOT NULL);"
        "CREATE TABLE sessions (seq INTEGER PRIMARY KEY AUTOINCREMENT, token_hash TEXT NOT NULL UNIQUE,"
        " player_id INTEGER NOT NULL);"
        "CREATE TABLE request_replies (player_id INTEGER NOT NULL, request_id TEXT NOT NULL,"
        " path TEXT NOT NULL, body_digest TEXT NOT NULL, answered_at INTEGER NOT NULL, body TEXT NOT NULL,"
        " PRIMARY KEY (player_id, request_id)) WITHOUT ROWID;"
        "CREATE INDEX request_replies_age ON request_replies(answered_at);"
        "INSERT INTO players (credits) VALUES (3000);"
        "INSERT INTO sessions (token_hash, player_id) VALUES ('token-hash', 1);",
        nullptr, nullptr, nullptr);
    begin_ = Prepare_("BEGIN IMMEDIATE");
    findReply_ = Prepare_(
        "SELECT path, body_digest, body FROM request_replies WHERE player_id = ?1 AND request_id = ?2 "
        "AND answered_at > ?3");
    readCredits_ = Prepare_("SELECT credits FROM players WHERE id = ?1");
    writeCredits_ = Prepare_("UPDATE players SET credits = ?2 WHERE id = ?1");
    storeReply_ = Prepare_(
        "INSERT OR REPLACE INTO request_replies (player_id, request_id, path, body_digest, answered_at, "
        "body) "
        "VALUES (?1, ?2, ?3, ?4, ?5, ?6)");
    commit_ = Prepare_("COMMIT");
  }
  RawSqliteGrants(const RawSqliteGrants&) = delete;
  RawSqliteGrants& operator=(const RawSqliteGrants&) = delete;
  ~RawSqliteGrants() {
    for (sqlite3_stmt* stmt : {begin_, findReply_, readCredits_, writeCredits_, storeReply_, commit_})
      sqlite3_finalize(stmt);
    sqlite3_close(db_);
    Remove_();
  }

  // One grant of a credit in its transaction, its answer left in reply; nullptr when it went through, else
  // SQLite's message.
  const char* Grant(const std::string& requestId, std::string& reply) {
    static constexpr char kPath[] = "AddPlayerCredit";
    static constexpr char kDigest[] = "c584268dcc2cd6f826665bc7c0d59ee4a5151db36100ccfe064cabbe8251d082";
    const std::int64_t now = std::time(nullptr);
    if (!Run_(begin_)) return sqlite3_errmsg(db_);
    sqlite3_bind_int64(findReply_, 1, 1);
    BindText_(findReply_, 2, requestId);
    sqlite3_bind_int64(findReply_, 3, now - 24 * 60 * 60);
    if (!Run_(findReply_)) return Fail_();
    sqlite3_bind_int64(readCredits_, 1, 1);
    if (sqlite3_step(readCredits_) != SQLITE_ROW) return Fail_();
    const std::int64_t credits = sqlite3_column_int64(readCredits_, 0) + 1;
    sqlite3_reset(readCredits_);
    sqlite3_bind_int64(writeCredits_, 1, 1);
    sqlite3_bind_int64(writeCredits_, 2, credits);
    if (!Run_(writeCredits_)) return Fail_();
    reply = R"({"PlayerID":"1","CurrentCredits":)" + std::to_string(credits) + "}";
    sqlite3_bind_int64(storeReply_, 1, 1);
    BindText_(storeReply_, 2, requestId);
    BindText_(storeReply_, 3, kPath);
    BindText_(storeReply_, 4, kDigest);
    sqlite3_bind_int64(storeReply_, 5, now);
    BindText_(storeReply_, 6, reply);
    if (!Run_(storeReply_) || !Run_(commit_)) return Fail_();
    return nullptr;
  }

 private:
  sqlite3_stmt* Prepare_(const char* text) {
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db_, text, -1, &stmt, nullptr);
    return stmt;
  }
  static void BindText_(sqlite3_stmt* stmt, int index, std::string_view text) {
    sqlite3_bind_text(stmt, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
  }
  // Steps to the end and resets; false on an error.
  static bool Run_(sqlite3_stmt* stmt) {
    int code;
    while ((code = sqlite3_step(stmt)) == SQLITE_ROW) {
    }
    sqlite3_reset(stmt);
    return code == SQLITE_DONE;
  }
  const char* Fail_() {
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    return sqlite3_errmsg(db_);
  }
  void Remove_() {
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(path_ + suffix);
  }

  std::string path_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt *begin_ = nullptr, *findReply_ = nullptr, *readCredits_ = nullptr, *writeCredits_ = nullptr,
               *storeReply_ = nullptr, *commit_ = nullptr;
};

void BM_RawSqliteGrantWithRequestId(benchmark::State& state) {
  RawSqliteGrants grants;
  std::string reply;
  std::int64_t next = 0;
  for (auto _ : state) {
    if (const char* error = grants.Grant("bench-" + std::to_string(next++), reply)) {
      state.SkipWithError(error);
      break;
    }
  }
  state.SetItemsProcessed(state.iterations());
}

// A request id in the form the client sends (32 hex digits), counted up.
std::string HttpRequestId(std::int64_t number) { return fmt::format("{:032x}", number); }

// A grant with a request id over HTTP on a kept-alive connection, the id in its header as the client sends
// it.
void BM_ServerHttpGrantCreditWithRequestId(benchmark::State& state) {
  BenchServer bench;
  httplib::Client client("127.0.0.1", bench.server->Start(0));
  client.set_keep_alive(true);
  client.set_tcp_nodelay(true);
  std::int64_t next = 0;
  for (auto _ : state) {
    httplib::Headers headers{{GameNetwork::ProtocolHeaders::kAuthorization, bench.authorization},
                             {GameNetwork::ProtocolHeaders::kRequestId, HttpRequestId(next++)}};
    auto result = client.Post("/AddPlayerCredit", headers, bench.changeBody, "application/json");
    if (!result || result->status != 200) {
      state.SkipWithError("request refused");
      break;
    }
  }
  state.SetItemsProcessed(state.iterations());
}

// Its anchor: a bare HTTP server set up as BM_BareHttpFixedBody's, whose handler runs the raw statements
// of BM_RawSqliteGrantWithRequestId with the header's request id, one writer at a time; the same client,
// request and headers.
void BM_BareHttpSqliteGrantWithRequestId(benchmark::State& state) {
  RawSqliteGrants grants;
  std::mutex writer;
  httplib::Server http;
  http.set_tcp_nodelay(true);
  http.set_keep_alive_max_count(1'000'000);
  http.Post("/AddPlayerCredit", [&](const httplib::Request& request, httplib::Response& response) {
    std::lock_guard lock(writer);
    std::string reply;
    if (grants.Grant(request.get_header_value(GameNetwork::ProtocolHeaders::kRequestId), reply) != nullptr) {
      response.status = 500;
      return;
    }
    response.set_content(reply, "application/json");
  });
  const int port = http.bind_to_any_port("127.0.0.1");
  std::thread listener([&] { http.listen_after_bind(); });
  while (!http.is_running()) std::this_thread::yield();
  {
    httplib::Client client("127.0.0.1", port);
    client.set_keep_alive(true);
    client.set_tcp_nodelay(true);
    const std::string body = nlohmann::json{{"PlayerID", "1"}, {"AddCredit", 1}, {"ActionID", 0}}.dump();
    const std::string authorization =
        std::string(GameNetwork::ProtocolHeaders::kBearerPrefix) + std::string(64, 'a');
    std::int64_t next = 0;
    for (auto _ : state) {
      httplib::Headers headers{{GameNetwork::ProtocolHeaders::kAuthorization, authorization},
                               {GameNetwork::ProtocolHeaders::kRequestId, HttpRequestId(next++)}};
      auto result = client.Post("/AddPlayerCredit", headers, body, "application/json");
      if (!result || result->status != 200) {
        state.SkipWithError("request refused");
        break;
      }
    }
  }
  http.stop();
  listener.join();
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
// BM_ServerHandleGrantCreditWithRequestId against BM_RawSqliteGrantWithRequestId in process, and
// BM_ServerHttpGrantCreditWithRequestId against BM_BareHttpSqliteGrantWithRequestId over HTTP.
BENCHMARK(BM_BareHttpFixedBody)->Unit(benchmark::kMicrosecond)->UseRealTime()->Threads(1)->Threads(4);
BENCHMARK(BM_ServerHandleGrantCreditWithRequestId)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_RawSqliteGrantWithRequestId)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_ServerHttpGrantCreditWithRequestId)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_BareHttpSqliteGrantWithRequestId)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
