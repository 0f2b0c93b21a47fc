/*
 * Drives a confirmation tip showing a title, a currency picture and an amount. Callers fill these
 * in, register the confirm and cancel actions, and then open it. The presenter adds nothing to a
 * button press: hiding the tip and playing the button's sound are left to the registered action.
 */
#include "shop/purchase_check_tip_presenter.h"

#include "engine/container/factory.h"
#include "framework/audio/audio_clips.h"
#include "shop/views/purchase_tip_views.h"

namespace GameLogic::IAPSystem {

using GameFramework::Audio::SoundClip;

PurchaseCheckTipPresenter::PurchaseCheckTipPresenter(std::shared_ptr<PurchaseCheckTipView> view)
    : view_(Engine::ComponentHandle<PurchaseCheckTipView>::From(std::move(view))) {}

void PurchaseCheckTipPresenter::RegisterOnClickConfirmButtonEvent(std::function<void()> action) {
  // The member holds one subscription, so a second registration overwrites the handle of the
  // first.
  confirmSubscription_ = view_->RegisterOnClickConfirmButton(std::move(action));
}
void PurchaseCheckTipPresenter::RegisterOnClickCancelButtonEvent(std::function<void()> action) {
  cancelSubscription_ = view_->RegisterOnClickCancelButton(std::move(action));
}
void PurchaseCheckTipPresenter::SetConsumeSprite(const Engine::Sprite& sprite) {
  view_->SetCurrencySprite(sprite);
}
void PurchaseCheckTipPresenter::SetTitleText(const std::string& message) { view_->SetTitleText(message); }
// Plain digits without separators: 1500 is shown as "1500".
void PurchaseCheckTipPresenter::SetConsumeAmount(int amount) { view_->SetAmount(std::to_string(amount)); }
void PurchaseCheckTipPresenter::Open() {
  view_->Show();
  view_->PlaySound(SoundClip::ScaleUI);
}
void PurchaseCheckTipPresenter::Hide() { view_->Hide(); }
void PurchaseCheckTipPresenter::PlayOnConfirmButtonClickedSound() { view_->PlaySound(SoundClip::Yes); }
void PurchaseCheckTipPresenter::PlayOnCancelButtonClickedSound() { view_->PlaySound(SoundClip::No); }

ENGINE_DI_FACTORY(PurchaseCheckTipPresenter)

}  // namespace GameLogic::IAPSystem
