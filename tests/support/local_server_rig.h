#pragma once
// The local server on 127.0.0.1 at a port it picks, one new account on it, and a protocol rig whose
// requests go to that server over the real HTTP client; the test stops the server in TearDown.
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/http/curl_http_transport.h"
#include "network/account/account_info.h"
#include "network/records/protocol_headers.h"
#include "server/game_server.h"
#include "support/protocol_rig.h"

namespace TestSupport {

struct LocalServerRig {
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

  LocalServer::GameServer server{LocalServer::GameServerOptions{}};
  int port = 0;
  std::string playerId, token;
  std::shared_ptr<Engine::CurlHttpTransport> transport = std::make_shared<Engine::CurlHttpTransport>();
  ProtocolRig rig;
  std::shared_ptr<GameNetwork::AccountInfo> account = std::make_shared<GameNetwork::AccountInfo>();
};

}  // namespace TestSupport
