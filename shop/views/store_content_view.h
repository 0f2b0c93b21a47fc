#pragma once
// One catalogue row of a store page: its item part (title, picture, info button), its price part (price,
// payment picture, buy button), the promotion badge and the purchases left.
#include <functional>
#include <string>

#include "engine/core/object_template.h"
#include "engine/core/subscription.h"
#include "engine/ui/sprite.h"
#include "framework/bases/views.h"
#include "framework/pools/return_helpers.h"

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

// A row's title, picture and info button.
class StoreItemInfoView : public GameFramework::ScreenViewBase {
 public:
  struct Parts {
    Engine::UI::Text* itemName_ = nullptr;
    GameUI::UIButtonView* infoBtn_ = nullptr;
    Engine::UI::Image* itemSpriteView_ = nullptr;
  };
  void SetParts(const Parts& parts) { parts_ = parts; }
  void SetItemAmount(const std::string& text);
  void SetStoreItemSprite(const Engine::Sprite& sprite);
  Engine::Subscription RegisterOpenStoreInfoAction(std::function<void()> action);
  const Parts& GetParts() const { return parts_; }

 protected:
  void SetUpHook_() override;

 private:
  Parts parts_;
};

// A row's price, payment picture and buy button.
class StoreConsumedInfoView : public GameFramework::ScreenViewBase {
 public:
  struct Parts {
    Engine::UI::Text* consumedAmountTxt_ = nullptr;
    GameUI::UIButtonView* buyButton_ = nullptr;
    Engine::UI::Image* currencyImg_ = nullptr;
  };
  void SetParts(const Parts& parts) { parts_ = parts; }
  void SetConsumedAmount(const std::string& text);
  void SetPaymentSprite(const Engine::Sprite& sprite);
  Engine::Subscription RegisterOnPressBuyButton(std::function<void()> action);
  // Switches the buy button's action on or off.
  void SetBuyButtonActive(bool active);
  const Parts& GetParts() const { return parts_; }

 protected:
  void SetUpHook_() override;

 private:
  Parts parts_;
};

class StoreContentView : public GameFramework::ScreenViewBase, public GameFramework::IPoolObject {
 public:
  using InjectProperties = Engine::DI::Props<Engine::DI::Prop<&StoreContentView::SetReturnHelper>>;
  struct Parts {
    StoreItemInfoView* storeItemInfoView_ = nullptr;
    StoreConsumedInfoView* consumedInfoView_ = nullptr;
    Engine::GameObject* discountObject_ = nullptr;
    Engine::UI::Text* discountText_ = nullptr;
    Engine::UI::Text* remainPurchaseText_ = nullptr;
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

  void SetReturnHelper(std::shared_ptr<GameFramework::PoolObjectReturnHelper> helper) override {
    autoReturn_ = std::move(helper);
  }
  // Hidden and back to its pool; a row no pool made is destroyed.
  void Return() override;

  const Parts& GetParts() const { return parts_; }
  GameUI::UIButtonView& BuyButton() const { return *parts_.consumedInfoView_->GetParts().buyButton_; }

 protected:
  // Checks its parts and sets its two sub-views up.
  void SetUpHook_() override;

 private:
  void SetDiscountAmount_(int promoType, float premium);
  Parts parts_;

 protected:
  // Each row kind returns itself as the type its pool made.
  template <class Row>
  void ReturnAs_(Row* row) {
    Hide();
    if (autoReturn_)
      autoReturn_->ReturnToPool(row);
    else
      GetGameObject().Destroy();
  }
  std::shared_ptr<GameFramework::PoolObjectReturnHelper> autoReturn_;
};

// "StoreContentView": "storeItemInfoView_" with "itemName_", "infoBtn_" and "itemSpriteView_";
// "consumedInfoView_" with "consumedAmountTxt_", "buyButton_" and "currencyImg_"; the badge
// "discountObject_" (hidden) with its text "discountText_"; and "remainPurchaseText_".
Engine::ObjectTemplate StoreContentViewTemplate();
// The row's parts made under the object (the rows that extend it share them).
StoreContentView::Parts CreateStoreContentParts(Engine::GameObject& object);

}  // namespace GameLogic::IAPSystem
