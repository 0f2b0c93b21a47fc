/*
 * Declares six steps that each wait for the touch button and pass no spotlight presenter to their
 * base. Five build on the timed base, because they end or poll after a delay; the step that leaves
 * the result ends directly and needs no timer. A press reaches a step through the callback the
 * base registers, which calls the protected OnPress_. The steps hold no pointers to one another:
 * what must carry over, such as the running game or its result, lives in the facades they share,
 * so their order matters.
 */
#pragma once
// The pin-ball section's game: the select-game panel, the pin-ball room in its tutorial form, the coins
// counted up and the set number of shots, the leave dialog, and the statement kept for the apparel room's
// last step to send.
#include <memory>

#include "engine/container/deps.h"
#include "framework/timer/time_event.h"
#include "tutorial/steps/press_teaching_step.h"

namespace Engine {
// Forward declarations are enough here because the classes are only held through shared pointers;
// the source file includes the headers it needs to call them.
class Random;
}
namespace GameFramework {
class ITimeScaleConsole;
}
namespace GameNetwork {
class AccountInfo;
}
namespace GameLogic::AdsSystem {
class AdditionNumberEffectHandler;
}
namespace GameLogic::PetRoomSystem {
class PetRoomUISwitcher;
class TouchScreenSwitcher;
}  // namespace GameLogic::PetRoomSystem
namespace GameLogic::PetSlotSystem {
class GameResultStatementFacade;
class SelectGameFacade;
class SwitchRoomFacade;
}  // namespace GameLogic::PetSlotSystem
namespace GameLogic::PinBall {
class PinBallGameFacade;
}

namespace GameLogic::TutorialSystem {

// The play step reads two of its fields: SendGameCreditAmount for the count-up and GameRound for
// the number of shots.
struct TutorialPinBallGameSetting;

// "ClickSelectGameButton": the room's interface opens; the touch opens the select-game panel.
class ClickSelectGameButtonStep : public TimedPressTeachingStep {
 public:
  using Inject =
      Engine::DI::Deps<TeachingElementDisplayHandler, TouchUIPresenter, PetSlotSystem::SelectGameFacade,
                       GameFramework::Timer::EventInvoker, PetRoomSystem::PetRoomUISwitcher>;
  // The parameters follow the order of the Inject list, so a new dependency belongs at the same
  // place in both.
  ClickSelectGameButtonStep(std::shared_ptr<TeachingElementDisplayHandler> displayHandler,
                            std::shared_ptr<TouchUIPresenter> touchUIPresenter,
                            std::shared_ptr<PetSlotSystem::SelectGameFacade> selectGameFacade,
                            std::shared_ptr<GameFramework::Timer::EventInvoker> eventInvoker,
                            std::shared_ptr<PetRoomSystem::PetRoomUISwitcher> petRoomUISwitcher)
      : TimedPressTeachingStep(Press::Touch, std::move(displayHandler), std::move(touchUIPresenter), nullptr,
                               std::move(eventInvoker)),
        selectGameFacade_(std::move(selectGameFacade)),
        petRoomUISwitcher_(std::move(petRoomUISwitcher)) {}
  // Overridden to open the room's interface after the guides are shown, a step the base sequence
  // has no hook for.
  void Active() override;

 protected:
  // Shows the panel first, then closes the guides and ends 1.2 seconds later.
  void OnPress_() override;

 private:
  // Also held by EnterPinBallGameStep, which hides the panel that this step shows.
  std::shared_ptr<PetSlotSystem::SelectGameFacade> selectGameFacade_;
  std::shared_ptr<PetRoomSystem::PetRoomUISwitcher> petRoomUISwitcher_;
};
ENGINE_DI_FACTORY_DECL(ClickSelectGameButtonStep)

// "EnterPinBallGame": the touch leaves the room for the pin-ball game, started in its tutorial form.
class EnterPinBallGameStep : public TimedPressTeachingStep {
 public:
  using Inject = Engine::DI::Deps<TeachingElementDisplayHandler, TouchUIPresenter,
                                  PetSlotSystem::SwitchRoomFacade, PinBall::PinBallGameFacade,
                                  GameFramework::Timer::EventInvoker, PetSlotSystem::SelectGameFacade>;
  // The base receives only the two presenters and the timer; the three facades stay with this
  // class for use in OnPress_.
  EnterPinBallGameStep(std::shared_ptr<TeachingElementDisplayHandler> displayHandler,
                       std::shared_ptr<TouchUIPresenter> touchUIPresenter,
                       std::shared_ptr<PetSlotSystem::SwitchRoomFacade> switchRoomFacade,
                       std::shared_ptr<PinBall::PinBallGameFacade> pinBallGameFacade,
                       std::shared_ptr<GameFramework::Timer::EventInvoker> eventInvoker,
                       std::shared_ptr<PetSlotSystem::SelectGameFacade> selectGameFacade)
      : TimedPressTeachingStep(Press::Touch, std::move(displayHandler), std::move(touchUIPresenter), nullptr,
                               std::move(eventInvoker)),
        switchRoomFacade_(std::move(switchRoomFacade)),
        pinBallGameFacade_(std::move(pinBallGameFacade)),
        selectGameFacade_(std::move(selectGameFacade)) {}

 protected:
  // Hides the select-game panel, changes room, starts the game and ends after 1.5 seconds, all
  // from a single touch.
  void OnPress_() override;

 private:
  // Performs the room change only; starting the game is a separate call on the pin-ball facade.
  std::shared_ptr<PetSlotSystem::SwitchRoomFacade> switchRoomFacade_;
  std::shared_ptr<PinBall::PinBallGameFacade> pinBallGameFacade_;
  std::shared_ptr<PetSlotSystem::SelectGameFacade> selectGameFacade_;
};
ENGINE_DI_FACTORY_DECL(EnterPinBallGameStep)

// "PlayPinBallGame": the tutorial's coins counted up on the game's credit, then one touch per shot, each
// taken only while the game is ready, until the set number of balls is back.
class PlayPinBallGameStep : public TimedPressTeachingStep {
 public:
  // The count-up's length is drawn at random between these two bounds at each activation, so the
  // lower one must not exceed the upper.
  static constexpr float kMinCountUpDuration = 0.5f;
  static constexpr float kMaxCountUpDuration = 1.0f;
  // Seconds between two readiness checks. It is also the shortest time between a shot and the next
  // invitation to shoot, since the first check comes one full period after the shot.
  static constexpr float kReadyPollPeriod = 0.5f;
  using Inject =
      Engine::DI::Deps<TeachingElementDisplayHandler, TouchUIPresenter, PinBall::PinBallGameFacade,
                       GameFramework::Timer::EventInvoker, TutorialPinBallGameSetting,
                       AdsSystem::AdditionNumberEffectHandler, GameNetwork::AccountInfo, Engine::Random>;
  // Defined in the source file, unlike the other constructors here. It passes nullptr for the
  // spotlight because the step listens for touch only.
  PlayPinBallGameStep(std::shared_ptr<TeachingElementDisplayHandler> displayHandler,
                      std::shared_ptr<TouchUIPresenter> touchUIPresenter,
                      std::shared_ptr<PinBall::PinBallGameFacade> pinBallGameFacade,
                      std::shared_ptr<GameFramework::Timer::EventInvoker> eventInvoker,
                      std::shared_ptr<TutorialPinBallGameSetting> setting,
                      std::shared_ptr<AdsSystem::AdditionNumberEffectHandler> countUp,
                      std::shared_ptr<GameNetwork::AccountInfo> accountInfo,
                      std::shared_ptr<Engine::Random> random);
  // Starts the count-up instead of showing the guides; they appear only when the effect reports
  // its end.
  void Active() override;

 protected:
  // Runs once per touch and may refuse it: while the game is not ready to shoot, nothing changes
  // and no shot is counted.
  void OnPress_() override;

 private:
  // Entered after the count-up and again after each ball but the last. It shows the guides and
  // registers the touch anew each time, because Close_ has taken the guides down after the
  // previous shot.
  void WaitForShot_();
  // Called by the timer, first by the shot and then by itself, so a single chain of checks follows
  // each accepted shot.
  void PollReady_();

  // Source of the readiness answer that both OnPress_ and PollReady_ depend on, and receiver of
  // the credit during the count-up.
  std::shared_ptr<PinBall::PinBallGameFacade> pinBallGameFacade_;
  // Read again at each use, not copied into the step.
  std::shared_ptr<TutorialPinBallGameSetting> tutorialPinBallGameSetting_;
  std::shared_ptr<AdsSystem::AdditionNumberEffectHandler> additionNumberEffectHandler_;
  // Supplies CurrentCredits, the first amount given to the count-up effect; this step does not
  // write to the account.
  std::shared_ptr<GameNetwork::AccountInfo> accountInfo_;
  std::shared_ptr<Engine::Random> random_;
  // Shots accepted since the last Active. OnPress_ raises it by one and PollReady_ compares it
  // with GameRound.
  int shootTimes_ = 0;
};
ENGINE_DI_FACTORY_DECL(PlayPinBallGameStep)

// "PressExistPinBallGameButton": the touch opens the leave dialog with game time running again.
class PressExistPinBallGameButtonStep : public TimedPressTeachingStep {
 public:
  using Inject = Engine::DI::Deps<TeachingElementDisplayHandler, TouchUIPresenter, PinBall::PinBallGameFacade,
                                  GameFramework::Timer::EventInvoker, GameFramework::ITimeScaleConsole>;
  // Takes the time console in addition to the usual presenters and timer, because this step
  // restarts game time itself.
  PressExistPinBallGameButtonStep(std::shared_ptr<TeachingElementDisplayHandler> displayHandler,
                                  std::shared_ptr<TouchUIPresenter> touchUIPresenter,
                                  std::shared_ptr<PinBall::PinBallGameFacade> pinBallGameFacade,
                                  std::shared_ptr<GameFramework::Timer::EventInvoker> eventInvoker,
                                  std::shared_ptr<GameFramework::ITimeScaleConsole> timeScaleConsole)
      : TimedPressTeachingStep(Press::Touch, std::move(displayHandler), std::move(touchUIPresenter), nullptr,
                               std::move(eventInvoker)),
        pinBallGameFacade_(std::move(pinBallGameFacade)),
        timeScaleConsole_(std::move(timeScaleConsole)) {}

 protected:
  // The dialog is requested before time is started, and the step ends one second after the touch.
  // The dialog is left open for the confirm step to hide.
  void OnPress_() override;

 private:
  std::shared_ptr<PinBall::PinBallGameFacade> pinBallGameFacade_;
  // Used for a single StartTime call; this step never stops time.
  std::shared_ptr<GameFramework::ITimeScaleConsole> timeScaleConsole_;
};
ENGINE_DI_FACTORY_DECL(PressExistPinBallGameButtonStep)

// "PressExitPinBallGameConfirmButton": the game's result goes to the statement, played in its tutorial form.
class PressExitPinBallGameConfirmButtonStep : public TimedPressTeachingStep {
 public:
  // Seconds between the confirming touch and the end of the step, leaving the statement that long
  // before the next step can begin.
  static constexpr float kStatementDuration = 2.5f;
  using Inject =
      Engine::DI::Deps<TeachingElementDisplayHandler, TouchUIPresenter, PinBall::PinBallGameFacade,
                       GameFramework::Timer::EventInvoker, PetSlotSystem::GameResultStatementFacade>;
  // The statement facade goes to its own member, while the base gets the presenters and the timer.
  PressExitPinBallGameConfirmButtonStep(std::shared_ptr<TeachingElementDisplayHandler> displayHandler,
                                        std::shared_ptr<TouchUIPresenter> touchUIPresenter,
                                        std::shared_ptr<PinBall::PinBallGameFacade> pinBallGameFacade,
                                        std::shared_ptr<GameFramework::Timer::EventInvoker> eventInvoker,
                                        std::shared_ptr<PetSlotSystem::GameResultStatementFacade> statement)
      : TimedPressTeachingStep(Press::Touch, std::move(displayHandler), std::move(touchUIPresenter), nullptr,
                               std::move(eventInvoker)),
        pinBallGameFacade_(std::move(pinBallGameFacade)),
        gameResultStatementFacade_(std::move(statement)) {}

 protected:
  // Hides the dialogs, takes the result by leaving the game, stores it, then plays the statement.
  // Playing it before storing would leave the statement without this game's result.
  void OnPress_() override;

 private:
  // Must be the facade on which the game was started, since LeaveGameWithTutorial returns that
  // game's result.
  std::shared_ptr<PinBall::PinBallGameFacade> pinBallGameFacade_;
  // Keeps the result beyond this step; the result button step later leaves the statement through a
  // facade of the same type.
  std::shared_ptr<PetSlotSystem::GameResultStatementFacade> gameResultStatementFacade_;
};
ENGINE_DI_FACTORY_DECL(PressExitPinBallGameConfirmButtonStep)

// "PressExitPinBallGameResultButton": the statement left back to the room, whose touch stays closed.
class PressExitPinBallGameResultButtonStep : public PressTeachingStep {
 public:
  using Inject =
      Engine::DI::Deps<TeachingElementDisplayHandler, TouchUIPresenter, PetRoomSystem::TouchScreenSwitcher,
                       PetSlotSystem::GameResultStatementFacade>;
  // Uses the plain press base, so there is no timer and EndAfter_ is not available here.
  PressExitPinBallGameResultButtonStep(
      std::shared_ptr<TeachingElementDisplayHandler> displayHandler,
      std::shared_ptr<TouchUIPresenter> touchUIPresenter,
      std::shared_ptr<PetRoomSystem::TouchScreenSwitcher> touchScreenSwitcher,
      std::shared_ptr<PetSlotSystem::GameResultStatementFacade> statement)
      : PressTeachingStep(Press::Touch, std::move(displayHandler), std::move(touchUIPresenter), nullptr),
        touchScreenSwitcher_(std::move(touchScreenSwitcher)),
        gameResultStatementFacade_(std::move(statement)) {}

 protected:
  // Leaves the statement, closes the room's touch and then the guides, and ends within the same
  // call.
  void OnPress_() override;

 private:
  // Only CloseTouch is called on it; this step does not open touch again.
  std::shared_ptr<PetRoomSystem::TouchScreenSwitcher> touchScreenSwitcher_;
  std::shared_ptr<PetSlotSystem::GameResultStatementFacade> gameResultStatementFacade_;
};
ENGINE_DI_FACTORY_DECL(PressExitPinBallGameResultButtonStep)

}  // namespace GameLogic::TutorialSystem
