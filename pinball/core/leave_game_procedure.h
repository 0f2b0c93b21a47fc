#pragma once
// Leaving the pin-ball game: the leave question, the continue question once the coins no longer buy a ball,
// and the manual button.
#include <functional>
#include <memory>

#include "engine/container/deps.h"
#include "engine/core/subscription.h"

namespace Engine {
class Console;
}
namespace GameFramework::Timer {
class EventInvoker;
}
namespace GameUI {
class LeaveGameDialogPresenter;
}

namespace GameLogic::PinBall {

class ContinueGameDialogPresenter;
class FrameView;
class ICreditStoreProcedure;
class LuckyGameProcedure;
class PinBallGameManualPresenter;
class RainbowShootProcedure;
class ScorePresenter;

class LeaveGameProcedure {
 public:
  using Inject =
      Engine::DI::Deps<LuckyGameProcedure, RainbowShootProcedure, ContinueGameDialogPresenter,
                       GameUI::LeaveGameDialogPresenter, FrameView, ScorePresenter, ICreditStoreProcedure,
                       GameFramework::Timer::EventInvoker, PinBallGameManualPresenter, Engine::Console>;
  LeaveGameProcedure(std::shared_ptr<LuckyGameProcedure> luckyGameProcedure,
                     std::shared_ptr<RainbowShootProcedure> rainbowShootProcedure,
                     std::shared_ptr<ContinueGameDialogPresenter> continueGameDialogPresenter,
                     std::shared_ptr<GameUI::LeaveGameDialogPresenter> leaveGameDialogPresenter,
                     std::shared_ptr<FrameView> frameView, std::shared_ptr<ScorePresenter> scorePresenter,
                     std::shared_ptr<ICreditStoreProcedure> creditStoreProcedure,
                     std::shared_ptr<GameFramework::Timer::EventInvoker> eventInvoker,
                     std::shared_ptr<PinBallGameManualPresenter> manualPresenter,
                     std::shared_ptr<Engine::Console> console);

  // Both dialogs hidden and their handlers this game's; no exit check and no continue question pending.
  void Initialize();
  Engine::Subscription RegisterOnLeaveGameEvent(std::function<void()> action) {
    return onLeaveGame_.Register(std::move(action));
  }
  // The coins no longer buy a ball: the continue question follows once the lucky game and the rainbow
  // shoot are over.
  void StartCheckExitGame() { checkingExitGame_ = true; }
  bool IsCheckingExitGame() const { return checkingExitGame_; }
  void OnUpdate(float deltaTime);
  // The leave question, without the rainbow shoot's guard.
  void ShowLeaveGameDialog();
  void HideAllDialog();

 private:
  void AddDeltaTimes_(float deltaTime);
  void CheckForExitGame_();
  void ShowLeaveGameDialog_();
  void ShowManualView_();
  void OnLeaveGame_();
  void StayInGame_();
  void OnAddCredit_();
  void PurchaseCreditEvent_();
  void ShowContinueGameDialog_();

  std::shared_ptr<LuckyGameProcedure> luckyGameProcedure_;
  std::shared_ptr<RainbowShootProcedure> rainbowShootProcedure_;
  std::shared_ptr<ContinueGameDialogPresenter> continueGameDialogPresenter_;
  std::shared_ptr<GameUI::LeaveGameDialogPresenter> leaveGameDialogPresenter_;
  std::shared_ptr<FrameView> frameView_;
  std::shared_ptr<ScorePresenter> scorePresenter_;
  std::shared_ptr<ICreditStoreProcedure> creditStoreProcedure_;
  std::shared_ptr<GameFramework::Timer::EventInvoker> eventInvoker_;
  std::shared_ptr<PinBallGameManualPresenter> manualPresenter_;
  std::shared_ptr<Engine::Console> console_;
  float delayShowingContinueGameDialogTime_ = 1.5f;
  bool checkingExitGame_ = false;
  Engine::SingleListener<> onLeaveGame_;
  Engine::Subscription leavePressed_;
  Engine::Subscription manualPressed_;
  Engine::Subscription yesPressed_;
  Engine::Subscription noPressed_;
};
ENGINE_DI_FACTORY_DECL(LeaveGameProcedure)

}  // namespace GameLogic::PinBall
