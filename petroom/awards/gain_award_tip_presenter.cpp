#include "petroom/awards/gain_award_tip_presenter.h"

#include "engine/container/factory.h"
#include "rewards/milestone_tip_view.h"

namespace GameLogic::PetRoomSystem {

void GainAwardTipPresenter::SetAwardStatus(int amount, const Engine::Sprite& sprite) {
  mileStoneTipView_->SetAwardAmount(amount);
  mileStoneTipView_->SetAwardSprite(sprite);
}

void GainAwardTipPresenter::SetMessage(const std::string& text) { mileStoneTipView_->SetMessage(text); }

void GainAwardTipPresenter::OpenSuccessHint() {
  mileStoneTipView_->OpenSuccessHint();
  PlayOpenSuccessHintSound();
  mileStoneTipView_->PlayShowAnimation();
  mileStoneTipView_->RegisterOnClickLeaveButton([view = mileStoneTipView_.get()] {
    view->PlayOkClickSound();
    view->PlayHideAnimation();
  });
}

void GainAwardTipPresenter::PlayOpenSuccessHintSound() { mileStoneTipView_->PlayObtainAwardSound(); }

void GainAwardTipPresenter::Hide() { mileStoneTipView_->Hide(); }

ENGINE_DI_FACTORY(GainAwardTipPresenter)

}  // namespace GameLogic::PetRoomSystem
