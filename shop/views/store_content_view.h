#pragma once
// One catalogue row of a store page: its texts, pictures, two buttons and the promotion badge.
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
namespace Engine {
class GameObject;
}
namespace GameNetwork {
struct GiftPackItem;
struct ItemObject;
}  // namespace GameNetwork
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
    Engine::GameObject* discountObject = nullptr;
    Engine::UI::Text* discountText = nullptr;
  };
  void SetParts(const Parts& parts) { parts_ = parts; }
  Engine::Subscription RegisterOnPressBuyButton(std::function<void()> action);
  Engine::Subscription RegisterOpenStoreInfoAction(std::function<void()> action);
  void SetConsumedAmount(const std::string& text);
  void SetItemAmount(const std::string& text);
  void SetPaymentSprite(const Engine::Sprite& sprite);
  // The badge: PromoType 1 shows the premium as is, 0 shows "+<premium>%" when the premium is above 0; any
  // other type leaves the badge as the pooled row showed it.
  void SetDiscountAmount(const GameNetwork::ItemObject& item);
  void SetDiscountAmount(const GameNetwork::GiftPackItem& item);
  // Switches the buy button's action on or off.
  void SetBuyButtonActive(bool active);
  void SetStoreItemSprite(const Engine::Sprite& sprite);
  void SetRemainAmount(const std::string& text);

  const Parts& GetParts() const { return parts_; }

 protected:
  void SetUpHook_() override;

 private:
  void SetDiscountAmount_(int promoType, float premium);
  Parts parts_;
};

// "StoreContentView": "buyButton_", "infoButton_", the texts "consumedAmount_", "itemAmount_",
// "remainAmount_", the images "paymentImage_", "itemImage_" and the badge "discountObject_" (hidden) with
// its text "discountText_".
Engine::ObjectTemplate StoreContentViewTemplate();
// The row's parts made under the object (the rows that extend it share them).
StoreContentView::Parts CreateStoreContentParts(Engine::GameObject& object);

}  // namespace GameLogic::IAPSystem
