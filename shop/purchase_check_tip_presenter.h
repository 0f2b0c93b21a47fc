#pragma once
// The shop's two-button spending question: its title, the amount and its currency; the caller plays the
// buttons' sounds and hides it.
#include <functional>
#include <memory>
#include <string>

#include "engine/container/deps.h"
#include "engine/core/component_handle.h"
#include "engine/core/subscription.h"
#include "engine/ui/sprite.h"

namespace GameLogic::IAPSystem {

class PurchaseCheckTipView;

class PurchaseCheckTipPresenter {
 public:
  using Inject = Engine::DI::Deps<PurchaseCheckTipView>;
  explicit PurchaseCheckTipPresenter(std::shared_ptr<PurchaseCheckTipView> view);
  virtual ~PurchaseCheckTipPresenter() = default;

  // The buttons' click actions, without sounds of their own; each replaces the earlier one.
  virtual void RegisterOnClickConfirmButtonEvent(std::function<void()> action);
  virtual void RegisterOnClickCancelButtonEvent(std::function<void()> action);
  virtual void SetConsumeSprite(const Engine::Sprite& sprite);
  virtual void SetTitleText(const std::string& message);
  virtual void SetConsumeAmount(int amount);
  // Shows the tip, then plays "ScaleUI".
  virtual void Open();
  virtual void Hide();
  virtual void PlayOnConfirmButtonClickedSound();
  virtual void PlayOnCancelButtonClickedSound();

 private:
  Engine::ComponentHandle<PurchaseCheckTipView> view_;
  Engine::Subscription confirmSubscription_;
  Engine::Subscription cancelSubscription_;
};
ENGINE_DI_FACTORY_DECL(PurchaseCheckTipPresenter)

}  // namespace GameLogic::IAPSystem
