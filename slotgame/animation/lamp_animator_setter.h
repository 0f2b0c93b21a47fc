/*
 * Declares an object that shares ownership of the queue container and of five phase sets, and
 * connects them in a single SetUp call. Construction only stores the pointers, so the end of a
 * phase starts nothing through this class until SetUp has run.
 */
#pragma once
// Prepares the phases of the lamp shows once and chains them: the end of any phase starts the next one.
#include <memory>
#include <vector>

#include "engine/container/deps.h"
#include "engine/core/subscription.h"

namespace GameLogic::AnimationSystem {

// Forward declarations suffice because the class holds these types only through shared_ptr; the
// source file includes the full ones.
class ShootingAnimatorSet;
class AnimatorSetContainer;
class OneContinuousAnimatorSet;
class GrandChampionFlashingAnimator;
class TrainAnimatorSet;
class BonusLampEffectAnimatorSet;

class LampAnimatorSetter {
 public:
  using Inject =
      Engine::DI::Deps<ShootingAnimatorSet, AnimatorSetContainer, OneContinuousAnimatorSet,
                       GrandChampionFlashingAnimator, TrainAnimatorSet, BonusLampEffectAnimatorSet>;
  // The parameters keep the order of the types in Inject, so a new dependency goes at the same
  // place in both.
  LampAnimatorSetter(std::shared_ptr<ShootingAnimatorSet> shootingAnimatorSet,
                     std::shared_ptr<AnimatorSetContainer> animatorSetContainer,
                     std::shared_ptr<OneContinuousAnimatorSet> continuousAnimatorSet,
                     std::shared_ptr<GrandChampionFlashingAnimator> grandChampionFlashingAnimator,
                     std::shared_ptr<TrainAnimatorSet> trainAnimatorSet,
                     std::shared_ptr<BonusLampEffectAnimatorSet> bonusLampEffectAnimatorSet);
  void SetUp();

 private:
  std::shared_ptr<ShootingAnimatorSet> shootingAnimatorSet_;
  std::shared_ptr<AnimatorSetContainer> animatorSetContainer_;
  std::shared_ptr<OneContinuousAnimatorSet> continuousAnimatorSet_;
  std::shared_ptr<GrandChampionFlashingAnimator> grandChampionFlashingAnimator_;
  std::shared_ptr<TrainAnimatorSet> trainAnimatorSet_;
  std::shared_ptr<BonusLampEffectAnimatorSet> bonusLampEffectAnimatorSet_;
  // End-listener handles, one for each phase set; SetUp clears and refills them.
  std::vector<Engine::Subscription> endsOfSets_;
};
ENGINE_DI_FACTORY_DECL(LampAnimatorSetter)

}  // namespace GameLogic::AnimationSystem
