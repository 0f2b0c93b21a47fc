#pragma once
// The train award as the round's draw hands it over: the spin, then the train with its banner.
#include <memory>

#include "engine/animation/animator.h"
#include "engine/container/deps.h"
#include "engine/core/object_template.h"
#include "framework/bases/views.h"
#include "framework/timer/action.h"
#include "slotgame/animation/award_animators.h"

namespace GameFramework::Timer {
class EventInvoker;
}
namespace GameLogic::AnimationSystem {
class TrainAnimatorSet;
}

namespace GameLogic::LittlePirrinGame {

class ITrainAwardView {
 public:
  virtual ~ITrainAwardView() = default;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  // The banner's close ("End"); the view stays active until hidden.
  virtual void PlayHideAnimation() = 0;
  // Seconds of the close.
  virtual float GetHideAnimationTime() const = 0;
};

class TrainAwardView : public GameFramework::ScreenViewBase, public ITrainAwardView {
 public:
  void SetParts(Engine::Animator* trainAwardAnimator, const Engine::AnimationClipInfo* hideAnimationClip);
  void Show() override { ScreenViewBase::Show(); }
  void Hide() override { ScreenViewBase::Hide(); }
  void PlayHideAnimation() override;
  float GetHideAnimationTime() const override;

 protected:
  // Hidden until a train runs.
  void SetUpHook_() override;

 private:
  Engine::Animator* trainAwardAnimator_ = nullptr;
  const Engine::AnimationClipInfo* hideAnimationClip_ = nullptr;
};
// The banner with its caption, a "Show" state and a 0.5 s "End" clip (samples of the editor's asset).
Engine::ObjectTemplate TrainAwardViewTemplate();

class TrainAwardPresenter {
 public:
  using Inject = Engine::DI::Deps<ITrainAwardView, GameFramework::Timer::EventInvoker>;
  TrainAwardPresenter(std::shared_ptr<ITrainAwardView> view,
                      std::shared_ptr<GameFramework::Timer::EventInvoker> eventInvoker);

  void Show();
  // Closes, then deactivates the view after the close's length; also when leaving the feed room.
  void Hide();
  void OnUpdate(float deltaTime);

 private:
  std::shared_ptr<ITrainAwardView> view_;
  std::shared_ptr<GameFramework::Timer::EventInvoker> eventInvoker_;
  GameFramework::Timer::Action deactivate_;
};
ENGINE_DI_FACTORY_DECL(TrainAwardPresenter)

class TrainAwardAnimator : public SpinAwardAnimatorBase {
 public:
  using Inject =
      Engine::DI::Deps<AnimationSystem::TrainAnimatorSet, AnimationSystem::AnimatorSetContainer,
                       AnimationSystem::OneContinuousAnimatorSet, DrawAwardDataAnimationAudioChecker>;
  TrainAwardAnimator(std::shared_ptr<AnimationSystem::TrainAnimatorSet> trainAnimatorSet,
                     std::shared_ptr<AnimationSystem::AnimatorSetContainer> animatorSetContainer,
                     std::shared_ptr<AnimationSystem::OneContinuousAnimatorSet> oneContinuousAnimatorSet,
                     std::shared_ptr<DrawAwardDataAnimationAudioChecker> audioChecker);
  void SetUpAnimator(const std::shared_ptr<BaseAwardData>& awardData);

 private:
  std::shared_ptr<AnimationSystem::TrainAnimatorSet> trainAnimatorSet_;
};
ENGINE_DI_FACTORY_DECL(TrainAwardAnimator)

}  // namespace GameLogic::LittlePirrinGame
