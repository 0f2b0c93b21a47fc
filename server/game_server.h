#pragma once
// The local game server: every protocol path over HTTP on 127.0.0.1, player state in SQLite with one
// transaction per request. Embeddable: catgame and the tests run it in-process with Start and Stop.
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "server/aside_thread.h"

namespace LocalServer {

// What a purchase sends for checking: the store's receipt and what it pays for.
struct PurchaseReceipt {
  enum class Kind { StoreGoods, GiftPack, PassTicket };
  Kind kind = Kind::StoreGoods;
  int id = 0;  // goods id, gift-pack id, 0 for the pass ticket
  std::string receipt;
};

struct GameServerOptions {
  // SQLite file of the player state (created when missing); ":memory:" keeps it in memory.
  std::string databasePath = ":memory:";
  // Folder of the served definitions and the server's rules; the source tree's sample when empty.
  std::string dataFolder;
  // The client's asset folder, whose definition tables (cats, apparel, facilities) the server checks
  // ids against; the source tree's assets/ when empty.
  std::string assetFolder;
  // Address to listen on; loopback unless told otherwise.
  std::string host = "127.0.0.1";
  // Wall clock of the server (server time, login days); the system clock when empty.
  std::function<std::chrono::system_clock::time_point()> clock;
  // The store product a money purchase's receipt pays for, nothing when the store did not issue it; when
  // empty every money purchase is refused (403). Called inside the request's transaction: it must answer
  // at once and not call the server.
  std::function<std::optional<std::string>(const PurchaseReceipt&)> receiptVerifier;
  // The user id of a third-party login's identity token ("FB" or "Apple" as provider), nothing when the
  // token was not issued by that login; when empty every binding is refused.
  std::function<std::optional<std::string>(const std::string& provider, const std::string& token)>
      identityVerifier;
  // The oldest client build the server accepts, in place of the rules' value.
  std::optional<int> availableClientVersion;
  // Where the server's own lines go (never request bodies); standard error when empty.
  std::function<void(const std::string&)> log;
  // From a request's first byte to its last body byte; a slower request loses its connection.
  std::chrono::milliseconds requestDeadline{10'000};
  // How long a kept-alive connection may wait for its next request.
  std::chrono::milliseconds keepAliveTimeout{5'000};
};

// One answer: HTTP status and body.
struct ServerReply {
  int status = 200;
  std::string body;
};

class GameServer {
 public:
  // Opens the database and reads the data folder; throws std::runtime_error naming what is broken.
  explicit GameServer(GameServerOptions options);
  // Opens the database and reads the data folder on threads of their own, so that Start can listen
  // meanwhile; a request that comes earlier waits for them. WaitReady reports what broke. A caller that
  // loads a library beside the start makes the two threads before that load; they are made here when not.
  struct LoadAside {
    std::unique_ptr<AsideThread> reading;  // the data folder
    std::unique_ptr<AsideThread> loading;  // the database, then the listener's threads
  };
  GameServer(GameServerOptions options, LoadAside aside);
  GameServer(const GameServer&) = delete;
  GameServer& operator=(const GameServer&) = delete;
  ~GameServer();

  // Starts listening; port 0 takes any free port. Returns the bound port; throws when it cannot bind.
  int Start(int port = 0);
  // Stops listening and waits for the open requests; safe to call twice.
  void Stop();
  int Port() const;
  // Waits until the database and the data folder are ready; throws std::runtime_error naming what is
  // broken.
  void WaitReady();

  // Answers one request as the HTTP layer does (path without the leading "/", the raw body, the
  // "Authorization" and request-id header values, empty when absent).
  ServerReply Handle(const std::string& path, const std::string& body, const std::string& authorization = {},
                     const std::string& requestId = {});

 private:
  struct Front;
  struct Impl;
  // The listener and the load, which come before the rest.
  std::unique_ptr<Front> front_;
  std::unique_ptr<Impl> impl_;
};

}  // namespace LocalServer
