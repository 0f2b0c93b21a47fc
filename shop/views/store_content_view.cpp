#include "shop/views/store_content_view.h"

#include <fmt/format.h>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/graphics.h"
#include "framework/pools/pool_object.h"
#include "framework/toolkit/object_checker.h"
#include "network/records/store_records.h"
#include "ui/widgets/ui_button_view.h"

namespace GameLogic::IAPSystem {

void StoreItemInfoView::SetUpHook_() {
  GameFramework::ObjectChecker::CheckNull(parts_.itemName_);
  GameFramework::ObjectChecker::CheckNull(parts_.infoBtn_);
  GameFramework::ObjectChecker::CheckNull(parts_.itemSpriteView_);
  parts_.infoBtn_->SetUp();
}

void StoreItemInfoView::SetItemAmount(const std::string& text) { parts_.itemName_->SetText(text); }

void StoreItemInfoView::SetStoreItemSprite(const Engine::Sprite& sprite) {
  parts_.itemSpriteView_->SetSprite(sprite);
}

Engine::Subscription StoreItemInfoView::RegisterOpenStoreInfoAction(std::function<void()> action) {
  return parts_.infoBtn_->RegisterOnClick(std::move(action));
}

void StoreConsumedInfoView::SetUpHook_() {
  GameFramework::ObjectChecker::CheckNull(parts_.consumedAmountTxt_);
  GameFramework::ObjectChecker::CheckNull(parts_.buyButton_);
  GameFramework::ObjectChecker::CheckNull(parts_.currencyImg_);
  parts_.buyButton_->SetUp();
}

void StoreConsumedInfoView::SetConsumedAmount(const std::string& text) {
  parts_.consumedAmountTxt_->SetText(text);
}

void StoreConsumedInfoView::SetPaymentSprite(const Engine::Sprite& sprite) {
  parts_.currencyImg_->SetSprite(sprite);
}

Engine::Subscription StoreConsumedInfoView::RegisterOnPressBuyButton(std::function<void()> action) {
  return parts_.buyButton_->RegisterOnClick(std::move(action));
}

void StoreConsumedInfoView::SetBuyButtonActive(bool active) {
  if (active)
    parts_.buyButton_->EnableAction();
  else
    parts_.buyButton_->DisableAction();
}

void StoreContentView::SetUpHook_() {
  GameFramework::ObjectChecker::CheckNull(rectTransform_);
  GameFramework::ObjectChecker::CheckNull(parts_.storeItemInfoView_);
  GameFramework::ObjectChecker::CheckNull(parts_.consumedInfoView_);
  GameFramework::ObjectChecker::CheckNull(parts_.discountObject_);
  GameFramework::ObjectChecker::CheckNull(parts_.discountText_);
  GameFramework::ObjectChecker::CheckNull(parts_.remainPurchaseText_);
  parts_.storeItemInfoView_->SetUp();
  parts_.consumedInfoView_->SetUp();
}

Engine::Subscription StoreContentView::RegisterOnPressBuyButton(std::function<void()> action) {
  return parts_.consumedInfoView_->RegisterOnPressBuyButton(std::move(action));
}

Engine::Subscription StoreContentView::RegisterOpenStoreInfoAction(std::function<void()> action) {
  return parts_.storeItemInfoView_->RegisterOpenStoreInfoAction(std::move(action));
}

void StoreContentView::SetConsumedAmount(const std::string& text) {
  parts_.consumedInfoView_->SetConsumedAmount(text);
}
void StoreContentView::SetItemAmount(const std::string& text) {
  parts_.storeItemInfoView_->SetItemAmount(text);
}
void StoreContentView::SetRemainAmount(const std::string& text) { parts_.remainPurchaseText_->SetText(text); }
void StoreContentView::SetPaymentSprite(const Engine::Sprite& sprite) {
  parts_.consumedInfoView_->SetPaymentSprite(sprite);
}
void StoreContentView::SetStoreItemSprite(const Engine::Sprite& sprite) {
  parts_.storeItemInfoView_->SetStoreItemSprite(sprite);
}

void StoreContentView::SetDiscountAmount(const GameNetwork::ItemObject& item) {
  SetDiscountAmount_(item.PromoType, item.Premium);
}

void StoreContentView::SetDiscountAmount(const GameNetwork::GiftPackItem& item) {
  SetDiscountAmount_(item.PromoType, item.Premium);
}

void StoreContentView::SetDiscountAmount_(int promoType, float premium) {
  using GameNetwork::StorePromoType;
  if (promoType == static_cast<int>(StorePromoType::OriginalPrice)) {
    parts_.discountText_->SetText(fmt::format("{}", premium));
    parts_.discountObject_->SetActive(true);
  } else if (promoType == static_cast<int>(StorePromoType::IncreasePercentage)) {
    parts_.discountText_->SetText(fmt::format("+{}%", premium));
    parts_.discountObject_->SetActive(premium > 0);
  }
}

void StoreContentView::Return() { ReturnAs_(this); }

void StoreContentView::SetBuyButtonActive(bool active) {
  parts_.consumedInfoView_->SetBuyButtonActive(active);
}

StoreContentView::Parts CreateStoreContentParts(Engine::GameObject& object) {
  StoreContentView::Parts parts;
  Engine::GameObject& itemInfo = object.CreateChild("storeItemInfoView_");
  parts.storeItemInfoView_ = itemInfo.AddComponent<StoreItemInfoView>();
  StoreItemInfoView::Parts itemParts;
  itemParts.itemName_ = itemInfo.CreateChild("itemName_").AddComponent<Engine::UI::Text>();
  itemParts.infoBtn_ = GameUI::CreateUIButton(itemInfo, "infoBtn_");
  itemParts.itemSpriteView_ = itemInfo.CreateChild("itemSpriteView_").AddComponent<Engine::UI::Image>();
  parts.storeItemInfoView_->SetParts(itemParts);
  Engine::GameObject& consumedInfo = object.CreateChild("consumedInfoView_");
  parts.consumedInfoView_ = consumedInfo.AddComponent<StoreConsumedInfoView>();
  StoreConsumedInfoView::Parts consumedParts;
  consumedParts.consumedAmountTxt_ =
      consumedInfo.CreateChild("consumedAmountTxt_").AddComponent<Engine::UI::Text>();
  consumedParts.buyButton_ = GameUI::CreateUIButton(consumedInfo, "buyButton_");
  consumedParts.currencyImg_ = consumedInfo.CreateChild("currencyImg_").AddComponent<Engine::UI::Image>();
  parts.consumedInfoView_->SetParts(consumedParts);
  parts.discountObject_ = &object.CreateChild("discountObject_");
  parts.discountText_ = parts.discountObject_->CreateChild("discountText_").AddComponent<Engine::UI::Text>();
  parts.discountObject_->SetActive(false);
  parts.remainPurchaseText_ = object.CreateChild("remainPurchaseText_").AddComponent<Engine::UI::Text>();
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
