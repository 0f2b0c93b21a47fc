#pragma once
// A local server on 127.0.0.1 on a free port with a fresh database file, and a client that talks to it.
#include <gtest/gtest.h>
#include <httplib.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/services/identity_token.h"
#include "network/records/protocol_headers.h"
#include "server/game_server.h"

namespace ServerTest {

struct Account {
  std::string playerId;
  std::string token;
};

class ServerFixture : public ::testing::Test {
 public:
  void SetUp() override {
    static std::atomic<int> counter{0};
    dbPath_ = (DatabaseFolder() /
               ("catgame-server-test-" + std::to_string(getpid()) + "-" + std::to_string(counter++) + ".db"))
                  .string();
    RemoveDatabase();
    StartServer();
  }

  // Every commit is synced: on a memory file system that costs nothing, so the tests stay quick.
  static std::filesystem::path DatabaseFolder() {
    std::error_code error;
    if (std::filesystem::is_directory("/dev/shm", error)) return "/dev/shm";
    return std::filesystem::temp_directory_path();
  }

  void TearDown() override {
    StopServer();
    RemoveDatabase();
  }

  // The options StartServer uses: the test's clock, store and login, its log, on the test's database file.
  LocalServer::GameServerOptions Options() {
    LocalServer::GameServerOptions options;
    options.databasePath = dbPath_;
    options.clock = [this] { return now_; };
    // "valid-<product>#<n>" pays for <product>.
    options.receiptVerifier =
        [this](const LocalServer::PurchaseReceipt& receipt) -> std::optional<std::string> {
      if (whileVerifying_) whileVerifying_();
      if (receipt.receipt.rfind("valid-", 0) != 0 || !verifierEnabled_) return std::nullopt;
      return receipt.receipt.substr(6, receipt.receipt.find('#') - 6);
    };
    options.identityVerifier = [this](const std::string& provider, const std::string& token) {
      return identity_.Verify(provider, token);
    };
    options.log = [this](const std::string& line) {
      std::lock_guard lock(logMutex_);
      log_.push_back(line);
    };
    options.requestDeadline = requestDeadline_;
    options.keepAliveTimeout = keepAliveTimeout_;
    return options;
  }

  void StartServer() {
    server_ = std::make_unique<LocalServer::GameServer>(Options());
    port_ = server_->Start(0);
    client_ = std::make_unique<httplib::Client>("127.0.0.1", port_);
    client_->set_keep_alive(true);
    client_->set_tcp_nodelay(true);
  }

  void StopServer() {
    client_.reset();
    server_.reset();
  }

  void RemoveDatabase() {
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(dbPath_ + suffix);
  }

  LocalServer::ServerReply Post(const std::string& path, const std::string& body,
                                const std::string& token = {}, const std::string& requestId = {}) {
    return PostWith(*client_, path, body, token, requestId);
  }

  static LocalServer::ServerReply PostWith(httplib::Client& client, const std::string& path,
                                           const std::string& body, const std::string& token,
                                           const std::string& requestId) {
    httplib::Headers headers;
    if (!token.empty()) headers.emplace(GameNetwork::ProtocolHeaders::kAuthorization, "Bearer " + token);
    if (!requestId.empty()) headers.emplace(GameNetwork::ProtocolHeaders::kRequestId, requestId);
    auto result = client.Post(("/" + path).c_str(), headers, body, "application/x-www-form-urlencoded");
    if (!result) return LocalServer::ServerReply{-1, "transport failure"};
    return LocalServer::ServerReply{result->status, result->body};
  }

  // "CreateAccount" for the device; the player id and the session token of the answer.
  Account CreateAccount(const std::string& device = "device-1");

  std::string dbPath_;
  std::unique_ptr<LocalServer::GameServer> server_;
  std::unique_ptr<httplib::Client> client_;
  int port_ = 0;
  std::chrono::system_clock::time_point now_ =
      std::chrono::system_clock::time_point(std::chrono::hours(24 * 20000));
  bool verifierEnabled_ = true;
  // Runs inside every receipt check, that is inside a purchase's transaction.
  std::function<void()> whileVerifying_;
  std::chrono::milliseconds requestDeadline_ = LocalServer::GameServerOptions{}.requestDeadline;
  std::chrono::milliseconds keepAliveTimeout_ = LocalServer::GameServerOptions{}.keepAliveTimeout;
  // Signs identity tokens as the third-party logins do.
  Engine::IdentityTokenSigner identity_{"identity-key-of-the-tests"};
  std::mutex logMutex_;
  std::vector<std::string> log_;
};

}  // namespace ServerTest
