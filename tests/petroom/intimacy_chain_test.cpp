// The chain after a game: the requests of its four paths over a fake transport, what it leaves in the
// holders for the room's next performance, and its one end event.
#include <gtest/gtest.h>

#include "achievements/achievement_status.h"
#include "achievements/add_quest_intimacy_queue_command.h"
#include "engine/container/kernel.h"
#include "network/account/account_info.h"
#include "network/commands/pet_commands.h"
#include "network/holders/protocol_holders.h"
#include "network/queued/queued_steps.h"
#include "petroom/get_player_pet_list_protocol_holder.h"
#include "petroom/holders/get_pet_room_info_protocol_holder.h"
#include "petroom/increase_pet_intimacy_holder.h"
#include "petroom/increase_pet_room_level_holders.h"
#include "petroom/intimacy/pet_room_info_conditional_command_trigger.h"
#include "petroom/login/pet_login_initializers.h"
#include "petroom/models/pet_model.h"
#include "petroom/pet_room_model.h"
#include "petroom/pet_room_queue_commands.h"
#include "petroom/statemachine/pet_room_status.h"
#include "petslots/pet_slot_initializers.h"
#include "petslots/select_pet_content.h"
#include "rewards/add_pass_exp_queue_command.h"
#include "support/achievement_fakes.h"
#include "support/protocol_rig.h"
#include "support/recording_lock_pet_slot_facade.h"
#include "support/reward_fakes.h"

namespace {

using namespace GameLogic::PetRoomSystem;
using Engine::FakeHttpTransport;
using Strings = std::vector<std::string>;

// Cat 4 in room slot 0.
struct Selection : GameLogic::PetSlotSystem::ISelectPetContent {
  // The id matches the list entry and the room pet set up by the fixture, so the chain finds the
  // same cat in both places.
  int GetSelectPetID() const override { return 4; }
  int GetSelectRoomSlotIndex() const override { return 0; }
};

// Binds the chain's collaborators into one kernel. The three network commands come from the rig,
// so their requests land in its transport and wait there until a test answers them. The pass
// experience, quest, achievement and slot-unlock steps are recording doubles, and the models and
// holders are the real classes.
class IntimacyChainTest : public ::testing::Test {
 protected:
  IntimacyChainTest() {
    auto& k = kernel_;
    // One recorder serves all the doubles, so a single call list shows the order of steps across
    // different collaborators.
    k.Bind<TestSupport::CallRecorder>().ToConstant(recorder_);
    auto account = std::make_shared<GameNetwork::AccountInfo>();
    account->playerId = "p1";
    k.Bind<GameNetwork::AccountInfo>().ToConstant(account);
    k.Bind<GameNetwork::AddPlayerPetIntimacyCommand>().ToConstant(
        rig_.Make<GameNetwork::AddPlayerPetIntimacyCommand>());
    k.Bind<GameNetwork::AddPetRoomEXPCommand>().ToConstant(rig_.Make<GameNetwork::AddPetRoomEXPCommand>());
    k.Bind<GameNetwork::GetPetRoomInfoCommand>().ToConstant(rig_.Make<GameNetwork::GetPetRoomInfoCommand>());
    k.Bind<GameLogic::PetSlotSystem::ISelectPetContent>().ToConstant(std::make_shared<Selection>());
    k.Bind<GameNetwork::AddPlayerPetIntimacyProtocolHolder>().ToConstant(
        std::make_shared<GameNetwork::AddPlayerPetIntimacyProtocolHolder>());
    // The factory hands out a new double whenever it runs, but they all write to the same
    // recorder, so no call is lost between instances.
    k.Bind<GameLogic::RewardSystem::IAddPassEXPQueueCommand>().ToMethod([this](Engine::DI::Context&) {
      return std::make_shared<TestSupport::FakeAddPassEXPQueueCommand>(recorder_);
    });
    k.Bind<GameLogic::AchievementSystem::IAddQuestIntimacyQueueCommand>().ToMethod(
        [this](Engine::DI::Context&) {
          return std::make_shared<TestSupport::FakeAddQuestIntimacyQueueCommand>(recorder_);
        });
    TestSupport::BindFake<GameLogic::AchievementSystem::CheckAchievementStatusCommandTrigger,
                          TestSupport::FakeCheckAchievementStatusCommandTrigger>(k, recorder_);
    k.Bind<IPetRoomModel>().To<PetRoomModel>().InSingletonScope();
    k.Bind<GameLogic::PetSlotSystem::ILockPetSlotFacade>()
        .To<TestSupport::RecordingLockPetSlotFacade>()
        .InSingletonScope();
    // These types must be singletons: a test writes input through Get and later reads results
    // through Get, and both have to reach the instance the chain uses. The list holds pointers to
    // instances of one member template, which share a signature and so can be looped over.
    for (auto bind :
         {&IntimacyChainTest::Single<GetPetRoomInfoProtocolHolder>,
          &IntimacyChainTest::Single<IncreasePetIntimacyHolder>,
          &IntimacyChainTest::Single<IncreasePetLevelHolder>,
          &IntimacyChainTest::Single<IncreasePetRoomLevelHolder>,
          &IntimacyChainTest::Single<IncreasePetStartHolder>, &IntimacyChainTest::Single<PetRoomStatusModel>,
          &IntimacyChainTest::Single<GetPlayerPetListProtocolHolder>,
          &IntimacyChainTest::Single<PetRoomInfoConditionalCommandTrigger>})
      (this->*bind)();
    // Cat 4 at level 2 with 30 intimacy, in the list and in slot 0 of the room.
    GameNetwork::GetPlayerPetListResultPackage list;
    list.PetStates = {{4, 2, 30, 0, 0, {}}};
    Get<GetPlayerPetListProtocolHolder>()->SetPetList(list);
    room_ = std::make_shared<PetModel>(std::make_shared<PetIntimacyModel>(), 0, 0);
    Get<IPetRoomModel>()->AddRoomPet(room_);
    Get<IPetRoomModel>()->SetPetModelState(4, 0);
    room_->SetPetIntimacy(2, 30);
    // Room level 3 is the value that a later room read is compared with, so a reply of 3 is no
    // rise and a reply of 4 is one.
    Get<GetPetRoomInfoProtocolHolder>()->SetPetRoomInfo(3, 1);
    // This equals the cat's level in the list, so a reply that still says level 2 yields a gain of
    // 0.
    Get<IncreasePetLevelHolder>()->SetBeforePetLevel(2);
  }
  template <class T>
  void Single() {
    kernel_.Bind<T>().ToSelf().InSingletonScope();
  }
  template <class T>
  std::shared_ptr<T> Get() {
    return kernel_.Get<T>();
  }
  // Starts the chain with the gain and counts its end events.
  void Request(int gain) {
    // The gain reaches the chain through the holder, not as an argument, so it has to be stored
    // before the trigger is requested.
    Get<IncreasePetIntimacyHolder>()->AddIntimacy(gain);
    auto trigger = Get<PetRoomInfoConditionalCommandTrigger>();
    // The registration must come before Request: with no gain the chain ends inside that call, and
    // a later registration would miss the event.
    trigger->RegisterOnTriggerEndEvent([this] { ++ends_; });
    trigger->Request();
  }
  // Answers the newest request and returns its path and body.
  std::string Answer(const std::string& answer) {
    const auto& request = rig_.transport->LastRequest();
    // The text is built before the reply is delivered, because the reply can make the chain send
    // its next request, which then becomes the newest one. Cutting off the base address leaves the
    // path, a space and the body, as in AddPetRoomEXP {"PlayerID":"p1","AddEXP":2}.
    std::string sent = request.url.substr(rig_.webUrl->GetBaseAddress().size()) + " " + request.body;
    rig_.transport->CompleteLast(FakeHttpTransport::Ok(answer));
    rig_.Frame();
    return sent;
  }
  std::size_t Requests() const { return rig_.transport->Requests().size(); }
  // This queued status is separate from the answer of IncreasePetRoomLevelHolder: a cat's level-up
  // queues it even when the room's own level stays the same.
  bool RoomLevelUpQueued() { return Get<PetRoomStatusModel>()->IsExist(PetRoomStatusEnum::RoomLevelUp); }
  bool Refreshed() const {
    // The local keeps begin and end on the same vector.
    const auto calls = recorder_->Calls();
    return std::find(calls.begin(), calls.end(), "CheckAchievementStatusCommandTrigger.Request") !=
           calls.end();
  }

  TestSupport::ProtocolRig rig_;
  std::shared_ptr<TestSupport::CallRecorder> recorder_ = std::make_shared<TestSupport::CallRecorder>();
  // Declared after rig_, so it is destroyed first and lets go of the commands while the rig they
  // were made from still exists.
  Engine::DI::Kernel kernel_;
  std::shared_ptr<PetModel> room_;
  int ends_ = 0;
};

TEST_F(IntimacyChainTest, NoGainSendsNothingAndEndsAtOnceWithTheCatsCurrentValues) {
  // Zero is the boundary and -20 lies below it; both must take the path that sends nothing.
  for (int gain : {0, -20}) {
    SCOPED_TRACE(gain);
    Request(gain);
    EXPECT_EQ(Requests(), 0u);
    // No reply arrived, yet the reply holder is filled with cat 4, level 2 and intimacy 30, so its
    // readers find usable values on this path too.
    auto reply = Get<GameNetwork::AddPlayerPetIntimacyProtocolHolder>();
    EXPECT_EQ(reply->GetPetId(), 4);
    EXPECT_EQ(reply->GetPetLevel(), 2);
    EXPECT_EQ(reply->GetPetIntimacy(), 30);
    EXPECT_EQ(Get<IncreasePetStartHolder>()->GetObtainStarAmount(), 0);
    EXPECT_EQ(Get<IncreasePetLevelHolder>()->GetIncreasePetLevelAmount(), 0);
    EXPECT_FALSE(Get<IncreasePetRoomLevelHolder>()->IsPetRoomLevelUp());
    EXPECT_FALSE(RoomLevelUpQueued());
    EXPECT_FALSE(Refreshed());
    EXPECT_EQ(ends_, 1);
    // Both passes share one fixture, so the counter restarts to let the second pass expect 1
    // again.
    ends_ = 0;
  }
}

// With an empty list the lookup finds no cat, and the values must come from the room's model
// instead.
TEST_F(IntimacyChainTest, NoGainForACatMissingFromTheListKeepsTheRoomsLevel) {
  Get<GetPlayerPetListProtocolHolder>()->SetPetList({});
  // Level 5 and intimacy 70 differ from the fixture's 2 and 30, so values left over from the
  // set-up would show.
  room_->SetPetIntimacy(5, 70);
  Request(0);
  auto reply = Get<GameNetwork::AddPlayerPetIntimacyProtocolHolder>();
  EXPECT_EQ(reply->GetPetLevel(), 5);
  EXPECT_EQ(reply->GetPetIntimacy(), 70);
  EXPECT_EQ(ends_, 1);
}

TEST_F(IntimacyChainTest, AGainWithoutALevelUpSendsTheIntimacyOnlyThenRefreshesTheAchievements) {
  Request(50);
  // The reply keeps level 2, the same as the before level, so the gain is 2 - 2 = 0 and the chain
  // skips the room requests. Its intimacy of 80 is the earlier 30 plus the 50 sent.
  EXPECT_EQ(Answer(R"({"PlayerID":"p1","PetID":4,"Level":2,"CurrentIntimacy":80})"),
            R"(AddPlayerPetIntimacy {"PlayerID":"p1","PetID":4,"Intimacy":50})");
  EXPECT_EQ(Requests(), 1u);
  // The full list is compared, so it also shows that no slot unlock took place without a level-up.
  EXPECT_EQ(recorder_->Calls(),
            (Strings{"AddPassEXPQueueCommand.Execute(50)", "AddQuestIntimacyQueueCommand.Execute(50)",
                     "CheckAchievementStatusCommandTrigger.Request"}));
  EXPECT_EQ(room_->GetCurrentIntimacy(), 80);
  EXPECT_EQ(Get<IncreasePetStartHolder>()->GetObtainStarAmount(), 0);
  EXPECT_FALSE(RoomLevelUpQueued());
  EXPECT_FALSE(Get<IncreasePetRoomLevelHolder>()->IsPetRoomLevelUp());
  EXPECT_EQ(Get<IncreasePetIntimacyHolder>()->GetIncreaseIntimacyAmount(), 50);  // not cleared
  EXPECT_EQ(ends_, 1);
}

// Both passes raise the cat from level 2 to 4 and differ in what the final room read returns: 3
// leaves the room where it was, 4 raises it.
TEST_F(IntimacyChainTest, LevelsGainedAddRoomExperienceReadTheRoomAndUnlockSlots) {
  struct Case {
    int roomLevelAfter;
    bool roomLevelUp;
  } cases[] = {{3, false}, {4, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.roomLevelAfter);
    Get<GetPetRoomInfoProtocolHolder>()->SetPetRoomInfo(3, 1);
    // The chain ends with a level gain of 0, so the before level is put back to 2 to make the
    // second pass gain 4 - 2 = 2 again.
    Get<IncreasePetLevelHolder>()->SetBeforePetLevel(2);
    Get<PetRoomStatusModel>()->RemoveAllStatus();
    recorder_->Clear();
    Request(400);
    EXPECT_EQ(Answer(R"({"PlayerID":"p1","PetID":4,"Level":4,"CurrentIntimacy":5})"),
              R"(AddPlayerPetIntimacy {"PlayerID":"p1","PetID":4,"Intimacy":400})");
    // The stars equal the levels gained, 4 - 2 = 2, and they are already set before the room
    // experience request is answered.
    EXPECT_EQ(Get<IncreasePetStartHolder>()->GetObtainStarAmount(), 2);
    // The reply's room values are not kept.
    EXPECT_EQ(Answer(R"({"PlayerID":"p1","Level":9,"CurrentEXP":9})"),
              R"(AddPetRoomEXP {"PlayerID":"p1","AddEXP":2})");
    EXPECT_EQ(Get<GetPetRoomInfoProtocolHolder>()->GetPetRoomLevel(), 3);
    // Two replies are in, but the end event has to wait for the room read.
    EXPECT_EQ(ends_, 0);
    EXPECT_EQ(
        Answer(R"({"PlayerID":"p1","Level":)" + std::to_string(c.roomLevelAfter) + R"(,"CurrentEXP":0})"),
        R"(GetPetRoomInfo {"PlayerID":"p1"})");
    // The transport keeps requests from earlier passes, so the total is 3 after the first pass and
    // 6 after the second; the pointer difference gives the pass index.
    EXPECT_EQ(Requests(), 0u + 3 * (&c - cases + 1));
    EXPECT_EQ(recorder_->Calls(),
              (Strings{"AddPassEXPQueueCommand.Execute(400)", "AddQuestIntimacyQueueCommand.Execute(400)",
                       "LockPetSlotFacade.SendUnlockMaximumLevelSlotProtocol",
                       "CheckAchievementStatusCommandTrigger.Request"}));
    EXPECT_EQ(room_->GetLevel(), 4);
    EXPECT_EQ(room_->GetCurrentIntimacy(), 5);
    EXPECT_TRUE(RoomLevelUpQueued());  // on every cat level-up
    EXPECT_EQ(Get<IncreasePetRoomLevelHolder>()->IsPetRoomLevelUp(), c.roomLevelUp);
    EXPECT_EQ(Get<IncreasePetLevelHolder>()->GetIncreasePetLevelAmount(), 0);
    EXPECT_EQ(Get<GetPetRoomInfoProtocolHolder>()->GetPetRoomLevel(), c.roomLevelAfter);
    EXPECT_EQ(ends_, 1);
    ends_ = 0;
    // The chain leaves the amount in its holder, so without this reset the second pass would start
    // from the first pass's 400 instead of from nothing.
    Get<IncreasePetIntimacyHolder>()->ResetIntimacyAmount();
  }
}

TEST_F(IntimacyChainTest, AnEndEventFiresOnceAndANewRegistrationReplacesTheOld) {
  auto trigger = Get<PetRoomInfoConditionalCommandTrigger>();
  int first = 0, second = 0;
  trigger->RegisterOnTriggerEndEvent([&] { ++first; });
  trigger->RegisterOnTriggerEndEvent([&] { ++second; });
  // No gain was stored, so both requests end at once. The first uses up the registration, and the
  // second finds nobody to call, leaving second at 1.
  trigger->Request();
  trigger->Request();
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
}

TEST_F(IntimacyChainTest, AnUnansweredRequestLeavesTheChainWaiting) {
  Request(50);
  // A frame without a reply neither repeats the request nor ends the chain.
  rig_.Frame();
  EXPECT_EQ(Requests(), 1u);
  EXPECT_EQ(ends_, 0);
}

}  // namespace
