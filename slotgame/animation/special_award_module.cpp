#include "slotgame/animation/special_award_module.h"

#include "slotgame/animation/award_animators.h"
#include "slotgame/animation/once_more_award.h"

namespace GameLogic::LittlePirrinGame {

FeedSpecialAwardModule::FeedSpecialAwardModule() : onceMoreAwardView_(OnceMoreAwardViewTemplate()) {}

void FeedSpecialAwardModule::Load() {
  kernel_->Bind<GoldNumberAwardAnimator>().ToSelf().InSingletonScope();
  ToTemplate(kernel_->Bind<IOnceMoreAwardView>(), onceMoreAwardView_).InSingletonScope();
  kernel_->Bind<AnimationSystem::OnceMoreAwardModel>().ToSelf().InSingletonScope();
  kernel_->Bind<AnimationSystem::OnceMoreAwardPresenter>().ToSelf().InSingletonScope();
}

}  // namespace GameLogic::LittlePirrinGame
