#pragma once
// The local game server run inside catgame: 127.0.0.1, any free port, its SQLite file under the
// persistent-data folder, so the game works offline.
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Engine {
class IdentityTokenSigner;
}
namespace LocalServer {
struct PurchaseReceipt;
}

namespace CatGame {

// The server's check of the store fake's receipts: one signed with the key pays for the product it names.
std::function<std::optional<std::string>(const LocalServer::PurchaseReceipt&)> StoreReceiptVerifier(
    std::shared_ptr<const Engine::IdentityTokenSigner> storeSigner);

class EmbeddedServer {
 public:
  using LogSink = std::function<void(const std::string&)>;

  // Where the server keeps the player state: dataFolder + "/LocalServer/catgame-server.db".
  static std::string DatabasePath(const std::string& dataFolder);

  EmbeddedServer();
  ~EmbeddedServer();
  EmbeddedServer(const EmbeddedServer&) = delete;
  EmbeddedServer& operator=(const EmbeddedServer&) = delete;

  // Starts listening, and meanwhile opens (or creates) the database and reads the definition tables of
  // the client's asset folder on the server's own thread: WaitReady reports what failed there, a request
  // that comes earlier waits for them. Throws std::runtime_error when the server's folder cannot be made
  // or nothing can listen. The signer holds the run's key of the
  // engine's service fakes: third-party identity tokens and the store fake's receipts signed with it are
  // accepted; without one every binding and every money purchase is refused.
  // oldestBuild replaces the rules' oldest accepted client build when given; serverDataFolder holds the
  // server's rules and tables (empty: the repository's server/data); clock is the server's wall clock
  // (empty: the machine's); storeSigner, when given, holds the store fake's key in place of the service
  // signer's for the receipts.
  void Start(const std::string& dataFolder, const std::string& assetFolder, LogSink log,
             std::shared_ptr<const Engine::IdentityTokenSigner> serviceSigner = nullptr,
             std::optional<int> oldestBuild = {}, const std::string& serverDataFolder = {},
             std::function<std::chrono::system_clock::time_point()> clock = {},
             std::shared_ptr<const Engine::IdentityTokenSigner> storeSigner = nullptr);
  // Makes the threads that the next Start loads the server on, ahead of it: a caller that has a library
  // loaded beside the start calls this before that load, since a thread made during a load waits for it.
  void MakeLoadThreads();
  // Waits until the started server can answer; throws std::runtime_error saying what failed.
  void WaitReady();
  // Stops listening and waits for open requests; safe to call twice.
  void Stop();
  bool Running() const;
  // "http://127.0.0.1:PORT/" while running.
  std::string BaseAddress() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace CatGame
