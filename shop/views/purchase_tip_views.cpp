/*
 * Implements two purchase tips that work the same way: a template builds the child objects and
 * hands their components to the view as parts, and set-up checks the parts, prepares the buttons
 * and hides the tip. After that the owner fills in texts and sprites and registers the click
 * actions. The views hold no purchase logic; they show what they are given and report clicks. Both
 * inherit the optional sound player from one small base.
 */
#include "shop/views/purchase_tip_views.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/graphics.h"
#include "framework/audio/audio_players.h"
#include "framework/toolkit/object_checker.h"
#include "ui/widgets/ui_button_view.h"

namespace GameLogic::IAPSystem {

using GameFramework::ObjectChecker;

// A tip without a player skips the clip, so callers need not check first.
void SoundingScreenView::PlaySound(GameFramework::Audio::SoundClip clip) {
  if (gameSoundPlayer_) gameSoundPlayer_->Play(clip);
}

// Checks the transform and the seven parts before using them. The setters and click methods below
// dereference the parts with no check of their own, so this is where a missing part shows up.
void PurchaseItemTipView::SetUpHook_() {
  ObjectChecker::CheckNull(rectTransform_);
  ObjectChecker::CheckNull(parts_.itemImage);
  ObjectChecker::CheckNull(parts_.currencyImage);
  ObjectChecker::CheckNull(parts_.title);
  ObjectChecker::CheckNull(parts_.itemName);
  ObjectChecker::CheckNull(parts_.itemAmount);
  ObjectChecker::CheckNull(parts_.cancelButton);
  ObjectChecker::CheckNull(parts_.purchaseButton);
  parts_.cancelButton->SetUp();
  parts_.purchaseButton->SetUp();
  // Hiding comes last, so a tip that fails a check never reaches it, and one that passes stays out
  // of sight until its owner shows it.
  Hide();
}

void PurchaseItemTipView::SetTitleText(const std::string& text) { parts_.title->SetText(text); }
void PurchaseItemTipView::SetItemName(const std::string& text) { parts_.itemName->SetText(text); }
void PurchaseItemTipView::SetItemAmount(const std::string& text) { parts_.itemAmount->SetText(text); }
void PurchaseItemTipView::SetItemSprite(const Engine::Sprite& sprite) { parts_.itemImage->SetSprite(sprite); }
void PurchaseItemTipView::SetCurrencySprite(const Engine::Sprite& sprite) {
  parts_.currencyImage->SetSprite(sprite);
}
// This method only registers the action; closing the tip after a click is left to that action.
Engine::Subscription PurchaseItemTipView::RegisterOnClickPurchaseButton(std::function<void()> action) {
  return parts_.purchaseButton->RegisterOnClick(std::move(action));
}
Engine::Subscription PurchaseItemTipView::RegisterOnClickCancelButton(std::function<void()> action) {
  return parts_.cancelButton->RegisterOnClick(std::move(action));
}

Engine::ObjectTemplate PurchaseItemTipViewTemplate() {
  // The builder captures nothing, so each object it is run on gets its own children and its own
  // parts.
  return Engine::ObjectTemplate("PurchaseItemTipView", [](Engine::GameObject& object) {
    auto* view = object.AddComponent<PurchaseItemTipView>();
    // The transform has to be handed over here because set-up checks it along with the parts.
    view->SetRectTransform(object.AddComponent<Engine::RectTransform>());
    PurchaseItemTipView::Parts parts;
    parts.title = object.CreateChild("title_").AddComponent<Engine::UI::Text>();
    parts.itemImage = object.CreateChild("itemImage_").AddComponent<Engine::UI::Image>();
    parts.itemName = object.CreateChild("itemName_").AddComponent<Engine::UI::Text>();
    parts.currencyImage = object.CreateChild("currencyImage_").AddComponent<Engine::UI::Image>();
    parts.itemAmount = object.CreateChild("itemAmount_").AddComponent<Engine::UI::Text>();
    parts.purchaseButton = GameUI::CreateUIButton(object, "purchaseButton_");
    parts.cancelButton = GameUI::CreateUIButton(object, "cancelButton_");
    // The view copies the struct, so it is passed only once every pointer is filled; pointers
    // added to the local afterwards would not reach the view.
    view->SetParts(parts);
  });
}

// Same order as the item tip, with five parts: check, set up both buttons, then hide.
void PurchaseCheckTipView::SetUpHook_() {
  ObjectChecker::CheckNull(rectTransform_);
  ObjectChecker::CheckNull(parts_.title);
  ObjectChecker::CheckNull(parts_.amount);
  ObjectChecker::CheckNull(parts_.currencyImage);
  ObjectChecker::CheckNull(parts_.cancelButton);
  ObjectChecker::CheckNull(parts_.confirmButton);
  parts_.cancelButton->SetUp();
  parts_.confirmButton->SetUp();
  Hide();
}

void PurchaseCheckTipView::SetTitleText(const std::string& text) { parts_.title->SetText(text); }
void PurchaseCheckTipView::SetAmount(const std::string& text) { parts_.amount->SetText(text); }
void PurchaseCheckTipView::SetCurrencySprite(const Engine::Sprite& sprite) {
  parts_.currencyImage->SetSprite(sprite);
}
// Confirm and cancel are separate registrations on separate buttons, so an owner that needs both
// answers must register both.
Engine::Subscription PurchaseCheckTipView::RegisterOnClickConfirmButton(std::function<void()> action) {
  return parts_.confirmButton->RegisterOnClick(std::move(action));
}
Engine::Subscription PurchaseCheckTipView::RegisterOnClickCancelButton(std::function<void()> action) {
  return parts_.cancelButton->RegisterOnClick(std::move(action));
}

Engine::ObjectTemplate PurchaseCheckTipViewTemplate() {
  // The child names match the list in the header; a renamed child must be changed there too.
  return Engine::ObjectTemplate("PurchaseCheckTipView", [](Engine::GameObject& object) {
    auto* view = object.AddComponent<PurchaseCheckTipView>();
    view->SetRectTransform(object.AddComponent<Engine::RectTransform>());
    PurchaseCheckTipView::Parts parts;
    parts.title = object.CreateChild("title_").AddComponent<Engine::UI::Text>();
    parts.currencyImage = object.CreateChild("currencyImage_").AddComponent<Engine::UI::Image>();
    parts.amount = object.CreateChild("amount_").AddComponent<Engine::UI::Text>();
    parts.confirmButton = GameUI::CreateUIButton(object, "confirmButton_");
    parts.cancelButton = GameUI::CreateUIButton(object, "cancelButton_");
    view->SetParts(parts);
  });
}

}  // namespace GameLogic::IAPSystem
