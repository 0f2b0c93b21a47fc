/*
 * Follows a player's cat list from the server's reply to the room. The first tests put
 * hand-written replies into the list holder and check what it answers about slots and ownership.
 * The step tests run the queue command through the real HTTP transport and compare the holder with
 * what the server says when asked directly. The login tests load one fixed list and run the
 * initializers over it, reading the outcome from recording fakes or from the room's slot models.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "apparel/pet_apparel_info_temp_holder.h"
#include "engine/http/curl_http_transport.h"
#include "network/account/account_info.h"
#include "network/commands/pet_commands.h"
#include "network/holders/protocol_holders.h"
#include "network/records/protocol_headers.h"
#include "petroom/definitions/pet_info_tables.h"
#include "petroom/definitions/pet_level_tables.h"
#include "petroom/get_player_pet_list_protocol_holder.h"
#include "petroom/get_player_pet_list_queue_command.h"
#include "petroom/login/pet_login_initializers.h"
#include "petroom/models/pet_model.h"
#include "petroom/pet_room_model.h"
#include "petslots/change_pet_slot_regulator.h"
#include "petslots/select_pet_content.h"
#include "server/game_server.h"
#include "support/apparel_fakes.h"
#include "support/http_wait.h"
#include "support/local_server_rig.h"
#include "support/protocol_rig.h"
#include "support/recording_change_pet_slot.h"

namespace {

using GameLogic::PetRoomSystem::GetPlayerPetListProtocolHolder;
using GameLogic::PetRoomSystem::GetPlayerPetListQueueCommand;
using GameNetwork::PetState;

// Keeps the order of the states and drops no duplicates, so comparing two results checks the order
// of the lists as well as their content.
std::vector<int> Ids(const std::vector<PetState>& states) {
  std::vector<int> ids;
  for (const auto& state : states) ids.push_back(state.PetID);
  return ids;
}

GetPlayerPetListProtocolHolder HolderWith(std::vector<PetState> states) {
  GameNetwork::GetPlayerPetListResultPackage reply;
  reply.PetStates = std::move(states);
  GetPlayerPetListProtocolHolder holder;
  holder.SetPetList(reply);
  return holder;
}

TEST(GetPlayerPetListProtocolHolderTest, AnswersOwnershipAndSlotQuestions) {
  // A state reads as cat, level, intimacy, interactive count, room slot and apparels. Here cat 3
  // is in the bag (slot -1), cat 1 is in slot 2 and cat 7 is in slot 0, so list order, id order
  // and slot order all differ.
  const auto holder = HolderWith({{3, 2, 5, 4, -1, {}}, {1, 1, 0, 6, 2, {}}, {7, 4, 9, 1, 0, {11}}});
  // The in-slot states keep the list's order (1, 7), while the ids on the next line come in slot
  // order: 7 in slot 0, then 1 in slot 2.
  EXPECT_EQ(Ids(holder.GetInSlotPetState()), (std::vector<int>{1, 7}));
  EXPECT_EQ(holder.GetPetIdInSlot(), (std::vector<int>{7, 1}));
  EXPECT_EQ(holder.GetActivationPetId(), (std::vector<int>{1, 3, 7}));
  EXPECT_EQ(holder.GetActivationSlotIndex(), (std::vector<int>{0, 2}));
  // The sum of the fourth fields, 4 + 6 + 1, which includes the cat in the bag.
  EXPECT_EQ(holder.GetTotalInteractiveCounts(), 11);
  EXPECT_EQ(holder.GetPetStateByPetId(7).Apparels, (std::vector<int>{11}));
  EXPECT_EQ(holder.GetPetStateByPetSlotIndex(2).PetID, 1);

  struct Slot {
    int slot, petId;
    // Slot 5 matches no state and gives -1 and false. Slot -1 is matched like any other number, so
    // it finds cat 3 in the bag.
    bool inPet;
  } slots[] = {{0, 7, true}, {2, 1, true}, {5, -1, false}, {-1, 3, true}};
  for (const auto& s : slots) {
    EXPECT_EQ(holder.GetSlotPetId(s.slot), s.petId) << s.slot;
    EXPECT_EQ(holder.IsSlotInPet(s.slot), s.inPet) << s.slot;
  }
  struct Pet {
    int petId, slot;
    // Cat 3 in the bag and the unknown cat 4 both give slot -1, so the slot alone does not tell
    // whether a cat is owned.
    bool owned;
  } pets[] = {{3, -1, true}, {7, 0, true}, {4, -1, false}};
  for (const auto& p : pets) {
    EXPECT_EQ(holder.GetPetIdBySlotIndex(p.petId), p.slot) << p.petId;
    EXPECT_EQ(holder.IsPlayerOwnedPet(p.petId), p.owned) << p.petId;
  }
  // A missing cat's record is the empty one: slot 0 and level 0.
  const PetState missing = holder.GetPetStateByPetId(4);
  // Slot 0 is also a real slot, so this record by itself cannot be told from that of a cat
  // standing there.
  EXPECT_EQ(missing.RoomSlot, 0);
  EXPECT_EQ(missing.Level, 0);
  EXPECT_TRUE(missing.Apparels.empty());
}

TEST(GetPlayerPetListProtocolHolderTest, EachListReplacesTheWholeOne) {
  auto holder = HolderWith({{1, 1, 0, 0, 0, {}}, {2, 1, 0, 0, 1, {}}});
  GameNetwork::GetPlayerPetListResultPackage reply;
  // Cat 2 comes back moved to the bag and cat 1 is left out. Merging the lists would keep cat 1
  // owned, or leave cat 2 in slot 1.
  reply.PetStates = {{2, 3, 0, 0, -1, {}}};
  holder.SetPetList(reply);
  EXPECT_EQ(Ids(holder.GetPetStates()), (std::vector<int>{2}));
  EXPECT_TRUE(holder.GetInSlotPetState().empty());
  EXPECT_FALSE(holder.IsPlayerOwnedPet(1));
}

// The step against the local server on 127.0.0.1, over the real HTTP client.
struct PetListStepTest : ::testing::Test, TestSupport::LocalServerRig {
  void SetUp() override { Start("pet-list"); }
  void TearDown() override { Stop(); }
  // Calls the server's handler directly, past the transport and the holder, so the expected list
  // does not depend on the code being tested. The request needs the rig's player id and token.
  std::vector<PetState> ServerList() {
    auto reply = server.Handle("GetPlayerPetList", R"({"PlayerID":")" + playerId + R"("})",
                               GameNetwork::ProtocolHeaders::kBearerPrefix + token);
    return GameNetwork::ParseRecord<GameNetwork::GetPlayerPetListResultPackage>(reply.body).PetStates;
  }

  std::shared_ptr<GetPlayerPetListProtocolHolder> holder = std::make_shared<GetPlayerPetListProtocolHolder>();
};

TEST_F(PetListStepTest, FillsTheHolderWithTheServersListThenEnds) {
  GetPlayerPetListQueueCommand step(rig.Make<GameNetwork::GetPlayerPetListCommand>(), holder, account);
  int ends = 0;
  auto end = step.RegisterOnEndOfExecuted([&] { ++ends; });
  step.Execute();
  EXPECT_EQ(ends, 0);  // the answer comes in a later frame
  // The transport has to be polled for the answer to arrive. The wait is an ASSERT because the
  // checks below read what that answer filled in.
  ASSERT_TRUE(TestSupport::PollUntil(*transport, [&] { return ends > 0; }));
  EXPECT_EQ(ends, 1);
  const auto expected = ServerList();
  // Without this, two empty lists would compare as equal and prove nothing.
  ASSERT_FALSE(expected.empty());
  EXPECT_EQ(Ids(holder->GetPetStates()), Ids(expected));
  EXPECT_TRUE(holder->IsPlayerOwnedPet(0));

  // A cat gained since: the next run replaces the list.
  server.Handle("AddNewPet", R"({"PlayerID":")" + playerId + R"(","PetID":5})",
                GameNetwork::ProtocolHeaders::kBearerPrefix + token);
  // The same step object runs a second time and the count goes on from 1, hence the wait for more
  // than 1.
  step.Execute();
  ASSERT_TRUE(TestSupport::PollUntil(*transport, [&] { return ends > 1; }));
  EXPECT_TRUE(holder->IsPlayerOwnedPet(5));
  EXPECT_EQ(holder->GetPetIdBySlotIndex(5), -1);  // a new cat waits in the bag
  EXPECT_EQ(Ids(holder->GetPetStates()), Ids(ServerList()));
}

}  // namespace

namespace {

using namespace GameLogic::PetRoomSystem;

// The login's steps over the cat list, against the stand-ins of the room, slot and apparel features.
struct LoginInitializersTest : ::testing::Test {
  void SetUp() override {
    GameNetwork::GetPlayerPetListResultPackage reply;
    // Cat 3 is in the bag, cat 1 in slot 2 and cat 7 in slot 0. Room() seats them differently, as
    // 3, 1, 7 in models 0 to 2, so levels reach the right models only when matched by cat id.
    reply.PetStates = {{3, 2, 5, 0, -1, {}}, {1, 4, 9, 0, 2, {}}, {7, 1, 0, 0, 0, {}}};
    holder->SetPetList(reply);
  }
  // A room of three slot models holding cats 3, 1 and 7; the selection is slot 0.
  static std::shared_ptr<PetRoomModel> Room() {
    auto room =
        std::make_shared<PetRoomModel>(std::make_shared<GameLogic::PetSlotSystem::SelectPetContent>());
    const int cats[] = {3, 1, 7};
    for (int slot = 0; slot < 3; ++slot) {
      // The slot's model is added before the next line gives that slot its cat.
      room->AddRoomPet(std::make_shared<PetModel>(std::make_shared<PetIntimacyModel>(), 0, slot));
      room->SetPetModelState(cats[slot], slot);
    }
    return room;
  }
  // (cat, level, intimacy) of each slot model.
  std::vector<std::vector<int>> Levels() const {
    std::vector<std::vector<int>> levels;
    for (const auto& model : room->GetPetModels())
      levels.push_back({model->GetPetId(), model->GetLevel(), model->GetCurrentIntimacy()});
    return levels;
  }
  std::shared_ptr<GetPlayerPetListProtocolHolder> holder = std::make_shared<GetPlayerPetListProtocolHolder>();
  std::shared_ptr<PetRoomModel> room = Room();
};

TEST_F(LoginInitializersTest, CatsGoToTheApparelHolderThenTheirSlotsInTheServersOrder) {
  auto apparel = std::make_shared<TestSupport::RecordingPetApparelInfoTempHolder>();
  auto slots = std::make_shared<TestSupport::RecordingChangePetSlotRegulator>();
  PetInformationInitializer(holder, apparel, slots).InitializeSelectPetInformation();
  // The apparel holder gets all three cats, even the one in the bag. The slots get just the placed
  // ones, as (cat, slot) pairs in list order, so cat 1 comes before cat 7 although its slot is
  // higher.
  EXPECT_EQ(apparel->AddedPets(), (std::vector<int>{3, 1, 7}));
  EXPECT_EQ(slots->placed, (std::vector<std::pair<int, int>>{{1, 2}, {7, 0}}));
}

TEST_F(LoginInitializersTest, LevelsAndIntimacyGoToTheRoomFromTheListOrTheLastAnswer) {
  auto answer = std::make_shared<GameNetwork::AddPlayerPetIntimacyProtocolHolder>();
  PetIntimacyInitializer initializer(holder, room, answer);
  initializer.InitializePetIntimacyData();
  EXPECT_EQ(Levels(), (std::vector<std::vector<int>>{{3, 2, 5}, {1, 4, 9}, {7, 1, 0}}));
  // Cat 1 rises to level 5 with intimacy 2. The list in the holder still says 4 and 9, so the new
  // numbers can only come from this answer.
  answer->SetPetState(1, 5, 2);
  initializer.SetCurrentPetIntimacy();
  EXPECT_EQ(Levels(), (std::vector<std::vector<int>>{{3, 2, 5}, {1, 5, 2}, {7, 1, 0}}));
  // A cat in no slot changes nothing.
  answer->SetPetState(9, 8, 8);
  initializer.SetCurrentPetIntimacy();
  EXPECT_EQ(Levels(), (std::vector<std::vector<int>>{{3, 2, 5}, {1, 5, 2}, {7, 1, 0}}));
}

TEST_F(LoginInitializersTest, TheSelectedCatsLevelRowAndItsModelsCoinRow) {
  // Selects slot 2, whose model holds cat 7, so a result taken from slot 0 would belong to cat 3.
  struct SelectedCat : GameLogic::PetSlotSystem::ISelectPetContent {
    int GetSelectPetID() const override { return 7; }
    int GetSelectRoomSlotIndex() const override { return 2; }
  };
  auto pets = std::make_shared<PetInfoTable>();
  pets->Add({7, 0, 1, 0, PetRarity::Star3, 0});
  auto levels = std::make_shared<PetLevelUpgradeSettingTable>();
  levels->Add({1, {10, 20, 40}});
  auto awards = std::make_shared<UpgradeAwardCoinSettingTable>();
  // A hundred equal entries, so the check at index 0 shows that the row was found for cat 7, not
  // which entry was picked.
  awards->Add({7, std::vector<int>(100, 3)});
  auto selected = std::make_shared<SelectedCat>();
  auto selectedRoom = std::make_shared<PetRoomModel>(selected);
  // The second room shares the slot models with the fixture's room; they are not copied.
  for (const auto& slotModel : room->GetPetModels()) selectedRoom->AddRoomPet(slotModel);
  auto model = selectedRoom->GetCurrentPetModel();
  ASSERT_EQ(model->GetPetId(), 7);
  // The level is set before the update because it picks the entry: level 2 of {10, 20, 40} gives
  // 20, and the three entries give the maximum level 3.
  model->SetPetIntimacy(2, 0);
  PetModelUpdater(selected, pets, selectedRoom, levels, awards).SetPetUpgradeDefinition();
  EXPECT_EQ(model->GetPetMaxLevel(), 3);
  EXPECT_EQ(model->IntimacyModel().upgradeLevelAmount, 20);
  EXPECT_EQ(model->GetUpgradeCoinAwardAmount(0), 3);
}

}  // namespace
