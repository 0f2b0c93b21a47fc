#include "server/game_server.h"

#include <fmt/format.h>

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdio>
#include <exception>
#include <future>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <thread>
#include <vector>

#include "network/records/protocol_headers.h"
#include "server/database_tables.h"
#include "server/http_listener.h"
#include "server/path_table.h"
#include "server/player_store.h"
#include "server/request_error.h"
#include "server/server_data.h"
#include "server/sessions.h"
#include "server/sqlite_database.h"

namespace LocalServer {

namespace {

constexpr std::size_t kMaxRequestIdLength = 128;

std::int64_t ParsePlayerId(const std::string& text) {
  if (text.empty() || text.size() > 18 || text.find_first_not_of("0123456789") != std::string::npos) {
    throw Forbidden("unknown player");
  }
  return std::stoll(text);
}

// The token within the header's value, which outlives the request.
std::string_view BearerToken(const std::string& authorization) {
  std::string_view prefix = GameNetwork::ProtocolHeaders::kBearerPrefix;
  if (authorization.size() <= prefix.size() || authorization.compare(0, prefix.size(), prefix) != 0)
    return {};
  return std::string_view(authorization).substr(prefix.size());
}

std::int64_t UnixSeconds(std::chrono::system_clock::time_point time) {
  return std::chrono::duration_cast<std::chrono::seconds>(time.time_since_epoch()).count();
}

}  // namespace

std::int64_t RequestContext::Authorize(const std::string& playerId) {
  std::string_view token = BearerToken(authorization);
  if (token.empty()) throw Unauthorized("no session token");
  auto owner = sessions.PlayerOf(token);
  if (!owner) throw Unauthorized("unknown session token");
  std::int64_t named = ParsePlayerId(playerId);
  if (*owner != named) throw Forbidden("session token of another player");
  store.RequirePlayer(named);
  player = named;
  if (changesState && !requestId.empty()) {
    if (auto first = store.FindReply(named, requestId, path, bodyDigest, UnixSeconds(now))) {
      throw ReplayedAnswer{*first};
    }
  }
  return named;
}

std::int64_t RequestContext::AuthorizeDevice(const std::string& deviceId) {
  auto owner = store.FindPlayerByDevice(deviceId);
  if (!owner) throw Forbidden("unknown device");
  return Authorize(PlayerIdText(*owner));
}

namespace {
// The product table's type of what a receipt pays for.
int ProductType(PurchaseReceipt::Kind kind) {
  switch (kind) {
    case PurchaseReceipt::Kind::StoreGoods:
      return 0;
    case PurchaseReceipt::Kind::GiftPack:
      return 1;
    case PurchaseReceipt::Kind::PassTicket:
      return 2;
  }
  return -1;
}
}  // namespace

bool RequestContext::AcceptReceipt(std::int64_t buyer, const PurchaseReceipt& receipt) {
  const char* refusal = nullptr;
  if (receipt.receipt.empty()) {
    refusal = "money purchase without a receipt";
  } else {
    auto product = receiptVerifier ? receiptVerifier(receipt) : std::nullopt;
    // Not from the store this server trusts (made up, or a server started without the store's key).
    if (!product) throw Forbidden("receipt not confirmed by the store");
    const int kind = static_cast<int>(receipt.kind);
    if (data.StoreProductId(ProductType(receipt.kind), receipt.id) != *product) {
      refusal = "receipt pays for another product";
    } else if (!store.UseReceipt(buyer, receipt.receipt, kind, receipt.id)) {
      refusal = "receipt already used";
    }
  }
  if (refusal != nullptr) log(fmt::format("catgame-server: \"{}\" refused: {}", path, refusal));
  return refusal == nullptr;
}

bool RequestContext::IsCountedReceipt(std::int64_t player, const PurchaseReceipt& receipt) {
  if (receipt.receipt.empty() || !receiptVerifier || !receiptVerifier(receipt)) return false;
  if (!store.ReceiptCountedFor(player, receipt.receipt, static_cast<int>(receipt.kind), receipt.id))
    return false;
  log(fmt::format("catgame-server: \"{}\": receipt already counted for this purchase, nothing granted again",
                  path));
  return true;
}

void RequestContext::Decline(const std::string& reason) const {
  log(fmt::format("catgame-server: \"{}\" refused: {}", path, reason));
}

namespace {

std::shared_ptr<const ServerData> LoadData(const GameServerOptions& options) {
  return ServerData::Load(options.dataFolder.empty() ? DefaultDataFolder() : options.dataFolder,
                          options.assetFolder.empty() ? DefaultAssetFolder() : options.assetFolder);
}

void AddPaths(PathTable& paths, const ServerData& data, std::optional<int> availableClientVersion) {
  AddAccountPaths(paths, data, availableClientVersion);
  AddPetPaths(paths, data);
  AddRoomPaths(paths, data);
  AddRecordPaths(paths, data);
  AddStorePaths(paths, data);
  AddRewardPaths(paths, data);
}

// The data folder read and the paths set up from it ahead of the database, or what broke the paths: that
// is reported where a start one step after the other meets it, after the database's faults.
struct Prepared {
  std::shared_ptr<const ServerData> data;
  PathTable paths;
  std::exception_ptr pathsError;
};

Prepared Prepare(const GameServerOptions& options) {
  Prepared prepared{LoadData(options), {}, nullptr};
  try {
    AddPaths(prepared.paths, *prepared.data, options.availableClientVersion);
  } catch (...) {
    prepared.pathsError = std::current_exception();
  }
  return prepared;
}

}  // namespace

struct GameServer::Impl {
  // One connection to the database with the store and the sessions that work through it.
  struct Connection {
    Connection(const std::string& path, SqliteDatabase::Role role, std::shared_ptr<const ServerData> data,
               std::shared_ptr<TokenChanges> tokenChanges)
        // A new file is made whole aside: fewer flushes than a switch to WAL in place.
        : db(path, role, SqliteDatabase::NewFile::Aside, CreateTables, NewDatabaseImage()),
          store(db, std::move(data)),
          sessions(db, std::move(tokenChanges)) {}
    SqliteDatabase db;
    PlayerStore store;
    Sessions sessions;
  };

  // Idle reading connections, taken and returned by concurrent reads without a lock: in slots, each thread
  // trying the slot it used last first, so that reads at once rarely meet on one slot or cache line; a
  // list under a lock holds what the slots cannot.
  class IdleReaders {
   public:
    IdleReaders() = default;
    IdleReaders(const IdleReaders&) = delete;
    IdleReaders& operator=(const IdleReaders&) = delete;
    ~IdleReaders() {
      for (auto& slot : slots_) delete slot.connection.exchange(nullptr);
    }

    // Nothing when every reader is busy.
    std::unique_ptr<Connection> Take() {
      const std::size_t first = ThreadSlot_();
      for (std::size_t i = 0; i < kSlots; ++i) {
        auto& slot = slots_[(first + i) % kSlots].connection;
        if (slot.load(std::memory_order_relaxed) == nullptr) continue;
        if (Connection* idle = slot.exchange(nullptr, std::memory_order_acquire)) {
          return std::unique_ptr<Connection>(idle);
        }
      }
      std::lock_guard lock(mutex_);
      if (overflow_.empty()) return nullptr;
      auto idle = std::move(overflow_.back());
      overflow_.pop_back();
      return idle;
    }

    void Return(std::unique_ptr<Connection> reader) {
      const std::size_t first = ThreadSlot_();
      for (std::size_t i = 0; i < kSlots; ++i) {
        auto& slot = slots_[(first + i) % kSlots].connection;
        Connection* empty = nullptr;
        if (slot.load(std::memory_order_relaxed) == nullptr &&
            slot.compare_exchange_strong(empty, reader.get(), std::memory_order_release)) {
          reader.release();
          return;
        }
      }
      std::lock_guard lock(mutex_);
      overflow_.push_back(std::move(reader));
    }

   private:
    static constexpr std::size_t kSlots = 64;
    // Handed out in turn as threads first read.
    static std::size_t ThreadSlot_() {
      static std::atomic<std::size_t> next{0};
      thread_local const std::size_t slot = next.fetch_add(1, std::memory_order_relaxed) % kSlots;
      return slot;
    }

    struct alignas(64) Slot {
      std::atomic<Connection*> connection{nullptr};
    };
    std::array<Slot, kSlots> slots_;
    std::mutex mutex_;
    std::vector<std::unique_ptr<Connection>> overflow_;
  };

  GameServerOptions options;
  std::shared_ptr<const ServerData> data;
  std::shared_ptr<TokenChanges> tokenChanges = std::make_shared<TokenChanges>(0);
  PathTable paths;
  // Writes run one at a time on the one writing connection.
  Connection writer;
  std::mutex writerMutex;
  // Reads run at once, each on a connection of its own, in a transaction that sees one snapshot. A memory
  // database is private to its one connection: everything runs on the writer then.
  const bool separateReaders;
  IdleReaders idleReaders;

  // With the data folder read and the paths set up already, or doing both; tablesMade when the file was
  // just made with CreateTables.
  explicit Impl(GameServerOptions o, std::optional<Prepared> prepared = std::nullopt, bool tablesMade = false)
      : options(std::move(o)),
        data(prepared ? prepared->data : LoadData(options)),
        writer(options.databasePath, SqliteDatabase::Role::Writer, data, tokenChanges),
        separateReaders(options.databasePath != ":memory:") {
    // The schema and its migrations in one transaction, not a flush per statement; a file just made with
    // them needs neither (their parse is most of a start's work on this thread).
    if (!tablesMade && !writer.db.MadeWithSchema()) writer.db.RunSchema([this] { CreateTables(writer.db); });
    if (!options.clock) options.clock = [] { return std::chrono::system_clock::now(); };
    if (!options.log)
      options.log = [](const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); };
    if (!prepared) {
      AddPaths(paths, *data, options.availableClientVersion);
    } else if (prepared->pathsError) {
      std::rethrow_exception(prepared->pathsError);
    } else {
      paths = std::move(prepared->paths);
    }
  }

  ServerReply Refuse(const std::string& path, int status, const std::string& reason) {
    // The path comes from the request line: escaped, so that it cannot forge log lines.
    options.log(fmt::format("catgame-server: refused {:?} with {}: {}", path, status, reason));
    return ServerReply{status, reason};
  }

  ServerReply Handle(const std::string& path, const std::string& body, const std::string& authorization,
                     const std::string& requestId) {
    auto route = paths.find(path);
    if (route == paths.end()) return Refuse(path, 404, "unknown path");
    if (requestId.size() > kMaxRequestIdLength) return Refuse(path, 400, "request id too long");
    if (separateReaders && route->second.effect == Effect::Read) {
      if (auto reader = TakeReader(path)) {
        try {
          ServerReply reply = Run(*reader, route->second, path, body, authorization, requestId);
          ReturnReader(std::move(reader));
          return reply;
        } catch (const NeedsWriter&) {
          // A read that has to write after all (a login issues a session token): nothing was written,
          // it runs again as a write.
          ReturnReader(std::move(reader));
        }
      }
    }
    std::lock_guard lock(writerMutex);
    return Run(writer, route->second, path, body, authorization, requestId);
  }

  // An idle reading connection, or a new one; nothing when none can be opened (the writer serves then).
  std::unique_ptr<Connection> TakeReader(const std::string& path) {
    if (auto reader = idleReaders.Take()) return reader;
    try {
      return std::make_unique<Connection>(options.databasePath, SqliteDatabase::Role::Reader, data,
                                          tokenChanges);
    } catch (const std::exception& error) {
      options.log(fmt::format("catgame-server: \"{}\" read on the writer: {}", path, error.what()));
      return nullptr;
    }
  }

  void ReturnReader(std::unique_ptr<Connection> reader) { idleReaders.Return(std::move(reader)); }

  // A reading connection with the schema read, ready for the first read; without one the first read
  // opens its own. Throws nothing.
  void OpenFirstReader() {
    if (!separateReaders) return;
    try {
      auto reader = std::make_unique<Connection>(options.databasePath, SqliteDatabase::Role::Reader, data,
                                                 tokenChanges);
      reader->db.Prepare("SELECT count(*) FROM sqlite_master").Run();
      ReturnReader(std::move(reader));
    } catch (...) {
    }
  }

  // One request in one transaction of the connection; a reader's NeedsWriter passes through.
  ServerReply Run(Connection& connection, const PathRoute& route, const std::string& path,
                  const std::string& body, const std::string& authorization, const std::string& requestId) {
    try {
      connection.sessions.BeforeTransaction();
      Transaction transaction(connection.db);
      RequestContext context{connection.store,
                             *data,
                             connection.sessions,
                             options.receiptVerifier,
                             options.identityVerifier,
                             options.clock(),
                             path,
                             authorization,
                             requestId,
                             requestId.empty() ? std::string() : Sha256Hex(body),
                             route.effect == Effect::Change,
                             options.log,
                             std::nullopt,
                             std::nullopt};
      std::string answer = route.handler(context, body);
      if (context.sessionToken) {
        auto json = nlohmann::ordered_json::parse(answer);
        json[GameNetwork::ProtocolHeaders::kSessionTokenMember] = *context.sessionToken;
        answer = json.dump();
      }
      if (context.changesState && context.player && !requestId.empty()) {
        connection.store.StoreReply(*context.player, requestId, path, context.bodyDigest, answer,
                                    UnixSeconds(context.now));
      }
      transaction.Commit();
      connection.sessions.AfterCommit();
      return ServerReply{200, std::move(answer)};
    } catch (ReplayedAnswer& replayed) {
      return ServerReply{200, std::move(replayed.body)};
    } catch (const RequestError& error) {
      return Refuse(path, error.Status(), error.what());
    } catch (const GameNetwork::RecordParseError& error) {
      // Only where the body broke: the parser's own text quotes the body, device ids and receipts included.
      return Refuse(path, 400, "malformed body" + (error.Path().empty() ? "" : " at " + error.Path()));
    } catch (const std::exception& error) {
      options.log(fmt::format("catgame-server: \"{}\" failed: {}", path, error.what()));
      return ServerReply{500, "internal error"};
    }
  }
};

struct GameServer::Front {
  explicit Front(const GameServerOptions& options) : host(options.host) {
    limits.requestDeadline = options.requestDeadline;
    limits.keepAliveTimeout = options.keepAliveTimeout;
  }
  std::string host;
  HttpLimits limits;
  std::promise<void> loaded;
  std::shared_future<void> ready = loaded.get_future().share();
  std::atomic<bool> isReady{false};
  // A load aside's threads; none for a load at once.
  std::unique_ptr<AsideThread> reading;
  std::unique_ptr<AsideThread> loading;
  std::unique_ptr<HttpListener> http;
  int port = 0;
  // With a load aside, the listener's threads are made by the loading thread once it is done (or by
  // Start, if it is done first).
  std::mutex serving;
  bool loadEnded = false;
};

GameServer::GameServer(GameServerOptions options)
    : front_(std::make_unique<Front>(options)), impl_(std::make_unique<Impl>(std::move(options))) {
  front_->loaded.set_value();
  front_->isReady = true;
}

GameServer::GameServer(GameServerOptions options, LoadAside aside)
    : front_(std::make_unique<Front>(options)) {
  // The data folder is read and the paths set up while a new database file is made: one waits on the
  // disk, the other computes. The listener's threads are not needed before the first request, which the
  // client sends only once its HTTP library is loaded: the loading thread makes them at its end, waiting
  // out that load if need be, so that they neither hold up the caller nor share the machine with the load.
  front_->reading = aside.reading ? std::move(aside.reading) : std::make_unique<AsideThread>();
  front_->loading = aside.loading ? std::move(aside.loading) : std::make_unique<AsideThread>();
  auto reading = std::make_shared<const GameServerOptions>(options);
  std::packaged_task<Prepared()> prepare([reading] { return Prepare(*reading); });
  std::future<Prepared> reads = prepare.get_future();
  front_->reading->Run(std::move(prepare));
  front_->loading->Run([this, options = std::move(options), reads = std::move(reads)]() mutable {
    std::exception_ptr failed;
    try {
      // A broken data folder is reported first, as when the two run one after the other.
      std::exception_ptr databaseError;
      bool tablesMade = false;
      if (options.databasePath != ":memory:") {
        try {
          SqliteDatabase made(options.databasePath, SqliteDatabase::Role::Writer,
                              SqliteDatabase::NewFile::Aside, CreateTables, NewDatabaseImage());
          tablesMade = made.MadeWithSchema();
        } catch (...) {
          databaseError = std::current_exception();
        }
      }
      Prepared ready = reads.get();
      if (databaseError) std::rethrow_exception(databaseError);
      impl_ = std::make_unique<Impl>(std::move(options), std::move(ready), tablesMade);
      impl_->OpenFirstReader();
    } catch (...) {
      failed = std::current_exception();
    }
    // Also after a failed load: its requests are answered with an error.
    try {
      std::lock_guard lock(front_->serving);
      front_->loadEnded = true;
      if (front_->http) front_->http->Serve();
    } catch (...) {
      if (!failed) failed = std::current_exception();
    }
    if (failed) {
      front_->loaded.set_exception(failed);
    } else {
      front_->loaded.set_value();
    }
  });
}

GameServer::~GameServer() {
  Stop();
  front_->loading.reset();
  front_->reading.reset();
}

int GameServer::Start(int port) {
  if (front_->http) throw std::runtime_error("catgame-server: already started");
  auto http = std::make_unique<HttpListener>(
      front_->limits,
      [this](const std::string& path, const std::string& body, const std::string& authorization,
             const std::string& requestId) { return Handle(path, body, authorization, requestId); });
  std::lock_guard lock(front_->serving);
  front_->port = http->Bind(front_->host, port);
  if (!front_->loading || front_->loadEnded) http->Serve();
  front_->http = std::move(http);
  return front_->port;
}

void GameServer::Stop() {
  if (!front_) return;
  std::lock_guard lock(front_->serving);
  if (!front_->http) return;
  front_->http->Stop();
  front_->http.reset();
  front_->port = 0;
}

int GameServer::Port() const { return front_->port; }

void GameServer::WaitReady() {
  if (front_->isReady) return;
  std::shared_future<void> ready = front_->ready;  // a copy per thread
  ready.get();
  front_->isReady = true;
}

ServerReply GameServer::Handle(const std::string& path, const std::string& body,
                               const std::string& authorization, const std::string& requestId) {
  try {
    WaitReady();
  } catch (const std::exception&) {
    return ServerReply{500, "internal error"};  // the start has reported it
  }
  return impl_->Handle(path, body, authorization, requestId);
}

}  // namespace LocalServer
