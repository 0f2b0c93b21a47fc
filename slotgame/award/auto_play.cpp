#include "slotgame/award/auto_play.h"

#include "engine/container/factory.h"
#include "engine/container/kernel.h"
#include "slotgame/award/bet_amounts.h"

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

void GamblingButtonsModule::Load() {
  Engine::DI::Kernel& k = *kernel_;
  k.Bind<AutoPlayModel>().ToSelf().InSingletonScope();
  k.Bind<AutoPlayHandler>().ToSelf().InSingletonScope();
  k.Bind<IncreaseAllPresenter>().ToSelf().InSingletonScope();
}

}  // namespace GameLogic::LittlePirrinGame
