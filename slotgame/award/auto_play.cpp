#include "slotgame/award/auto_play.h"

#include "engine/container/factory.h"
#include "engine/container/kernel.h"
#include "slotgame/award/bet_amounts.h"
#include "slotgame/betting/bet_control_views.h"
#include "slotgame/betting/sounding_views.h"

namespace GameLogic::LittlePirrinGame {

void AutoPlayHandler::PrepareForStartAutoPlayAfterCheck() {
  if (!IsCreditNotZero()) {
    autoPlayPresenter_->InvokeBetNumberEmptyEvent();
    return;
  }
  autoPlayPresenter_->PreparePlayActivation();
  if (IsCreditSufficient_())
    autoPlayPresenter_->StartDrawWheelAwardWithCheck();
  else
    autoPlayPresenter_->InvokeOwnedCreditSmallerThenBetCredit();
}

void AutoPlayHandler::NeedContinueAutoPlayAfterCheck() {
  if (!autoPlayPresenter_->IsAutoPlayActive()) return;
  if (IsCreditSufficient_()) {
    autoPlayPresenter_->ContinueAutoPlay();
    return;
  }
  autoPlayPresenter_->StopAutoPlay();
  autoPlayPresenter_->ShowCreditNoEnoughAndClearBets();
}

ENGINE_DI_FACTORY(AutoPlayHandler)

GamblingButtonsModule::GamblingButtonsModule()
    : blockadeStartView_(BlockadeStartViewTemplate()),
      resetAllView_(ResetAllViewTemplate()),
      increaseAllView_(IncreaseAllViewTemplate()) {}

void GamblingButtonsModule::Load() {
  Engine::DI::Kernel& k = *kernel_;
  k.Bind<AutoPlayModel>().ToSelf().InSingletonScope();
  k.Bind<AutoPlayHandler>().ToSelf().InSingletonScope();
  k.Bind<BlockadeStartPresenter>().ToSelf().InSingletonScope();
  ToTemplate(k.Bind<IBlockadeStartView>(), blockadeStartView_).InSingletonScope();
  k.Bind<ResetAllPresenter>().ToSelf().InSingletonScope();
  ToTemplate(k.Bind<IResetAllView>(), resetAllView_)
      .InSingletonScope()
      .OnActivation(GiveSoundPlayer<IResetAllView>);
  k.Bind<IncreaseAllPresenter>().ToSelf().InSingletonScope();
  ToTemplate(k.Bind<IIncreaseAllView>(), increaseAllView_)
      .InSingletonScope()
      .OnActivation(GiveSoundPlayer<IIncreaseAllView>);
}

}  // namespace GameLogic::LittlePirrinGame
