#pragma once
// Fakes of what the slot-game section's steps drive, writing "<Class>.<Operation>" on the test's call log.
#include <functional>
#include <memory>

#include "engine/container/kernel.h"
#include "engine/core/subscription.h"
#include "petroom/awards/apparel_special_award_card_presenter.h"
#include "petroom/increase_pet_room_level_holders.h"
#include "petroom/statemachine/pet_room_status.h"
#include "petslots/select_pet_content.h"
#include "rewards/levelup/pet_level_up_panel.h"
#include "rewards/reward_room_setters.h"
#include "rewards/treasure/treasure_box_check_out.h"
#include "rewards/treasure/treasure_box_drawers.h"
#include "slotgame/award/bet_amounts.h"
#include "slotgame/award/draw_award_handling.h"
#include "slotgame/betting/bet_controls.h"
#include "slotgame/betting/gambling.h"
#include "slotgame/game/leave_game.h"
#include "slotgame/shell/game_system_shell.h"
#include "slotgame/shell/tutorial_statement_recorder.h"
#include "support/fakes.h"
#include "tutorial/settings/sequence_lamps_content.h"
#include "tutorial/steps/teaching_pet_level_upgrade_handler.h"

namespace TutorialStepFakes {

using TestSupport::Fake;

// Logs the switch and keeps no mode, so a test sees what a step asked for, not what is in force.
// EnterFeedRoom is expected to log the fixed switch and ExitPetLevelPanel the level one.
class TreasureBoxGetterSwitchHandler : public Fake<GameLogic::RewardSystem::TreasureBoxGetterSwitchHandler> {
 public:
  using Fake::Fake;
  void SwitchToLevelTreasureBox() override { Note_("SwitchToLevelTreasureBox"); }
  void SwitchToFixedTreasureBox() override { Note_("SwitchToFixedTreasureBox"); }
};

class TreasureAwardAcquiredHandlerSwitcher
    : public Fake<GameLogic::RewardSystem::TreasureAwardAcquiredHandlerSwitcher> {
 public:
  using Fake::Fake;
  void SwitchToNetworkTreasureBoxBuyer() override { Note_("SwitchToNetworkTreasureBoxBuyer"); }
  void SwitchToLocalTreasureBuyer() override { Note_("SwitchToLocalTreasureBuyer"); }
};

class SequenceAwardDrawerContentSelector
    : public Fake<GameLogic::TutorialSystem::SequenceAwardDrawerContentSelector> {
 public:
  using Fake::Fake;
  void SetSelectSequenceLamp(int index) override { NoteCall_("SetSelectSequenceLamp", index); }
};

class IncreaseAllPresenter : public Fake<GameLogic::LittlePirrinGame::IncreaseAllPresenter> {
 public:
  using Fake::Fake;
  void PlayClickIncreaseAllButtonSound() override { Note_("PlayClickIncreaseAllButtonSound"); }
};

// The real entry whose enter handler writes on the call log, as the slot game's own handler would be run.
class LittlePirrinGameFacade : public GameLogic::LittlePirrinGame::LittlePirrinGameFacade {
 public:
  // The base is constructed before entry_, so its register method can already be called here. The
  // lambda holds its own copy of the recorder pointer rather than this, and names the class itself
  // because no Fake base does that for it.
  explicit LittlePirrinGameFacade(const std::shared_ptr<TestSupport::CallRecorder>& recorder)
      : entry_(RegisterEnterLittlePirrinGameEvent(
            [recorder] { recorder->Record("LittlePirrinGameFacade", "StartGame"); })) {}

 private:
  Engine::Subscription entry_;
};

class BetAmountHandler : public Fake<GameLogic::LittlePirrinGame::BetAmountHandler> {
 public:
  using Fake::Fake;
  void IncreaseAllBetsByOne() override { Note_("IncreaseAllBetsByOne"); }
};

class BlockadeStartPresenter : public Fake<GameLogic::LittlePirrinGame::BlockadeStartPresenter> {
 public:
  using Fake::Fake;
  void Hide() override { Note_("Hide"); }
};

class DrawerSwitchHandler : public Fake<GameLogic::LittlePirrinGame::DrawerSwitchHandler> {
 public:
  using Fake::Fake;
  void SwitchToNormalDrawer() override { Note_("SwitchToNormalDrawer"); }
  void SwitchToSequenceDrawer() override { Note_("SwitchToSequenceDrawer"); }
};

class GamblingFacade : public Fake<GameLogic::LittlePirrinGame::GamblingFacade> {
 public:
  using Fake::Fake;
  // Starts no draw and reports no result, so the seven seconds in the Go test come from the
  // updates the test feeds the step.
  void StartDrawWheelAward() override { Note_("StartDrawWheelAward"); }
};

class TutorialStatementRecorder : public Fake<GameLogic::LittlePirrinGame::TutorialStatementRecorder> {
 public:
  using Fake::Fake;
  void RecordStatement() override { Note_("RecordStatement"); }
};

// The check-out whose intimacy bar stops when the test says so.
class OpenAwardBoxHandler : public Fake<GameLogic::RewardSystem::OpenAwardBoxHandler> {
 public:
  using Fake::Fake;
  void CloseSkipButton() override { Note_("CloseSkipButton"); }
  void OnClickTreasurePanelNextButtonEvent() override { Note_("OnClickTreasurePanelNextButtonEvent"); }
  Engine::Subscription RegisterOnEndOfProgress(std::function<void()> action) override {
    return barEnd_.Register(std::move(action));
  }
  // Logs first, then empties the slot: registering an empty action takes the place of the earlier
  // one, and resetting the returned subscription drops the empty one too. A StopBar after this
  // reaches no step.
  void ClearOnEndEvent() override {
    Note_("ClearOnEndEvent");
    barEnd_.Register({}).Reset();
  }
  // Runs the registered action before it returns. Call it after the step has been played, since an
  // end fired before the step registers would be missed.
  void StopBar() const { barEnd_.Invoke(); }

 private:
  Engine::SingleListener<> barEnd_;
};

class TreasureBoxPanelPresenter : public Fake<GameLogic::RewardSystem::TreasureBoxPanelPresenter> {
 public:
  using Fake::Fake;
  void TryOpenBox(int index) override { NoteCall_("TryOpenBox", index); }
};

// The level-up panel whose bar ends when the test says so.
class PetLevelUpPanelPresenter : public Fake<GameLogic::RewardSystem::PetLevelUpPanelPresenter> {
 public:
  using Fake::Fake;
  Engine::Subscription RegisterOnProgressEnd(std::function<void()> action) override {
    return barEnd_.Register(std::move(action));
  }
  void ClearProgressEndEvent() override {
    Note_("ClearProgressEndEvent");
    barEnd_.Register({}).Reset();
  }
  // EnterPetLevelPanel shows its mask from inside this call, so the test can press right after it
  // without an update.
  void EndBar() const { barEnd_.Invoke(); }

 private:
  Engine::SingleListener<> barEnd_;
};

class ApparelSpecialAwardCardPresenter
    : public Fake<GameLogic::PetRoomSystem::ApparelSpecialAwardCardPresenter> {
 public:
  using Fake::Fake;
  // The flag is part of the entry, because ExitPetLevelPanel calls this twice and only false and
  // true tell the first call from the last.
  void SetActive(bool isActive) override { NoteCall_("SetActive", isActive); }
  void PerformanceSpecialAward(
      const GameLogic::PetRoomSystem::SpecialAwardCardInformation& information) override {
    // The enums are cast to int so the entry holds plain numbers: apparel with three stars, not
    // exchanged, reads (Straw hat,hat,5,2,false). The sprite is logged by name, so a test compares
    // text and not the picture.
    NoteCall_("PerformanceSpecialAward", information.ItemName, information.ItemSprite.Name(),
              static_cast<int>(information.CommonAwardType), static_cast<int>(information.AwardRarity),
              information.IsExchanged);
  }
  void Close() override { Note_("Close"); }
};

class ResetLittlePirrinGameFacade : public Fake<GameLogic::LittlePirrinGame::ResetLittlePirrinGameFacade> {
 public:
  using Fake::Fake;
  void ResetGameStateAfterLeaveLittlePirrinGame() override {
    Note_("ResetGameStateAfterLeaveLittlePirrinGame");
  }
};

// Unlike the other fakes it is bound with a condition that holds for each request, since the real
// handler has a binding for the same type.
class TeachingPetLevelUpgradeHandler
    : public Fake<GameLogic::TutorialSystem::TeachingPetLevelUpgradeHandler> {
 public:
  using Fake::Fake;
  void IncreasePetIntimacy(int petId, int intimacyAmount) override {
    // Both arguments are ints, so swapped ones would still compile; the entry (4,450) shows pet 4
    // gaining 450.
    NoteCall_("IncreasePetIntimacy", petId, intimacyAmount);
  }
};

// F must derive from T and take the recorder in its constructor, which most fakes inherit through
// using Fake::Fake. One instance is made and bound as a constant, so the step and the test that
// fires its bar meet the same object.
template <class T, class F>
void BindSlotGame(Engine::DI::Kernel& kernel, const std::shared_ptr<TestSupport::CallRecorder>& recorder) {
  kernel.Bind<T>().ToConstant(std::static_pointer_cast<T>(std::make_shared<F>(recorder)));
}

inline void BindSlotGameStepFakes(Engine::DI::Kernel& k,
                                  const std::shared_ptr<TestSupport::CallRecorder>& recorder) {
  namespace Rewards = GameLogic::RewardSystem;
  namespace Slot = GameLogic::LittlePirrinGame;
  namespace Room = GameLogic::PetRoomSystem;
  namespace Tutorial = GameLogic::TutorialSystem;
  BindSlotGame<Rewards::TreasureBoxGetterSwitchHandler, TreasureBoxGetterSwitchHandler>(k, recorder);
  BindSlotGame<Rewards::TreasureAwardAcquiredHandlerSwitcher, TreasureAwardAcquiredHandlerSwitcher>(k,
                                                                                                    recorder);
  BindSlotGame<Tutorial::SequenceAwardDrawerContentSelector, SequenceAwardDrawerContentSelector>(k, recorder);
  BindSlotGame<Slot::IncreaseAllPresenter, IncreaseAllPresenter>(k, recorder);
  BindSlotGame<Slot::BlockadeStartPresenter, BlockadeStartPresenter>(k, recorder);
  BindSlotGame<Slot::BetAmountHandler, BetAmountHandler>(k, recorder);
  BindSlotGame<Slot::LittlePirrinGameFacade, LittlePirrinGameFacade>(k, recorder);
  BindSlotGame<Slot::DrawerSwitchHandler, DrawerSwitchHandler>(k, recorder);
  BindSlotGame<Slot::GamblingFacade, GamblingFacade>(k, recorder);
  BindSlotGame<Slot::TutorialStatementRecorder, TutorialStatementRecorder>(k, recorder);
  BindSlotGame<Rewards::OpenAwardBoxHandler, OpenAwardBoxHandler>(k, recorder);
  BindSlotGame<Rewards::TreasureBoxPanelPresenter, TreasureBoxPanelPresenter>(k, recorder);
  BindSlotGame<Rewards::PetLevelUpPanelPresenter, PetLevelUpPanelPresenter>(k, recorder);
  BindSlotGame<Room::ApparelSpecialAwardCardPresenter, ApparelSpecialAwardCardPresenter>(k, recorder);
  BindSlotGame<Slot::ResetLittlePirrinGameFacade, ResetLittlePirrinGameFacade>(k, recorder);
  // The teaching module binds the real handler; the fake takes its place.
  k.Bind<Tutorial::TeachingPetLevelUpgradeHandler>()
      .ToConstant(std::static_pointer_cast<Tutorial::TeachingPetLevelUpgradeHandler>(
          std::make_shared<TeachingPetLevelUpgradeHandler>(recorder)))
      .When([](const Engine::DI::Request&) { return true; });
  // Single, like the star holder below, so that what a step writes is still there when the test
  // asks for it; an object made anew per request would lose it.
  k.Bind<Room::PetRoomStatusModel>().ToSelf().InSingletonScope();
  k.Bind<Room::IncreasePetStartHolder>().ToSelf().InSingletonScope();
  auto selection = std::make_shared<GameLogic::PetSlotSystem::SelectPetContent>();
  // Pet 4 is the selected cat, and so the first argument expected from ExitPetLevelPanel's
  // IncreasePetIntimacy.
  selection->SetSelectPetId(4);
  k.Bind<GameLogic::PetSlotSystem::ISelectPetContent>().ToConstant(selection);
}

}  // namespace TutorialStepFakes
