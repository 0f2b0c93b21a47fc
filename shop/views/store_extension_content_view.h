#pragma once
// The gift-pack row: a store row with the sale's time-left message, the purchases left and a mask over the
// buy button while the pack cannot be bought; and the draw row that no page fills.
#include <string>

#include "engine/core/object_template.h"
#include "engine/ui/sprite.h"
#include "shop/views/store_content_view.h"

namespace GameLogic::IAPSystem {

// What a gift row shows of its pack's state.
struct StoreExtensionContentViewStatus {
  bool isButtonActive = false;
  bool limitedPeriod = false;
  std::string limitedMessage;
  bool isRemainActive = false;
  int remainAmount = 0;
};

class StoreExtensionContentView : public StoreContentView {
 public:
  struct ExtensionParts {
    Engine::GameObject* messageObject = nullptr;
    Engine::UI::Text* message = nullptr;
    Engine::GameObject* remainObject = nullptr;
    Engine::UI::Text* remainCount = nullptr;
    Engine::GameObject* buttonMask = nullptr;
  };
  void SetExtensionParts(const ExtensionParts& parts) { extensionParts_ = parts; }
  void SetMessage(const std::string& message);
  void SetMessageObjectActive(bool active);
  // The mask shows exactly while the button is off.
  void SetButtonActive(bool active);
  void SetRemainAmount(int amount);
  void SetRemainObjectActive(bool active);
  const ExtensionParts& GetExtensionParts() const { return extensionParts_; }

 protected:
  void SetUpHook_() override;

 private:
  ExtensionParts extensionParts_;
};

// "StoreExtensionContentView": the store row's parts, "hintMessageObject_" with "hintMessage_",
// "remainCountObject_" with "remainCount_", and "buttonMask_".
Engine::ObjectTemplate StoreExtensionContentViewTemplate();

// What a draw row would show.
struct ApparelStoreContentSetting {
  int DrawOncePrice = 0;
  int DrawTenTimesPrice = 0;
  int DrawTenTimesOriginPrice = 0;
  Engine::Sprite OnceCurrencySprite;
  Engine::Sprite TenTimesCurrencySprite;
  Engine::Sprite DrawGoodsSprite;
};

// The draw row: a store row with a once and a ten-times draw. No page fills it.
class ApparelStoreContentView : public StoreContentView {
 public:
  struct DrawParts {
    GameUI::UIButtonView* onceButton = nullptr;
    GameUI::UIButtonView* tenTimesButton = nullptr;
    GameUI::UIButtonView* hintButton = nullptr;
    Engine::UI::Text* oncePrice = nullptr;
    Engine::UI::Text* tenTimesPrice = nullptr;
    Engine::UI::Text* tenTimesOriginPrice = nullptr;
    Engine::UI::Image* onceCurrency = nullptr;
    Engine::UI::Image* tenTimesCurrency = nullptr;
    Engine::UI::Image* drawGoods = nullptr;
  };
  void SetDrawParts(const DrawParts& parts) { drawParts_ = parts; }
  void SetApparelContentState(const ApparelStoreContentSetting&) {}

 protected:
  void SetUpHook_() override;

 private:
  DrawParts drawParts_;
};

// "ApparelStoreContentView": the store row's parts and the draw row's buttons, prices and pictures.
Engine::ObjectTemplate ApparelStoreContentViewTemplate();

}  // namespace GameLogic::IAPSystem
