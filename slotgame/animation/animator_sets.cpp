/*
 * Plays a round's lamp phases from a first-in, first-out queue and can tear the whole show down.
 * The award goes to the sets while they are still queued; PlayBack then darkens the lamps and
 * starts the front set, and each later StartAnimatorSets call takes the next. A call on an empty
 * queue raises the end event instead.
 */
#include "slotgame/animation/animator_sets.h"

#include <vector>

#include "engine/container/factory.h"
#include "slotgame/award/grand_champion_flashing.h"
#include "slotgame/award/lamp_animation_updater.h"
#include "slotgame/award/train_animation.h"
#include "slotgame/lamps/lamps_room.h"
#include "slotgame/lamps/one_continuous_animator_set.h"
#include "slotgame/lamps/shooting_animator_set.h"

namespace GameLogic::AnimationSystem {

void AnimatorSetContainer::SetDrawAwardData(const std::shared_ptr<LittlePirrinGame::BaseAwardData>& award) {
  for (auto& animatorSet : animatorSets_) animatorSet->SetDrawAward(award);
}

void AnimatorSetContainer::PlayBack() {
  lampRoomHolder_->ClearAllLamps();
  StartAnimatorSets();
}

// Does not subscribe to the set's end, so whoever listens for it has to call this again. With two
// sets queued, two calls start them and the third raises the end event.
void AnimatorSetContainer::StartAnimatorSets() {
  if (animatorSets_.empty()) {
    onEndOfAnimatorSet_.Invoke();
    return;
  }
  auto next = animatorSets_.front();
  // Taken off before Start, so that a nested call made during Start finds the following set; the
  // local pointer keeps this one alive meanwhile.
  animatorSets_.pop_front();
  next->Start();
}

AnimatorResetCommand::AnimatorResetCommand(
    std::shared_ptr<OneContinuousAnimatorSet> oneContinuousAnimatorSet,
    std::shared_ptr<ShootingAnimatorSet> shootingAnimator,
    std::shared_ptr<LittlePirrinGame::LampRoomHolder> lampRoom,
    std::shared_ptr<AnimatorSetContainer> animatorSetContainer,
    std::shared_ptr<GrandChampionFlashingAnimator> grandChampionFlashingAnimator,
    std::shared_ptr<TrainAnimatorSet> trainAnimatorSet)
    : oneContinuousAnimatorSet_(std::move(oneContinuousAnimatorSet)),
      shootingAnimator_(std::move(shootingAnimator)),
      lampRoom_(std::move(lampRoom)),
      animatorSetContainer_(std::move(animatorSetContainer)),
      grandChampionFlashingAnimator_(std::move(grandChampionFlashingAnimator)),
      trainAnimatorSet_(std::move(trainAnimatorSet)) {}

void AnimatorResetCommand::Execute() {
  trainAnimatorSet_->Stop();
  grandChampionFlashingAnimator_->Stop();
  oneContinuousAnimatorSet_->Stop();
  oneContinuousAnimatorSet_->ResetPos();
  animatorSetContainer_->ClearContent();
  animatorSetContainer_->ClearOnEndOfAnimatorSet();
  shootingAnimator_->Abort();
  // Comes last, so that lamps lit up to the moment the shows were stopped end up dark.
  lampRoom_->ClearAllLamps();
}

ENGINE_DI_FACTORY(AnimatorSetContainer)
ENGINE_DI_FACTORY(AnimatorResetCommand)

}  // namespace GameLogic::AnimationSystem
