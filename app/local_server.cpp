/*
 * Runs a game server inside this process and ties its life to an EmbeddedServer object. Start
 * stops any earlier server, prepares the folder, turns its arguments into server options and then
 * listens. A port other than 0 is the mark of a running server, which Running and BaseAddress rely
 * on. Stop clears both server and port, and the destructor calls it.
 */
#include "app/local_server.h"

#include <fmt/format.h>

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <utility>

#include "engine/services/identity_token.h"
#include "engine/services/store_purchase.h"
#include "server/game_server.h"
#include "server/server_data.h"

namespace CatGame {

std::function<std::optional<std::string>(const LocalServer::PurchaseReceipt&)> StoreReceiptVerifier(
    std::shared_ptr<const Engine::IdentityTokenSigner> storeSigner) {
  // The returned function owns the signer through its capture, so it stays usable after the caller
  // lets go of its own pointer. The product id comes from the verified receipt; a receipt that
  // fails the check gives an empty result.
  return [receipts = Engine::StoreReceiptSigner(std::move(storeSigner))](
             const LocalServer::PurchaseReceipt& purchase) -> std::optional<std::string> {
    auto receipt = receipts.Verify(purchase.receipt);
    if (!receipt) return std::nullopt;
    return receipt->productId;
  };
}

struct EmbeddedServer::Impl {
  LocalServer::GameServer::LoadAside loadThreads;
  std::unique_ptr<LocalServer::GameServer> server;
  int port = 0;
};

std::string EmbeddedServer::DatabasePath(const std::string& dataFolder) {
  return dataFolder + "/LocalServer/catgame-server.db";
}

EmbeddedServer::EmbeddedServer() : impl_(std::make_unique<Impl>()) {}

EmbeddedServer::~EmbeddedServer() { Stop(); }

void EmbeddedServer::Start(const std::string& dataFolder, const std::string& assetFolder, LogSink log,
                           std::shared_ptr<const Engine::IdentityTokenSigner> serviceSigner,
                           std::optional<int> oldestBuild, const std::string& serverDataFolder,
                           std::function<std::chrono::system_clock::time_point()> clock,
                           std::shared_ptr<const Engine::IdentityTokenSigner> storeSigner) {
  // Stopping first also resets the port, so if a later step throws, Running reports false.
  Stop();
  std::string database = DatabasePath(dataFolder);
  std::error_code error;
  std::filesystem::create_directories(std::filesystem::path(database).parent_path(), error);
  if (error) {
    throw std::runtime_error(
        fmt::format("cannot make the local server's folder for {}: {}", database, error.message()));
  }
  LocalServer::GameServerOptions options;
  options.databasePath = database;
  options.dataFolder = serverDataFolder.empty() ? LocalServer::DefaultDataFolder() : serverDataFolder;
  options.assetFolder = assetFolder;
  options.host = "127.0.0.1";
  options.log = std::move(log);
  options.availableClientVersion = oldestBuild;
  options.clock = std::move(clock);
  if (serviceSigner) {
    // The signer is captured by copy, which keeps it alive with the server's options. This must
    // come before the move below, which empties the local pointer.
    options.identityVerifier = [serviceSigner](const std::string& provider, const std::string& token) {
      return serviceSigner->Verify(provider, token);
    };
    if (!storeSigner) storeSigner = std::move(serviceSigner);
  }
  if (storeSigner) {
    options.receiptVerifier = StoreReceiptVerifier(std::move(storeSigner));
  }
  // Threads made ahead go to this server only; a later start makes its own.
  auto server =
      std::make_unique<LocalServer::GameServer>(std::move(options), std::exchange(impl_->loadThreads, {}));
  // Port 0 lets the system pick a free port, and the number returned is kept for BaseAddress. The
  // server is stored only after this call succeeds.
  impl_->port = server->Start(0);
  impl_->server = std::move(server);
}

void EmbeddedServer::MakeLoadThreads() {
  impl_->loadThreads.reading = std::make_unique<LocalServer::AsideThread>();
  impl_->loadThreads.loading = std::make_unique<LocalServer::AsideThread>();
}

void EmbeddedServer::WaitReady() {
  // Without a started server there is nothing to wait for, and the call returns at once.
  if (impl_->server) impl_->server->WaitReady();
}

void EmbeddedServer::Stop() {
  if (impl_->server) {
    impl_->server->Stop();
    impl_->server.reset();
  }
  impl_->port = 0;
}

bool EmbeddedServer::Running() const { return impl_->port != 0; }

std::string EmbeddedServer::BaseAddress() const {
  return Running() ? fmt::format("http://127.0.0.1:{}/", impl_->port) : std::string();
}

}  // namespace CatGame
