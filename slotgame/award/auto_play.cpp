/*
 * Decides, from the placed bets and the player's credits, whether auto play may start or go on,
 * and tells the presenter the outcome. The handler keeps no state of its own; it asks the
 * presenters afresh on each call. The module below binds the handler together with the models,
 * presenters and views of the gambling buttons.
 */
#include "slotgame/award/auto_play.h"

#include "engine/container/factory.h"
#include "engine/container/kernel.h"
#include "framework/audio/audio_players.h"
#include "slotgame/award/auto_play_model.h"
#include "slotgame/award/bet_amounts.h"
#include "slotgame/betting/bet_control_views.h"
#include "slotgame/betting/gambling_views.h"
#include "slotgame/betting/sounding_views.h"

namespace GameLogic::LittlePirrinGame {

// With no bet placed, only the empty-bet event is raised and nothing is activated.
void AutoPlayHandler::PrepareForStartAutoPlayAfterCheck() {
  if (!IsCreditNotZero()) {
    autoPlayPresenter_->InvokeBetNumberEmptyEvent();
    return;
  }
  // Runs before the credit check, so activation is prepared even when the credits then turn out
  // too small.
  autoPlayPresenter_->PreparePlayActivation();
  if (IsCreditSufficient_())
    autoPlayPresenter_->StartDrawWheelAwardWithCheck();
  else
    autoPlayPresenter_->InvokeOwnedCreditSmallerThenBetCredit();
}

void AutoPlayHandler::NeedContinueAutoPlayAfterCheck() {
  // Auto play that is already off is left alone: no stop and no credit message.
  if (!autoPlayPresenter_->IsAutoPlayActive()) return;
  if (IsCreditSufficient_()) {
    autoPlayPresenter_->ContinueAutoPlay();
    return;
  }
  // Reached when the credits no longer cover the bet, and also when no bet is left, since the
  // check covers both.
  autoPlayPresenter_->StopAutoPlay();
  autoPlayPresenter_->ShowCreditNoEnoughAndClearBets();
}

ENGINE_DI_FACTORY(AutoPlayHandler)

GamblingButtonsModule::GamblingButtonsModule()
    : gamblingStartView_(GamblingStartViewTemplate()),
      autoPlayView_(AutoPlayViewTemplate()),
      blockadeStartView_(BlockadeStartViewTemplate()),
      resetAllView_(ResetAllViewTemplate()),
      increaseAllView_(IncreaseAllViewTemplate()) {}

void GamblingButtonsModule::Load() {
  Engine::DI::Kernel& k = *kernel_;
  k.Bind<GamblingFacade>().ToSelf().InSingletonScope();
  k.Bind<GamblingStartPresenter>().ToSelf().InSingletonScope();
  ToTemplate(k.Bind<IGamblingStartView>(), gamblingStartView_)
      .InSingletonScope()
      .OnActivation(GiveSoundPlayer<IGamblingStartView>);
  // One shared instance, so a flag or listener set through one user of the model is seen by the
  // others.
  k.Bind<AutoPlayModel>().ToSelf().InSingletonScope();
  k.Bind<AutoPlayPresenter>().ToSelf().InSingletonScope();
  k.Bind<AutoPlayHandler>().ToSelf().InSingletonScope();
  ToTemplate(k.Bind<IAutoPlayView>(), autoPlayView_)
      .InSingletonScope()
      .OnActivation(GiveSoundPlayer<IAutoPlayView>);
  k.Bind<BlockadeStartPresenter>().ToSelf().InSingletonScope();
  // The only one of the five views bound without a GiveSoundPlayer step.
  ToTemplate(k.Bind<IBlockadeStartView>(), blockadeStartView_).InSingletonScope();
  k.Bind<ResetAllPresenter>().ToSelf().InSingletonScope();
  ToTemplate(k.Bind<IResetAllView>(), resetAllView_)
      .InSingletonScope()
      .OnActivation(GiveSoundPlayer<IResetAllView>);
  k.Bind<IncreaseAllPresenter>().ToSelf().InSingletonScope();
  ToTemplate(k.Bind<IIncreaseAllView>(), increaseAllView_)
      .InSingletonScope()
      .OnActivation(GiveSoundPlayer<IIncreaseAllView>);
  k.Bind<LittlePirrinGameButtonStatusHandler>().ToSelf().InSingletonScope();
}

}  // namespace GameLogic::LittlePirrinGame
