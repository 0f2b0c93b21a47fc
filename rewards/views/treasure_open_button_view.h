#pragma once
// The open buttons of one treasure box: free or paid, one shown at a time.
#include <functional>

#include "engine/core/subscription.h"
#include "engine/ui/sprite.h"
#include "ui/widgets/object_view.h"

namespace Engine::UI {
class Image;
class Text;
}  // namespace Engine::UI
namespace GameUI {
class UIButtonView;
}

namespace GameLogic::RewardSystem {

class TreasureOpenButtonView : public GameUI::ObjectView {
 public:
  struct Parts {
    GameUI::UIButtonView* freeBtn = nullptr;
    GameUI::UIButtonView* paymentBtn = nullptr;
    Engine::UI::Text* paymentAmount = nullptr;
    Engine::UI::Image* paymentTypeImage = nullptr;
  };
  void SetParts(const Parts& parts) { parts_ = parts; }

  // Sets up both buttons and shows the paid one.
  void SetUp() override;
  void OpenPaymentBtn();
  void OpenFreeBtn();
  void Open() { Show(); }
  void Close() { Hide(); }
  void SetPaymentAmount(int amount);
  void SetPaymentSprite(const Engine::Sprite& sprite);
  Engine::Subscription RegisterOnClickFreeBtn(std::function<void()> action);
  Engine::Subscription RegisterOnClickPaymentBtn(std::function<void()> action);

 private:
  Parts parts_;
};

}  // namespace GameLogic::RewardSystem
