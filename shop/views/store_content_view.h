#pragma once
// One catalogue row of a store page. Stand-in: the row's texts, pictures and two buttons, with the discount
// badge kept as the values it was given.
#include <functional>
#include <string>

#include "engine/core/object_template.h"
#include "engine/core/subscription.h"
#include "engine/ui/sprite.h"
#include "framework/bases/views.h"

namespace Engine::UI {
class Image;
class Text;
}  // namespace Engine::UI
namespace GameNetwork {
struct ItemObject;
}
namespace GameUI {
class UIButtonView;
}

namespace GameLogic::IAPSystem {

class StoreContentView : public GameFramework::ScreenViewBase {
 public:
  struct Parts {
    GameUI::UIButtonView* buyButton = nullptr;
    GameUI::UIButtonView* infoButton = nullptr;
    Engine::UI::Text* consumedAmount = nullptr;
    Engine::UI::Text* itemAmount = nullptr;
    Engine::UI::Text* remainAmount = nullptr;
    Engine::UI::Image* paymentImage = nullptr;
    Engine::UI::Image* itemImage = nullptr;
  };
  void SetParts(const Parts& parts) { parts_ = parts; }
  Engine::Subscription RegisterOnPressBuyButton(std::function<void()> action);
  Engine::Subscription RegisterOpenStoreInfoAction(std::function<void()> action);
  void SetConsumedAmount(const std::string& text);
  void SetItemAmount(const std::string& text);
  void SetPaymentSprite(const Engine::Sprite& sprite);
  void SetDiscountAmount(const GameNetwork::ItemObject& item);
  void SetStoreItemSprite(const Engine::Sprite& sprite);
  void SetRemainAmount(const std::string& text);

  const Parts& GetParts() const { return parts_; }
  int DiscountPromoType() const { return promoType_; }
  float DiscountPremium() const { return premium_; }

 protected:
  void SetUpHook_() override;

 private:
  Parts parts_;
  int promoType_ = 0;
  float premium_ = 0;
};

// "StoreContentView": "buyButton_", "infoButton_", the texts "consumedAmount_", "itemAmount_",
// "remainAmount_" and the images "paymentImage_", "itemImage_".
Engine::ObjectTemplate StoreContentViewTemplate();

}  // namespace GameLogic::IAPSystem
