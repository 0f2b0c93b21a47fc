/*
 * Shows an item's title, description and picture in a modal dialog, and supplies the template that
 * builds its objects. The template's lambda creates the children and hands them over through
 * SetParts; SetUpHook_ has to run after that, since it checks those parts, sets up the button and
 * hides the tip. The view stores no texts itself: the setters write to the parts and the getters
 * read back from them.
 */
#include "ui/tips/item_explanation_tip_view.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/graphics.h"
#include "engine/ui/hit_test.h"
#include "framework/audio/audio_players.h"
#include "framework/toolkit/object_checker.h"
#include "ui/widgets/ui_button_view.h"

namespace GameUI {

using GameFramework::Audio::SoundClip;

void ItemExplanationTipView::SetUpHook_() {
  // Not a member of Parts: the template supplies it separately through SetRectTransform.
  GameFramework::ObjectChecker::CheckNull(rectTransform_);
  GameFramework::ObjectChecker::CheckNull(parts_.titleText_);
  GameFramework::ObjectChecker::CheckNull(parts_.descriptionText_);
  GameFramework::ObjectChecker::CheckNull(parts_.itemImage_);
  GameFramework::ObjectChecker::CheckNull(parts_.confirmButton_);
  parts_.confirmButton_->SetUp();
  Hide();
}

Engine::Subscription ItemExplanationTipView::RegisterOnClickConfirmButton(std::function<void()> action) {
  return parts_.confirmButton_->RegisterOnClick(std::move(action));
}

void ItemExplanationTipView::SetTitle(const std::string& title) { parts_.titleText_->SetText(title); }

void ItemExplanationTipView::SetDescription(const std::string& description) {
  parts_.descriptionText_->SetText(description);
}

void ItemExplanationTipView::SetItemSprite(const Engine::Sprite& sprite) {
  parts_.itemImage_->SetSprite(sprite);
}

// Moves the view's own object among its parent's children, so it does not rise above objects under
// another parent.
void ItemExplanationTipView::SetAsLastSibling() { GetGameObject().GetTransform().SetAsLastSibling(); }

void ItemExplanationTipView::PlayOpenTipSound() { Play_(SoundClip::ScaleUI); }

void ItemExplanationTipView::PlayOnClickConfirmButtonSound() { Play_(SoundClip::Yes); }

// The picture is left alone, so the previous item's sprite remains until SetItemSprite is called.
void ItemExplanationTipView::ClearContents() {
  SetTitle("");
  SetDescription("");
}

// Gives a reference, not a copy; a caller that needs the old text after another SetTitle should
// copy it first.
const std::string& ItemExplanationTipView::GetTitle() const { return parts_.titleText_->GetText(); }

const std::string& ItemExplanationTipView::GetDescription() const {
  return parts_.descriptionText_->GetText();
}

const Engine::Sprite& ItemExplanationTipView::GetItemSprite() const { return parts_.itemImage_->GetSprite(); }

Engine::ObjectTemplate ItemExplanationTipViewTemplate() {
  // The lambda captures nothing, so views built from one template share no state through it.
  return Engine::ObjectTemplate("ItemExplanationTipView", [](Engine::GameObject& object) {
    auto* view = object.AddComponent<ItemExplanationTipView>();
    view->SetRectTransform(object.AddComponent<Engine::RectTransform>());
    Engine::UI::MakeCover(object);  // a modal dialog: its backdrop takes the touches around it
    ItemExplanationTipView::Parts parts;
    // Each part sits on its own child object, named after the Parts field that receives it.
    parts.titleText_ = object.CreateChild("titleText_").AddComponent<Engine::UI::Text>();
    parts.descriptionText_ = object.CreateChild("descriptionText_").AddComponent<Engine::UI::Text>();
    parts.itemImage_ = object.CreateChild("itemImage_").AddComponent<Engine::UI::Image>();
    parts.confirmButton_ = CreateUIButton(object, "confirmButton_");
    // Has to come last: the struct is copied, so a field filled after this call would not reach
    // the view.
    view->SetParts(parts);
  });
}

}  // namespace GameUI
