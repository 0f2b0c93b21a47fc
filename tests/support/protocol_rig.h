/*
 * Lets a test send protocol requests and play out their answers frame by frame without a network.
 * A command goes through a requester of its own to the shared webRequester, whose sender holds the
 * fake transport; Frame then has that transport deliver and advances the presenter. Messages reads
 * back what the game log received. The rig points the static game logger at its own sink while it
 * lives, so two live rigs would compete for it.
 */
#pragma once
// The protocol layer of one scene wired by hand over a fake HTTP transport, a recording panel and a
// memory log sink; plus a small "GetPlayerID" path for tests of the layer itself.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/console.h"
#include "engine/http/fake_http_transport.h"
#include "framework/logging/game_logger.h"
#include "framework/logging/loggers.h"
#include "framework/timer/time_event.h"
#include "network/protocol/net_protocol_requester.h"
#include "network/protocol/protocol_command_base.h"
#include "network/protocol/protocol_command_define.h"
#include "network/protocol/protocol_error_handler.h"
#include "network/protocol/protocol_log.h"
#include "network/protocol/protocol_package_sender.h"
#include "network/protocol/web_requester.h"
#include "network/protocol/web_url.h"
#include "network/records/protocol_package_define.h"
#include "support/fake_network_panel_view.h"
#include "support/shipped_texts.h"
#include "ui/network/network_connection_presenter.h"

namespace ProtocolTestRecords {

struct GetPlayerIDPackage : GameNetwork::Package<GetPlayerIDPackage> {
  std::string DeviceID;
};
CATGAME_RECORD(GetPlayerIDPackage)

struct GetPlayerIDResultPackage : GameNetwork::NetProtocolPackage {
  std::string DeviceID;
  std::string PlayerID;
  std::string AccountType;
  int CurrentDataVersion = 0;
  bool EnableAD = false;
};
CATGAME_RECORD(GetPlayerIDResultPackage)

struct AddPlayerCreditPackage : GameNetwork::Package<AddPlayerCreditPackage> {
  std::string PlayerID;
  int AddCredit = 0;
  int ActionID = 0;
};
CATGAME_RECORD(AddPlayerCreditPackage)

struct PurchasePackage : GameNetwork::Package<PurchasePackage> {
  std::string PlayerID;
  std::string Payload;
};
CATGAME_RECORD(PurchasePackage)

// A command over any request record of this file, answered with GetPlayerIDResultPackage.
class TestCommand : public GameNetwork::ProtocolCommand<GetPlayerIDResultPackage> {
 public:
  TestCommand(std::shared_ptr<GameNetwork::NetProtocolRequester> requester,
              std::shared_ptr<GameNetwork::WebURL> webUrl, std::string path)
      : ProtocolCommand(std::move(requester), std::move(webUrl)), path_(std::move(path)) {}
  void SendGetPlayerIDProtocol(const std::string& deviceId) {
    auto package = std::make_shared<GetPlayerIDPackage>();
    package->DeviceID = deviceId;
    SendPackage(package);
  }

 protected:
  // The address is joined here rather than in the constructor, so a later change to the shared
  // webUrl still reaches commands already made.
  void SetURLForSendPackage_(GameNetwork::ProtocolPackage& package) override {
    package.url = webUrl_->Join(path_);
  }

 private:
  std::string path_;
};

}  // namespace ProtocolTestRecords

namespace TestSupport {

struct ProtocolRig {
  ProtocolRig() {
    Logging::GameLoggerSettings settings;
    settings.extraSinks.push_back(log);
    Logging::GameLogger::Configure(settings);
    Logging::GameLogger::Initialize();
    // Ids count up from 1 in each rig: req-1, then req-2. The lambda captures this, so the rig
    // must not be moved while the requester is in use, and a webRequester put in its place later
    // lacks this generator.
    webRequester->SetRequestIdGenerator([this] { return "req-" + std::to_string(++requestIds); });
  }
  // Configures the logger afresh without the rig's sink, so the next test does not inherit these
  // settings.
  ~ProtocolRig() {
    Logging::GameLogger::Configure({});
    Logging::GameLogger::Initialize();
  }

  std::shared_ptr<ProtocolTestRecords::TestCommand> MakeCommand(const std::string& path = "GetPlayerID") {
    return std::make_shared<ProtocolTestRecords::TestCommand>(
        std::make_shared<GameNetwork::NetProtocolRequester>(webRequester, errorHandler), webUrl, path);
  }
  // A path command of the scene, with a requester of its own.
  template <class Command>
  std::shared_ptr<Command> Make() {
    // Command must be constructible from a requester and a web URL, in that order.
    return std::make_shared<Command>(
        std::make_shared<GameNetwork::NetProtocolRequester>(webRequester, errorHandler), webUrl);
  }
  // The game log's messages without their "[time],[LEVEL]," prefix.
  std::vector<std::string> Messages() const {
    std::vector<std::string> texts;
    for (const auto& line : log->Lines()) {
      // For "[12:00],[INFO],hello" the first search stops at 6, the second starts at 9 and stops
      // at 13, and the text from 15 on is "hello". A line without both separators is kept whole.
      auto level = line.text.find("],[");
      auto end = level == std::string::npos ? level : line.text.find("],", level + 3);
      texts.push_back(end == std::string::npos ? line.text : line.text.substr(end + 2));
    }
    return texts;
  }
  // One frame: the transport delivers, then the panel's delay advances.
  void Frame(float deltaTime = 1.0f / 60) {
    transport->Poll();
    // Runs after delivery, so a delay started by this frame's answer already loses deltaTime; at
    // the default step, half a second takes about 30 frames.
    presenter->OnUpdate(deltaTime);
  }

  std::shared_ptr<Logging::MemoryLogger> log = std::make_shared<Logging::MemoryLogger>();
  std::shared_ptr<Engine::Console> console = std::make_shared<Engine::Console>();
  std::shared_ptr<Engine::FakeHttpTransport> transport = std::make_shared<Engine::FakeHttpTransport>();
  std::shared_ptr<FakeNetworkPanelView> view = std::make_shared<FakeNetworkPanelView>();
  std::shared_ptr<GameUI::NetworkConnectionPresenter> presenter =
      std::make_shared<GameUI::NetworkConnectionPresenter>(
          view, std::make_shared<GameFramework::Timer::EventInvoker>(), ShippedEnglishTexts());
  std::shared_ptr<GameNetwork::WebURL> webUrl =
      std::make_shared<GameNetwork::WebURL>("https://game.test:8087/");
  std::shared_ptr<GameNetwork::ProtocolLogFileWriter> logWriter =
      std::make_shared<GameNetwork::ProtocolLogFileWriter>();
  std::shared_ptr<GameNetwork::ProtocolPackageSender> sender =
      std::make_shared<GameNetwork::ProtocolPackageSender>(transport);
  // Takes its own copy of the sender pointer, so swapping sender alone changes nothing here: build
  // a new webRequester after it, and make the commands after that, since each requester is handed
  // the webRequester current at that moment.
  std::shared_ptr<GameNetwork::WebRequester> webRequester =
      std::make_shared<GameNetwork::WebRequester>(presenter, logWriter, sender, console);
  std::shared_ptr<GameNetwork::ProtocolErrorHandler> errorHandler =
      std::make_shared<GameNetwork::ProtocolErrorHandler>(presenter);
  int requestIds = 0;
};

}  // namespace TestSupport
