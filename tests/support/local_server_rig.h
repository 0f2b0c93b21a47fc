#pragma once
// The local server on 127.0.0.1 at a port it picks, one new account on it, and a protocol rig whose
// requests go to that server over the real HTTP client; the test stops the server in TearDown.
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/http/curl_http_transport.h"
#include "network/account/account_info.h"
#include "network/records/protocol_headers.h"
#include "server/game_server.h"
#include "support/protocol_rig.h"

namespace TestSupport {

struct LocalServerRig {
  LocalServerRig() = default;
  // A server with these options (a store's receipt verifier, ...).
  explicit LocalServerRig(LocalServer::GameServerOptions options) : server(std::move(options)) {}
  // Starts the server and makes the account of `deviceId`.
  void Start(const std::string& deviceId) {
    port = server.Start(0);
    auto created = nlohmann::json::parse(
        server.Handle("CreateAccount", R"({"DeviceID":")" + deviceId + R"(","DeviceInfo":"test phone"})")
            .body);
    playerId = created["PlayerID"].get<std::string>();
    token = created[GameNetwork::ProtocolHeaders::kSessionTokenMember].get<std::string>();
    rig.sender = std::make_shared<GameNetwork::ProtocolPackageSender>(transport);
    rig.sender->SetSessionToken(token);
    rig.webRequester =
        std::make_shared<GameNetwork::WebRequester>(rig.presenter, rig.logWriter, rig.sender, rig.console);
    rig.webUrl->SetWebUrl("http://127.0.0.1:" + std::to_string(port) + "/");
    account->playerId = playerId;
  }
  void Stop() { server.Stop(); }
  // A request of the account's own, answered at once.
  std::string Call(const std::string& path, const std::string& body) {
    return server.Handle(path, body, GameNetwork::ProtocolHeaders::kBearerPrefix + token).body;
  }

  // "<path> <body>" of every request sent, as the protocol log has them.
  std::vector<std::string> Sent() const {
    std::vector<std::string> sent;
    for (const auto& message : rig.Messages()) {
      if (message.find("[Status]:Send") != 0) continue;
      const auto url = message.find("[URL]:");
      const auto content = message.find(" [Content]:");
      const std::string path = message.substr(url + 6, content - url - 6);
      std::string body = message.substr(content + 11);
      while (!body.empty() && body.back() == ' ') body.pop_back();
      sent.push_back(path.substr(path.rfind('/') + 1) + " " + body);
    }
    return sent;
  }

  LocalServer::GameServer server{LocalServer::GameServerOptions{}};
  int port = 0;
  std::string playerId, token;
  std::shared_ptr<Engine::CurlHttpTransport> transport = std::make_shared<Engine::CurlHttpTransport>();
  ProtocolRig rig;
  std::shared_ptr<GameNetwork::AccountInfo> account = std::make_shared<GameNetwork::AccountInfo>();
};

}  // namespace TestSupport
