// The room machine: its transition table, and the reward performance played when the room is entered.
#include <gtest/gtest.h>

#include "apparel/apparel_initializers.h"
#include "engine/container/kernel.h"
#include "engine/core/runtime.h"
#include "framework/audio/audio_modules.h"
#include "framework/audio/audio_players.h"
#include "framework/exceptions.h"
#include "framework/templates/template_binding.h"
#include "petroom/increase_pet_room_level_holders.h"
#include "petroom/pet_room_initializers.h"
#include "petroom/pet_room_model.h"
#include "petroom/roomlevel/pet_room_level_ui.h"
#include "petroom/roomlevel/pet_room_level_up_performance_trigger.h"
#include "petroom/statemachine/pet_room_state_machine_module.h"
#include "petroom/statemachine/pet_room_states.h"
#include "petroom/statemachine/pet_room_status.h"
#include "petslots/select_pet_content.h"
#include "rewards/reward_initializers.h"
#include "support/apparel_fakes.h"
#include "support/award_credit_store.h"
#include "support/recording_switch_room_facade.h"
#include "support/reward_fakes.h"
#include "support/room_cats.h"
#include "support/slot_strip.h"
#include "tutorial/tutorial_services.h"
#include "ui/network/pet_room_block.h"

namespace {

using namespace GameLogic::PetRoomSystem;
using GameFramework::StateMachineSystem::StateMachine;
using GameFramework::StateMachineSystem::TypeNameOf;
using Strings = std::vector<std::string>;

// Stands in for the touch block and writes to the same recorder as the level bar, so one list
// shows when blocking starts and ends relative to the animations.
struct RecordingBlock : GameUI::IPetRoomBlock {
  explicit RecordingBlock(std::shared_ptr<TestSupport::CallRecorder> recorder)
      : recorder(std::move(recorder)) {}
  void Show() override { recorder->Record("Block.Show"); }
  void Hide() override { recorder->Record("Block.Hide"); }
  std::shared_ptr<TestSupport::CallRecorder> recorder;
};

// The level bar's view: records the performance's calls; a 0.5 s flight and a 2 s level-up.
struct RecordingLevelBar : IPetRoomLevelUIView {
  explicit RecordingLevelBar(std::shared_ptr<TestSupport::CallRecorder> recorder)
      : recorder(std::move(recorder)) {}
  // The empty overrides leave no entry, so calls to them can neither break nor satisfy an expected
  // list.
  void SetPetRoomLevel(int) override {}
  void PlayPetRoomUpgradeAnim() override { recorder->Record("PetRoomLevelUIView.PlayPetRoomUpgradeAnim"); }
  void SetExpText(int, int) override {}
  void SetFlyingStarAmount(int n) override {
    recorder->Record("PetRoomLevelUIView.SetFlyingStarAmount(" + std::to_string(n) + ")");
  }
  void PlayGainStarSound() override {}
  void PlayStarFlyingAnim() override { recorder->Record("PetRoomLevelUIView.PlayStarFlyingAnim"); }
  void Show() override {}
  void Hide() override {}
  // The flight timer runs on this value: with 0.1 s frames the fifth frame ends it, as 4 x 0.1 =
  // 0.4 is still short of 0.5.
  float GetFlayAnimationDurationTime() const override { return 0.5f; }
  float GetLevelUpAnimationDurationTime() const override { return 2.0f; }
  void SetExpBarPercentage(float) override {}
  void PlayPetRoomUpgradeSound() override {}
  std::shared_ptr<TestSupport::CallRecorder> recorder;
};

// Gives each test a fresh container, scene and machine, the machine built by the real module and
// already set up. Tests steer it with Transit and Frames and then read the call log.
class PetRoomStateMachineTest : public ::testing::Test {
 protected:
  // The services are bound first, then the module is loaded, and only then is the machine resolved
  // and set up.
  PetRoomStateMachineTest() {
    auto& k = *kernel;
    k.Bind<TestSupport::CallRecorder>().ToConstant(recorder);
    k.Bind<Engine::Runtime>().ToConstant(Engine::DI::NonOwning(&runtime));
    TestSupport::BindSlotStrip(k, runtime);
    TestSupport::BindMemoryAwardCreditStore(k);
    k.Bind<GameUI::IPetRoomBlock>().ToConstant(std::make_shared<RecordingBlock>(recorder));
    cats = std::make_unique<TestSupport::RoomCats>(runtime, 4);
    k.Bind<CompositePetViewContainer>().ToConstant(cats->container);
    k.Bind<IPetRoomLevelUIView>().ToConstant(std::make_shared<RecordingLevelBar>(recorder));
    k.Bind<PetRoomLevelUIPresenter>().ToSelf().InSingletonScope();
    k.Bind<GameLogic::PetSlotSystem::ISelectPetContent>().To<GameLogic::PetSlotSystem::SelectPetContent>();
    k.Bind<IPetRoomModel>().To<PetRoomModel>().InSingletonScope();
    k.Bind<GameLogic::PetSlotSystem::SwitchRoomFacade>().ToConstant(switchRoom);
    TestSupport::BindFake<GameLogic::ApparelSystem::OpenSelectPetNewApparelHintHandler,
                          TestSupport::FakeOpenSelectPetNewApparelHintHandler>(k, recorder);
    TestSupport::BindFakeMileStoneFacade(k, recorder);
    k.Bind<GameLogic::TutorialSystem::TutorialProgressRecorder>().ToSelf().InSingletonScope();
    k.Bind<GameFramework::Audio::GameBGMPlayer>().ToSelf().InSingletonScope();
    std::vector<GameFramework::Audio::AudioClipData> clips;
    // Two clips are offered, so finding Home on the audio source proves a choice by name and not
    // just the only clip there is.
    for (const char* name : {"Login", "Home"})
      clips.push_back({name, std::make_shared<Engine::AudioClip>(Engine::AudioClip{name})});
    k.Bind<GameFramework::Audio::BGMPackage>().ToConstant(
        std::make_shared<GameFramework::Audio::BGMPackage>(clips));
    GameFramework::TemplateBindingExtension::ToTemplate(k.Bind<GameFramework::Audio::BGMPlayer>(),
                                                        GameFramework::Audio::BGMPlayerTemplate(), "test")
        .InSingletonScope();
    auto* module = runtime.CreateObject("Modules").AddComponent<PetRoomStateMachineModule>();
    module->SetKernel(kernel);
    module->Load();
    // The machine is requested by its type together with the PetRoomStateMachine tag, which sets
    // the room's machine apart from other machines in a container.
    Engine::DI::Request request;
    request.service = &typeid(StateMachine);
    request.tag = &typeid(PetRoomStateMachine);
    machine = kernel->Resolve<StateMachine>(request);
    machine->SetUp();
  }
  template <class T>
  std::shared_ptr<T> Get() {
    return kernel->Get<T>();
  }
  std::unique_ptr<TestSupport::RoomCats> cats;
  std::string Current() const { return TypeNameOf(*machine->GetCurrentState()); }
  // Returns the log and empties it, so each call reports only what happened since the last one.
  // Tests also call it and drop the result to discard earlier entries.
  Strings Calls() {
    Strings calls = recorder->Calls();
    recorder->Clear();
    return calls;
  }
  // Frames of the given unscaled length, ticking the machine as the room procedure does.
  void Frames(int count, float delta) {
    // The runtime steps first so that the machine's timers read the delta of the frame just begun;
    // the other way round they would lag a frame behind.
    for (int i = 0; i < count; ++i) {
      runtime.Step(delta);
      machine->OnUpdate();
    }
  }

  Engine::Runtime runtime;
  std::shared_ptr<Engine::DI::Kernel> kernel = std::make_shared<Engine::DI::Kernel>();
  std::shared_ptr<TestSupport::CallRecorder> recorder = std::make_shared<TestSupport::CallRecorder>();
  std::shared_ptr<TestSupport::RecordingSwitchRoomFacade> switchRoom =
      std::make_shared<TestSupport::RecordingSwitchRoomFacade>(recorder);
  std::shared_ptr<StateMachine> machine;
};

TEST_F(PetRoomStateMachineTest, StartsInIdleWithoutEnteringIt) {
  EXPECT_EQ(Current(), "PetRoomIdleState");
  // The one entry comes from the set-up hooking itself to the feeding-mode event; the initial
  // state adds none.
  EXPECT_EQ(Calls(), Strings{"SwitchRoomFacade.RegisterOnEnterFeedingMode"});
  // One machine per container.
  Engine::DI::Request request;
  request.service = &typeid(StateMachine);
  request.tag = &typeid(PetRoomStateMachine);
  EXPECT_EQ(kernel->Resolve<StateMachine>(request), machine);
}

// Tries all 25 pairs of state and transition name against the table, both the ones that lead
// somewhere and the ones that must be refused.
TEST_F(PetRoomStateMachineTest, TakesExactlyTheFourteenTransitions) {
  const Strings states{"EnterPetRoomState", "PetLevelUpState", "PetRoomLevelUpState", "PetRoomIdleState",
                       "FacilityState"};
  const std::vector<std::shared_ptr<GameFramework::StateMachineSystem::State>> objects{
      Get<EnterPetRoomState>(), Get<PetLevelUpState>(), Get<PetRoomLevelUpState>(), Get<PetRoomIdleState>(),
      Get<FacilityState>()};
  // to[from][name]: the target's index, -1 where no transition leaves.
  const Strings names{"PetLevelUp", "RoomLevelUp", "Idle", "Init", "Facility"};
  // Read to[0][0] = 1 as: from EnterPetRoomState, PetLevelUp leads to states[1], PetLevelUpState.
  // Idle and Init are accepted from each state, and Facility only from idle.
  const int to[5][5] = {
      {1, 2, 3, 0, -1},    // enter
      {-1, 2, 3, 0, -1},   // pet level-up
      {-1, -1, 3, 0, -1},  // room level-up
      {-1, -1, 3, 0, 4},   // idle
      {-1, -1, 3, 0, -1},  // facility
  };
  int taken = 0;
  for (int from = 0; from < 5; ++from) {
    for (int name = 0; name < 5; ++name) {
      SCOPED_TRACE(states[from] + " " + names[name]);
      // A taken transition moves the machine, so it is put back to the row's state before each
      // pair.
      machine->SetInitState(objects[from]);
      if (to[from][name] < 0) {
        // EXPECT_THROW would only check the type; catching by hand lets the message be compared as
        // well.
        try {
          machine->Transit(names[name]);
          ADD_FAILURE() << "no error";
        } catch (const GameFramework::ArgumentException& error) {
          EXPECT_EQ(std::string(error.what()),
                    "Transit failed! FromState:" + states[from] + " transitName:" + names[name]);
        }
        // A refused transition leaves the machine where it was.
        EXPECT_EQ(Current(), states[from]);
      } else {
        machine->Transit(names[name]);
        ++taken;
        EXPECT_EQ(Current(), states[to[from][name]]);
      }
    }
  }
  // The rows hold 4, 3, 2, 3 and 2 targets, which makes 14; an edit to the table that adds or
  // drops one shows up here.
  EXPECT_EQ(taken, 14);
}

// No room state carries a display name: the duplicate message names none, while a failed transit names
// the state's class.
TEST_F(PetRoomStateMachineTest, ARoomStateAddedTwiceIsRefusedWithAnEmptyName) {
  for (const std::shared_ptr<GameFramework::StateMachineSystem::State>& state :
       {std::shared_ptr<GameFramework::StateMachineSystem::State>(Get<EnterPetRoomState>()),
        std::shared_ptr<GameFramework::StateMachineSystem::State>(Get<PetRoomIdleState>())}) {
    try {
      machine->AddState(state);
      ADD_FAILURE() << "no error";
    } catch (const GameFramework::ArgumentException& error) {
      // The two spaces are the ones on either side of the empty name.
      EXPECT_EQ(std::string(error.what()), "state  already added.");
    }
  }
}

TEST_F(PetRoomStateMachineTest, EnterWithoutStarsPlaysTheRoomAndStays) {
  Calls();
  machine->Transit("Init");
  EXPECT_EQ(Current(), "EnterPetRoomState");
  EXPECT_EQ(Calls(), Strings{"OpenSelectPetNewApparelHintHandler.CheckPetRoomUIApparelHint"});
  auto& bgm = *Get<GameFramework::Audio::BGMPlayer>()->GetGameObject().GetComponent<Engine::AudioSource>();
  // A fatal check, because the next line dereferences the clip.
  ASSERT_NE(bgm.Clip(), nullptr);
  EXPECT_EQ(bgm.Clip()->name, "Home");
  // Taking "Init" again leaves and re-enters: the check runs again.
  machine->Transit("Init");
  EXPECT_EQ(Calls(), Strings{"OpenSelectPetNewApparelHintHandler.CheckPetRoomUIApparelHint"});
  // Leaving for the slot game takes the machine to Idle.
  switchRoom->EnterFeedingMode();
  // No Transit is called for this: the event registered during set-up moves the machine.
  EXPECT_EQ(Current(), "PetRoomIdleState");
}

TEST_F(PetRoomStateMachineTest, StarsFlyForTheClipThenTouchOpensWithoutARoomLevelUp) {
  int ended = 0;
  auto subscription =
      Get<PetRoomLevelUpPerformanceTrigger>()->RegisterOnLevelUpPerformanceEndEvent([&] { ++ended; });
  // A star amount above zero makes entering the room go on to the performance; the same number
  // appears in SetFlyingStarAmount(2) below.
  Get<IncreasePetStartHolder>()->SetObtainStarAmount(2);
  Calls();
  machine->Transit("Init");
  // One Transit passes through the enter state and ends in the level-up state, so the log holds
  // the apparel check first and the performance after it.
  EXPECT_EQ(Current(), "PetLevelUpState");
  EXPECT_EQ(Calls(),
            (Strings{"OpenSelectPetNewApparelHintHandler.CheckPetRoomUIApparelHint", "Block.Show",
                     "PetRoomLevelUIView.SetFlyingStarAmount(2)", "PetRoomLevelUIView.PlayStarFlyingAnim"}));
  // The stars are used up at once, not when the flight ends, so entering again would not replay
  // them.
  EXPECT_EQ(Get<IncreasePetStartHolder>()->GetObtainStarAmount(), 0);
  Frames(4, 0.1f);
  EXPECT_EQ(ended, 0);
  EXPECT_EQ(Calls(), Strings{});
  Frames(1, 0.1f);
  EXPECT_EQ(ended, 1);
  // No level was set on the level holder, so touch is released straight after the flight and no
  // upgrade animation is logged.
  EXPECT_EQ(Calls(), (Strings{"MileStoneFacade.SetPetRoomInfo", "Block.Hide"}));
  EXPECT_EQ(Current(), "PetLevelUpState");
  // Another 3 s, longer than both animations together, show that the end event does not fire a
  // second time.
  Frames(30, 0.1f);
  EXPECT_EQ(ended, 1);
}

TEST_F(PetRoomStateMachineTest, ARoomLevelUpFollowsTheFlightWithTouchStillBlocked) {
  Get<IncreasePetStartHolder>()->SetObtainStarAmount(1);
  // The levels before and after differ, 1 and 2, which sends the machine on to the room level-up
  // after the flight.
  Get<IncreasePetRoomLevelHolder>()->SetPetRoomBeforeLevel(1);
  Get<IncreasePetRoomLevelHolder>()->SetPetRoomAfterLevel(2);
  machine->Transit("Init");
  Calls();
  // The timers read the scaled delta: at scale 2 half the unscaled time is enough.
  runtime.GetTime().SetTimeScale(2.0f);
  Frames(1, 0.25f);
  EXPECT_EQ(Current(), "PetRoomLevelUpState");
  EXPECT_EQ(Calls(),
            (Strings{"MileStoneFacade.SetPetRoomInfo", "PetRoomLevelUIView.PlayPetRoomUpgradeAnim"}));
  // Nine frames count 9 x 0.1 x 2 = 1.8 s, short of the 2 s upgrade; the tenth reaches 2.0.
  Frames(9, 0.1f);
  EXPECT_EQ(Current(), "PetRoomLevelUpState");
  Frames(1, 0.1f);
  EXPECT_EQ(Current(), "PetRoomIdleState");
  // The block shown at the start of the flight is lifted only now, so it covered both animations.
  EXPECT_EQ(Calls(), Strings{"Block.Hide"});
}

TEST_F(PetRoomStateMachineTest, TheSlotTutorialSkipsTheRoomDisplayRefresh) {
  // With this section started, the flight ends without the MileStoneFacade.SetPetRoomInfo call
  // that the two tests above log at the same moment.
  Get<GameLogic::TutorialSystem::TutorialProgressRecorder>()->StartSection(
      GameLogic::TutorialSystem::TutorialSection::LittlePirrinGame);
  Get<IncreasePetStartHolder>()->SetObtainStarAmount(1);
  machine->Transit("Init");
  Calls();
  Frames(5, 0.1f);
  EXPECT_EQ(Calls(), Strings{"Block.Hide"});
}

TEST(PetRoomStatusModel, KeepsEachStatusOnceInInsertionOrder) {
  PetRoomStatusModel model;
  model.AddStatus(PetRoomStatusEnum::RoomLevelUp);
  model.AddStatus(PetRoomStatusEnum::Idle);
  model.AddStatus(PetRoomStatusEnum::RoomLevelUp);
  // The second RoomLevelUp is dropped and does not move the first, so the order stays RoomLevelUp,
  // Idle.
  EXPECT_EQ(model.GetStatus(), (std::vector{PetRoomStatusEnum::RoomLevelUp, PetRoomStatusEnum::Idle}));
  EXPECT_TRUE(model.IsExist(PetRoomStatusEnum::Idle));
  EXPECT_FALSE(model.IsExist(PetRoomStatusEnum::PetLevelUp));
  model.RemoveAllStatus();
  EXPECT_TRUE(model.GetStatus().empty());
  // These are the same names the transition table above uses, in the same order, so a status can
  // be turned into the transition to take.
  EXPECT_EQ((Strings{ToString(PetRoomStatusEnum::PetLevelUp), ToString(PetRoomStatusEnum::RoomLevelUp),
                     ToString(PetRoomStatusEnum::Idle), ToString(PetRoomStatusEnum::Init),
                     ToString(PetRoomStatusEnum::Facility)}),
            (Strings{"PetLevelUp", "RoomLevelUp", "Idle", "Init", "Facility"}));
}

}  // namespace
