#pragma once
// The slot game inside the running main scene (embedded server, fixed 60 Hz frames): its container's
// classes, its machine's state, and the steps of a round driven through the game's own classes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "achievements/records/lamp_recorders.h"
#include "app/runner.h"
#include "engine/container/kernel.h"
#include "engine/core/clock.h"
#include "engine/core/runtime.h"
#include "engine/ui/event_system.h"
#include "framework/kernel/kernel_initializer.h"
#include "framework/statemachine/state_machine.h"
#include "petroom/increase_pet_intimacy_holder.h"
#include "shop/item_kinds.h"
#include "slotgame/animation/animator_sets.h"
#include "slotgame/award/award_records.h"
#include "slotgame/award/draw_award_handling.h"
#include "slotgame/betting/bet_controls.h"
#include "slotgame/betting/gambling.h"
#include "slotgame/credit/little_pirrin_game_credit.h"
#include "slotgame/game/game_machine_tag.h"
#include "slotgame/game/game_setters.h"
#include "slotgame/items/item_effect_presenters.h"
#include "slotgame/little_pirrin_game_procedure.h"
#include "slotgame/shell/game_system_shell.h"
#include "support/main_scene_runner.h"
#include "support/scene_call_log.h"

namespace SlotGameTest {

namespace fs = std::filesystem;
using namespace GameLogic::LittlePirrinGame;
using Strings = std::vector<std::string>;
using GameFramework::StateMachineSystem::StateMachine;

struct SlotGameRig : ::testing::Test {
  void SetUp() override {
    ASSERT_TRUE(TestSupport::StartInMainScene(runner, folder, status));
    // The player's data and the room's "Init": the current cat is known.
    for (int i = 0; i < 120; ++i) Rt().Step();
    TestSupport::AnswerDownload(Rt());
    kernel = GameFramework::KernelInitializer::GetInstance().GetKernel();
    recorder = TestSupport::BindSceneCallLog(Rt());
    recorder->KeepAcrossFrames(true);
  }
  void TearDown() override {
    kernel.reset();
    TestSupport::StopMainScene(runner, folder);
  }
  Engine::Runtime& Rt() { return runner->GetRuntime(); }
  template <class T>
  std::shared_ptr<T> Get() {
    return kernel->Get<T>();
  }
  std::shared_ptr<StateMachine> Machine() {
    Engine::DI::Request request;
    request.service = &typeid(StateMachine);
    request.tag = &typeid(LittlePirrinGameStateMachine);
    return kernel->Resolve<StateMachine>(request);
  }
  std::string State() { return GameFramework::StateMachineSystem::TypeNameOf(*Machine()->GetCurrentState()); }
  // Whole scene frames at 60 Hz: the game's procedure, its cat's animations and the flying lamps.
  void Frames(int count) {
    for (int i = 0; i < count; ++i) Rt().Step();
  }
  void Tick(int count) { Frames(count); }
  // Frames until the game's machine is in `state`, at most `limit`; the frames it took, or -1.
  int TickUntil(const std::string& state, int limit = 600) {
    for (int frame = 0; frame <= limit; ++frame) {
      if (State() == state) return frame;
      Rt().Step();
    }
    return -1;
  }
  // The select-game panel's order: the switch into the feed room, then the game's start.
  void Enter(int credits) {
    Get<LittlePirrinGameInformationLoadEndObserver>()->LoadComplete();
    Get<LittlePirrinGameFacade>()->StartGame();
    Get<LittlePirrinGameCreditPresenter>()->SetEnterFeedRoomCredits(credits);
  }
  // Scripted lamps, one per round.
  void Script(std::vector<LampEnum> lamps) {
    Get<SequenceAwardDrawer>()->SetSequenceLamps({std::move(lamps)});
    Get<DrawerSwitchHandler>()->SwitchToSequenceDrawer();
  }
  // A click on one of the game's buttons, as the player gives it.
  Engine::UI::ClickResult Click(const std::string& path) {
    return Rt().Extension<Engine::UI::EventSystem>().Click(path);
  }
  bool Shown(const std::string& name) {
    Engine::GameObject* object = Rt().FindAny(name);
    return object != nullptr && object->ActiveSelf();
  }
  void BetOn(int slot) { Click("BetButtonsView/uiPressButtonViews_" + std::to_string(slot)); }
  void PressStart() { Click("GamblingStartView/startButton_"); }
  // The award's show ends (its last animator set).
  void EndShow() { Get<GameLogic::AnimationSystem::AnimatorSetContainer>()->StartAnimatorSets(); }
  int Gained() {
    return Get<GameLogic::PetRoomSystem::IncreasePetIntimacyHolder>()->GetIncreaseIntimacyAmount();
  }
  // A cheese of the rounds at factor 1 (the magnifications stay as they are), its 2 s opening played out:
  // its sparkles stay on over the magnifications until it closes.
  void UseCheese(int rounds) {
    GameLogic::IAPSystem::IncreaseMagnificationItem cheese;
    cheese.itemType = GameNetwork::ItemEnum::Cheese;
    cheese.round = rounds;
    cheese.magPercentage = 1.0f;
    Get<HotCheesePresenter>()->Execute(cheese);
    Frames(130);
  }
  bool CheeseSparkles() { return Shown("magUpgradeParticleEffect_"); }
  int DrawnScore() { return Get<AwardDataSetter>()->GetAfterModifiedDrawAwardData()->GetTotalScore(); }
  // The calls so far whose text starts with one of the prefixes.
  Strings CallsOf(const Strings& prefixes) {
    Strings calls;
    for (const auto& call : recorder->Calls())
      for (const auto& prefix : prefixes)
        if (call.rfind(prefix, 0) == 0) {
          calls.push_back(call);
          break;
        }
    return calls;
  }

  fs::path folder = fs::temp_directory_path() / ("catgame-slot-game-" + std::to_string(::getpid()));
  std::ostringstream status;
  std::unique_ptr<CatGame::Runner> runner;
  std::shared_ptr<Engine::DI::Kernel> kernel;
  std::shared_ptr<TestSupport::CallRecorder> recorder;
};

}  // namespace SlotGameTest
