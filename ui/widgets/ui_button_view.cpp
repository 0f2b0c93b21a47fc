/*
 * Implements the clickable views and the groups, toggles and panels built on them. A click travels
 * from the engine's Button through InvokeOnClick to the registered action, which a disabled view
 * holds back. Groups collect their child buttons once in SetUp and address them by position from
 * then on, with a checked index. Most views look up or require their parts in SetUp, so it must
 * run before their other methods are used.
 */
#include "ui/widgets/ui_button_view.h"

#include <fmt/format.h>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/graphics.h"
#include "engine/ui/selectables.h"
#include "framework/exceptions.h"
#include "framework/toolkit/object_checker.h"

namespace GameUI {

using GameFramework::ObjectChecker;

namespace {

// Accepts 0 up to count - 1. With 3 buttons, index 3 throws "button 3 is outside 0..2". The
// negative test comes first because -1 cast to size_t would turn into a huge number.
void CheckIndex(int index, size_t count, const char* what) {
  if (index < 0 || static_cast<size_t>(index) >= count) {
    throw GameFramework::IndexOutOfRangeException(
        fmt::format("{} {} is outside 0..{}", what, index, static_cast<int>(count) - 1));
  }
}

}  // namespace

// The three pointer events are raised without looking at isActionDisabled_, which holds back
// clicks only.
void UIButtonView::OnPointerDown(const Engine::UI::PointerEventData&) { onPointerDown_.Invoke(); }
void UIButtonView::OnPointerUp(const Engine::UI::PointerEventData&) { onPointerUp_.Invoke(); }
void UIButtonView::OnPointerExit(const Engine::UI::PointerEventData&) { onPointerExist_.Invoke(); }

// The button sits on this view's object, so its listener never outlives the view.
void UIButtonView::SetUp() {
  button_ = GetGameObject().GetComponent<Engine::UI::Button>();
  ObjectChecker::CheckNull(button_);
  // Clears the engine button first, so that running SetUp again does not make one click fire
  // twice. Listeners that others added directly to this Button are dropped too.
  button_->OnClick().RemoveAllListeners();
  button_->OnClick().AddListener([this] { InvokeOnClick(); });
  image_ = GetGameObject().GetComponent<Engine::UI::Image>();
  ObjectChecker::CheckNull(image_);
}

// Checked at the moment of the click, so the registered action stays in place and works again once
// the flag is cleared.
void UIButtonView::InvokeOnClick() {
  if (!isActionDisabled_) onClick_.Invoke();
}

// Switches the engine's Button component itself, a separate control from isActionDisabled_;
// opening the button does not clear that flag.
void UIButtonView::CloseUIButton() { button_->SetEnabled(false); }
void UIButtonView::OpenUIButton() { button_->SetEnabled(true); }
void UIButtonView::SetSprite(const Engine::Sprite& sprite) { image_->SetSprite(sprite); }
// Tints the image by hand with the colours configured on the Button, so SetUp must have found both
// components.
void UIButtonView::ChangeImageColorToPressed() { image_->SetColor(button_->Colors().pressedColor); }
void UIButtonView::ChangeImageColorToRelease() { image_->SetColor(button_->Colors().normalColor); }

void UIButtonSpriteView::SetParts(Engine::Sprite focusSprite, Engine::Sprite blurSprite,
                                  Engine::UI::Image* targetImage) {
  focusSprite_ = std::move(focusSprite);
  blurSprite_ = std::move(blurSprite);
  targetImage_ = targetImage;
}

void UIButtonSpriteView::Selected() {
  ObjectChecker::CheckNull(targetImage_);
  targetImage_->SetSprite(focusSprite_);
}

void UIButtonSpriteView::Unselected() {
  ObjectChecker::CheckNull(targetImage_);
  targetImage_->SetSprite(blurSprite_);
}

void UIButtonTextView::SetButtonText(const std::string& text) {
  ObjectChecker::CheckNull(text_);
  text_->SetText(text);
}

void SettingToggleButtonView::SetParts(Engine::GameObject* openImage, Engine::GameObject* closeImage) {
  openImage_ = openImage;
  closeImage_ = closeImage;
}

// Exactly one picture is left active: muted shows closeImage_, not muted shows openImage_.
void SettingToggleButtonView::SetSoundToggleStatus(bool mute) {
  ObjectChecker::CheckNull(openImage_);
  ObjectChecker::CheckNull(closeImage_);
  openImage_->SetActive(!mute);
  closeImage_->SetActive(mute);
}

void SettingFacilityButtonView::SetUp() {
  // The base set-up finds the button and image and connects the click; leaving it out would leave
  // this view without a working button.
  UIButtonView::SetUp();
  rectTransform_ = GetGameObject().GetRectTransform();
  ObjectChecker::CheckNull(rectTransform_);
  ObjectChecker::CheckNull(hint_);
}

void SettingFacilityButtonView::SetAnchorPosition(Engine::Vector2 p) {
  rectTransform_->SetAnchoredPosition(p);
  // Read after the anchored position is set, so x and y are the ones it produced and only the
  // depth is forced to 0.
  Engine::Vector3 local = rectTransform_->LocalPosition();
  rectTransform_->SetLocalPosition(Engine::Vector3(local.x, local.y, 0));
}

void SettingFacilityButtonView::OpenNewHint() { hint_->SetActive(true); }
void SettingFacilityButtonView::CloseNewHint() { hint_->SetActive(false); }

void UIButtons::SetUp() {
  // The list is a snapshot, and its order defines the indices that the other methods take. Child
  // buttons added later are not in it until SetUp runs again.
  spriteButtons_ = GetGameObject().GetComponentsInChildren<UIButtonView>(false);
  for (UIButtonView* button : spriteButtons_) button->SetUp();
}

// The methods that take an index come through here, so a bad one throws IndexOutOfRangeException
// before any button is touched.
UIButtonView& UIButtons::At_(int index) const {
  CheckIndex(index, spriteButtons_.size(), "button");
  return *spriteButtons_[static_cast<size_t>(index)];
}

void UIButtons::ClearButtonsActions() {
  for (UIButtonView* button : spriteButtons_) button->ClearOnClickEvent();
}

Engine::Subscription UIButtons::RegisterOnButtonClickEvent(int index, std::function<void()> action) {
  return At_(index).RegisterOnClick(std::move(action));
}

void UIButtons::SetButtonSprite(int index, const Engine::Sprite& sprite) { At_(index).SetSprite(sprite); }
void UIButtons::DisableButton(int index) { At_(index).DisableAction(); }
void UIButtons::DisableAll() {
  for (UIButtonView* button : spriteButtons_) button->DisableAction();
}
void UIButtons::EnableAll() {
  for (UIButtonView* button : spriteButtons_) button->EnableAction();
}
void UIButtons::SetButtonActive(int index, bool active) { At_(index).SetActive(active); }

void GroupUIButton::SetUp() {
  // Sets up the child buttons itself, so callers need only set up the group before registering
  // clicks by index.
  uiButtons_ = GetGameObject().GetComponentsInChildren<UIButtonView>(false);
  for (UIButtonView* button : uiButtons_) button->SetUp();
}

Engine::Subscription GroupUIButton::RegisterOnClickOf(int index, std::function<void()> action) {
  CheckIndex(index, uiButtons_.size(), "button");
  return uiButtons_[static_cast<size_t>(index)]->RegisterOnClick(std::move(action));
}

// Adds the Button and Image that UIButtonView::SetUp looks for on the same object. It does not
// call SetUp, which is left to the caller or to a group.
template <class View>
View* CreateUIButton(Engine::GameObject& parent, const std::string& name) {
  Engine::GameObject& object = parent.CreateChild(name);
  object.AddComponent<Engine::UI::Button>();
  object.AddComponent<Engine::UI::Image>();
  return object.AddComponent<View>();
}

// The template's body is in this .cpp, so other source files can link only to the instantiations
// listed here. Using another view type needs its own line.
template UIButtonView* CreateUIButton<UIButtonView>(Engine::GameObject&, const std::string&);
template UIButtonSpriteView* CreateUIButton<UIButtonSpriteView>(Engine::GameObject&, const std::string&);
template UIButtonTextView* CreateUIButton<UIButtonTextView>(Engine::GameObject&, const std::string&);
template SettingToggleButtonView* CreateUIButton<SettingToggleButtonView>(Engine::GameObject&,
                                                                          const std::string&);

void SelfOpenedUIView::SetUp() {
  Engine::GameObject* background = GetGameObject().FindChild("BackGround");
  // A missing child becomes null instead of being dereferenced, so CheckNull reports it the same
  // way as a child without the component.
  panel_ = background ? background->GetComponent<Engine::UI::Image>() : nullptr;
  ObjectChecker::CheckNull(panel_);
  Engine::GameObject* openButton = GetGameObject().FindChild("OpenButton");
  openButton_ = openButton ? openButton->GetComponent<UIButtonView>() : nullptr;
  ObjectChecker::CheckNull(openButton_);
  // Connects the engine's button to the view's click event; without it the Switch registered next
  // would never be called.
  openButton_->SetUp();
  openSubscription_ = openButton_->RegisterOnClick([this] { Switch(); });
}

void SelfOpenedUIView::SetOpenButtonPos(Engine::Vector3 position) { openButton_->SetLocalPosition(position); }

// Decides by isDisplayed_ and not by the panel's real state, so show and hide the panel through
// OpenPanel and ClosePanel to keep the two in step.
void SelfOpenedUIView::Switch() {
  if (isDisplayed_) {
    ClosePanel();
  } else {
    OpenPanel();
  }
}

void SelfOpenedUIView::OpenPanel() {
  panel_->GetGameObject().SetActive(true);
  isDisplayed_ = true;
}

void SelfOpenedUIView::ClosePanel() {
  panel_->GetGameObject().SetActive(false);
  isDisplayed_ = false;
}

// Returns a reference into sprites_, so it is good only while that list is unchanged.
const Engine::Sprite& SpriteWareHouse::GetSprite(int index) const {
  CheckIndex(index, sprites_.size(), "sprite");
  return sprites_[static_cast<size_t>(index)];
}

// Copies the sprites in the order of the ids and keeps repeats: {2, 0, 2} gives three sprites, the
// first and last alike. An empty list gives an empty result, and one id out of range throws, so no
// partial list is returned.
std::vector<Engine::Sprite> SpriteWareHouse::GetSprites(const std::vector<int>& spriteIds) const {
  std::vector<Engine::Sprite> sprites;
  sprites.reserve(spriteIds.size());
  for (int id : spriteIds) sprites.push_back(GetSprite(id));
  return sprites;
}

}  // namespace GameUI
