// The login's slot steps against the local server on 127.0.0.1, over the real HTTP client.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/http/curl_http_transport.h"
#include "network/account/account_info.h"
#include "network/commands/pet_commands.h"
#include "network/records/protocol_headers.h"
#include "petroom/holders/get_pet_room_info_protocol_holder.h"
#include "petslots/definitions/pet_slot_loaders.h"
#include "petslots/pet_slot_queue_commands.h"
#include "server/game_server.h"
#include "support/http_wait.h"
#include "support/protocol_rig.h"

namespace {

using namespace GameLogic::PetSlotSystem;

// Forwards to the real client and keeps the path of every request posted.
class PathRecordingTransport : public Engine::IHttpTransport {
 public:
  explicit PathRecordingTransport(std::shared_ptr<Engine::CurlHttpTransport> inner)
      : inner_(std::move(inner)) {}
  void Post(Engine::HttpRequest request, Engine::HttpCompletion done) override {
    // Has to run before the request is moved from on the next line. Keeps what follows the last
    // slash, so a URL ending in "/UnlockPetSlot" is stored as "UnlockPetSlot".
    paths.push_back(request.url.substr(request.url.rfind('/') + 1));
    inner_->Post(std::move(request), std::move(done));
  }
  void Poll() override { inner_->Poll(); }
  std::size_t OpenCount() const override { return inner_->OpenCount(); }
  int Count(const std::string& path) const {
    return static_cast<int>(std::count(paths.begin(), paths.end(), path));
  }

  std::vector<std::string> paths;

 private:
  std::shared_ptr<Engine::CurlHttpTransport> inner_;
};

// Joins a running local server, a new account and the two login steps. The steps share the flags
// and the account, and the tests read the flags afterwards. The recorder and the polling use the
// same curl client, so curl has to be declared before transport.
struct PetSlotRegulatorTest : ::testing::Test {
  void SetUp() override {
    const int port = server.Start(0);
    // The account is created by calling the server directly, so this request never shows up in the
    // recorded paths.
    auto created = nlohmann::json::parse(
        server.Handle("CreateAccount", R"({"DeviceID":"slot-regulator","DeviceInfo":"test phone"})").body);
    account->playerId = created["PlayerID"].get<std::string>();
    token = created[GameNetwork::ProtocolHeaders::kSessionTokenMember].get<std::string>();
    // Puts a sender on the recording transport into the rig, with the session token already set.
    // The web requester takes its sender when it is built, so it is built anew here, before the
    // commands are made from the rig.
    rig.sender = std::make_shared<GameNetwork::ProtocolPackageSender>(transport);
    rig.sender->SetSessionToken(token);
    rig.webRequester =
        std::make_shared<GameNetwork::WebRequester>(rig.presenter, rig.logWriter, rig.sender, rig.console);
    rig.webUrl->SetWebUrl("http://127.0.0.1:" + std::to_string(port) + "/");
    // Slot and the room level that opens it, with the same currency and amount for all. Slot 2 has
    // level -1, so no room level opens it.
    for (auto [slot, level] : {std::pair{0, 1}, {1, 1}, {2, -1}, {3, 2}, {4, 3}, {5, 4}, {6, 5}})
      table->AddInformation({slot, level, 2, 100});
    statusStep = std::make_shared<GetPetSlotStatusQueueCommand>(
        rig.Make<GameNetwork::GetPetSlotStatusCommand>(), account, flags);
    // Receives the same statusStep object that the login runs first. The regulator runs it again
    // at its end, which is why a full login fetches the flags twice.
    regulator = std::make_shared<PetSlotAmountRegulatorQueueCommand>(
        rig.Make<GameNetwork::UnlockPetSlotCommand>(), roomInfo, table, flags, account, statusStep);
  }
  void TearDown() override { server.Stop(); }

  // The loading's order: the flags, then the regulator; true once the regulator has ended.
  bool RunLogin() {
    int statusEnds = 0;
    // The returned handle is kept in a local so that it lasts until the function returns.
    auto statusEnd = statusStep->RegisterOnEndOfExecuted([&] { ++statusEnds; });
    statusStep->Execute();
    // Answers arrive while the client is polled, so the wait has to drive it. The regulator must
    // not start before this, because it picks the slots to unlock from the flags fetched here.
    if (!TestSupport::PollUntil(*curl, [&] { return statusEnds == 1; })) return false;
    int ends = 0;
    auto end = regulator->RegisterOnEndOfExecuted([&] { ++ends; });
    regulator->Execute();
    return TestSupport::PollUntil(*curl, [&] { return ends == 1; }) && ends == 1;
  }
  // Leaves out all other paths and keeps the order of sending, which the tests compare.
  std::vector<std::string> SlotRequests() const {
    std::vector<std::string> sent;
    for (const auto& path : transport->paths)
      if (path == "GetPetSlotStatus" || path == "UnlockPetSlot") sent.push_back(path);
    return sent;
  }

  LocalServer::GameServer server{LocalServer::GameServerOptions{}};
  std::string token;
  std::shared_ptr<Engine::CurlHttpTransport> curl = std::make_shared<Engine::CurlHttpTransport>();
  std::shared_ptr<PathRecordingTransport> transport = std::make_shared<PathRecordingTransport>(curl);
  TestSupport::ProtocolRig rig;
  std::shared_ptr<GameNetwork::AccountInfo> account = std::make_shared<GameNetwork::AccountInfo>();
  std::shared_ptr<GameLogic::PetRoomSystem::GetPetRoomInfoProtocolHolder> roomInfo =
      std::make_shared<GameLogic::PetRoomSystem::GetPetRoomInfoProtocolHolder>();
  std::shared_ptr<UnlockPetSlotTable> table = std::make_shared<UnlockPetSlotTable>();
  std::shared_ptr<GetPetSlotStatusProtocolHolder> flags = std::make_shared<GetPetSlotStatusProtocolHolder>();
  std::shared_ptr<GetPetSlotStatusQueueCommand> statusStep;
  std::shared_ptr<PetSlotAmountRegulatorQueueCommand> regulator;
};

TEST_F(PetSlotRegulatorTest, WithNothingToUnlockTheFlagsAreFetchedTwiceAndNoSlotIsUnlocked) {
  // Level 1 reaches slots 0 and 1, and the first fetch already reports these open for a new
  // account, so nothing is left to ask for.
  roomInfo->SetPetRoomInfo(1, 0);
  ASSERT_TRUE(RunLogin());
  EXPECT_EQ(SlotRequests(), (std::vector<std::string>{"GetPetSlotStatus", "GetPetSlotStatus"}));
  // The server sends a flag for each of 20 slots, far more than the seven in the table.
  std::vector<bool> expected(20, false);
  expected[0] = expected[1] = true;
  EXPECT_EQ(flags->GetPetSlotStatus(), expected);
}

TEST_F(PetSlotRegulatorTest, EverySlotTheRoomLevelReachedIsUnlockedInTableOrderThenTheFlagsAreStored) {
  roomInfo->SetPetRoomInfo(4, 0);  // exactly slot 5's level; slot 2 is only bought
  ASSERT_TRUE(RunLogin());
  // Level 4 reaches slots 3, 4 and 5, whose levels are 2, 3 and 4: three unlocks between the two
  // fetches. Slot 6 needs level 5 and stays shut.
  EXPECT_EQ(SlotRequests(), (std::vector<std::string>{"GetPetSlotStatus", "UnlockPetSlot", "UnlockPetSlot",
                                                      "UnlockPetSlot", "GetPetSlotStatus"}));
  for (int slot = 0; slot < 20; ++slot)
    EXPECT_EQ(flags->GetPetSlotStatusBySlotIndex(slot), slot <= 5 && slot != 2) << slot;
  EXPECT_FALSE(flags->GetPetSlotStatusBySlotIndex(20));  // past the flags: locked
  EXPECT_FALSE(flags->GetPetSlotStatusBySlotIndex(-1));
}

TEST_F(PetSlotRegulatorTest, RefusedUnlocksAreNotReadAndTheNextIsStillSent) {
  // Before any flags arrive every slot reads locked, so the open slots 0 and 1 are asked for again.
  roomInfo->SetPetRoomInfo(2, 0);
  // Does not use RunLogin, since that would fetch the flags first and slots 0 and 1 would no
  // longer look locked.
  int ends = 0;
  auto end = regulator->RegisterOnEndOfExecuted([&] { ++ends; });
  regulator->Execute();
  ASSERT_TRUE(TestSupport::PollUntil(*curl, [&] { return ends == 1; }));
  // Level 2 reaches slots 0, 1 and 3, so three unlocks go out, followed by the regulator's own
  // fetch.
  EXPECT_EQ(SlotRequests(), (std::vector<std::string>{"UnlockPetSlot", "UnlockPetSlot", "UnlockPetSlot",
                                                      "GetPetSlotStatus"}));
  // Slot 3 comes last of the three, so its open flag shows that the two refusals before it did not
  // stop the sequence.
  EXPECT_TRUE(flags->GetPetSlotStatusBySlotIndex(3));
}

}  // namespace
