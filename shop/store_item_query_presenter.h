#pragma once
// The shop's buying of one catalogue item. Stand-in: it records its calls and reports a purchase when told
// to.
#include <fmt/format.h>

#include <functional>
#include <memory>

#include "engine/container/deps.h"
#include "engine/core/subscription.h"
#include "framework/call_recorder.h"
#include "network/records/store_records.h"

namespace GameLogic::IAPSystem {

class StoreItemQueryPresenter : public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit StoreItemQueryPresenter(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingService("StoreItemQueryPresenter", std::move(recorder)) {}
  // Checks the funds, confirms and buys the item of that page.
  virtual void OpenItemDisplay(const GameNetwork::ItemObject& item, GameNetwork::StoreEnum storeEnum) {
    Record_(fmt::format("OpenItemDisplay({}, {})", item.GoodsID, static_cast<int>(storeEnum)));
  }
  // The action gets the account's coins after a successful purchase.
  virtual Engine::Subscription RegisterOnSuccessPurchaseCreditEvent(std::function<void(int)> action) {
    return onSuccessPurchaseCredit_.Register(std::move(action));
  }
  // What the shop does once a purchase has gone through.
  virtual void ReportPurchasedCredits(int currentCredits) const {
    onSuccessPurchaseCredit_.Invoke(currentCredits);
  }

 private:
  Engine::SingleListener<int> onSuccessPurchaseCredit_;
};
ENGINE_DI_FACTORY_DECL(StoreItemQueryPresenter)

}  // namespace GameLogic::IAPSystem
