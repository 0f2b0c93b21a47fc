#pragma once
// The auto-play presenter as the auto-play checks call it, until the gambling controls land: it keeps the
// model's flags as the real one does and records what it would show or start.
#include <memory>

#include "engine/container/deps.h"
#include "framework/call_recorder.h"
#include "slotgame/award/auto_play_model.h"

namespace GameLogic::LittlePirrinGame {

class AutoPlayPresenter : public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<AutoPlayModel, GameFramework::CallRecorder>;
  AutoPlayPresenter(std::shared_ptr<AutoPlayModel> model,
                    std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingService("AutoPlayPresenter", std::move(recorder)), model_(std::move(model)) {}
  void PreparePlayActivation() {
    Record_("PreparePlayActivation");
    model_->SetPlayerSpecifiedState(true);
  }
  void StartDrawWheelAwardWithCheck() {
    Record_("StartDrawWheelAwardWithCheck");
    if (!model_->IsGameRunning()) Record_("StartRound");
  }
  void ContinueAutoPlay() {
    Record_("ContinueAutoPlay");
    model_->SetGameIsRunningFlag(true);
  }
  void StopAutoPlay() {
    Record_("StopAutoPlay");
    model_->SetPlayerSpecifiedState(false);
  }
  void ShowCreditNoEnoughAndClearBets() { Record_("ShowCreditNoEnoughAndClearBets"); }
  bool IsAutoPlayActive() const { return model_->GetPlayerSpecifiedState(); }
  void InvokeBetNumberEmptyEvent() const { model_->InvokeBetNumberEmptyEvent(); }
  void InvokeOwnedCreditSmallerThenBetCredit() const { model_->InvokeOwnedCreditSmallerThenBetCredit(); }

 private:
  std::shared_ptr<AutoPlayModel> model_;
};
ENGINE_DI_FACTORY_DECL(AutoPlayPresenter)

}  // namespace GameLogic::LittlePirrinGame
