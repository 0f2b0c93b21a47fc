#pragma once
// Level bars that fill in steps: a bar over one progress model, a bar that empties when full and takes the
// overflow, and an animator that feeds a total into it in timed steps.
#include <functional>
#include <memory>

#include "engine/container/deps.h"
#include "engine/core/object_template.h"
#include "engine/core/subscription.h"
#include "framework/bases/views.h"

namespace GameUI {
class ProgressModel;
}
namespace GameFramework::Timer {
class SimpleTimer;
}

namespace GameLogic::PetRoomSystem {

class IProgressBarView {
 public:
  virtual ~IProgressBarView() = default;
  virtual void SetProgressBarLength(int length) = 0;
  virtual void SetPercentageOfLevelBar(float percentage) = 0;
};

class SimpleProgressBarPresenter {
 public:
  using Inject = Engine::DI::Deps<GameUI::ProgressModel>;
  explicit SimpleProgressBarPresenter(std::shared_ptr<GameUI::ProgressModel> model)
      : model_(std::move(model)) {}
  void SetView(IProgressBarView* view, int length);
  // The model's changes draw the bar, then run this presenter's own callback.
  void SetUp();
  void SetMaxAmount(int n);
  void SetCurrentAmount(int n);
  // Clamped at the maximum; reaching it runs the full callback first.
  void AddProgress(int n);
  void Empty();
  bool IsFull() const;
  int GetMaxAmount() const;
  int GetCurrentProgress() const;
  // What is missing to the maximum.
  int GetUpgradeAmount() const;
  float GetCurrentPercentage() const;
  void RegisterOnFullEvent(std::function<void()> action);
  void RegisterOnValueChangeEvent(std::function<void()> action) { onValueChange_ = std::move(action); }

 private:
  std::shared_ptr<GameUI::ProgressModel> model_;
  IProgressBarView* view_ = nullptr;
  std::function<void()> onValueChange_ = [] {};
  Engine::Subscription modelValueChanged_;
  Engine::Subscription modelFull_;
};
ENGINE_DI_FACTORY_DECL(SimpleProgressBarPresenter)

class CycleProgressBarPresenter {
 public:
  using Inject = Engine::DI::Deps<SimpleProgressBarPresenter>;
  explicit CycleProgressBarPresenter(std::shared_ptr<SimpleProgressBarPresenter> bar)
      : bar_(std::move(bar)) {}
  void SetUp() { bar_->SetUp(); }
  void SetView(IProgressBarView* view, int length) { bar_->SetView(view, length); }
  void SetMaxAmount(int n) { bar_->SetMaxAmount(n); }
  int GetMaxAmount() const { return bar_->GetMaxAmount(); }
  void SetCurrentAmount(int n) { bar_->SetCurrentAmount(n); }
  int GetCurrentAmount() const { return bar_->GetCurrentProgress(); }
  float GetCurrentPercentage() const { return bar_->GetCurrentPercentage(); }
  void Empty() { bar_->Empty(); }
  // Fills the bar first; when full it empties (unless told not to) and takes the rest, which can fill it
  // once more but never wraps twice.
  void Add(int n);
  void SetEmptyOnFull(bool emptyOnFull) { isEmptyOnFull_ = emptyOnFull; }
  void RegisterOnFullEvent(std::function<void()> action) { bar_->RegisterOnFullEvent(std::move(action)); }
  void RegisterOnValueChangedEvent(std::function<void()> action) {
    bar_->RegisterOnValueChangeEvent(std::move(action));
  }

 private:
  std::shared_ptr<SimpleProgressBarPresenter> bar_;
  bool isEmptyOnFull_ = true;
};
ENGINE_DI_FACTORY_DECL(CycleProgressBarPresenter)

class CountDownProgressBarAnimator {
 public:
  using Inject = Engine::DI::Deps<CycleProgressBarPresenter>;
  explicit CountDownProgressBarAnimator(std::shared_ptr<CycleProgressBarPresenter> bar);
  ~CountDownProgressBarAnimator();
  // A repeating step timer, stopped; the bar's full callback runs this animator's.
  void SetUp();
  void SetView(IProgressBarView* view, int length) { bar_->SetView(view, length); }
  void SetMaxAmount(int n) { bar_->SetMaxAmount(n); }
  void SetCurrentAmount(int n) { bar_->SetCurrentAmount(n); }
  void SetTotalIncreasedAmount(int n);
  void SetIncreaseInterval(float seconds);
  void SetIncreaseOffsetAmount(int n) { offsetAmount_ = n; }
  void SetIncreaseOffsetPercentage(float p) { offsetPercentage_ = p; }
  // One full bar in about that many seconds.
  void SetMaxAnimationDuration(float seconds) { offsetPercentage_ = increaseInterval_ / seconds; }
  void SetEmptyOnFull(bool emptyOnFull) { bar_->SetEmptyOnFull(emptyOnFull); }
  // Only when something is left to feed.
  void Start();
  void Stop();
  void AddTime(float deltaTime);
  int GetCurrentProgress() const { return bar_->GetCurrentAmount(); }
  int GetRemainAmount() const { return totalIncreasedAmount_; }
  bool IsStart() const { return isStart_; }
  // Whether the whole amount is at least one full bar.
  bool IsLevelUp() const { return initialTotalIncreasedAmount_ >= bar_->GetMaxAmount(); }
  void Empty() { bar_->Empty(); }
  void RegisterOnIncreaseEvent(std::function<void()> action) { onIncrease_ = std::move(action); }
  void RegisterOnEndEvent(std::function<void()> action) { onEnd_ = std::move(action); }
  void RegisterOnFullEvent(std::function<void()> action) { onFull_ = std::move(action); }

 private:
  void Step_();
  int StepSize_() const;

  std::shared_ptr<CycleProgressBarPresenter> bar_;
  std::unique_ptr<GameFramework::Timer::SimpleTimer> timer_;
  int initialTotalIncreasedAmount_ = 0;
  int totalIncreasedAmount_ = 0;
  int offsetAmount_ = 100;
  float offsetPercentage_ = 0;
  float increaseInterval_ = 0.01f;
  bool isStart_ = false;
  std::function<void()> onIncrease_ = [] {};
  std::function<void()> onEnd_ = [] {};
  std::function<void()> onFull_ = [] {};
};
ENGINE_DI_FACTORY_DECL(CountDownProgressBarAnimator)

// A bar whose width follows the percentage, never past its full length.
class SimpleProgressBarView : public GameFramework::SceneObjectViewBase, public IProgressBarView {
 public:
  void SetBar(Engine::RectTransform* bar) { bar_ = bar; }
  void SetProgressBarLength(int length) override { maxUILength_ = length; }
  void SetPercentageOfLevelBar(float percentage) override;

 protected:
  void SetUpHook_() override;

 private:
  int maxUILength_ = 0;
  Engine::RectTransform* bar_ = nullptr;
};

// "SimpleProgressBarView" with its bar "bar_".
Engine::ObjectTemplate SimpleProgressBarViewTemplate();

}  // namespace GameLogic::PetRoomSystem
