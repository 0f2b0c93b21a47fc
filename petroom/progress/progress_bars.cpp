/*
 * Feeds an amount into a level bar in timed steps. AddTime drives the timer, whose ticks pass
 * through Step_ to the cycling bar and on to the model; the model's change event then redraws the
 * view. SetUp must run first, since it makes those connections.
 */
#include "petroom/progress/progress_bars.h"

#include <algorithm>

#include "engine/container/factory.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "framework/timer/timers.h"
#include "framework/toolkit/object_checker.h"
#include "ui/widgets/count_models.h"

namespace GameLogic::PetRoomSystem {

// The view is kept as a plain pointer and not owned, so it must be non-null here and outlive its
// use by the presenter.
void SimpleProgressBarPresenter::SetView(IProgressBarView* view, int length) {
  view_ = view;
  view_->SetProgressBarLength(length);
}

void SimpleProgressBarPresenter::SetUp() {
  modelValueChanged_ = model_->RegisterOnValueChangedEvent([this] {
    if (view_) view_->SetPercentageOfLevelBar(model_->GetCurrentPercentage());
    onValueChange_();
  });
}

void SimpleProgressBarPresenter::SetMaxAmount(int n) { model_->SetMaxAmount(n); }
void SimpleProgressBarPresenter::SetCurrentAmount(int n) { model_->SetCurrentAmount(n); }
void SimpleProgressBarPresenter::AddProgress(int n) { model_->IncreaseAmountOf(n); }
void SimpleProgressBarPresenter::Empty() { model_->Empty(); }
bool SimpleProgressBarPresenter::IsFull() const { return model_->IsReachMaxAmount(); }
int SimpleProgressBarPresenter::GetMaxAmount() const { return model_->GetMaxAmount(); }
int SimpleProgressBarPresenter::GetCurrentProgress() const { return model_->GetCurrentHp(); }
int SimpleProgressBarPresenter::GetUpgradeAmount() const { return model_->GetRemainAmount(); }
float SimpleProgressBarPresenter::GetCurrentPercentage() const { return model_->GetCurrentPercentage(); }

void SimpleProgressBarPresenter::RegisterOnFullEvent(std::function<void()> action) {
  modelFull_ = model_->RegisterOnFullEvent(std::move(action));
}

// With a maximum of 100 and 70 filled, adding 50 gives 30 to fill the bar, empties it and adds the
// remaining 20.
void CycleProgressBarPresenter::Add(int n) {
  const int room = bar_->GetMaxAmount() - bar_->GetCurrentProgress();
  if (n < room) {
    bar_->AddProgress(n);
    return;
  }
  bar_->AddProgress(room);
  if (isEmptyOnFull_) bar_->Empty();
  bar_->AddProgress(n - room);
}

CountDownProgressBarAnimator::CountDownProgressBarAnimator(std::shared_ptr<CycleProgressBarPresenter> bar)
    : bar_(std::move(bar)), timer_(std::make_unique<GameFramework::Timer::SimpleTimer>()) {}

CountDownProgressBarAnimator::~CountDownProgressBarAnimator() = default;

void CountDownProgressBarAnimator::SetUp() {
  timer_->SetIntervalTime(increaseInterval_);
  timer_->SetRepeat(true);
  timer_->SetIntervalEvent([this] { Step_(); });
  timer_->Stop();
  bar_->SetUp();
  // The lambda reads onFull_ when it fires, so that callback may be registered before or after
  // SetUp.
  bar_->RegisterOnFullEvent([this] { onFull_(); });
}

void CountDownProgressBarAnimator::SetTotalIncreasedAmount(int n) {
  // This copy stays unchanged while the other counts down, so IsLevelUp answers the same
  // throughout the run.
  initialTotalIncreasedAmount_ = n;
  totalIncreasedAmount_ = n;
}

void CountDownProgressBarAnimator::SetIncreaseInterval(float seconds) {
  // Stored as well because SetMaxAnimationDuration divides by it; set the interval before the
  // duration.
  increaseInterval_ = seconds;
  timer_->SetIntervalTime(seconds);
}

void CountDownProgressBarAnimator::Start() {
  if (totalIncreasedAmount_ <= 0) return;
  timer_->Start();
  isStart_ = true;
}

void CountDownProgressBarAnimator::Stop() {
  timer_->Stop();
  isStart_ = false;
}

void CountDownProgressBarAnimator::AddTime(float deltaTime) { timer_->AddTime(deltaTime); }

// A non-zero percentage wins over the fixed amount. The result is truncated: 0.25 of 150 gives 37.
int CountDownProgressBarAnimator::StepSize_() const {
  if (offsetPercentage_ != 0)
    return static_cast<int>(offsetPercentage_ * static_cast<float>(bar_->GetMaxAmount()));
  return offsetAmount_;
}

void CountDownProgressBarAnimator::Step_() {
  if (totalIncreasedAmount_ <= 0) return;
  const int stepSize = StepSize_();
  // A step of zero or above the remainder feeds all that is left: 250 in steps of 100 goes 100,
  // 100, 50.
  const int amount = stepSize != 0 && stepSize <= totalIncreasedAmount_ ? stepSize : totalIncreasedAmount_;
  totalIncreasedAmount_ -= amount;
  bar_->Add(amount);
  onIncrease_();
  if (totalIncreasedAmount_ > 0) return;
  totalIncreasedAmount_ = 0;
  // Stopping before onEnd_ lets that callback set a new total and start again.
  Stop();
  onEnd_();
}

void SimpleProgressBarView::SetUpHook_() { GameFramework::ObjectChecker::CheckNull(bar_); }

void SimpleProgressBarView::SetPercentageOfLevelBar(float percentage) {
  const Engine::Vector2 size = bar_->SizeDelta();
  // Only the width changes; a length of 200 at 0.5 gives 100.
  bar_->SetSizeDelta({std::min(percentage, 1.0f) * static_cast<float>(maxUILength_), size.y});
}

Engine::ObjectTemplate SimpleProgressBarViewTemplate() {
  return Engine::ObjectTemplate("SimpleProgressBarView", [](Engine::GameObject& object) {
    auto* view = object.AddComponent<SimpleProgressBarView>();
    auto* bar = object.CreateChild("bar_").AddComponent<Engine::RectTransform>();
    bar->SetSizeDelta({0.0f, 20.0f});
    view->SetBar(bar);
  });
}

ENGINE_DI_FACTORY(SimpleProgressBarPresenter)
ENGINE_DI_FACTORY(CycleProgressBarPresenter)
ENGINE_DI_FACTORY(CountDownProgressBarAnimator)

}  // namespace GameLogic::PetRoomSystem
