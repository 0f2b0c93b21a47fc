/*
 * Registers the gold pop-up, the train banner and the once-more counter with the scene's kernel.
 * The constructor takes the three view templates, and Load binds each view interface to its
 * template, with the presenters, animators and model beside them. All of these are singletons
 * except the pop-up's presenter.
 */
#include "slotgame/animation/special_award_module.h"

#include "engine/core/random.h"
#include "slotgame/animation/award_animators.h"
#include "slotgame/animation/love_award_presenter.h"
#include "slotgame/animation/once_more_award.h"
#include "slotgame/award/gold_round.h"
#include "slotgame/award/train_award_show.h"
#include "slotgame/shell/love_award_view.h"

namespace GameLogic::LittlePirrinGame {

FeedSpecialAwardModule::FeedSpecialAwardModule()
    : loveAwardView_(LoveAwardViewTemplate()),
      trainAwardView_(TrainAwardViewTemplate()),
      onceMoreAwardView_(OnceMoreAwardViewTemplate()) {}

void FeedSpecialAwardModule::Load() {
  // The pop-up draws its rolling numbers from the gold setting.
  ToTemplate(kernel_->Bind<ILoveAwardView>(), loveAwardView_)
      .InSingletonScope()
      .OnActivation([](Engine::DI::Context& context, ILoveAwardView& view) {
        // The binding is to the interface, so the cast picks out the one view class that takes
        // these two objects; a different view passes through untouched.
        if (auto* popUp = dynamic_cast<LoveAwardView*>(&view)) {
          // Both are looked up when the view is activated, not while Load runs, so Load itself
          // does not need them bound yet.
          popUp->Inject(context.GetKernel().Get<GoldMagnificationSetting>(),
                        context.GetKernel().Get<Engine::Random>());
        }
      });
  // The pop-up's presenter is made anew for each user, over the one view.
  kernel_->Bind<LoveAwardPresenter>().ToSelf();
  kernel_->Bind<GoldNumberAwardAnimator>().ToSelf().InSingletonScope();
  ToTemplate(kernel_->Bind<ITrainAwardView>(), trainAwardView_).InSingletonScope();
  kernel_->Bind<TrainAwardPresenter>().ToSelf().InSingletonScope();
  kernel_->Bind<TrainAwardAnimator>().ToSelf().InSingletonScope();
  ToTemplate(kernel_->Bind<IOnceMoreAwardView>(), onceMoreAwardView_).InSingletonScope();
  kernel_->Bind<AnimationSystem::OnceMoreAwardModel>().ToSelf().InSingletonScope();
  kernel_->Bind<AnimationSystem::OnceMoreAwardPresenter>().ToSelf().InSingletonScope();
}

}  // namespace GameLogic::LittlePirrinGame
