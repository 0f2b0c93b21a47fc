/*
 * Splits the counter into a model with the count and an animation lock, a view behind an
 * interface, and a presenter that joins them. Show opens a run, PlayOnceMoreLamp adds to it and
 * Hide closes it. OnUpdate has to be called throughout, also after Hide, because the unlocking and
 * the final deactivation are delayed actions.
 */
#pragma once
// The once-more counter: how many extra lamps an additional award has won while its shots fly.
#include <memory>

#include "engine/animation/animator.h"
#include "engine/container/deps.h"
#include "engine/core/object_template.h"
#include "framework/bases/views.h"
#include "framework/timer/time_event.h"

namespace GameFramework::Numbers {
class UINumber;
}

namespace GameLogic::LittlePirrinGame {

// What the presenter needs from the view, free of engine types, so that the presenter does not
// depend on the component below.
class IOnceMoreAwardView {
 public:
  virtual ~IOnceMoreAwardView() = default;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual void SetOnceMoreLampAmount(int amount) = 0;
  // The count's rise ("Up").
  virtual void PlayIncreaseOnceMoreLampAnimation() = 0;
  // The close ("Hide"); the view stays active until hidden.
  virtual void PlayHideAnimation() = 0;
  // Seconds of the close and of the opening.
  virtual float GetHideAnimationTime() const = 0;
  virtual float GetShowAnimationTime() const = 0;
};

// Show and Hide exist in both bases; the overrides serve the interface by calling the
// ScreenViewBase versions. The qualified names matter, since a plain Show() there would call
// itself.
class OnceMoreAwardView : public GameFramework::ScreenViewBase, public IOnceMoreAwardView {
 public:
  void SetParts(Engine::Animator* animator, const Engine::AnimationClipInfo* showAnimationClip,
                const Engine::AnimationClipInfo* hideAnimationClip, GameFramework::Numbers::UINumber* number);
  void Show() override { ScreenViewBase::Show(); }
  void Hide() override { ScreenViewBase::Hide(); }
  void SetOnceMoreLampAmount(int amount) override;
  void PlayIncreaseOnceMoreLampAnimation() override;
  void PlayHideAnimation() override;
  float GetHideAnimationTime() const override;
  float GetShowAnimationTime() const override;

 protected:
  void SetUpHook_() override;

 private:
  // Parts owned elsewhere, null until SetParts; they have to outlive the view's use of them.
  Engine::Animator* onceMoreAwardAnimator_ = nullptr;
  const Engine::AnimationClipInfo* showAnimationClip_ = nullptr;
  const Engine::AnimationClipInfo* hideAnimationClip_ = nullptr;
  GameFramework::Numbers::UINumber* onceMoreNumber_ = nullptr;
};
Engine::ObjectTemplate OnceMoreAwardViewTemplate();

}  // namespace GameLogic::LittlePirrinGame

namespace GameLogic::AnimationSystem {

// Plain state without timing: the presenter decides when the lock opens.
class OnceMoreAwardModel {
 public:
  void ResetLampAmount() { lampAmount_ = minimumLampAmount_; }
  // Adds without a range check, so a negative amount lowers the count.
  void AddLamp(int amount) { lampAmount_ += amount; }
  int GetLampAmount() const { return lampAmount_; }
  // A flag, not a counter: one unlock clears it however often it was locked.
  void LockUpAnimation() { lockUpAnimation_ = true; }
  void UnlockUpAnimation() { lockUpAnimation_ = false; }
  bool IsUpAnimationLock() const { return lockUpAnimation_; }

 private:
  int lampAmount_ = 0;
  int minimumLampAmount_ = 0;
  bool lockUpAnimation_ = false;
};
ENGINE_DI_FACTORY_DECL(OnceMoreAwardModel)

class OnceMoreAwardPresenter {
 public:
  using Inject = Engine::DI::Deps<OnceMoreAwardModel, LittlePirrinGame::IOnceMoreAwardView,
                                  GameFramework::Timer::EventInvoker>;
  OnceMoreAwardPresenter(std::shared_ptr<OnceMoreAwardModel> model,
                         std::shared_ptr<LittlePirrinGame::IOnceMoreAwardView> view,
                         std::shared_ptr<GameFramework::Timer::EventInvoker> eventInvoker);

  // From the minimum count; lamps that arrive while it opens raise the count without the rise.
  void Show();
  void PlayOnceMoreLamp(int increaseLampAmount);
  // Closes, then deactivates the view.
  void Hide();
  // Advances the delayed actions; without these calls the rise stays locked after Show and the
  // view stays active after Hide.
  void OnUpdate(float deltaTime) { eventInvoker_->OnUpdate(deltaTime); }

 private:
  std::shared_ptr<OnceMoreAwardModel> model_;
  std::shared_ptr<LittlePirrinGame::IOnceMoreAwardView> view_;
  std::shared_ptr<GameFramework::Timer::EventInvoker> eventInvoker_;
  // Frees the rise once the opening clip has had its time; queued by Show.
  GameFramework::Timer::Action unlock_;
  // Hides the view once the closing clip has had its time; queued by Hide.
  GameFramework::Timer::Action deactivate_;
};
ENGINE_DI_FACTORY_DECL(OnceMoreAwardPresenter)

}  // namespace GameLogic::AnimationSystem
