/*
 * Puts a thin layer over the tip's view: setters pass their values straight on, and the button
 * methods wrap the caller's action with a sound. A click runs the sound first and the action
 * second. Neither button hides the tip, so an action that should close it has to call Hide itself.
 */
#include "shop/purchase/purchase_item_tip_presenter.h"

#include "engine/container/factory.h"
#include "framework/audio/audio_clips.h"
#include "shop/views/purchase_tip_views.h"

namespace GameLogic::IAPSystem {

using GameFramework::Audio::SoundClip;

PurchaseItemTipPresenter::PurchaseItemTipPresenter(std::shared_ptr<PurchaseItemTipView> view)
    : view_(Engine::ComponentHandle<PurchaseItemTipView>::From(std::move(view))) {}

void PurchaseItemTipPresenter::Show() {
  view_->Show();
  view_->PlaySound(SoundClip::ScaleUI);
}
void PurchaseItemTipPresenter::Hide() { view_->Hide(); }
void PurchaseItemTipPresenter::SetTitleText(const std::string& text) { view_->SetTitleText(text); }
void PurchaseItemTipPresenter::SetItemName(const std::string& text) { view_->SetItemName(text); }
void PurchaseItemTipPresenter::SetItemSprite(const Engine::Sprite& sprite) { view_->SetItemSprite(sprite); }
void PurchaseItemTipPresenter::SetCurrencySprite(const Engine::Sprite& sprite) {
  view_->SetCurrencySprite(sprite);
}
// The amount goes into the view's item amount field as plain digits without grouping, so 1200 is
// shown as "1200".
void PurchaseItemTipPresenter::SetCurrencyAmount(int amount) { view_->SetItemAmount(std::to_string(amount)); }

// The action must be callable: an empty one passes registration and throws std::bad_function_call
// only at the click.
void PurchaseItemTipPresenter::RegisterOnPurchaseButtonClickEvent(std::function<void()> action) {
  purchaseSubscription_ = view_->RegisterOnClickPurchaseButton([this, action = std::move(action)] {
    view_->PlaySound(SoundClip::BestYes);
    action();
  });
}

void PurchaseItemTipPresenter::RegisterOnCancelButtonClickEvent(std::function<void()> action) {
  cancelSubscription_ = view_->RegisterOnClickCancelButton([this, action = std::move(action)] {
    view_->PlaySound(SoundClip::No);
    action();
  });
}

ENGINE_DI_FACTORY(PurchaseItemTipPresenter)

}  // namespace GameLogic::IAPSystem
