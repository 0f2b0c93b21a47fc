#include "slotgame/animation/special_award_module.h"

#include "slotgame/animation/award_animators.h"
#include "slotgame/animation/once_more_award.h"
#include "slotgame/award/train_award_show.h"

namespace GameLogic::LittlePirrinGame {

FeedSpecialAwardModule::FeedSpecialAwardModule()
    : trainAwardView_(TrainAwardViewTemplate()), onceMoreAwardView_(OnceMoreAwardViewTemplate()) {}

void FeedSpecialAwardModule::Load() {
  kernel_->Bind<GoldNumberAwardAnimator>().ToSelf().InSingletonScope();
  ToTemplate(kernel_->Bind<ITrainAwardView>(), trainAwardView_).InSingletonScope();
  kernel_->Bind<TrainAwardPresenter>().ToSelf().InSingletonScope();
  kernel_->Bind<TrainAwardAnimator>().ToSelf().InSingletonScope();
  ToTemplate(kernel_->Bind<IOnceMoreAwardView>(), onceMoreAwardView_).InSingletonScope();
  kernel_->Bind<AnimationSystem::OnceMoreAwardModel>().ToSelf().InSingletonScope();
  kernel_->Bind<AnimationSystem::OnceMoreAwardPresenter>().ToSelf().InSingletonScope();
}

}  // namespace GameLogic::LittlePirrinGame
