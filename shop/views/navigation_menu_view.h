#pragma once
// The shop's tab bar: a row of tab buttons and the close button (the achievement window embeds the same
// view).
#include <functional>
#include <memory>

#include "engine/core/object_template.h"
#include "engine/core/subscription.h"
#include "engine/ui/sprite.h"
#include "framework/bases/views.h"

namespace GameFramework::Audio {
class GameSoundPlayer;
}
namespace GameUI {
class UIButtons;
class UIButtonView;
}  // namespace GameUI

namespace GameLogic::IAPSystem {

// Selects the store menu's view.
struct StoreMenuViewTag {};

class NavigationMenuView : public GameFramework::ScreenViewBase {
 public:
  struct Parts {
    GameUI::UIButtons* buttons = nullptr;
    GameUI::UIButtonView* closeButton = nullptr;
  };
  void SetParts(Parts parts) { parts_ = parts; }
  void SetGameSoundPlayer(std::shared_ptr<GameFramework::Audio::GameSoundPlayer> player) {
    gameSoundPlayer_ = std::move(player);
  }
  int GetTabButtonCounts() const;
  // The one click action of a tab button; an index past the buttons raises.
  Engine::Subscription RegisterOnClickOfTabButton(int index, std::function<void()> action);
  Engine::Subscription RegisterOnClickOfCloseBtn(std::function<void()> action);
  void SetNavButtonSprite(int index, const Engine::Sprite& sprite);
  void PlayClickSwitchPageButtonSound();
  void PlayShowPanelSound();
  void PlayClickCancelButtonSound();

 protected:
  // Checks and sets up the tab row and the close button.
  void SetUpHook_() override;

 private:
  Parts parts_;
  std::shared_ptr<GameFramework::Audio::GameSoundPlayer> gameSoundPlayer_;
};

// "NavigationMenuView": "buttons_" holding the tabs "UIButtonView0" .. "UIButtonView<tabs - 1>", and
// "closeButton_".
Engine::ObjectTemplate NavigationMenuViewTemplate(int tabs = 4);

}  // namespace GameLogic::IAPSystem
