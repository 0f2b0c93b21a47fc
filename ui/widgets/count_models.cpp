/*
 * Changes the two counters and tells their listeners by events that carry no value, so a listener
 * reads the amount back through the getters.
 */
#include "ui/widgets/count_models.h"

#include <algorithm>

#include "engine/container/factory.h"

namespace GameUI {

void CountModel::SetAmount(int n) {
  currentAmount_ = n;
  settingAmount_ = n;
  onValueChangeEvent_.Invoke();
}

void CountModel::Reset() {
  // Returns to the last SetAmount value, since IncreaseBy and DecreaseBy leave settingAmount_
  // alone.
  currentAmount_ = settingAmount_;
  onValueChangeEvent_.Invoke();
}

void CountModel::IncreaseBy(int n) {
  currentAmount_ += n;
  onValueChangeEvent_.Invoke();
}

void CountModel::DecreaseBy(int n) {
  currentAmount_ -= n;
  onValueChangeEvent_.Invoke();
  if (currentAmount_ <= 0) {
    currentAmount_ = 0;
    onEmptyEvent_.Invoke();
  }
}

void ProgressModel::SetCurrentAmount(int n) {
  currentAmount_ = n;
  onValueChangedEvent_.Invoke();
}

void ProgressModel::IncreaseAmountOf(int n) {
  currentAmount_ += n;
  // Keeps the requested step, not the part that fitted: at 8 of 10, adding 5 stores 5 here while
  // the amount stops at 10, before the full event is raised.
  addAmount_ = n;
  if (currentAmount_ >= maxAmount_) {
    currentAmount_ = maxAmount_;
    onFullEvent_.Invoke();
  }
  onValueChangedEvent_.Invoke();
}

void ProgressModel::DecreaseAmount(int n) {
  currentAmount_ = std::max(currentAmount_ - n, 0);
  onValueChangedEvent_.Invoke();
}

void ProgressModel::Refill() {
  currentAmount_ = maxAmount_;
  onValueChangedEvent_.Invoke();
}

void ProgressModel::Empty() {
  currentAmount_ = 0;
  onValueChangedEvent_.Invoke();
}

ENGINE_DI_FACTORY(CountModel)
ENGINE_DI_FACTORY(ProgressModel)

}  // namespace GameUI
