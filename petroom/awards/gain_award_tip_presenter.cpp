/*
 * Forwards an award's amount, picture, text and sounds to the injected milestone tip view and
 * wires its leave button.
 */
#include "petroom/awards/gain_award_tip_presenter.h"

#include "engine/container/factory.h"
#include "rewards/milestone_tip_view.h"

namespace GameLogic::PetRoomSystem {

void GainAwardTipPresenter::SetAwardStatus(int amount, const Engine::Sprite& sprite) {
  mileStoneTipView_->SetAwardStatus(amount, sprite);
}

void GainAwardTipPresenter::SetMessage(const std::string& text) {
  mileStoneTipView_->SetSuccessHintText(text);
}

void GainAwardTipPresenter::OpenSuccessHint() {
  mileStoneTipView_->OpenSuccessHint();
  mileStoneTipView_->PlayObtainAwardSound();
  mileStoneTipView_->ShowAnim();
  // The button's action captures a plain pointer: a shared one stored by the view itself would
  // keep the view alive through its own callback.
  mileStoneTipView_->RegisterOnLeaveButtonClick([view = mileStoneTipView_.get()] {
    view->PlayClickOkButtonSound();
    view->HideAnim();
  });
}

void GainAwardTipPresenter::PlayOpenSuccessHintSound() { mileStoneTipView_->PlayOpenSuccessHintSound(); }

void GainAwardTipPresenter::Hide() { mileStoneTipView_->Hide(); }

ENGINE_DI_FACTORY(GainAwardTipPresenter)

}  // namespace GameLogic::PetRoomSystem
