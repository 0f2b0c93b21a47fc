/*
 * Shows one store item: its amounts, pictures, buy and info buttons, and a promotion badge. The
 * parts are built by a free function that the template calls, then checked and set up by the view.
 * Most setters write straight to one widget; the badge is the exception, as its text and
 * visibility depend on the promotion type.
 */
#include "shop/views/store_content_view.h"

#include <fmt/format.h>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/graphics.h"
#include "framework/toolkit/object_checker.h"
#include "network/records/store_records.h"
#include "ui/widgets/ui_button_view.h"

namespace GameLogic::IAPSystem {

// Checks run before the two SetUp calls that use the buttons. Unlike the purchase tips, this view
// does not hide itself here.
void StoreContentView::SetUpHook_() {
  GameFramework::ObjectChecker::CheckNull(rectTransform_);
  GameFramework::ObjectChecker::CheckNull(parts_.buyButton);
  GameFramework::ObjectChecker::CheckNull(parts_.infoButton);
  GameFramework::ObjectChecker::CheckNull(parts_.discountObject);
  GameFramework::ObjectChecker::CheckNull(parts_.discountText);
  parts_.buyButton->SetUp();
  parts_.infoButton->SetUp();
}

Engine::Subscription StoreContentView::RegisterOnPressBuyButton(std::function<void()> action) {
  return parts_.buyButton->RegisterOnClick(std::move(action));
}

Engine::Subscription StoreContentView::RegisterOpenStoreInfoAction(std::function<void()> action) {
  return parts_.infoButton->RegisterOnClick(std::move(action));
}

void StoreContentView::SetConsumedAmount(const std::string& text) { parts_.consumedAmount->SetText(text); }
void StoreContentView::SetItemAmount(const std::string& text) { parts_.itemAmount->SetText(text); }
void StoreContentView::SetRemainAmount(const std::string& text) { parts_.remainAmount->SetText(text); }
void StoreContentView::SetPaymentSprite(const Engine::Sprite& sprite) {
  parts_.paymentImage->SetSprite(sprite);
}
void StoreContentView::SetStoreItemSprite(const Engine::Sprite& sprite) {
  parts_.itemImage->SetSprite(sprite);
}

// The two overloads take different record types but read the same two fields, so the badge rule
// lives once in the shared method below.
void StoreContentView::SetDiscountAmount(const GameNetwork::ItemObject& item) {
  SetDiscountAmount_(item.PromoType, item.Premium);
}

void StoreContentView::SetDiscountAmount(const GameNetwork::GiftPackItem& item) {
  SetDiscountAmount_(item.PromoType, item.Premium);
}

// Any type other than these two leaves both the text and the badge's visibility as they were,
// which on a newly built object means hidden.
void StoreContentView::SetDiscountAmount_(int promoType, float premium) {
  using GameNetwork::StorePromoType;
  if (promoType == static_cast<int>(StorePromoType::OriginalPrice)) {
    // Here the premium is shown as a bare number, and the badge appears whatever its value.
    parts_.discountText->SetText(fmt::format("{}", premium));
    parts_.discountObject->SetActive(true);
  } else if (promoType == static_cast<int>(StorePromoType::IncreasePercentage)) {
    parts_.discountText->SetText(fmt::format("+{}%", premium));
    // A premium of 12.5 shows "+12.5%"; at 0 the text becomes a zero percentage but the badge is
    // hidden.
    parts_.discountObject->SetActive(premium > 0);
  }
}

// Switches the button's action rather than the active state of its object.
void StoreContentView::SetBuyButtonActive(bool active) {
  if (active)
    parts_.buyButton->EnableAction();
  else
    parts_.buyButton->DisableAction();
}

// Works on any object passed in, so it does not depend on the view component being there.
StoreContentView::Parts CreateStoreContentParts(Engine::GameObject& object) {
  StoreContentView::Parts parts;
  parts.buyButton = GameUI::CreateUIButton(object, "buyButton_");
  parts.infoButton = GameUI::CreateUIButton(object, "infoButton_");
  parts.consumedAmount = object.CreateChild("consumedAmount_").AddComponent<Engine::UI::Text>();
  parts.itemAmount = object.CreateChild("itemAmount_").AddComponent<Engine::UI::Text>();
  parts.remainAmount = object.CreateChild("remainAmount_").AddComponent<Engine::UI::Text>();
  parts.paymentImage = object.CreateChild("paymentImage_").AddComponent<Engine::UI::Image>();
  parts.itemImage = object.CreateChild("itemImage_").AddComponent<Engine::UI::Image>();
  parts.discountObject = &object.CreateChild("discountObject_");
  // The text is a child of the badge object, so one SetActive call shows or hides both.
  parts.discountText = parts.discountObject->CreateChild("discountText_").AddComponent<Engine::UI::Text>();
  // The badge starts hidden, so nothing empty shows before a discount is set.
  parts.discountObject->SetActive(false);
  return parts;
}

Engine::ObjectTemplate StoreContentViewTemplate() {
  return Engine::ObjectTemplate("StoreContentView", [](Engine::GameObject& object) {
    auto* view = object.AddComponent<StoreContentView>();
    view->SetRectTransform(object.AddComponent<Engine::RectTransform>());
    view->SetParts(CreateStoreContentParts(object));
  });
}

}  // namespace GameLogic::IAPSystem
