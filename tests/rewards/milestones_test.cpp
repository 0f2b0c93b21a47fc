// The milestones: the claimed flags kept as the server sends them, the room's level and experience shown at
// the loading end and after a level-up, and the panel that nothing offers.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/container/kernel.h"
#include "engine/core/runtime.h"
#include "engine/http/fake_http_transport.h"
#include "network/account/account_info.h"
#include "petroom/holders/get_pet_room_info_protocol_holder.h"
#include "petroom/pet_room_model.h"
#include "petroom/roomlevel/pet_room_level_ui.h"
#include "petroom/roomlevel/pet_room_presenter.h"
#include "petslots/select_pet_content.h"
#include "rewards/milestone_facade.h"
#include "rewards/milestone_module.h"
#include "rewards/milestone_state_holder.h"
#include "rewards/reward_queue_commands.h"
#include "rewards/views/milestone_views.h"
#include "support/award_credit_store.h"
#include "support/call_recorder.h"
#include "support/heard_sounds.h"
#include "support/protocol_rig.h"
#include "support/room_cats.h"
#include "support/slot_strip.h"

namespace {

namespace Rewards = GameLogic::RewardSystem;
namespace Room = GameLogic::PetRoomSystem;
using Strings = std::vector<std::string>;

// Reading outside the flags is answered with false at both ends, so callers need no length check.
// Claiming outside them differs by side: past the end the list grows, below zero the call is
// ignored.
TEST(GetMilestoneStateTempHolder, KeepsTheFlagsAsSentAndAnswersFalsePastTheirEnd) {
  Rewards::GetMilestoneStateTempHolder holder;
  EXPECT_TRUE(holder.GetMilestoneState().empty());
  EXPECT_FALSE(holder.GetMilestoneStateByIndex(0)) << "before the first reply";
  holder.SetMilestoneState({true, false, true});
  EXPECT_EQ(holder.GetMilestoneState(), (std::vector<bool>{true, false, true}));
  EXPECT_TRUE(holder.GetMilestoneStateByIndex(2));
  EXPECT_FALSE(holder.GetMilestoneStateByIndex(4));
  EXPECT_FALSE(holder.GetMilestoneStateByIndex(-1));
  // The flags just set include a claimed first one, yet the index is still its starting 0. Setting
  // flags does not touch it, so 0 can mean either the first milestone or no claim so far.
  EXPECT_EQ(holder.GetCurrentGainAwardIndex(), 0);
  holder.GainAward(1);
  EXPECT_TRUE(holder.GetMilestoneStateByIndex(1));
  EXPECT_EQ(holder.GetCurrentGainAwardIndex(), 1);
  holder.GainAward(5);  // past the flags' end
  // The list grows from three flags to six to hold index 5, and the gap at 3 and 4 is filled with
  // false.
  EXPECT_EQ(holder.GetMilestoneState(), (std::vector<bool>{true, true, true, false, false, true}));
  EXPECT_EQ(holder.GetCurrentGainAwardIndex(), 5);
  // A negative index changes neither the length nor the last claimed index.
  holder.GainAward(-2);
  EXPECT_EQ(holder.GetMilestoneState().size(), 6u);
  EXPECT_EQ(holder.GetCurrentGainAwardIndex(), 5);
}

TEST(GetMilestoneStateQueueCommand, SendsThePlayersIdAndKeepsAnAnswerOfAnyLengthBeforeItEnds) {
  // The three replies have two flags, none and eight, so no fixed number of milestones is assumed.
  // They are written without spaces because the JSON dump they are compared with has none.
  for (const char* states : {"[true,false]", "[]", "[false,false,false,false,false,false,false,true]"}) {
    TestSupport::ProtocolRig rig;
    auto account = std::make_shared<GameNetwork::AccountInfo>();
    account->playerId = "7";
    auto holder = std::make_shared<Rewards::GetMilestoneStateTempHolder>();
    // The holder starts with three claimed flags, so the empty reply passes only if the old flags
    // are replaced and not merged.
    holder->SetMilestoneState({true, true, true});
    Rewards::GetMilestoneStateQueueCommand step(rig.Make<GameNetwork::GetMilestoneStateCommand>(), account,
                                                holder);
    int ends = 0;
    auto end = step.RegisterOnEndOfExecuted([&] {
      ++ends;
      // The comparison runs inside the end callback, so it fails if the step ends before the flags
      // are stored.
      EXPECT_EQ(nlohmann::json(holder->GetMilestoneState()).dump(), states) << "kept before the end";
    });
    step.Execute();
    // One request must exist before its address and body are looked at, so a missing request stops
    // the test here.
    ASSERT_EQ(rig.transport->Requests().size(), 1u);
    EXPECT_NE(rig.transport->LastRequest().url.find("GetMilestoneState"), std::string::npos);
    EXPECT_NE(rig.transport->LastRequest().body.find("\"PlayerID\":\"7\""), std::string::npos);
    rig.transport->CompleteLast(
        Engine::FakeHttpTransport::Ok(std::string(R"({"PlayerID":"7","States":)") + states + "}"));
    rig.Frame();
    // The count also guards the comparison in the callback, which would go unnoticed if the step
    // did not end.
    EXPECT_EQ(ends, 1) << states;
  }
}

// The level bar's view: records the level and the experience it is given.
struct RecordingLevelBar : Room::IPetRoomLevelUIView {
  explicit RecordingLevelBar(std::shared_ptr<TestSupport::CallRecorder> recorder)
      : recorder(std::move(recorder)) {}
  void SetPetRoomLevel(int level) override { recorder->Record("Level " + std::to_string(level)); }
  void PlayPetRoomUpgradeAnim() override {}
  void SetExpText(int current, int upgrade) override {
    recorder->Record("Exp " + std::to_string(current) + "/" + std::to_string(upgrade));
  }
  void SetFlyingStarAmount(int) override {}
  void PlayGainStarSound() override {}
  void PlayStarFlyingAnim() override {}
  void Show() override {}
  void Hide() override {}
  float GetFlayAnimationDurationTime() const override { return 0; }
  float GetLevelUpAnimationDurationTime() const override { return 0; }
  void SetExpBarPercentage(float) override {}
  void PlayPetRoomUpgradeSound() override {}
  std::shared_ptr<TestSupport::CallRecorder> recorder;
};

// The milestones' module over the room's level bar, room model and presenter.
struct MileStoneRig {
  MileStoneRig() {
    auto& k = *kernel;
    k.Bind<TestSupport::CallRecorder>().ToConstant(recorder);
    // The runtime is a plain member of the rig, so the kernel gets a pointer that does not own it.
    k.Bind<Engine::Runtime>().ToConstant(Engine::DI::NonOwning(&runtime));
    k.Bind<GameFramework::Audio::GameSoundPlayer>().ToConstant(sounds.sound);
    TestSupport::BindSlotStrip(k, runtime);
    TestSupport::BindMemoryAwardCreditStore(k);
    k.Bind<GameLogic::PetSlotSystem::ISelectPetContent>().To<GameLogic::PetSlotSystem::SelectPetContent>();
    k.Bind<Room::CompositePetViewContainer>().ToConstant(cats.container);
    k.Bind<Room::IPetRoomLevelUIView>().ToConstant(std::make_shared<RecordingLevelBar>(recorder));
    k.Bind<Room::PetRoomLevelUIPresenter>().ToSelf().InSingletonScope();
    k.Bind<Room::IPetRoomModel>().To<Room::PetRoomModel>().InSingletonScope();
    k.Bind<Room::PetRoomPresenter>().ToSelf().InSingletonScope();
    k.Bind<Room::GetPetRoomInfoProtocolHolder>().ToSelf().InSingletonScope();
    auto* module = runtime.CreateObject("Modules").AddComponent<Rewards::MileStoneModule>();
    module->SetKernel(kernel);
    // The module needs the kernel before it loads, and the facade and panel are fetched from the
    // kernel only after loading.
    module->Load();
    // The list gives the experience target by level, starting at level 1: level 2 needs 5 and
    // level 3 needs 8. These are the second numbers in the expected texts below.
    k.Get<Room::IPetRoomModel>()->SetUpgradeSetting({0, {3, 5, 8}});
    facade = k.Get<Rewards::MileStoneFacade>();
    // The pointer does not own the view, so it is usable only while something else keeps the view
    // alive.
    panel = dynamic_cast<Rewards::MileStoneView*>(k.Get<Rewards::IMileStoneView>().get());
    panel->SetUp();
  }
  Engine::Runtime runtime;
  TestSupport::RoomCats cats{runtime, 1};
  TestSupport::HeardSounds sounds{runtime};
  std::shared_ptr<TestSupport::CallRecorder> recorder = std::make_shared<TestSupport::CallRecorder>();
  std::shared_ptr<Engine::DI::Kernel> kernel = std::make_shared<Engine::DI::Kernel>();
  std::shared_ptr<Rewards::MileStoneFacade> facade;
  Rewards::MileStoneView* panel = nullptr;
};

TEST(MileStoneFacade, TheLoadingEndShowsTheLastRoomInfoOrNoughtWithoutOne) {
  {
    MileStoneRig rig;
    // No room info has been set, so the level, the experience and the target are all shown as zero
    // instead of being taken from the upgrade list.
    rig.facade->InitializeMileStoneUI();
    EXPECT_EQ(rig.recorder->Calls().front(), "Level 0");
    EXPECT_EQ(rig.recorder->Calls().back(), "Exp 0/0");
    EXPECT_EQ(rig.kernel->Get<Room::PetRoomPresenter>()->GetCurrentLevel(), 0);
  }
  MileStoneRig rig;
  rig.kernel->Get<Room::GetPetRoomInfoProtocolHolder>()->SetPetRoomInfo(2, 4);
  rig.facade->InitializeMileStoneUI();
  // The panel holds no rows, so the room info is shown a second time with the same values.
  EXPECT_EQ(rig.recorder->Calls(), (Strings{"Level 2", "Exp 4/5", "Level 2", "Exp 4/5"}));
  EXPECT_EQ(rig.kernel->Get<Room::PetRoomPresenter>()->GetCurrentLevel(), 2);
  EXPECT_EQ(rig.kernel->Get<Room::PetRoomPresenter>()->GetCurrentExp(), 4);
}

TEST(MileStoneFacade, AfterALevelUpTheBarShowsTheNewLevelAndItsTarget) {
  MileStoneRig rig;
  auto info = rig.kernel->Get<Room::GetPetRoomInfoProtocolHolder>();
  info->SetPetRoomInfo(2, 4);
  rig.facade->InitializeMileStoneUI();
  // The calls from the loading end are dropped, so what is read below comes from the level-up
  // alone.
  rig.recorder->Clear();
  info->SetPetRoomInfo(3, 1);
  rig.facade->SetPetRoomInfo();
  EXPECT_EQ(rig.recorder->Calls().back(), "Exp 1/8");
  // The new level is the third call from the end and the experience text is the last; the call
  // between them is not checked. The index needs at least three recorded calls, since the size is
  // unsigned.
  EXPECT_EQ(rig.recorder->Calls()[rig.recorder->Calls().size() - 3], "Level 3");
  EXPECT_EQ(rig.kernel->Get<Room::PetRoomPresenter>()->GetCurrentLevel(), 3);
}

// Opening leaves both the panel and the manual hidden, so the close that follows acts on a hidden
// panel. The loading step is left out, which means a recorded call could only come from opening or
// closing.
TEST(MileStoneFacade, ThePanelIsNeverOfferedAndClosingItWhileHiddenChangesNothing) {
  MileStoneRig rig;
  // This shared pointer is held for the whole test, so the raw pointer taken from it stays valid.
  auto manual = rig.kernel->Get<Rewards::IMileStoneManualView>();
  auto* manualView = dynamic_cast<Rewards::MileStoneManualView*>(manual.get());
  manualView->SetUp();
  EXPECT_FALSE(rig.panel->IsActive());
  rig.facade->OpenMileStoneUI();
  EXPECT_FALSE(rig.panel->IsActive());
  EXPECT_FALSE(manualView->IsActive());
  rig.facade->CloseMilestoneUI();
  EXPECT_FALSE(rig.panel->IsActive());
  EXPECT_TRUE(rig.recorder->Calls().empty());
}

}  // namespace
