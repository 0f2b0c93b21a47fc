/*
 * Stands between the auto-play checks and the model. Calls that act are written to the call
 * recorder, and those that change a flag pass the change to the shared AutoPlayModel. Four
 * listeners held here cover the buttons, the draw start and missing credit, while the empty-bet
 * and too-little-credit events are registered and raised on the model. Queries, registrations and
 * event triggers are not recorded.
 */
#pragma once
// The auto-play presenter as the auto-play checks call it, until the gambling controls land: it keeps the
// model's flags as the real one does and records what it would show or start.
#include <fmt/format.h>

#include <functional>
#include <memory>

#include "engine/container/deps.h"
#include "engine/core/subscription.h"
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
  // Adds a StartRound record only while the model says no game is running. It does not set the
  // running flag itself, so a second call records StartRound again unless the flag was set in
  // between.
  void StartDrawWheelAwardWithCheck() {
    Record_("StartDrawWheelAwardWithCheck");
    if (!model_->IsGameRunning()) Record_("StartRound");
  }
  // Sets only the running flag; the player's auto-play choice stays as it was.
  void ContinueAutoPlay() {
    Record_("ContinueAutoPlay");
    model_->SetGameIsRunningFlag(true);
  }
  // Clears only the player's choice. The running flag is left alone, so a round in progress still
  // counts as running.
  void StopAutoPlay() {
    Record_("StopAutoPlay");
    model_->SetPlayerSpecifiedState(false);
  }
  void ShowCreditNoEnoughAndClearBets() { Record_("ShowCreditNoEnoughAndClearBets"); }
  // Read from the model each time, so changes made by other holders of the same model show up
  // here.
  bool IsAutoPlayActive() const { return model_->GetPlayerSpecifiedState(); }
  void InvokeBetNumberEmptyEvent() const { model_->InvokeBetNumberEmptyEvent(); }
  void InvokeOwnedCreditSmallerThenBetCredit() const { model_->InvokeOwnedCreditSmallerThenBetCredit(); }
  void SetGameIsRunningFlag(bool running) {
    // The argument is part of the recorded text, for example "SetGameIsRunningFlag(true)".
    Record_(fmt::format("SetGameIsRunningFlag({})", running));
    model_->SetGameIsRunningFlag(running);
  }
  void CloseAllButtons() { Record_("CloseAllButtons"); }
  void OnUpdate(float deltaTime) { Record_(fmt::format("OnUpdate({})", deltaTime)); }
  // The auto-play button, its cancel button and the scheduled start of the next automatic round.
  Engine::Subscription RegisterOnAutoPlayClickEvent(std::function<void()> action) {
    return onAutoPlayClick_.Register(std::move(action));
  }
  Engine::Subscription RegisterOnCancelAutoPlayClickEvent(std::function<void()> action) {
    return onCancelClick_.Register(std::move(action));
  }
  Engine::Subscription RegisterOnNeedToStartDrawEvent(std::function<void()> action) {
    return onNeedToStartDraw_.Register(std::move(action));
  }
  Engine::Subscription RegisterOnCreditNotEnoughEvent(std::function<void()> action) {
    return onCreditNotEnough_.Register(std::move(action));
  }
  // Registered on the model, so the action also runs when the model's event is raised without
  // going through this presenter.
  Engine::Subscription RegisterOnBetNumberEmptyEvent(std::function<void()> action) {
    return model_->RegisterOnBetNumberEmptyEvent(std::move(action));
  }
  Engine::Subscription RegisterOnOwnedCreditSmallerThenBetCreditEvent(std::function<void()> action) {
    return model_->RegisterOnOwnedCreditSmallerThenBetCreditEvent(std::move(action));
  }
  // These four fire the listeners held here, letting a caller act out a click or event without any
  // UI.
  void ClickAutoPlay() const { onAutoPlayClick_.Invoke(); }
  void ClickCancel() const { onCancelClick_.Invoke(); }
  void InvokeNeedToStartDraw() const { onNeedToStartDraw_.Invoke(); }
  void InvokeCreditNotEnough() const { onCreditNotEnough_.Invoke(); }

 private:
  std::shared_ptr<AutoPlayModel> model_;
  Engine::SingleListener<> onAutoPlayClick_;
  Engine::SingleListener<> onCancelClick_;
  Engine::SingleListener<> onNeedToStartDraw_;
  Engine::SingleListener<> onCreditNotEnough_;
};
ENGINE_DI_FACTORY_DECL(AutoPlayPresenter)

}  // namespace GameLogic::LittlePirrinGame
