#pragma once
// The mini-game store panel as the slot game's credit calls it, until the mini-game shell lands: it
// records its calls and reports a purchase when told to.
#include <fmt/format.h>

#include <functional>
#include <memory>

#include "engine/container/deps.h"
#include "engine/core/subscription.h"
#include "framework/call_recorder.h"

namespace GameLogic::GameSystem {

class GameSystemStorePanelHandler : public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit GameSystemStorePanelHandler(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingService("GameSystemStorePanelHandler", std::move(recorder)) {}
  // The action gets the account's coins after a successful coin purchase.
  Engine::Subscription RegisterOnSuccessPurchaseCreditEvent(std::function<void(int)> action) {
    Record_("RegisterOnSuccessPurchaseCreditEvent");
    return onSuccessPurchaseCredit_.Register(std::move(action));
  }
  void SetGameSpendCoin(int spent) { Record_(fmt::format("SetGameSpendCoin({})", spent)); }
  void ShowStore() { Record_("ShowStore"); }
  // What the store does once a purchase has gone through.
  void ReportPurchasedCredits(int currentCredits) const { onSuccessPurchaseCredit_(currentCredits); }

 private:
  Engine::SingleListener<int> onSuccessPurchaseCredit_;
};
ENGINE_DI_FACTORY_DECL(GameSystemStorePanelHandler)

}  // namespace GameLogic::GameSystem
