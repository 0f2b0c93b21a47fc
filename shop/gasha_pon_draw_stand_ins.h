#pragma once
// The apparel draw of the gacha: the request data and its sender. Stand-ins: the processor keeps what it was
// given, the sender records what it sends and ends at once.
#include <fmt/format.h>

#include <functional>
#include <memory>

#include "engine/container/deps.h"
#include "framework/bases/recording_services.h"
#include "shop/draw_goods_setting_table.h"

namespace GameLogic::IAPSystem {

// What an apparel draw asks the server for.
struct DrawApparelProtocolData {
  int goodsId = 0;
  int petId = 0;
  int times = 0;
  GaShaPonType gaShaPonType = GaShaPonType::DiamondDrawApparel;
};

class GaShaPonDataProcessor {
 public:
  void ProcessDrawGaShaPonData(const DrawGoodsSetting& setting, int petId, int times,
                               GaShaPonType gaShaPonType) {
    data_ = {setting.DrawGoodsId, petId, times, gaShaPonType};
  }
  DrawApparelProtocolData GetDrawApparelProtocolData() const { return data_; }

 private:
  DrawApparelProtocolData data_;
};
ENGINE_DI_FACTORY_DECL(GaShaPonDataProcessor)

class PurchaseDrawApparelProtocolSender : public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit PurchaseDrawApparelProtocolSender(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingService("PurchaseDrawApparelProtocolSender", std::move(recorder)) {}
  // Replaces the one end handler.
  virtual void RegisterOnSendProtocolEndEvent(std::function<void()> action) {
    onSendProtocolEnd_ = std::move(action);
  }
  virtual void SendProtocol(const DrawApparelProtocolData& data) {
    Record_(fmt::format("SendProtocol(goods {}, pet {}, {} times, type {})", data.goodsId, data.petId,
                        data.times, static_cast<int>(data.gaShaPonType)));
    onSendProtocolEnd_();
  }

 private:
  std::function<void()> onSendProtocolEnd_ = [] {};
};
ENGINE_DI_FACTORY_DECL(PurchaseDrawApparelProtocolSender)

}  // namespace GameLogic::IAPSystem
