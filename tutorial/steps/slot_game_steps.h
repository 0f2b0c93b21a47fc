/*
 * Declares eight steps that play one scripted slot game and then clear it away. Most of them act
 * on a touch; the two that explain a panel wait for the spotlight mask, and only after a progress
 * bar has ended. Three use the timed base because part of their work happens after a delay. State
 * passes between them through shared objects, chiefly the box index and the three switch handlers,
 * so a switch made in one step stays in force until the exit step reverses it.
 */
#pragma once
// The slot-game section: the feed room with scripted lamps and the fixed tutorial boxes, one bet and one
// spin, the three boxes opened locally, the cat's level-up panel, and the way back to the room with the
// levels raised on the client and the slot game and boxes back to normal play.
#include <memory>

#include "engine/container/deps.h"
#include "engine/core/subscription.h"
#include "framework/timer/time_event.h"
#include "tutorial/steps/press_teaching_step.h"

namespace Engine {
// Declared without their headers because this header only stores shared pointers to them. The
// source file includes the headers needed for the calls.
class Console;
}
namespace GameLogic::LittlePirrinGame {
class BetAmountHandler;
class BlockadeStartPresenter;
class DrawerSwitchHandler;
class GamblingFacade;
class IncreaseAllPresenter;
class LittlePirrinGameFacade;
class ResetLittlePirrinGameFacade;
class TutorialStatementRecorder;
}  // namespace GameLogic::LittlePirrinGame
namespace GameLogic::PetRoomSystem {
class ApparelSpecialAwardCardPresenter;
class IncreasePetIntimacyHolder;
class IncreasePetStartHolder;
class PetRoomStatusModel;
}  // namespace GameLogic::PetRoomSystem
namespace GameLogic::PetSlotSystem {
class ISelectPetContent;
class SwitchRoomFacade;
}  // namespace GameLogic::PetSlotSystem
namespace GameLogic::RewardSystem {
class OpenAwardBoxHandler;
class PetLevelUpPanelPresenter;
class TreasureAwardAcquiredHandlerSwitcher;
class TreasureBoxGetterSwitchHandler;
class TreasureBoxPanelPresenter;
}  // namespace GameLogic::RewardSystem

namespace GameLogic::TutorialSystem {

// Shared by two steps: EnterOpenTreasureBoxStep initialises it, and OpenTreasureBoxTeachingStep
// reads and advances it.
class OpenTeachingTreasureBoxIndexHolder;
// Chooses the lamp sequence by number; the feed room step selects 0.
class SequenceAwardDrawerContentSelector;
// Raises the pet's intimacy for the exit step, which gives it a pet ID and an amount.
class TeachingPetLevelUpgradeHandler;

// "EnterFeedRoom": the touch gives the feed room its scripted lamps and fixed boxes, enters it and starts its
// game as the select-game panel does, so the player's coins are the game's credit.
class EnterFeedRoomTeachingStep : public PressTeachingStep {
 public:
  using Inject =
      Engine::DI::Deps<TouchUIPresenter, TeachingElementDisplayHandler, PetSlotSystem::SwitchRoomFacade,
                       RewardSystem::TreasureBoxGetterSwitchHandler, SequenceAwardDrawerContentSelector,
                       LittlePirrinGame::LittlePirrinGameFacade>;
  // Takes the touch presenter before the display handler, matching its Inject list, while the base
  // constructor expects them the other way round.
  EnterFeedRoomTeachingStep(
      std::shared_ptr<TouchUIPresenter> touchUIPresenter,
      std::shared_ptr<TeachingElementDisplayHandler> displayHandler,
      std::shared_ptr<PetSlotSystem::SwitchRoomFacade> switchRoomFacade,
      std::shared_ptr<RewardSystem::TreasureBoxGetterSwitchHandler> treasureBoxGetterSwitch,
      std::shared_ptr<SequenceAwardDrawerContentSelector> contentSelector,
      std::shared_ptr<LittlePirrinGame::LittlePirrinGameFacade> littlePirrinGameFacade)
      : PressTeachingStep(Press::Touch, std::move(displayHandler), std::move(touchUIPresenter), nullptr),
        switchRoomFacade_(std::move(switchRoomFacade)),
        treasureBoxGetterSwitchHandler_(std::move(treasureBoxGetterSwitch)),
        sequenceAwardDrawerContentSelector_(std::move(contentSelector)),
        littlePirrinGameFacade_(std::move(littlePirrinGameFacade)) {}

 protected:
  // Prepares the boxes and lamps, enters the room, starts the game and ends, all in one call with
  // no delay.
  void OnPress_() override;

 private:
  // Enters the room through the variant without the escape observer.
  std::shared_ptr<PetSlotSystem::SwitchRoomFacade> switchRoomFacade_;
  // Set to the fixed boxes here and back to the level boxes by ExitPetLevelStep.
  std::shared_ptr<RewardSystem::TreasureBoxGetterSwitchHandler> treasureBoxGetterSwitchHandler_;
  std::shared_ptr<SequenceAwardDrawerContentSelector> sequenceAwardDrawerContentSelector_;
  // Its StartGame must follow the room change, as the comment in OnPress_ explains.
  std::shared_ptr<LittlePirrinGame::LittlePirrinGameFacade> littlePirrinGameFacade_;
};
ENGINE_DI_FACTORY_DECL(EnterFeedRoomTeachingStep)

// "Bet": the touch stands for the "increase all bets" button under the hand: it raises every bet by one as
// that button does, so the scripted spin is played with a bet.
class BetTeachingStep : public PressTeachingStep {
 public:
  using Inject =
      Engine::DI::Deps<LittlePirrinGame::IncreaseAllPresenter, LittlePirrinGame::BlockadeStartPresenter,
                       TouchUIPresenter, TeachingElementDisplayHandler, Engine::Console,
                       LittlePirrinGame::BetAmountHandler>;
  // The presenters for the base sit in the middle of the list, following the order of Inject; the
  // rest are kept here.
  BetTeachingStep(std::shared_ptr<LittlePirrinGame::IncreaseAllPresenter> increaseAllPresenter,
                  std::shared_ptr<LittlePirrinGame::BlockadeStartPresenter> blockadeStartPresenter,
                  std::shared_ptr<TouchUIPresenter> touchUIPresenter,
                  std::shared_ptr<TeachingElementDisplayHandler> displayHandler,
                  std::shared_ptr<Engine::Console> console,
                  std::shared_ptr<LittlePirrinGame::BetAmountHandler> betAmountHandler)
      : PressTeachingStep(Press::Touch, std::move(displayHandler), std::move(touchUIPresenter), nullptr),
        increaseAllPresenter_(std::move(increaseAllPresenter)),
        blockadeStartPresenter_(std::move(blockadeStartPresenter)),
        console_(std::move(console)),
        betAmountHandler_(std::move(betAmountHandler)) {}

 protected:
  // Logs that the step has been reached, before its guides are shown.
  void BeforeShow_() override;
  // Hides the blockade, plays the button's sound, raises the bets, then closes touch and guides
  // and ends without a delay.
  void OnPress_() override;

 private:
  // Supplies only the click sound; the bets themselves are raised by betAmountHandler_.
  std::shared_ptr<LittlePirrinGame::IncreaseAllPresenter> increaseAllPresenter_;
  // Hidden on the press and not shown again by this step.
  std::shared_ptr<LittlePirrinGame::BlockadeStartPresenter> blockadeStartPresenter_;
  std::shared_ptr<Engine::Console> console_;
  // Does the actual raising, so the rules about credit and limits stay in one place and are not
  // copied into the tutorial.
  std::shared_ptr<LittlePirrinGame::BetAmountHandler> betAmountHandler_;
};
ENGINE_DI_FACTORY_DECL(BetTeachingStep)

// "Go": the touch spins with the scripted drawer; when the wheel has had its 7 seconds the scripted game is
// over: its recording opens the check-out, and the step ends.
class GoTeachingStep : public TimedPressTeachingStep {
 public:
  // Seconds from the start of the draw to the recording. A wheel that ran longer than this would
  // still be turning when the step ends, so the two times have to agree.
  static constexpr float kWheelDuration = 7.0f;
  using Inject = Engine::DI::Deps<LittlePirrinGame::DrawerSwitchHandler, LittlePirrinGame::GamblingFacade,
                                  GameFramework::Timer::EventInvoker, TeachingElementDisplayHandler,
                                  TouchUIPresenter, LittlePirrinGame::TutorialStatementRecorder>;
  // Gets the timer third, before the presenters; the order is that of Inject, not that of the base
  // class.
  GoTeachingStep(std::shared_ptr<LittlePirrinGame::DrawerSwitchHandler> drawerSwitchHandler,
                 std::shared_ptr<LittlePirrinGame::GamblingFacade> gamblingFacade,
                 std::shared_ptr<GameFramework::Timer::EventInvoker> eventInvoker,
                 std::shared_ptr<TeachingElementDisplayHandler> displayHandler,
                 std::shared_ptr<TouchUIPresenter> touchUIPresenter,
                 std::shared_ptr<LittlePirrinGame::TutorialStatementRecorder> statementRecorder)
      : TimedPressTeachingStep(Press::Touch, std::move(displayHandler), std::move(touchUIPresenter), nullptr,
                               std::move(eventInvoker)),
        drawerSwitchHandler_(std::move(drawerSwitchHandler)),
        gamblingFacade_(std::move(gamblingFacade)),
        statementRecorder_(std::move(statementRecorder)) {}

 protected:
  // Does its work in two halves: drawer, draw and closing at the touch, then the recording and the
  // end when the timer fires.
  void OnPress_() override;

 private:
  // Left on the sequence drawer by this step; ExitPetLevelStep sets the normal one again.
  std::shared_ptr<LittlePirrinGame::DrawerSwitchHandler> drawerSwitchHandler_;
  std::shared_ptr<LittlePirrinGame::GamblingFacade> gamblingFacade_;
  // Called once, after the wheel's time is over and before End_, so the record is made while the
  // step is still active.
  std::shared_ptr<LittlePirrinGame::TutorialStatementRecorder> statementRecorder_;
};
ENGINE_DI_FACTORY_DECL(GoTeachingStep)

// "EnterTreasureBox": a second after the panel's intimacy bar has stopped, the boxes go local and the mask
// explains them.
class EnterOpenTreasureBoxStep : public TimedPressTeachingStep {
 public:
  using Inject = Engine::DI::Deps<TeachingElementDisplayHandler, OpenTeachingTreasureBoxIndexHolder,
                                  SpotLightHintPresenter, RewardSystem::OpenAwardBoxHandler,
                                  RewardSystem::TreasureAwardAcquiredHandlerSwitcher,
                                  GameFramework::Timer::EventInvoker>;
  // Passes nullptr for the touch presenter. That works because Press::Mask makes the base register
  // on the spotlight only, but code added here must not use touchUIPresenter_.
  EnterOpenTreasureBoxStep(std::shared_ptr<TeachingElementDisplayHandler> displayHandler,
                           std::shared_ptr<OpenTeachingTreasureBoxIndexHolder> indexHolder,
                           std::shared_ptr<SpotLightHintPresenter> spotLightHintPresenter,
                           std::shared_ptr<RewardSystem::OpenAwardBoxHandler> openAwardBoxHandler,
                           std::shared_ptr<RewardSystem::TreasureAwardAcquiredHandlerSwitcher> awardSwitcher,
                           std::shared_ptr<GameFramework::Timer::EventInvoker> eventInvoker)
      : TimedPressTeachingStep(Press::Mask, std::move(displayHandler), nullptr,
                               std::move(spotLightHintPresenter), std::move(eventInvoker)),
        indexHolder_(std::move(indexHolder)),
        openAwardBoxHandler_(std::move(openAwardBoxHandler)),
        treasureAwardAcquiredHandlerSwitcher_(std::move(awardSwitcher)) {}
  // Resets the box index and subscribes to the bar; it neither shows guides nor waits for a press
  // yet.
  void Active() override;

 protected:
  // The mask press only closes the explanation, since the switch to local boxes has already been
  // made in OnBarStopped_.
  void OnPress_() override {
    Close_();
    End_();
  }

 private:
  // Runs from the timer one second after the bar's end, and is the only place where this step
  // shows its guides.
  void OnBarStopped_();

  // The same holder has to reach the step that opens the boxes, otherwise the Init made here would
  // have no effect there.
  std::shared_ptr<OpenTeachingTreasureBoxIndexHolder> indexHolder_;
  std::shared_ptr<RewardSystem::OpenAwardBoxHandler> openAwardBoxHandler_;
  std::shared_ptr<RewardSystem::TreasureAwardAcquiredHandlerSwitcher> treasureAwardAcquiredHandlerSwitcher_;
  // Holds the registration for the bar's end from Active until OnBarStopped_ resets it.
  Engine::Subscription barEnd_;
};
ENGINE_DI_FACTORY_DECL(EnterOpenTreasureBoxStep)

// "TreasureBox": the touch opens the next tutorial box; a second later the step ends.
class OpenTreasureBoxTeachingStep : public TimedPressTeachingStep {
 public:
  using Inject = Engine::DI::Deps<TeachingElementDisplayHandler, RewardSystem::TreasureBoxPanelPresenter,
                                  OpenTeachingTreasureBoxIndexHolder, TouchUIPresenter,
                                  GameFramework::Timer::EventInvoker>;
  // Takes no box number: which box to open comes from the index holder at the moment of the touch.
  OpenTreasureBoxTeachingStep(
      std::shared_ptr<TeachingElementDisplayHandler> displayHandler,
      std::shared_ptr<RewardSystem::TreasureBoxPanelPresenter> treasureBoxPanelPresenter,
      std::shared_ptr<OpenTeachingTreasureBoxIndexHolder> indexHolder,
      std::shared_ptr<TouchUIPresenter> touchUIPresenter,
      std::shared_ptr<GameFramework::Timer::EventInvoker> eventInvoker)
      : TimedPressTeachingStep(Press::Touch, std::move(displayHandler), std::move(touchUIPresenter), nullptr,
                               std::move(eventInvoker)),
        treasureBoxPanelPresenter_(std::move(treasureBoxPanelPresenter)),
        indexHolder_(std::move(indexHolder)) {}

 protected:
  // Opens one box per press and advances the index, so running this step again opens the following
  // box.
  void OnPress_() override;

 private:
  // Asked to open the box by index; the call's outcome is not checked, and the index advances in
  // either case.
  std::shared_ptr<RewardSystem::TreasureBoxPanelPresenter> treasureBoxPanelPresenter_;
  std::shared_ptr<OpenTeachingTreasureBoxIndexHolder> indexHolder_;
};
ENGINE_DI_FACTORY_DECL(OpenTreasureBoxTeachingStep)

// "ExitTreasureBox": the touch presses the treasure panel's Next.
class ExitTreasureBoxStep : public PressTeachingStep {
 public:
  using Inject =
      Engine::DI::Deps<TeachingElementDisplayHandler, TouchUIPresenter, RewardSystem::OpenAwardBoxHandler>;
  // Needs no timer, because the step ends as soon as the panel's Next has been triggered.
  ExitTreasureBoxStep(std::shared_ptr<TeachingElementDisplayHandler> displayHandler,
                      std::shared_ptr<TouchUIPresenter> touchUIPresenter,
                      std::shared_ptr<RewardSystem::OpenAwardBoxHandler> openAwardBoxHandler)
      : PressTeachingStep(Press::Touch, std::move(displayHandler), std::move(touchUIPresenter), nullptr),
        openAwardBoxHandler_(std::move(openAwardBoxHandler)) {}

 protected:
  // Closes the guides, calls the panel's own Next handler and ends.
  void OnPress_() override;

 private:
  // The handler whose bar EnterOpenTreasureBoxStep waited for; here it stands in for a click on
  // the panel.
  std::shared_ptr<RewardSystem::OpenAwardBoxHandler> openAwardBoxHandler_;
};
ENGINE_DI_FACTORY_DECL(ExitTreasureBoxStep)

// "EnterPetLevelPanel": once the level-up panel's bar has ended the mask explains it; the guides stay.
class EnterPetLevelPanelStep : public PressTeachingStep {
 public:
  using Inject = Engine::DI::Deps<TeachingElementDisplayHandler, RewardSystem::PetLevelUpPanelPresenter,
                                  SpotLightHintPresenter>;
  // Like the other mask step it gives the base no touch presenter, so touchUIPresenter_ is null
  // here.
  EnterPetLevelPanelStep(std::shared_ptr<TeachingElementDisplayHandler> displayHandler,
                         std::shared_ptr<RewardSystem::PetLevelUpPanelPresenter> petLevelUpPanelPresenter,
                         std::shared_ptr<SpotLightHintPresenter> spotLightHintPresenter)
      : PressTeachingStep(Press::Mask, std::move(displayHandler), nullptr, std::move(spotLightHintPresenter)),
        petLevelUpPanelPresenter_(std::move(petLevelUpPanelPresenter)) {}
  // Subscribes only. If the bar's end is never reported, the guides do not appear and the step
  // keeps waiting.
  void Active() override;

 protected:
  // Drops the progress listener and ends without calling Close_, which is why the guides remain on
  // screen.
  void OnPress_() override;

 private:
  std::shared_ptr<RewardSystem::PetLevelUpPanelPresenter> petLevelUpPanelPresenter_;
  // Lives from Active until the mask press, longer than its counterpart in
  // EnterOpenTreasureBoxStep, which is reset before any press.
  Engine::Subscription barEnd_;
};
ENGINE_DI_FACTORY_DECL(EnterPetLevelPanelStep)

// "ExitPetLevelPanel": the touch leaves the feed room, levels the cat and the room on the client and puts the
// slot game and the boxes back to normal play.
class ExitPetLevelStep : public PressTeachingStep {
 public:
  using Inject =
      Engine::DI::Deps<TeachingElementDisplayHandler, TouchUIPresenter, LittlePirrinGame::DrawerSwitchHandler,
                       RewardSystem::TreasureBoxGetterSwitchHandler,
                       RewardSystem::TreasureAwardAcquiredHandlerSwitcher,
                       PetRoomSystem::ApparelSpecialAwardCardPresenter,
                       LittlePirrinGame::ResetLittlePirrinGameFacade, PetRoomSystem::PetRoomStatusModel,
                       PetRoomSystem::IncreasePetStartHolder, PetRoomSystem::IncreasePetIntimacyHolder,
                       TeachingPetLevelUpgradeHandler, PetSlotSystem::ISelectPetContent>;
  // Gathers the handlers that the earlier steps switched together with those for stars, intimacy
  // and room status, so that everything is put back in one place.
  ExitPetLevelStep(std::shared_ptr<TeachingElementDisplayHandler> displayHandler,
                   std::shared_ptr<TouchUIPresenter> touchUIPresenter,
                   std::shared_ptr<LittlePirrinGame::DrawerSwitchHandler> drawerSwitchHandler,
                   std::shared_ptr<RewardSystem::TreasureBoxGetterSwitchHandler> treasureBoxGetterSwitch,
                   std::shared_ptr<RewardSystem::TreasureAwardAcquiredHandlerSwitcher> awardSwitcher,
                   std::shared_ptr<PetRoomSystem::ApparelSpecialAwardCardPresenter> specialAwardCard,
                   std::shared_ptr<LittlePirrinGame::ResetLittlePirrinGameFacade> resetGame,
                   std::shared_ptr<PetRoomSystem::PetRoomStatusModel> petRoomStatusModel,
                   std::shared_ptr<PetRoomSystem::IncreasePetStartHolder> increasePetStartHolder,
                   std::shared_ptr<PetRoomSystem::IncreasePetIntimacyHolder> increasePetIntimacyHolder,
                   std::shared_ptr<TeachingPetLevelUpgradeHandler> levelUpgradeHandler,
                   std::shared_ptr<PetSlotSystem::ISelectPetContent> selectPetContent);

 protected:
  // Finishes in a single call: star and room status, reset of the slot game, pet intimacy, then
  // the three switches back to normal. A switch added to an earlier step needs its reversal here.
  void OnPress_() override;

 private:
  std::shared_ptr<LittlePirrinGame::DrawerSwitchHandler> drawerSwitchHandler_;
  std::shared_ptr<RewardSystem::TreasureBoxGetterSwitchHandler> treasureBoxGetterSwitchHandler_;
  std::shared_ptr<RewardSystem::TreasureAwardAcquiredHandlerSwitcher> treasureAwardAcquiredHandlerSwitcher_;
  // Inactive only while OnPress_ runs its changes; it is active again when the step ends.
  std::shared_ptr<PetRoomSystem::ApparelSpecialAwardCardPresenter> apparelSpecialAwardCardPresenter_;
  std::shared_ptr<LittlePirrinGame::ResetLittlePirrinGameFacade> resetLittlePirrinGameFacade_;
  // Receives the RoomLevelUp status by AddStatus, next to what it already holds.
  std::shared_ptr<PetRoomSystem::PetRoomStatusModel> petRoomStatusModel_;
  // Always given 1 here, whatever the number of levels gained.
  std::shared_ptr<PetRoomSystem::IncreasePetStartHolder> increasePetStartHolder_;
  // Only read here: the amount to add must already be in it when the touch arrives.
  std::shared_ptr<PetRoomSystem::IncreasePetIntimacyHolder> increasePetIntimacyHolder_;
  std::shared_ptr<TeachingPetLevelUpgradeHandler> teachingPetLevelUpgradeHandler_;
  // Asked for the pet ID at the touch, so the levels go to the pet selected at that time.
  std::shared_ptr<PetSlotSystem::ISelectPetContent> selectPetContent_;
};
ENGINE_DI_FACTORY_DECL(ExitPetLevelStep)

}  // namespace GameLogic::TutorialSystem
