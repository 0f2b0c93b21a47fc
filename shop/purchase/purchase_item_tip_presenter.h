#pragma once
// The one-item buy tip: its texts and pictures, and its two buttons with their sounds.
#include <functional>
#include <memory>
#include <string>

#include "engine/container/deps.h"
#include "engine/core/component_handle.h"
#include "engine/core/subscription.h"
#include "engine/ui/sprite.h"

namespace GameLogic::IAPSystem {

class PurchaseItemTipView;

class PurchaseItemTipPresenter {
 public:
  using Inject = Engine::DI::Deps<PurchaseItemTipView>;
  explicit PurchaseItemTipPresenter(std::shared_ptr<PurchaseItemTipView> view);
  virtual ~PurchaseItemTipPresenter() = default;
  // Shows the tip, then plays "ScaleUI".
  virtual void Show();
  virtual void Hide();
  virtual void SetTitleText(const std::string& text);
  virtual void SetItemName(const std::string& text);
  virtual void SetItemSprite(const Engine::Sprite& sprite);
  virtual void SetCurrencySprite(const Engine::Sprite& sprite);
  virtual void SetCurrencyAmount(int amount);
  // The purchase button plays "BestYes", then runs the action; replaces the earlier one.
  virtual void RegisterOnPurchaseButtonClickEvent(std::function<void()> action);
  // The cancel button plays "No", then runs the action; replaces the earlier one.
  virtual void RegisterOnCancelButtonClickEvent(std::function<void()> action);

 private:
  Engine::ComponentHandle<PurchaseItemTipView> view_;
  Engine::Subscription purchaseSubscription_;
  Engine::Subscription cancelSubscription_;
};
ENGINE_DI_FACTORY_DECL(PurchaseItemTipPresenter)

}  // namespace GameLogic::IAPSystem
