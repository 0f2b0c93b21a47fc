/*
 * Carries a money purchase from a goods id to the store and brings the answer back.
 * StoreIAPHandler turns type and goods id into a product id, registers both answers and buys
 * through StoreIAPPresenter, which forwards to the store wrapper. The wrapper checks the id
 * against its list, then the store's readiness, and only then asks the service. SetUp has to run
 * before the first purchase, since until then the id list is empty and each id is refused.
 */
#include "shop/purchase/store_iap.h"

#include <algorithm>

#include "engine/container/factory.h"
#include "engine/core/runtime.h"
#include "engine/services/store_purchase.h"
#include "framework/localization/localization_text_handler.h"
#include "framework/logging/game_logger.h"
#include "shop/purchase/store_iap_product_table.h"
#include "ui/network/network_connection_presenter.h"
#include "ui/tips/item_tip_presenters.h"
#include "ui/tips/tip_presenters.h"

namespace GameLogic::IAPSystem {

using Logging::GameLogger;
using Logging::LogLevelEnum;

bool StoreIAPBase::IsProductExist(const std::string& productId) const {
  return std::find(productIds_.begin(), productIds_.end(), productId) != productIds_.end();
}

// Runs exactly one of the two actions before it returns. The refusal calls the registered action
// directly, not through OnFailed_, so StoreIAP logs nothing for an unknown id.
void StoreIAPBase::CheckProductExist(const std::string& productId, const TextAction& successAction) {
  if (IsProductExist(productId)) {
    successAction("product is exist");
  } else {
    onPurchaseFailed_("product is not exist");
  }
}

StoreIAP::StoreIAP(std::shared_ptr<Engine::IStorePurchaseService> service,
                   std::shared_ptr<Engine::Runtime> runtime)
    : service_(std::move(service)), runtime_(std::move(runtime)) {}

// The timer's callback holds a bare this and is not guarded by lifetime_, so it has to be
// cancelled here.
StoreIAP::~StoreIAP() { pendingFailure_.Dispose(); }

void StoreIAP::SetProductIds(std::vector<std::string> productIds) {
  // The base gets its copy first, because the next statement moves the list away.
  StoreIAPBase::SetProductIds(productIds);
  service_->Initialize(std::move(productIds), lifetime_.Guard([this](bool ready) {
    storeReady_ = ready;
    if (!ready) GameLogger::Log(LogLevelEnum::Error, "Initialize store failed");
  }));
}

void StoreIAP::BuyProduct(const std::string& productId) {
  CheckProductExist(productId, [this, productId](const std::string&) {
    if (!storeReady_) {
      // Dropping the earlier timer folds several buys made before it fires into one failure.
      pendingFailure_.Dispose();
      pendingFailure_ = Engine::Streams::Timer(
          *runtime_, 0.0f, [this] { OnFailed_("PurchasingUnavailable"); }, true);
      return;
    }
    service_->Purchase(productId,
                       lifetime_.Guard([this](const std::string& receipt) { OnPurchased_(receipt); }),
                       lifetime_.Guard([this](const std::string& reason) { OnFailed_(reason); }));
  });
}

// The callback may register new actions, which overwrites onPurchaseComplete_. Running a local
// copy keeps the function and its captures alive until it returns; OnFailed_ does the same.
void StoreIAP::OnPurchased_(const std::string& receipt) {
  auto action = onPurchaseComplete_;  // the action may start the next purchase
  action(receipt);
  GameLogger::Log(LogLevelEnum::Info, "Success buy product in IAP.");
}

void StoreIAP::OnFailed_(const std::string& reason) {
  auto action = onPurchaseFailed_;
  action(reason);
  GameLogger::Log(LogLevelEnum::Info, "Failed buy product in IAP.");
}

// The wrapper is built around the new action alone, so registering again does not stack log lines.
void MockStoreIAP::RegisterOnPurchaseComplete(TextAction action) {
  StoreIAPBase::RegisterOnPurchaseComplete([action = std::move(action)](const std::string& text) {
    action(text);
    GameLogger::Log(LogLevelEnum::Info, "Success buy product in mock IAP.");
  });
}

void MockStoreIAP::RegisterOnPurchaseFailed(TextAction action) {
  StoreIAPBase::RegisterOnPurchaseFailed([action = std::move(action)](const std::string& text) {
    action(text);
    GameLogger::Log(LogLevelEnum::Info, "Failed buy product in mock IAP.");
  });
}

void StoreIAPPresenter::SetUp() {
  std::vector<std::string> ids;
  // Ids are taken from the table as it is now; a row added later stays unknown to the store until
  // SetUp runs again.
  for (const auto& product : table_->Get()) ids.push_back(product.ProductId);
  view_->SetProductIds(std::move(ids));
}

void StoreIAPPresenter::RegisterOnPurchaseComplete(IStoreIAP::TextAction action) {
  view_->RegisterOnPurchaseComplete(std::move(action));
}

void StoreIAPPresenter::RegisterOnPurchaseFailed(IStoreIAP::TextAction action) {
  view_->RegisterOnPurchaseFailed(std::move(action));
}

void StoreIAPPresenter::BuyProduct(const std::string& productId) { view_->BuyProduct(productId); }

StoreIAPHandler::StoreIAPHandler(
    std::shared_ptr<GameUI::ItemQueryTipPresenter> itemQueryTipPresenter,
    std::shared_ptr<GameUI::SimpleTipViewPresenter> simpleTipViewPresenter,
    std::shared_ptr<GameFramework::LocalizationTextHandler> localizationTextHandler,
    std::shared_ptr<StoreIAPPresenter> storeIAPPresenter, std::shared_ptr<StoreIAPProductTable> productTable,
    std::shared_ptr<GameUI::NetworkConnectionPresenter> networkConnectionPresenter)
    : itemQueryTipPresenter_(std::move(itemQueryTipPresenter)),
      simpleTipViewPresenter_(std::move(simpleTipViewPresenter)),
      localizationTextHandler_(std::move(localizationTextHandler)),
      storeIAPPresenter_(std::move(storeIAPPresenter)),
      productTable_(std::move(productTable)),
      networkConnectionPresenter_(std::move(networkConnectionPresenter)) {}

void StoreIAPHandler::PurchaseProduct(StoreIAPProductType type, int goodsId,
                                      std::function<void(const std::string& receipt)> onPurchaseCompleted) {
  // The panel opens before the purchase because a refusal can arrive inside BuyProduct; opened
  // afterwards, it would cover a purchase that had already failed. This handler hides it on
  // failure only, so after a receipt closing it is left to others.
  networkConnectionPresenter_->ShowConnectingPanel();
  const std::string productId = productTable_->Get(type, goodsId).ProductId;
  storeIAPPresenter_->RegisterOnPurchaseComplete(std::move(onPurchaseCompleted));
  // The handler lives as long as the scene's container, as the store wrapper does.
  storeIAPPresenter_->RegisterOnPurchaseFailed(
      [this](const std::string& error) { OnPurchaseFailed_(error); });
  // Both answers must be registered by now, for the same reason.
  storeIAPPresenter_->BuyProduct(productId);
}

void StoreIAPHandler::OnPurchaseFailed_(const std::string& errorCode) {
  networkConnectionPresenter_->HideConnectingPanel();
  // The reason doubles as a localization key: "PurchasingUnavailable" gives the text of
  // "PurchaseFailed", then " : ", then the text of "PurchasingUnavailable".
  simpleTipViewPresenter_->SetTitle(localizationTextHandler_->GetTextByKey("PurchaseFailed") + " : " +
                                    localizationTextHandler_->GetTextByKey(errorCode));
  simpleTipViewPresenter_->Open();
  itemQueryTipPresenter_->Close();
}

ENGINE_DI_FACTORY(StoreIAP)
ENGINE_DI_FACTORY(StoreIAPView)
ENGINE_DI_FACTORY(StoreIAPPresenter)
ENGINE_DI_FACTORY(StoreIAPHandler)

}  // namespace GameLogic::IAPSystem
