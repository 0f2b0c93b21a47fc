#pragma once
// The diamond purchase offer opened when a diamond spend is short. Stand-in: records the amount it was opened
// for.
#include <fmt/format.h>

#include <memory>

#include "engine/container/deps.h"
#include "framework/call_recorder.h"

namespace GameLogic::IAPSystem {

class PurchaseDiamondTipHandler : public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit PurchaseDiamondTipHandler(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingService("PurchaseDiamondTipHandler", std::move(recorder)) {}
  virtual void SetUp() { Record_("SetUp"); }
  virtual void OpenPurchaseUI(int consumeDiamondAmount) {
    Record_(fmt::format("OpenPurchaseUI({})", consumeDiamondAmount));
  }
};
ENGINE_DI_FACTORY_DECL(PurchaseDiamondTipHandler)

}  // namespace GameLogic::IAPSystem
