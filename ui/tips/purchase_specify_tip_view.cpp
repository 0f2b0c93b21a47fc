/*
 * Builds and drives a modal question that shows two items, a price and two buttons. The template
 * creates the child objects, gathers pointers to their components in Parts and hands them to the
 * view; set-up then checks those pointers and prepares the buttons. After that the setters write
 * straight into the parts. SetParts therefore has to come before set-up and before any setter.
 */
#include "ui/tips/purchase_specify_tip_view.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/graphics.h"
#include "engine/ui/hit_test.h"
#include "framework/toolkit/object_checker.h"
#include "ui/widgets/ui_button_view.h"

namespace GameUI {

void PurchaseSpecifyTipView::SetUpHook_() {
  using GameFramework::ObjectChecker;
  // The checks come first because the calls below and the setters use these pointers without a
  // test of their own.
  ObjectChecker::CheckNull(rectTransform_);
  ObjectChecker::CheckNull(parts_.leftItemImage_);
  ObjectChecker::CheckNull(parts_.leftItemText_);
  ObjectChecker::CheckNull(parts_.rightItemImage_);
  ObjectChecker::CheckNull(parts_.rightItemText_);
  ObjectChecker::CheckNull(parts_.consumeAmountText_);
  ObjectChecker::CheckNull(parts_.confirmButton_);
  ObjectChecker::CheckNull(parts_.cancelButton_);
  ObjectChecker::CheckNull(parts_.paymentTypeImage_);
  parts_.confirmButton_->SetUp();
  parts_.cancelButton_->SetUp();
  Hide();
}

// The handler goes straight to the button. This view keeps neither it nor the subscription, so the
// returned subscription is the caller's to look after.
Engine::Subscription PurchaseSpecifyTipView::RegisterOnConfirmButtonClickEvent(std::function<void()> action) {
  return parts_.confirmButton_->RegisterOnClick(std::move(action));
}

Engine::Subscription PurchaseSpecifyTipView::RegisterOnCancelButtonClickEvent(std::function<void()> action) {
  return parts_.cancelButton_->RegisterOnClick(std::move(action));
}

void PurchaseSpecifyTipView::SetLeftItemStatus(const Engine::Sprite& sprite, const std::string& itemName) {
  parts_.leftItemImage_->SetSprite(sprite);
  parts_.leftItemText_->SetText(itemName);
}

void PurchaseSpecifyTipView::SetRightItemStatus(const Engine::Sprite& sprite, const std::string& itemName) {
  parts_.rightItemImage_->SetSprite(sprite);
  parts_.rightItemText_->SetText(itemName);
}

// The amount is shown as given, so formatting is up to the caller: "120" is passed on as "120".
void PurchaseSpecifyTipView::SetConsumeAmountText(const std::string& amount) {
  parts_.consumeAmountText_->SetText(amount);
}

void PurchaseSpecifyTipView::SetPaymentTypeSprite(const Engine::Sprite& sprite) {
  parts_.paymentTypeImage_->SetSprite(sprite);
}

Engine::ObjectTemplate PurchaseSpecifyTipViewTemplate() {
  return Engine::ObjectTemplate("PurchaseSpecifyTipView", [](Engine::GameObject& object) {
    auto* view = object.AddComponent<PurchaseSpecifyTipView>();
    view->SetRectTransform(object.AddComponent<Engine::RectTransform>());
    Engine::UI::MakeCover(object);  // a modal dialog: its backdrop takes the touches around it
    auto image = [&object](const char* name) {
      return object.CreateChild(name).AddComponent<Engine::UI::Image>();
    };
    auto text = [&object](const char* name) {
      return object.CreateChild(name).AddComponent<Engine::UI::Text>();
    };
    // Starts with every pointer null, so a part left out below is still null when set-up checks
    // it. SetParts copies the struct, which is why a local is enough.
    PurchaseSpecifyTipView::Parts parts;
    parts.leftItemImage_ = image("leftItemImage_");
    parts.leftItemText_ = text("leftItemText_");
    parts.rightItemImage_ = image("rightItemImage_");
    parts.rightItemText_ = text("rightItemText_");
    parts.consumeAmountText_ = text("consumeAmountText_");
    parts.confirmButton_ = CreateUIButton(object, "confirmButton_");
    parts.cancelButton_ = CreateUIButton(object, "cancelButton_");
    parts.paymentTypeImage_ = image("paymentTypeImage_");
    view->SetParts(parts);
  });
}

}  // namespace GameUI
