/*
 * Builds the tab bar's objects and passes calls on to the widgets in them. The template creates
 * the row, its tabs and the close button and hands the row and the close button to the view as
 * parts. Set-up checks and prepares those two, and from then on clicks and sprites go through by
 * tab index.
 */
#include "shop/views/navigation_menu_view.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "framework/audio/audio_players.h"
#include "framework/toolkit/object_checker.h"
#include "ui/widgets/ui_button_view.h"

namespace GameLogic::IAPSystem {

using GameFramework::Audio::SoundClip;

// Both null checks run before either SetUp call, so SetParts must come before set-up.
void NavigationMenuView::SetUpHook_() {
  GameFramework::ObjectChecker::CheckNull(parts_.buttons);
  GameFramework::ObjectChecker::CheckNull(parts_.closeButton);
  parts_.buttons->SetUp();
  parts_.closeButton->SetUp();
}

int NavigationMenuView::GetTabButtonCounts() const { return parts_.buttons->GetButtonAmount(); }

// The index goes to the row unchecked, and the subscription goes back to the caller; this view
// keeps no copy.
Engine::Subscription NavigationMenuView::RegisterOnClickOfTabButton(int index, std::function<void()> action) {
  return parts_.buttons->RegisterOnButtonClickEvent(index, std::move(action));
}

Engine::Subscription NavigationMenuView::RegisterOnClickOfCloseBtn(std::function<void()> action) {
  return parts_.closeButton->RegisterOnClick(std::move(action));
}

void NavigationMenuView::SetNavButtonSprite(int index, const Engine::Sprite& sprite) {
  parts_.buttons->SetButtonSprite(index, sprite);
}

// Without a sound player the call does nothing, as in the two sounds below.
void NavigationMenuView::PlayClickSwitchPageButtonSound() {
  if (gameSoundPlayer_) gameSoundPlayer_->Play(SoundClip::Icon);
}
void NavigationMenuView::PlayShowPanelSound() {
  if (gameSoundPlayer_) gameSoundPlayer_->Play(SoundClip::ScaleUI);
}
void NavigationMenuView::PlayClickCancelButtonSound() {
  if (gameSoundPlayer_) gameSoundPlayer_->Play(SoundClip::No);
}

Engine::ObjectTemplate NavigationMenuViewTemplate(int tabs) {
  // The tab count is captured by value because the builder can run after this function has
  // returned.
  return Engine::ObjectTemplate("NavigationMenuView", [tabs](Engine::GameObject& object) {
    auto* view = object.AddComponent<NavigationMenuView>();
    view->SetRectTransform(object.AddComponent<Engine::RectTransform>());
    NavigationMenuView::Parts parts;
    Engine::GameObject& row = object.CreateChild("buttons_");
    row.AddComponent<Engine::RectTransform>();
    parts.buttons = row.AddComponent<GameUI::UIButtons>();
    // With 4 tabs this makes UIButtonView0 to UIButtonView3. Their pointers are not kept, since
    // the view reaches tabs through the row.
    for (int i = 0; i < tabs; ++i) GameUI::CreateUIButton(row, "UIButtonView" + std::to_string(i));
    parts.closeButton = GameUI::CreateUIButton(object, "closeButton_");
    view->SetParts(parts);
  });
}

}  // namespace GameLogic::IAPSystem
