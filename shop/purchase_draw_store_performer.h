#pragma once
// The gacha's free draws that other features give as awards. A stand-in: it records the draws and, as the
// draw flow does, hides the allocation tip.
#include <fmt/format.h>

#include <functional>
#include <memory>

#include "engine/container/deps.h"
#include "framework/bases/recording_services.h"
#include "shop/draw_goods_setting_table.h"

namespace GameUI {
class AllocationTipPresenter;
}

namespace GameLogic::IAPSystem {

class PurchaseDrawStorePerformer : public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder, GameUI::AllocationTipPresenter>;
  PurchaseDrawStorePerformer(std::shared_ptr<GameFramework::CallRecorder> recorder,
                             std::shared_ptr<GameUI::AllocationTipPresenter> allocationTipPresenter)
      : RecordingService("PurchaseDrawStorePerformer", std::move(recorder)),
        allocationTipPresenter_(std::move(allocationTipPresenter)) {}
  // One or ten free apparel draws for the cat.
  virtual void DrawApparel(int petId, int drawGoodsId, DrawTimesType drawTimesType,
                           GaShaPonType gaShaPonType);
  // One free cat draw.
  virtual void DrawPetBag(int drawGoodsId, GaShaPonType gaShaPonType) {
    Record_(fmt::format("DrawPetBag({},{})", drawGoodsId, static_cast<int>(gaShaPonType)));
    onProtocolSendFinished_();
  }
  // The one action run once a draw's requests are done (the stand-in's draws are done at once).
  virtual void RegisterOnProtocolSendFinished(std::function<void()> action) {
    onProtocolSendFinished_ = std::move(action);
  }
  virtual void UnRegisterOnProtocolSendFinished() {
    onProtocolSendFinished_ = [] {};
  }

 private:
  std::shared_ptr<GameUI::AllocationTipPresenter> allocationTipPresenter_;
  std::function<void()> onProtocolSendFinished_ = [] {};
};
ENGINE_DI_FACTORY_DECL(PurchaseDrawStorePerformer)

}  // namespace GameLogic::IAPSystem
