/*
 * Passes texts, pictures and clicks between callers and the item dialogs' views, which the
 * presenters reach through component handles. Registering a button stores the returned
 * subscription in a member, replacing the one before it. The buy question wraps the caller's
 * action in a lambda that adds a sound, the two specify dialogs hand the action to the view
 * unchanged, and the explanation uses a fixed handler of its own. Contents have to be filled in
 * separately, as opening sets no more than the buy question's heading.
 */
#include "ui/tips/item_tip_presenters.h"

#include <fmt/format.h>

#include "engine/container/factory.h"
#include "framework/localization/localization_text_handler.h"
#include "ui/widgets/ui_button_view.h"

namespace GameUI {

using GameFramework::Audio::SoundClip;

// The view and the picture store are turned into component handles, while the text handler stays a
// shared_ptr and is kept alive by the presenter.
ItemQueryTipPresenter::ItemQueryTipPresenter(
    std::shared_ptr<IItemQueryTipView> inquiryTipView,
    std::shared_ptr<GameFramework::LocalizationTextHandler> localizationTextHandler,
    std::shared_ptr<SpriteWareHouse> storePaymentWareHouse)
    : inquiryTipView_(Engine::ComponentHandle<IItemQueryTipView>::From(std::move(inquiryTipView))),
      localizationTextHandler_(std::move(localizationTextHandler)),
      storePaymentWareHouse_(
          Engine::ComponentHandle<SpriteWareHouse>::From(std::move(storePaymentWareHouse))) {}

void ItemQueryTipPresenter::RegisterOnClickConfirmButton(std::function<void()> action) {
  // Stored in a member because the lambda captures just this and looks the action up when the
  // click arrives.
  onClickConfirmButtonEvent_ = std::move(action);
  confirmSubscription_ = inquiryTipView_->RegisterOnClickConfirmButton([this] {
    inquiryTipView_->PlayClickConfirmButtonSound();
    // Calling an empty std::function throws, so with no action a click just plays the sound.
    if (onClickConfirmButtonEvent_) onClickConfirmButtonEvent_();
  });
}

void ItemQueryTipPresenter::RegisterOnClickCancelButton(std::function<void()> action) {
  onClickCancelButtonEvent_ = std::move(action);
  cancelSubscription_ = inquiryTipView_->RegisterOnClickCancelButton([this] {
    inquiryTipView_->PlayClickCancelButtonSound();
    if (onClickCancelButtonEvent_) onClickCancelButtonEvent_();
  });
}

// Looks the picture up in the store; the other overload takes a finished sprite and bypasses it.
void ItemQueryTipPresenter::SetPaymentSprite(int payment) {
  inquiryTipView_->SetPaymentSprite(storePaymentWareHouse_->GetSprite(payment));
}

void ItemQueryTipPresenter::SetPaymentSprite(const Engine::Sprite& sprite) {
  inquiryTipView_->SetPaymentSprite(sprite);
}

// Open sets only the heading, so call this and SetPaymentSprite first or the last item's details
// remain. The price is shown as bare digits: 1200 becomes "1200".
void ItemQueryTipPresenter::SetItemConsumptionContent(const std::string& itemName, int itemPrice,
                                                      bool isSutTitleActive) {
  inquiryTipView_->SetItemTitle(itemName);
  inquiryTipView_->SetConsumptionTitle(std::to_string(itemPrice));
  inquiryTipView_->SetSubTitleActive(isSutTitleActive);
}

void ItemQueryTipPresenter::Open() {
  // Fetched on every opening instead of once in the constructor, so it follows whatever the text
  // handler returns at that moment.
  inquiryTipView_->SetQueryTitle(localizationTextHandler_->GetTextByKey("AreYouSureToBuyThisItem"));
  inquiryTipView_->PlayOpenWindowSound();
  inquiryTipView_->Show();
}

// Silent, and both handlers stay registered for the next Open.
void ItemQueryTipPresenter::Close() { inquiryTipView_->Hide(); }

// The explanation presenter can be named ahead of its member definitions because the header
// already defines the class.
ENGINE_DI_FACTORY(ItemQueryTipPresenter)
ENGINE_DI_FACTORY(ItemExplanationTipViewPresenter)

SpecifyTipPresenter::SpecifyTipPresenter(std::shared_ptr<ISpecifyTipView> specifyTipView)
    : specifyTipView_(Engine::ComponentHandle<ISpecifyTipView>::From(std::move(specifyTipView))) {}

void SpecifyTipPresenter::RegisterOnClickConfirmButton(std::function<void()> action) {
  // The right side runs first, so the new handler is registered before the old subscription is
  // overwritten.
  confirmSubscription_ = specifyTipView_->RegisterOnClickConfirmButton(std::move(action));
}

void SpecifyTipPresenter::RegisterOnClickCancelButton(std::function<void()> action) {
  cancelSubscription_ = specifyTipView_->RegisterOnClickCancelButton(std::move(action));
}

PurchaseSpecifyTipPresenter::PurchaseSpecifyTipPresenter(std::shared_ptr<IPurchaseSpecifyTipView> tipView)
    : tipView_(Engine::ComponentHandle<IPurchaseSpecifyTipView>::From(std::move(tipView))) {}

void PurchaseSpecifyTipPresenter::RegisterOnConfirmButtonClickEvent(std::function<void()> action) {
  confirmSubscription_ = tipView_->RegisterOnConfirmButtonClickEvent(std::move(action));
}

void PurchaseSpecifyTipPresenter::RegisterOnCancelButtonClickEvent(std::function<void()> action) {
  cancelSubscription_ = tipView_->RegisterOnCancelButtonClickEvent(std::move(action));
}

void PurchaseSpecifyTipPresenter::SetConsumeAmountText(float consumeAmount) {
  // std::to_string would pad the fraction and turn 1.5 into "1.500000".
  tipView_->SetConsumeAmountText(fmt::format("{}", consumeAmount));
}

void PurchaseSpecifyTipPresenter::Open() {
  tipView_->PlaySound(SoundClip::ScaleUI);
  tipView_->Show();
}

// The presenter's own Hide closes the dialog without this sound.
void PurchaseSpecifyTipPresenter::OnClickCloseButtonEvent() {
  tipView_->PlaySound(SoundClip::No);
  tipView_->Hide();
}

// The confirm action goes to the view without a sound added, so callers play it with this separate
// call. It does not hide the dialog.
void PurchaseSpecifyTipPresenter::PlayOnClickConfirmButtonSound() { tipView_->PlaySound(SoundClip::BestYes); }

ENGINE_DI_FACTORY(SpecifyTipPresenter)
ENGINE_DI_FACTORY(PurchaseSpecifyTipPresenter)

ItemExplanationTipViewPresenter::ItemExplanationTipViewPresenter(
    std::shared_ptr<IItemExplanationTipView> explanationTipView)
    : explanationTipView_(
          Engine::ComponentHandle<IItemExplanationTipView>::From(std::move(explanationTipView))) {}

// The constructor registers nothing, so the confirm button does not close the tip through this
// presenter until SetUp has run.
void ItemExplanationTipViewPresenter::SetUp() {
  confirmSubscription_ = explanationTipView_->RegisterOnClickConfirmButton([this] {
    explanationTipView_->Hide();
    explanationTipView_->PlaySound(SoundClip::Yes);
  });
}

// Uses the two setters because the interface has no clearing call. The item picture stays as it
// was.
void ItemExplanationTipViewPresenter::ClearContents() {
  explanationTipView_->SetTitle("");
  explanationTipView_->SetDescription("");
}

void ItemExplanationTipViewPresenter::Show() {
  // Raised before it is shown, so the tip does not appear behind a sibling first.
  explanationTipView_->SetAsLastSibling();
  explanationTipView_->Show();
  explanationTipView_->PlaySound(SoundClip::ScaleUI);
}

}  // namespace GameUI
