/*
 * Fills the phase queue for four kinds of award and starts its playback. Each SetUpAnimator queues
 * the spin and one closing phase, stores the award type in the audio checker and passes the award
 * to the queued sets. Nothing plays until the caller then calls the inherited Start, which lets
 * the container run the queue from its front. The queue is not emptied before it is filled, so one
 * SetUpAnimator call belongs to one playback.
 */
#include "slotgame/animation/award_animators.h"

#include "engine/container/factory.h"
#include "slotgame/animation/animator_sets.h"
#include "slotgame/animation/bonus_lamp_effect.h"
#include "slotgame/animation/draw_award_animation.h"
#include "slotgame/award/grand_champion_flashing.h"
#include "slotgame/award/lamp_animation_updater.h"
#include "slotgame/award/train_animation.h"
#include "slotgame/lamps/one_continuous_animator_set.h"
#include "slotgame/lamps/shooting_animator_set.h"

namespace GameLogic::LittlePirrinGame {

using AnimationSystem::AnimatorSetContainer;
using AnimationSystem::OneContinuousAnimatorSet;

SpinAwardAnimatorBase::SpinAwardAnimatorBase(
    std::shared_ptr<AnimatorSetContainer> animatorSetContainer,
    std::shared_ptr<OneContinuousAnimatorSet> oneContinuousAnimatorSet,
    std::shared_ptr<DrawAwardDataAnimationAudioChecker> audioChecker)
    : animatorSetContainer_(std::move(animatorSetContainer)),
      oneContinuousAnimatorSet_(std::move(oneContinuousAnimatorSet)),
      drawAwardDataAnimationAudioChecker_(std::move(audioChecker)) {}

// With nothing queued, PlayBack still darkens the lamps and raises the container's end event at
// once.
void SpinAwardAnimatorBase::Start() { animatorSetContainer_->PlayBack(); }

void SpinAwardAnimatorBase::AppendSpin_() {
  animatorSetContainer_->AppendAnimatorSet(oneContinuousAnimatorSet_);
}

void SpinAwardAnimatorBase::AppendPhase_(const std::shared_ptr<AnimationSystem::AnimatorSet>& phase) {
  animatorSetContainer_->AppendAnimatorSet(phase);
}

// Keeps the type alone, not the award. The subclasses that use CheckJackpot_ store the type first,
// so the checker already knows this round's type when it is given the phase.
void SpinAwardAnimatorBase::StoreAwardType_(const BaseAwardData& awardData) {
  drawAwardDataAnimationAudioChecker_->SetThisRoundAwardType(awardData.awardType);
}

void SpinAwardAnimatorBase::CheckJackpot_(AnimationSystem::AnimatorSet& phase) {
  drawAwardDataAnimationAudioChecker_->CheckPetRoomAudioJackpot(phase);
}

// Reaches the sets that are in the queue at this moment. A phase appended afterwards would start
// without this round's award, which is why the subclasses call it last.
void SpinAwardAnimatorBase::HandOut_(const std::shared_ptr<BaseAwardData>& awardData) {
  animatorSetContainer_->SetDrawAwardData(awardData);
}

// The parameters follow the order of Inject, while the base takes the spin before the checker;
// keep both orders in mind when adding a dependency.
AdditionalAwardAnimator::AdditionalAwardAnimator(
    std::shared_ptr<AnimatorSetContainer> animatorSetContainer,
    std::shared_ptr<DrawAwardDataAnimationAudioChecker> audioChecker,
    std::shared_ptr<OneContinuousAnimatorSet> oneContinuousAnimatorSet,
    std::shared_ptr<AnimationSystem::ShootingAnimatorSet> shootingAnimatorSet)
    : SpinAwardAnimatorBase(std::move(animatorSetContainer), std::move(oneContinuousAnimatorSet),
                            std::move(audioChecker)),
      shootingAnimatorSet_(std::move(shootingAnimatorSet)) {}

// Leaves two entries in the queue, the spin and then the shots. The award must not be null,
// because it is dereferenced for its type.
void AdditionalAwardAnimator::SetUpAnimator(const std::shared_ptr<BaseAwardData>& awardData) {
  AppendSpin_();
  StoreAwardType_(*awardData);
  AppendPhase_(shootingAnimatorSet_);
  CheckJackpot_(*shootingAnimatorSet_);
  HandOut_(awardData);
}

BarAwardAnimator::BarAwardAnimator(
    std::shared_ptr<AnimatorSetContainer> animatorSetContainer,
    std::shared_ptr<AnimationSystem::GrandChampionFlashingAnimator> flashingAnimator,
    std::shared_ptr<OneContinuousAnimatorSet> oneContinuousAnimatorSet,
    std::shared_ptr<DrawAwardDataAnimationAudioChecker> audioChecker)
    : SpinAwardAnimatorBase(std::move(animatorSetContainer), std::move(oneContinuousAnimatorSet),
                            std::move(audioChecker)),
      grandChampionFlashingAnimator_(std::move(flashingAnimator)) {}

// The type is stored before the spin is queued, unlike in the other animators; the queue still
// ends up as spin, then flashing, since storing the type does not touch it.
void BarAwardAnimator::SetUpAnimator(const std::shared_ptr<BaseAwardData>& awardData) {
  StoreAwardType_(*awardData);
  AppendSpin_();
  AppendPhase_(grandChampionFlashingAnimator_);
  CheckJackpot_(*grandChampionFlashingAnimator_);
  HandOut_(awardData);
}

BonusAwardAnimator::BonusAwardAnimator(
    std::shared_ptr<AnimatorSetContainer> animatorSetContainer,
    std::shared_ptr<OneContinuousAnimatorSet> oneContinuousAnimatorSet,
    std::shared_ptr<DrawAwardDataAnimationAudioChecker> audioChecker,
    std::shared_ptr<AnimationSystem::BonusLampEffectAnimatorSet> bonusLampEffectAnimatorSet)
    : SpinAwardAnimatorBase(std::move(animatorSetContainer), std::move(oneContinuousAnimatorSet),
                            std::move(audioChecker)),
      bonusLampEffectAnimatorSet_(std::move(bonusLampEffectAnimatorSet)) {}

// Makes no CheckJackpot_ call: besides starting the tune itself, the bonus phase keeps the default
// RegisterOnStartOfSet, which drops its callback, so a start listener would not be heard.
void BonusAwardAnimator::SetUpAnimator(const std::shared_ptr<BaseAwardData>& awardData) {
  AppendSpin_();
  StoreAwardType_(*awardData);
  // The bonus effect plays the jackpot tune itself.
  AppendPhase_(bonusLampEffectAnimatorSet_);
  // The bonus phase ignores the award; the call is there for the spin queued ahead of it.
  HandOut_(awardData);
}

GoldNumberAwardAnimator::GoldNumberAwardAnimator(
    std::shared_ptr<AnimatorSetContainer> animatorSetContainer,
    std::shared_ptr<OneContinuousAnimatorSet> oneContinuousAnimatorSet,
    std::shared_ptr<DrawAwardDataAnimationAudioChecker> audioChecker,
    std::shared_ptr<AnimationSystem::GrandChampionFlashingAnimator> flashingAnimator)
    : SpinAwardAnimatorBase(std::move(animatorSetContainer), std::move(oneContinuousAnimatorSet),
                            std::move(audioChecker)),
      grandChampionFlashingAnimator_(std::move(flashingAnimator)) {}

// Builds the same sequence as BarAwardAnimator, so the flashing phase can tell the two rounds
// apart by the award handed to it, not by the queue.
void GoldNumberAwardAnimator::SetUpAnimator(const std::shared_ptr<BaseAwardData>& awardData) {
  AppendSpin_();
  StoreAwardType_(*awardData);
  AppendPhase_(grandChampionFlashingAnimator_);
  CheckJackpot_(*grandChampionFlashingAnimator_);
  HandOut_(awardData);
}

// The shared base has no factory, since its protected constructor lets it exist just as part of a
// subclass.
ENGINE_DI_FACTORY(AdditionalAwardAnimator)
ENGINE_DI_FACTORY(BarAwardAnimator)
ENGINE_DI_FACTORY(BonusAwardAnimator)
ENGINE_DI_FACTORY(GoldNumberAwardAnimator)

}  // namespace GameLogic::LittlePirrinGame
