#pragma once
// The app store's purchase service as the game uses it: initialised once with every product id, then one
// purchase at a time, answered with the receipt text or the failure reason's name.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/container/deps.h"
#include "engine/core/subscription.h"
#include "engine/tween/stream.h"

namespace Engine {
class IStorePurchaseService;
class Runtime;
}  // namespace Engine
namespace GameFramework {
class LocalizationTextHandler;
}
namespace GameUI {
class ItemQueryTipPresenter;
class NetworkConnectionPresenter;
class SimpleTipViewPresenter;
}  // namespace GameUI

namespace GameLogic::IAPSystem {

class StoreIAPProductTable;
enum class StoreIAPProductType;

class IStoreIAP {
 public:
  using TextAction = std::function<void(const std::string&)>;
  virtual ~IStoreIAP() = default;
  // The products the store is initialised with.
  virtual void SetProductIds(std::vector<std::string> productIds) = 0;
  // Each replaces the earlier action: only the latest purchase is answered.
  virtual void RegisterOnPurchaseComplete(TextAction action) = 0;
  virtual void RegisterOnPurchaseFailed(TextAction action) = 0;
  // Completion with the receipt text, or failure with the reason's name.
  virtual void BuyProduct(const std::string& productId) = 0;
};

// The product ids and the two actions every store wrapper keeps.
class StoreIAPBase : public IStoreIAP {
 public:
  void SetProductIds(std::vector<std::string> productIds) override { productIds_ = std::move(productIds); }
  void RegisterOnPurchaseComplete(TextAction action) override { onPurchaseComplete_ = std::move(action); }
  void RegisterOnPurchaseFailed(TextAction action) override { onPurchaseFailed_ = std::move(action); }
  bool IsProductExist(const std::string& productId) const;
  // successAction("product is exist") for a known id, else the failure action with "product is not exist".
  void CheckProductExist(const std::string& productId, const TextAction& successAction);

 protected:
  std::vector<std::string> productIds_;
  TextAction onPurchaseComplete_ = [](const std::string&) {};
  TextAction onPurchaseFailed_ = [](const std::string&) {};
};

// Over the engine's store purchase service.
class StoreIAP : public StoreIAPBase {
 public:
  using Inject = Engine::DI::Deps<Engine::IStorePurchaseService, Engine::Runtime>;
  StoreIAP(std::shared_ptr<Engine::IStorePurchaseService> service, std::shared_ptr<Engine::Runtime> runtime);
  ~StoreIAP() override;
  // Keeps the ids and starts the store's initialisation; a failed one is only logged.
  void SetProductIds(std::vector<std::string> productIds) override;
  // Without a ready store (not yet initialised, or initialisation failed) the purchase fails in the next
  // frame with "PurchasingUnavailable", so the caller's connecting view always closes.
  void BuyProduct(const std::string& productId) override;
  bool IsStoreReady() const { return storeReady_; }

 private:
  void OnPurchased_(const std::string& receipt);
  void OnFailed_(const std::string& reason);

  std::shared_ptr<Engine::IStorePurchaseService> service_;
  std::shared_ptr<Engine::Runtime> runtime_;
  bool storeReady_ = false;
  Engine::StreamHandle pendingFailure_;
  Engine::Subscription lifetime_;  // ends the store's answers with this wrapper
};
ENGINE_DI_FACTORY_DECL(StoreIAP)

// The store wrapper as placed in the main scene.
class StoreIAPView : public StoreIAP {
 public:
  using StoreIAP::StoreIAP;
};
ENGINE_DI_FACTORY_DECL(StoreIAPView)

// A test double no module binds: a known product completes at once with "product is exist".
class MockStoreIAP : public StoreIAPBase {
 public:
  void RegisterOnPurchaseComplete(TextAction action) override;
  void RegisterOnPurchaseFailed(TextAction action) override;
  void BuyProduct(const std::string& productId) override {
    CheckProductExist(productId, onPurchaseComplete_);
  }
};

class StoreIAPPresenter {
 public:
  using Inject = Engine::DI::Deps<StoreIAPView, StoreIAPProductTable>;
  StoreIAPPresenter(std::shared_ptr<IStoreIAP> view, std::shared_ptr<StoreIAPProductTable> table)
      : view_(std::move(view)), table_(std::move(table)) {}
  // Initialises the store with every product id of the table, in table order.
  void SetUp();
  void RegisterOnPurchaseComplete(IStoreIAP::TextAction action);
  void RegisterOnPurchaseFailed(IStoreIAP::TextAction action);
  void BuyProduct(const std::string& productId);

 private:
  std::shared_ptr<IStoreIAP> view_;
  std::shared_ptr<StoreIAPProductTable> table_;
};
ENGINE_DI_FACTORY_DECL(StoreIAPPresenter)

// The one entry of every money purchase.
class StoreIAPHandler {
 public:
  using Inject = Engine::DI::Deps<GameUI::ItemQueryTipPresenter, GameUI::SimpleTipViewPresenter,
                                  GameFramework::LocalizationTextHandler, StoreIAPPresenter,
                                  StoreIAPProductTable, GameUI::NetworkConnectionPresenter>;
  StoreIAPHandler(std::shared_ptr<GameUI::ItemQueryTipPresenter> itemQueryTipPresenter,
                  std::shared_ptr<GameUI::SimpleTipViewPresenter> simpleTipViewPresenter,
                  std::shared_ptr<GameFramework::LocalizationTextHandler> localizationTextHandler,
                  std::shared_ptr<StoreIAPPresenter> storeIAPPresenter,
                  std::shared_ptr<StoreIAPProductTable> productTable,
                  std::shared_ptr<GameUI::NetworkConnectionPresenter> networkConnectionPresenter);
  virtual ~StoreIAPHandler() = default;
  // Shows the connecting view and buys the product of (type, goods id); onPurchaseCompleted gets the
  // receipt. A failure closes the connecting view and the buy dialog and shows "PurchaseFailed : <reason>".
  virtual void PurchaseProduct(StoreIAPProductType type, int goodsId,
                               std::function<void(const std::string& receipt)> onPurchaseCompleted);

 private:
  void OnPurchaseFailed_(const std::string& errorCode);

  std::shared_ptr<GameUI::ItemQueryTipPresenter> itemQueryTipPresenter_;
  std::shared_ptr<GameUI::SimpleTipViewPresenter> simpleTipViewPresenter_;
  std::shared_ptr<GameFramework::LocalizationTextHandler> localizationTextHandler_;
  std::shared_ptr<StoreIAPPresenter> storeIAPPresenter_;
  std::shared_ptr<StoreIAPProductTable> productTable_;
  std::shared_ptr<GameUI::NetworkConnectionPresenter> networkConnectionPresenter_;
};
ENGINE_DI_FACTORY_DECL(StoreIAPHandler)

}  // namespace GameLogic::IAPSystem
