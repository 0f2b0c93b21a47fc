#pragma once
// Binds the shop window's views to their templates: the tab bar, the tab pictures, the page list, the buy
// dialog, the shop's picture lists, and the message box, buy question and item explanation every feature
// shares. The templates are the module's settings.
#include "engine/core/object_template.h"
#include "framework/kernel/scene_module.h"

namespace GameLogic::IAPSystem {

class ShopMenuViewModule : public GameFramework::SceneModule {
 public:
  struct Templates {
    Engine::ObjectTemplate progressBarContentView_;  // the tab bar
    Engine::ObjectTemplate selectTabButtonSprites_;
    Engine::ObjectTemplate unSelectTabButtonSprites_;
    Engine::ObjectTemplate coinPageContent_;        // the one page list
    Engine::ObjectTemplate storeContent_;           // a store row
    Engine::ObjectTemplate storeExtensionContent_;  // a gift row
    Engine::ObjectTemplate drawStoreContent_;       // a draw row
    Engine::ObjectTemplate storeContentSpriteWareHouse_;
    Engine::ObjectTemplate storePaymentSpriteWareHouse_;  // by currency type
    Engine::ObjectTemplate purchaseSpriteWareHouse_;
    Engine::ObjectTemplate stackCoinSpriteWareHouse_;
    Engine::ObjectTemplate stackDiamondSpriteWareHouse_;
    Engine::ObjectTemplate itemInfoTipView_;         // the one-button message box
    Engine::ObjectTemplate itemBuyingInquiryView_;   // the buy question
    Engine::ObjectTemplate itemExplanationTipView_;  // an item's explanation
  };
  // The shipped templates.
  static Templates DefaultTemplates();

  ShopMenuViewModule() : templates_(DefaultTemplates()) {}
  void SetTemplates(Templates templates) { templates_ = std::move(templates); }
  void Load() override;

 private:
  Templates templates_;
};

}  // namespace GameLogic::IAPSystem
