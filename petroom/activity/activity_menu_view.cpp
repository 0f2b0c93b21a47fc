/*
 * Builds the activity menu's object and drives its buttons, hint and sounds. The template creates
 * the parts and hands them over through SetParts; SetUpHook_ then checks them, prepares the
 * buttons and leaves the menu hidden until Show. The registration, hint and enabling methods use
 * the part pointers without testing them, so they rely on SetParts having run.
 */
#include "petroom/activity/activity_menu_view.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "framework/audio/audio_clips.h"
#include "framework/toolkit/object_checker.h"
#include "ui/widgets/ui_button_view.h"

namespace GameLogic::PetRoomSystem {

using GameFramework::ObjectChecker;

// The parts are kept as plain pointers that this view does not delete; from the settings only the
// closing clip is copied.
void ActivityMenuView::SetParts(const Parts& parts, const ActivityMenuSettings& settings) {
  interactButton = parts.interactButton;
  enterApparelRoomButton_ = parts.enterApparelRoomButton;
  exitActivityMenuButton_ = parts.exitActivityMenuButton;
  switchPetButton_ = parts.switchPetButton;
  newApparelHint_ = parts.newApparelHint;
  downAnimationClip_ = settings.downAnimationClip;
}

void ActivityMenuView::SetUpHook_() {
  // The checks all come before the first button SetUp, because the calls below dereference these
  // pointers directly.
  ObjectChecker::CheckNull(rectTransform_);
  ObjectChecker::CheckNull(interactButton);
  ObjectChecker::CheckNull(enterApparelRoomButton_);
  ObjectChecker::CheckNull(exitActivityMenuButton_);
  ObjectChecker::CheckNull(newApparelHint_);
  ObjectChecker::CheckNull(switchPetButton_);
  interactButton->SetUp();
  enterApparelRoomButton_->SetUp();
  exitActivityMenuButton_->SetUp();
  switchPetButton_->SetUp();
  // The menu starts hidden; the presenter's Open later decides by the cat's level whether to show
  // it.
  Hide();
}

Engine::Subscription ActivityMenuView::RegisterOnClickSelectGameButtonEvent(Action action) {
  return interactButton->RegisterOnClick(std::move(action));
}
Engine::Subscription ActivityMenuView::RegisterOnClickExitActivityMenuButtonEvent(Action action) {
  return exitActivityMenuButton_->RegisterOnClick(std::move(action));
}
Engine::Subscription ActivityMenuView::RegisterOnClickEnterApparelRoomButtonEvent(Action action) {
  return enterApparelRoomButton_->RegisterOnClick(std::move(action));
}
Engine::Subscription ActivityMenuView::RegisterOnClickSwitchPetButtonEvent(Action action) {
  return switchPetButton_->RegisterOnClick(std::move(action));
}

void ActivityMenuView::SetParent(Engine::Transform& parent) { SetParentStayWorldPosition(parent); }

void ActivityMenuView::CloseNewApparelHint() { newApparelHint_->SetActive(false); }
void ActivityMenuView::OpenNewApparelHint() { newApparelHint_->SetActive(true); }
void ActivityMenuView::PlayClickButtonSound() { Play_(GameFramework::Audio::SoundClip::Icon); }
void ActivityMenuView::PlayExitButtonSound() { Play_(GameFramework::Audio::SoundClip::No); }

// A button added to the menu has to join this list, the one in DisableAllButtonAction and the
// checks and calls in SetUpHook_.
void ActivityMenuView::EnableAllButtonAction() {
  for (GameUI::UIButtonView* button :
       {interactButton, enterApparelRoomButton_, exitActivityMenuButton_, switchPetButton_})
    button->EnableAction();
}

void ActivityMenuView::DisableAllButtonAction() {
  for (GameUI::UIButtonView* button :
       {interactButton, enterApparelRoomButton_, exitActivityMenuButton_, switchPetButton_})
    button->DisableAction();
}

Engine::ObjectTemplate ActivityMenuViewTemplate(const ActivityMenuSettings& settings) {
  // The settings are captured by value because the argument may be a temporary, as with the
  // default, that is gone by the time an object is built.
  return Engine::ObjectTemplate("ActivityMenuView", [settings](Engine::GameObject& object) {
    auto* view = object.AddComponent<ActivityMenuView>();
    // SetUpHook_ checks this transform along with the parts, so it is assigned here as well.
    view->SetRectTransform(object.AddComponent<Engine::RectTransform>());
    ActivityMenuView::Parts parts;
    parts.interactButton = GameUI::CreateUIButton(object, "interactButton");
    parts.enterApparelRoomButton = GameUI::CreateUIButton(object, "enterApparelRoomButton_");
    parts.switchPetButton = GameUI::CreateUIButton(object, "switchPetButton_");
    parts.exitActivityMenuButton = GameUI::CreateUIButton(object, "exitActivityMenuButton_");
    // The hint is created under the apparel button, not directly under the menu, so that button
    // has to exist first.
    parts.newApparelHint = &parts.enterApparelRoomButton->GetGameObject().CreateChild("newApparelHint_");
    parts.newApparelHint->SetActive(false);  // shown by the apparel feature when there is news
    // Comes last because SetParts copies the pointers; a part created after this call would not
    // reach the view.
    view->SetParts(parts, settings);
  });
}

}  // namespace GameLogic::PetRoomSystem
