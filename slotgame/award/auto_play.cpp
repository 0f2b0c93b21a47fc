#include "slotgame/award/auto_play.h"

#include "engine/container/factory.h"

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

}  // namespace GameLogic::LittlePirrinGame
