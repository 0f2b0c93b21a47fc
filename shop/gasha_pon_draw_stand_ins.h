#pragma once
// The apparel draw of the gacha: the draw's processing, and its sender. The sender is a stand-in: it records
// what it sends and ends at once.
#include <fmt/format.h>
#include <fmt/ranges.h>

#include <functional>
#include <memory>

#include "engine/container/deps.h"
#include "framework/bases/recording_services.h"
#include "shop/draw_goods_setting_table.h"
#include "shop/gacha/gasha_pon_data_processor.h"

namespace GameLogic::IAPSystem {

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
    Record_(fmt::format("SendProtocol(pet {}, apparels [{}], coins {}, diamonds {})", data.PetId,
                        fmt::join(data.AddNewApparelId, ","), data.AddCurrencyAmountData.Coin,
                        data.AddCurrencyAmountData.Diamond));
    onSendProtocolEnd_();
  }

 private:
  std::function<void()> onSendProtocolEnd_ = [] {};
};
ENGINE_DI_FACTORY_DECL(PurchaseDrawApparelProtocolSender)

}  // namespace GameLogic::IAPSystem
