#pragma once
// Two counters the screens show: a plain count with a reset value, and a progress towards a maximum.
#include <functional>

#include "engine/container/deps.h"
#include "engine/core/subscription.h"

namespace GameUI {

class CountModel {
 public:
  // Current and reset value = n.
  void SetAmount(int n);
  void Reset();
  void IncreaseBy(int n);
  // Value-change sees the raw result (maybe negative); at or below 0 it becomes 0 and empty is raised.
  void DecreaseBy(int n);
  int GetCurrentCounts() const { return currentAmount_; }
  Engine::Subscription RegisterOnValueChange(std::function<void()> action) {
    return onValueChangeEvent_.Register(std::move(action));
  }
  Engine::Subscription RegisterOnEmptyEvent(std::function<void()> action) {
    return onEmptyEvent_.Register(std::move(action));
  }

 private:
  Engine::SingleListener<> onValueChangeEvent_;
  Engine::SingleListener<> onEmptyEvent_;
  int currentAmount_ = 0;
  int settingAmount_ = 0;
};
ENGINE_DI_FACTORY_DECL(CountModel)

class ProgressModel {
 public:
  void SetMaxAmount(int amount) { maxAmount_ = amount; }
  int GetMaxAmount() const { return maxAmount_; }
  // Not clamped.
  void SetCurrentAmount(int n);
  int GetCurrentHp() const { return currentAmount_; }
  // Ending at or above the maximum stops there and raises full (every time), then value-changed.
  void IncreaseAmountOf(int n);
  // Never below 0.
  void DecreaseAmount(int n);
  void Refill();
  void Empty();
  void EmptyWithoutOnValueChangeEvent() { currentAmount_ = 0; }
  int GetRemainAmount() const { return maxAmount_ - currentAmount_; }
  int GetAddAmount() const { return addAmount_; }
  bool IsReachMaxAmount() const { return currentAmount_ == maxAmount_; }
  float GetCurrentPercentage() const {
    return static_cast<float>(currentAmount_) / static_cast<float>(maxAmount_);
  }
  Engine::Subscription RegisterOnValueChangedEvent(std::function<void()> action) {
    return onValueChangedEvent_.Register(std::move(action));
  }
  Engine::Subscription RegisterOnFullEvent(std::function<void()> action) {
    return onFullEvent_.Register(std::move(action));
  }

 private:
  int maxAmount_ = 0;
  int currentAmount_ = 0;
  int addAmount_ = 0;
  Engine::SingleListener<> onValueChangedEvent_;
  Engine::SingleListener<> onFullEvent_;
};
ENGINE_DI_FACTORY_DECL(ProgressModel)

}  // namespace GameUI
