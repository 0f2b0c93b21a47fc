/*
 * Prepares the lamp phases and links their ends to the container that runs the queue. SetUp sets
 * up four of the sets, then registers the same kind of end listener on all five; when a set ends,
 * its listener calls StartAnimatorSets on the container. After that the setter only holds the
 * shared objects and the listeners' handles.
 */
#include "slotgame/animation/lamp_animator_setter.h"

#include "engine/container/factory.h"
#include "slotgame/animation/animator_sets.h"
#include "slotgame/animation/bonus_lamp_effect.h"
#include "slotgame/award/grand_champion_flashing.h"
#include "slotgame/award/lamp_animation_updater.h"
#include "slotgame/award/train_animation.h"
#include "slotgame/lamps/one_continuous_animator_set.h"
#include "slotgame/lamps/shooting_animator_set.h"

namespace GameLogic::AnimationSystem {

LampAnimatorSetter::LampAnimatorSetter(
    std::shared_ptr<ShootingAnimatorSet> shootingAnimatorSet,
    std::shared_ptr<AnimatorSetContainer> animatorSetContainer,
    std::shared_ptr<OneContinuousAnimatorSet> continuousAnimatorSet,
    std::shared_ptr<GrandChampionFlashingAnimator> grandChampionFlashingAnimator,
    std::shared_ptr<TrainAnimatorSet> trainAnimatorSet,
    std::shared_ptr<BonusLampEffectAnimatorSet> bonusLampEffectAnimatorSet)
    : shootingAnimatorSet_(std::move(shootingAnimatorSet)),
      animatorSetContainer_(std::move(animatorSetContainer)),
      continuousAnimatorSet_(std::move(continuousAnimatorSet)),
      grandChampionFlashingAnimator_(std::move(grandChampionFlashingAnimator)),
      trainAnimatorSet_(std::move(trainAnimatorSet)),
      bonusLampEffectAnimatorSet_(std::move(bonusLampEffectAnimatorSet)) {}

void LampAnimatorSetter::SetUp() {
  shootingAnimatorSet_->SetEmitPattern({1, 2});
  shootingAnimatorSet_->SetUp();
  continuousAnimatorSet_->SetUp();
  grandChampionFlashingAnimator_->SetUp();
  trainAnimatorSet_->SetUp();
  // Handles from an earlier SetUp go before new ones are added, so the vector holds five after
  // each call, one per set.
  endsOfSets_.clear();
  // Raw base pointers are enough, as the members own the sets while the loop runs. Converting them
  // to AnimatorSet needs the full types, hence the includes above.
  AnimatorSet* sets[] = {shootingAnimatorSet_.get(), continuousAnimatorSet_.get(),
                         grandChampionFlashingAnimator_.get(), trainAnimatorSet_.get(),
                         bonusLampEffectAnimatorSet_.get()};
  // Weak: a queued set holds its end listener, and the queue holds the set.
  std::weak_ptr<AnimatorSetContainer> container = animatorSetContainer_;
  for (AnimatorSet* set : sets) {
    // If the container is gone by the time a set ends, the lock yields null and nothing is
    // started.
    endsOfSets_.push_back(set->RegisterOnEndOfSet([container] {
      if (auto live = container.lock()) live->StartAnimatorSets();
    }));
  }
}

ENGINE_DI_FACTORY(LampAnimatorSetter)

}  // namespace GameLogic::AnimationSystem
