/*
 * Registers the betting classes in the scene's container. The constructor prepares one template
 * for each of the six views, and Load pairs each view interface with its template and binds
 * presenters, models and handlers to themselves. The links between them come from the container,
 * which reads each class's Inject list, so Load itself passes no presenter its view.
 */
#include "slotgame/betting/bet_module.h"

#include <memory>

#include "framework/animators/animation_player.h"
#include "framework/audio/audio_players.h"
#include "slotgame/award/bet_amounts.h"
#include "slotgame/betting/bet_control_views.h"
#include "slotgame/betting/bet_presenters.h"
#include "slotgame/betting/bet_views.h"
#include "slotgame/betting/sounding_views.h"
#include "slotgame/lamps/lamp_views.h"

namespace GameLogic::LittlePirrinGame {

BetModule::BetModule()
    : betNumbers_(BetNumbersViewTemplate()),
      currentBetView_(CurrentBetViewTemplate()),
      betRatioView_(BetRatioViewTemplate()),
      pleaseBetView_(PleaseBetTipViewTemplate()),
      betButtonView_(BetButtonsViewTemplate()),
      creditNotEnoughView_(CreditNotEnoughViewTemplate()) {}

// Uses kernel_ from the first statement on, so the kernel has to be set before this runs.
void BetModule::Load() {
  kernel_->Bind<LittlePirrinGameBetFacade>().ToSelf().InSingletonScope();
  // The setting is copied into a new shared object here, so a SetBetSetting call made after Load
  // no longer reaches the container.
  kernel_->Bind<BetSetting>().ToConstant(std::make_shared<BetSetting>(betSetting_));
  kernel_->Bind<BetAmountHandler>().ToSelf().InSingletonScope();
  ToTemplate(kernel_->Bind<IBetNumbersView>(), betNumbers_).InSingletonScope();
  ToTemplate(kernel_->Bind<ICurrentBetView>(), currentBetView_).InSingletonScope();
  // One shared instance, so the ratio that BetRatioPresenter writes is the one read by whoever
  // else asks for the model.
  kernel_->Bind<BetRatioModel>().ToSelf().InSingletonScope();
  ToTemplate(kernel_->Bind<IBetRatioView>(), betRatioView_).InSingletonScope();
  kernel_->Bind<BetRatioPresenter>().ToSelf().InSingletonScope();
  kernel_->Bind<CurrentBetPresenter>().ToSelf().InSingletonScope();
  kernel_->Bind<BetNumberPresenter>().ToSelf().InSingletonScope();
  // Its only consumer is the bet-number presenter, so one exists.
  kernel_->Bind<BetNumbersModel>().ToSelf();
  kernel_->Bind<PleaseBetTipPresenter>().ToSelf().InSingletonScope();
  ToTemplate(kernel_->Bind<IPleaseBetTipView>(), pleaseBetView_).InSingletonScope();
  kernel_->Bind<BetButtonsPresenter>().ToSelf().InSingletonScope();
  ToTemplate(kernel_->Bind<IBetButtonsView>(), betButtonView_)
      .InSingletonScope()
      .OnActivation(GiveSoundPlayer<IBetButtonsView>);
  kernel_->Bind<CreditNotEnoughPresenter>().ToSelf().InSingletonScope();
  // The activation step needs the concrete class to hand over the player; for another
  // implementation of the interface the cast gives null and the step is skipped.
  ToTemplate(kernel_->Bind<ICreditNotEnoughView>(), creditNotEnoughView_)
      .InSingletonScope()
      .OnActivation([](Engine::DI::Context& context, ICreditNotEnoughView& view) {
        // The notice's own timer for hiding itself.
        if (auto* notice = dynamic_cast<CreditNotEnoughView*>(&view))
          notice->SetAnimationPlayer(std::make_shared<GameFramework::Animators::AnimationPlayer>(
              context.GetKernel().Get<GameFramework::Timer::EventInvoker>()));
      });
}

}  // namespace GameLogic::LittlePirrinGame
