#pragma once
// Two fixed pictures of the feed room: the fruit stand behind the game and the level-up card of the
// after-game check-out.
#include "engine/core/object_template.h"
#include "framework/bases/views.h"

namespace Engine::UI {
class Image;
}

namespace GameLogic::LittlePirrinGame {

// The fruit stand on the feed room's background canvas; it takes no touch.
class FruteroUIView : public GameFramework::ScreenViewBase {
 public:
  void SetParts(Engine::UI::Image* backgroundImage) { backgroundImage_ = backgroundImage; }

 protected:
  void SetUpHook_() override;

 private:
  Engine::UI::Image* backgroundImage_ = nullptr;
};
// "FruteroUIView" with its picture "backgroundImage_".
Engine::ObjectTemplate FruteroUIViewTemplate();

// The card on the feed room's upper canvas under the check-out's panels.
class LevelUpCardView : public GameFramework::ScreenViewBase {
 protected:
  void SetUpHook_() override {}
};
Engine::ObjectTemplate LevelUpCardViewTemplate();

}  // namespace GameLogic::LittlePirrinGame
