/*
 * Passes each call straight on to the injected view, with no state or check of its own; the bodies
 * sit here because the header only forward-declares the view's interface.
 */
#include "slotgame/animation/love_award_presenter.h"

#include "engine/container/factory.h"
#include "slotgame/shell/love_award_view.h"

namespace GameLogic::LittlePirrinGame {

void LoveAwardPresenter::SetRateNumber(int goldAwardGoldNumber) {
  loveAwardView_->SetRateNumber(goldAwardGoldNumber);
}
void LoveAwardPresenter::SetBetNumber(int betNumber) { loveAwardView_->SetBetNumber(betNumber); }
void LoveAwardPresenter::Play() { loveAwardView_->Play(); }
void LoveAwardPresenter::Hide() { loveAwardView_->Hide(); }
void LoveAwardPresenter::OnUpdate(float deltaTime) { loveAwardView_->OnUpdate(deltaTime); }
// Asks the view on each call, so no length is cached here.
float LoveAwardPresenter::GetLoveAwardAnimationDurationTime() {
  return loveAwardView_->GetLoveAwardAnimationDurationTime();
}

ENGINE_DI_FACTORY(LoveAwardPresenter)

}  // namespace GameLogic::LittlePirrinGame
