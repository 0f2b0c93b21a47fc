/*
 * Runs a one-second, non-repeating timer: Start arms it, OnUpdate feeds it time, and its interval
 * event ends the pause and tells the listener.
 */
#include "pinball/cups/cup_score_display.h"

#include "engine/container/factory.h"
#include "framework/timer/timers.h"

namespace GameLogic::PinBall {

CupScoreDisplayProcedure::CupScoreDisplayProcedure(std::shared_ptr<GameFramework::Timer::SimpleTimer> timer)
    : timer_(std::move(timer)) {
  timer_->SetIntervalEvent([this] { OnAllScoreShowed(); });
  timer_->SetIntervalTime(1.0f);
  timer_->SetRepeat(false);
  timer_->Stop();
}

void CupScoreDisplayProcedure::Start() {
  running_ = true;
  timer_->Initial();
  timer_->Start();
}

void CupScoreDisplayProcedure::OnUpdate(float deltaTime) { timer_->AddTime(deltaTime); }

void CupScoreDisplayProcedure::OnAllScoreShowed() {
  running_ = false;
  timer_->Stop();
  // Invoked last, so a listener that calls Start from here does not have its new run cancelled by
  // the lines above.
  onAllScoreShowed_.Invoke();
}

ENGINE_DI_FACTORY(CupScoreDisplayProcedure)

}  // namespace GameLogic::PinBall
