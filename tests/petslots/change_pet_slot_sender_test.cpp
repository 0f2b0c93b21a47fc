// A slot change's requests against the local server on 127.0.0.1: their order for each kind of change,
// where the server then keeps the cats, and an empty confirm that sends nothing.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/http/curl_http_transport.h"
#include "network/account/account_info.h"
#include "network/commands/pet_commands.h"
#include "network/records/protocol_headers.h"
#include "petroom/get_player_pet_list_protocol_holder.h"
#include "petslots/changing/change_pet_slot_protocol_sender.h"
#include "petslots/changing/update_player_pet_slot_request.h"
#include "server/game_server.h"
#include "support/http_wait.h"
#include "support/local_server_rig.h"
#include "support/protocol_rig.h"

namespace {

using namespace GameLogic::PetSlotSystem;
using Strings = std::vector<std::string>;

// Runs the real sender against a running server, so each check covers both the requests and the
// state they leave. The two holders below are members, shared by every sender a test makes; the
// server state also lasts through a whole test and is not reset between the cases of a loop.
struct ChangePetSlotSenderTest : ::testing::Test, TestSupport::LocalServerRig {
  void SetUp() override {
    Start("slot-change");
    // The cases need slots 0 and 1 and the cats 0 and 5. Only slot 1 and cat 5 are added here; cat
    // 0 is already with the player, as the check of the starting state shows.
    PlayerCall("UnlockPetSlot", R"("SlotID":1)");
    PlayerCall("AddNewPet", R"("PetID":5)");
  }
  void TearDown() override { Stop(); }
  // A request of the player with these further fields.
  void PlayerCall(const std::string& path, const std::string& fields) {
    // The fields are pasted in as raw JSON after a comma, so they must be quoted by the caller and
    // must not be empty, or the body would not parse.
    Call(path, R"({"PlayerID":")" + playerId + R"(",)" + fields + "}");
  }
  // Cat id -> room slot, as the server keeps them.
  std::map<int, int> ServerSlots() {
    auto reply = GameNetwork::ParseRecord<GameNetwork::GetPlayerPetListResultPackage>(
        Call("GetPlayerPetList", R"({"PlayerID":")" + playerId + R"("})"));
    std::map<int, int> slots;
    for (const auto& pet : reply.PetStates) slots[pet.PetID] = pet.RoomSlot;
    return slots;
  }
  // The paths and bodies sent since the log was cleared, as the protocol log has them.
  Strings Sent() {
    Strings sent;
    for (const auto& message : rig.Messages()) {
      if (message.find("UpdatePlayerPetSlot") == std::string::npos &&
          message.find("GetPlayerPetList") == std::string::npos)
        continue;
      // "[Status]:Send [URL]:http://.../<path> [Content]:<body> " -> "<path> <body>"
      if (message.find("[Status]:Send") != 0) continue;
      // The offsets below are the lengths of the markers: "[URL]:" has 6 characters and "
      // [Content]:" has 11. The path therefore runs from url + 6 up to content, and the body
      // starts at content + 11.
      const auto url = message.find("[URL]:");
      const auto content = message.find(" [Content]:");
      const std::string path = message.substr(url + 6, content - url - 6);
      std::string body = message.substr(content + 11);
      while (!body.empty() && body.back() == ' ') body.pop_back();
      // Keeps only what follows the last slash, so the expected texts do not depend on the
      // server's address.
      sent.push_back(path.substr(path.rfind('/') + 1) + " " + body);
    }
    return sent;
  }
  // Each call gives a new trigger and sender over the same request and list holders, so what a
  // sender fetched can be read from petList afterwards.
  std::shared_ptr<ChangePetSlotProtocolSender> Sender() {
    auto trigger = std::make_shared<UpdatePlayerPetSlotCommandTrigger>(
        rig.Make<GameNetwork::UpdatePlayerPetSlotCommand>(), rig.Make<GameNetwork::GetPlayerPetListCommand>(),
        request, petList, account);
    return std::make_shared<ChangePetSlotProtocolSender>(request, trigger);
  }

  std::shared_ptr<UpdatePlayerPetSlotRequestPackageHolder> request =
      std::make_shared<UpdatePlayerPetSlotRequestPackageHolder>();
  // The last check of each case hands GetPetIdBySlotIndex a cat id and expects that cat's slot
  // back.
  std::shared_ptr<GameLogic::PetRoomSystem::GetPlayerPetListProtocolHolder> petList =
      std::make_shared<GameLogic::PetRoomSystem::GetPlayerPetListProtocolHolder>();
};

TEST_F(ChangePetSlotSenderTest, EachChangeSendsItsCatsInOrderThenTheServerKeepsThem) {
  const auto update = [](int petId, int slot) {
    // Doubled braces are fmt's escape for a literal brace. The text is compared whole, so the
    // order of the JSON fields counts as well as their values.
    return fmt::format(R"(UpdatePlayerPetSlot {{"PlayerID":"1","PetID":{},"RoomSlot":{}}})", petId, slot);
  };
  const std::string list = R"(GetPlayerPetList {"PlayerID":"1"})";
  const struct {
    const char* name;
    std::map<int, int> before;  // cat -> slot set up on the server
    // In order: the chosen cat, the slot it comes from, the cat in the target slot, the target
    // slot. A -1 in second place means the bag, in third place an empty slot. So {5, 1, 0, 0} puts
    // cat 5 from slot 1 into slot 0 and sends cat 0 to slot 1.
    ChangePetSlotInformation change;
    // Each update is followed by a fetch of the list before the next update goes out. A second
    // update is sent only when the target slot holds a cat, which then takes the place the chosen
    // cat came from: slot 1, or -1 for the bag.
    Strings sent;
    std::map<int, int> after;
  } cases[] = {
      {"empty slot, cat from the bag",
       {{0, 0}, {5, -1}},
       {5, -1, -1, 1},
       {update(5, 1), list},
       {{0, 0}, {5, 1}}},
      {"selected slot, cat from the bag",
       {{0, 0}, {5, -1}},
       {5, -1, 0, 0},
       {update(5, 0), list, update(0, -1), list},
       {{0, -1}, {5, 0}}},
      {"selected slot, cat from another slot",
       {{0, 0}, {5, 1}},
       {5, 1, 0, 0},
       {update(5, 0), list, update(0, 1), list},
       {{0, 1}, {5, 0}}},
      {"empty slot, cat from another slot",
       {{0, 0}, {5, -1}},
       {0, 0, -1, 1},
       {update(0, 1), list},
       {{0, 1}, {5, -1}}},
      {"the selected cat on its own slot",
       {{0, 0}, {5, -1}},
       {0, 0, 0, 0},
       {update(0, 0), list, update(0, 0), list},
       {{0, 0}, {5, -1}}},
  };
  // The cases share one server, so each must place both cats again; otherwise it would start from
  // the result of the case before.
  for (const auto& c : cases) {
    for (const auto& [petId, slot] : c.before)
      PlayerCall("UpdatePlayerPetSlot", fmt::format(R"("PetID":{},"RoomSlot":{})", petId, slot));
    ASSERT_EQ(ServerSlots(), c.before) << c.name;
    rig.log->Clear();
    auto sender = Sender();
    int received = 0, cancelled = 0;
    auto r = sender->RegisterOnReceivedProtocolEvent([&] { ++received; });
    auto x = sender->RegisterOnCancelSendEvent([&] { ++cancelled; });
    sender->SendChangePetSlotProtocol(c.change);
    EXPECT_EQ(received, 0) << c.name;  // the answers come in later frames
    ASSERT_TRUE(TestSupport::PollUntil(*transport, [&] { return received > 0; })) << c.name;
    // The poll ends at the first received event. A complete list at this point shows that the
    // event comes after the last request of the chain, and the count of 1 that it is not raised
    // per request.
    EXPECT_EQ(Sent(), c.sent) << c.name;
    EXPECT_EQ(received, 1) << c.name;
    EXPECT_EQ(cancelled, 0) << c.name;
    EXPECT_EQ(ServerSlots(), c.after) << c.name;
    // The list the room is built from is the last one fetched.
    for (const auto& [petId, slot] : c.after) EXPECT_EQ(petList->GetPetIdBySlotIndex(petId), slot) << c.name;
  }
}

TEST_F(ChangePetSlotSenderTest, AnEmptySlotConfirmedWithoutACatSendsNothing) {
  auto sender = Sender();
  int received = 0, cancelled = 0;
  auto r = sender->RegisterOnReceivedProtocolEvent([&] { ++received; });
  auto x = sender->RegisterOnCancelSendEvent([&] { ++cancelled; });
  rig.log->Clear();
  // No chosen cat and no cat in target slot 1 leaves nothing to move. The checks follow without a
  // poll, so the cancel event has to be raised inside this call.
  sender->SendChangePetSlotProtocol({-1, -1, -1, 1});
  EXPECT_EQ(cancelled, 1);
  EXPECT_EQ(received, 0);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(ChangePetSlotSenderTest, AFailedRequestShowsTheConnectionPanelAndSendsNoMore) {
  auto sender = Sender();
  int received = 0;
  auto r = sender->RegisterOnReceivedProtocolEvent([&] { ++received; });
  // With the server gone the first request cannot be answered. TearDown stops it again, so Stop
  // has to bear a second call.
  Stop();
  rig.log->Clear();
  sender->SendChangePetSlotProtocol({5, -1, 0, 0});
  ASSERT_TRUE(TestSupport::PollUntil(
      *transport, [&] { return rig.view->visible == TestSupport::FakeNetworkPanelView::Part::Message; }));
  // The same change sends four requests when the server answers; here the chain ends after the
  // first update, without its list fetch or the update of cat 0.
  EXPECT_EQ(Sent(), (Strings{R"(UpdatePlayerPetSlot {"PlayerID":"1","PetID":5,"RoomSlot":0})"}));
  EXPECT_EQ(received, 0);
}

}  // namespace
