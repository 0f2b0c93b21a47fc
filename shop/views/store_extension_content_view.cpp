/*
 * Builds and fills two rows that extend the store row. Each template adds its view, makes the
 * shared store parts and the row's own children, and hands both sets of pointers over, the own
 * ones last. SetUpHook_ expects those pointers to be there: it checks the row's own parts and then
 * runs the store row's hook. The setters use the pointers without a check of their own.
 */
#include "shop/views/store_extension_content_view.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/graphics.h"
#include "framework/toolkit/object_checker.h"
#include "ui/widgets/ui_button_view.h"

namespace GameLogic::IAPSystem {

// The override has to pass on to the base hook; without that last call the parts shared with the
// store row would get no set-up.
void StoreExtensionContentView::SetUpHook_() {
  GameFramework::ObjectChecker::CheckNull(extensionParts_.messageObject);
  GameFramework::ObjectChecker::CheckNull(extensionParts_.message);
  GameFramework::ObjectChecker::CheckNull(extensionParts_.remainObject);
  GameFramework::ObjectChecker::CheckNull(extensionParts_.remainCount);
  GameFramework::ObjectChecker::CheckNull(extensionParts_.buttonMask);
  StoreContentView::SetUpHook_();
}

// Changes the text only. Whether it can be seen is decided apart from it, through
// SetMessageObjectActive.
void StoreExtensionContentView::SetMessage(const std::string& message) {
  extensionParts_.message->SetText(message);
}

void StoreExtensionContentView::SetMessageObjectActive(bool active) {
  extensionParts_.messageObject->SetActive(active);
}

// One flag drives two things in opposite directions: false turns the mask on and switches the buy
// button off. Calling SetBuyButtonActive directly leaves the mask as it was, so a gift row should
// be switched through here.
void StoreExtensionContentView::SetButtonActive(bool active) {
  extensionParts_.buttonMask->SetActive(!active);
  SetBuyButtonActive(active);
}

// Shares its name with the base's text version and therefore hides it: on this type only a number
// is accepted, and it goes to remainCount, not to the base's remainAmount. An amount of 0 is
// written as "0"; it does not hide the count.
void StoreExtensionContentView::SetRemainAmount(int amount) {
  extensionParts_.remainCount->SetText(std::to_string(amount));
}

void StoreExtensionContentView::SetRemainObjectActive(bool active) {
  extensionParts_.remainObject->SetActive(active);
}

Engine::ObjectTemplate StoreExtensionContentViewTemplate() {
  return Engine::ObjectTemplate("StoreExtensionContentView", [](Engine::GameObject& object) {
    auto* view = object.AddComponent<StoreExtensionContentView>();
    view->SetRectTransform(object.AddComponent<Engine::RectTransform>());
    view->SetParts(CreateStoreContentParts(object));
    StoreExtensionContentView::ExtensionParts parts;
    parts.messageObject = &object.CreateChild("hintMessageObject_");
    parts.message = parts.messageObject->CreateChild("hintMessage_").AddComponent<Engine::UI::Text>();
    parts.remainObject = &object.CreateChild("remainCountObject_");
    parts.remainCount = parts.remainObject->CreateChild("remainCount_").AddComponent<Engine::UI::Text>();
    parts.buttonMask = &object.CreateChild("buttonMask_");
    // A fresh row starts without message, count or mask until the setters say otherwise. The mask
    // being off matches a button that is on.
    parts.messageObject->SetActive(false);
    parts.remainObject->SetActive(false);
    parts.buttonMask->SetActive(false);
    // The view keeps a copy of the struct, so this must follow the last pointer filled in; a later
    // change to the local would not reach the view.
    view->SetExtensionParts(parts);
  });
}

void ApparelStoreContentView::SetUpHook_() {
  GameFramework::ObjectChecker::CheckNull(drawParts_.onceButton);
  GameFramework::ObjectChecker::CheckNull(drawParts_.tenTimesButton);
  GameFramework::ObjectChecker::CheckNull(drawParts_.hintButton);
  GameFramework::ObjectChecker::CheckNull(drawParts_.oncePrice);
  GameFramework::ObjectChecker::CheckNull(drawParts_.tenTimesPrice);
  GameFramework::ObjectChecker::CheckNull(drawParts_.tenTimesOriginPrice);
  GameFramework::ObjectChecker::CheckNull(drawParts_.onceCurrency);
  GameFramework::ObjectChecker::CheckNull(drawParts_.tenTimesCurrency);
  GameFramework::ObjectChecker::CheckNull(drawParts_.drawGoods);
  StoreContentView::SetUpHook_();
  // The base parts hold only the buy and info buttons, so these three need their own set-up, after
  // the checks above have seen their pointers.
  drawParts_.onceButton->SetUp();
  drawParts_.tenTimesButton->SetUp();
  drawParts_.hintButton->SetUp();
}

Engine::ObjectTemplate ApparelStoreContentViewTemplate() {
  return Engine::ObjectTemplate("ApparelStoreContentView", [](Engine::GameObject& object) {
    auto* view = object.AddComponent<ApparelStoreContentView>();
    view->SetRectTransform(object.AddComponent<Engine::RectTransform>());
    view->SetParts(CreateStoreContentParts(object));
    ApparelStoreContentView::DrawParts parts;
    parts.onceButton = GameUI::CreateUIButton(object, "onceButton_");
    parts.tenTimesButton = GameUI::CreateUIButton(object, "tenTimesButton_");
    parts.hintButton = GameUI::CreateUIButton(object, "hintButton_");
    // Both helpers hold the object by reference, which is fine because they are used only while
    // this builder runs.
    auto text = [&object](const char* name) {
      return object.CreateChild(name).AddComponent<Engine::UI::Text>();
    };
    auto image = [&object](const char* name) {
      return object.CreateChild(name).AddComponent<Engine::UI::Image>();
    };
    parts.oncePrice = text("oncePriceText_");
    parts.tenTimesPrice = text("tenTimesPriceText_");
    parts.tenTimesOriginPrice = text("tenTimesOriginPriceText_");
    parts.onceCurrency = image("onceCurrencyImage_");
    parts.tenTimesCurrency = image("tenTimesCurrencyImage_");
    parts.drawGoods = image("drawGoodsImage_");
    view->SetDrawParts(parts);
  });
}

}  // namespace GameLogic::IAPSystem
