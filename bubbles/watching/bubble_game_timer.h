#pragma once
// The bubble games' on-screen countdown: one whole-second step at most per update, and a time-up callback
// that fires on every update once the count has run out.
#include <functional>
#include <memory>
#include <string>

#include "engine/container/deps.h"
#include "engine/core/object_template.h"
#include "framework/bases/views.h"

namespace Engine {
class Animator;
}
namespace Engine::UI {
class Text;
}

namespace GameLogic::PetBubbleSystem {

class BubbleGameTimerModel {
 public:
  void SetDuration(float duration) { duration_ = duration; }
  void StartTheTimer();
  int GetCurrentNumber() const { return showingIntNumber_; }
  void OnUpdate(float deltaTime);
  bool CheckTimesUp() const { return showingFloatNumber_ < 0.0f; }
  void RegisterNumberChangedEvent(std::function<void(int)> showCurrentNumber) {
    showCurrentNumber_ = std::move(showCurrentNumber);
  }

 private:
  float duration_ = 0.0f;
  float remainingTime_ = 0.0f;
  float showingFloatNumber_ = 0.0f;
  int showingIntNumber_ = 0;
  std::function<void(int)> showCurrentNumber_ = [](int) {};
};
ENGINE_DI_FACTORY_DECL(BubbleGameTimerModel)

class IBubbleGameTimerView {
 public:
  virtual ~IBubbleGameTimerView() = default;
  virtual void SetNumber(int currentNumber) = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual float GetShowAnimationDuration() const = 0;
  virtual float GetHideAnimationDuration() const = 0;
  virtual void PlayHideAnimation() = 0;
  virtual void PlayNumberChangedAnim() = 0;
};

class BubbleGameTimerView : public GameFramework::ScreenViewBase, public IBubbleGameTimerView {
 public:
  struct Parts {
    Engine::UI::Text* timerNumber = nullptr;
    Engine::Animator* timerAnimator = nullptr;
    // Clips of the timer's animator, by name: their lengths are the timer's two durations.
    std::string showAnimationClip;
    std::string hideAnimationClip;
    Engine::Animator* timerNumberAnimator = nullptr;
  };
  void SetParts(const Parts& parts) { parts_ = parts; }
  void SetNumber(int currentNumber) override;
  void Show() override { ScreenViewBase::Show(); }
  void Hide() override { ScreenViewBase::Hide(); }
  float GetShowAnimationDuration() const override { return ClipLength_(parts_.showAnimationClip); }
  float GetHideAnimationDuration() const override { return ClipLength_(parts_.hideAnimationClip); }
  void PlayHideAnimation() override;
  void PlayNumberChangedAnim() override;

 protected:
  // Checks the rectangle, the number, both clips and the timer's animator, then hides the timer.
  void SetUpHook_() override;

 private:
  float ClipLength_(const std::string& clip) const;

  Parts parts_;
};

// "BubbleGameTimerView" with its number "timerNumber_" and the two animators.
Engine::ObjectTemplate BubbleGameTimerViewTemplate();

// Shared by the watching and the teasing game.
class BubbleGameTimerPresenter {
 public:
  using Inject = Engine::DI::Deps<IBubbleGameTimerView, BubbleGameTimerModel>;
  BubbleGameTimerPresenter(std::shared_ptr<IBubbleGameTimerView> view,
                           std::shared_ptr<BubbleGameTimerModel> model)
      : view_(std::move(view)), model_(std::move(model)) {}
  virtual ~BubbleGameTimerPresenter() = default;
  // Each game registers its own when it starts.
  virtual void RegisterTimerEndEvent(std::function<void()> timerEndEvent) {
    timerEndEvent_ = std::move(timerEndEvent);
  }
  virtual void SetInitialNumber(int initialNumber) { view_->SetNumber(initialNumber); }
  virtual void SetDuration(float duration) { model_->SetDuration(duration); }
  virtual void StartTheTimer();
  virtual void OnUpdate(float deltaTime);
  virtual void Show() { view_->Show(); }
  virtual void Hide() { view_->Hide(); }
  virtual void PlayHideAnimation() { view_->PlayHideAnimation(); }
  virtual float GetShowAnimationDuration() const { return view_->GetShowAnimationDuration(); }
  virtual float GetHideAnimationDuration() const { return view_->GetHideAnimationDuration(); }

 private:
  std::shared_ptr<IBubbleGameTimerView> view_;
  std::shared_ptr<BubbleGameTimerModel> model_;
  std::function<void()> timerEndEvent_ = [] {};
};
ENGINE_DI_FACTORY_DECL(BubbleGameTimerPresenter)

}  // namespace GameLogic::PetBubbleSystem
