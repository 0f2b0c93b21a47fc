#pragma once
// The function bar's rewarded-ad button: a mask that dims it, the countdown and the exhausted label.
#include <string>

#include "ui/widgets/ui_button_view.h"

namespace Engine {
class GameObject;
namespace UI {
class Text;
}
}  // namespace Engine

namespace GameLogic::AdsSystem {

class AdvertisingButtonView : public GameUI::UIButtonView {
 public:
  struct Parts {
    Engine::GameObject* maskObject_ = nullptr;
    Engine::GameObject* timeObject_ = nullptr;
    Engine::UI::Text* timeText_ = nullptr;
    Engine::GameObject* resetTimeObject_ = nullptr;
    Engine::UI::Text* resetTimeText_ = nullptr;
  };
  void SetParts(const Parts& parts) { parts_ = parts; }
  void SetMaskActive(bool active);
  void SetTimeText(const std::string& text);
  void SetTimeActive(bool active);
  void SetResetTimeText(const std::string& text);
  void SetResetTimeActive(bool active);

 private:
  Parts parts_;
};

// Builds the button's parts on its object (the function bar's template calls it): the button, its image,
// and the mask, countdown and exhausted label as children, hidden until the button's timer shows them.
AdvertisingButtonView* BuildAdvertisingButtonView(Engine::GameObject& object);

}  // namespace GameLogic::AdsSystem
