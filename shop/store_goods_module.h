#pragma once
// Binds the store's data assets (the gacha goods settings and the daily purchase limits), the limiter and
// today's purchase counts with their two readers.
#include <memory>

#include "framework/kernel/scene_module.h"

namespace GameLogic::IAPSystem {

class DrawGoodsSettingTable;
class PurchaseLimitSettingTable;

// The limit table as a constant: the given one, else the shipped file read from the asset folder when first
// asked for. The login scene binds it the same way.
void BindPurchaseLimitSettingTable(Engine::DI::Kernel& kernel,
                                   std::shared_ptr<PurchaseLimitSettingTable> table);

class StoreGoodsModule : public GameFramework::SceneModule {
 public:
  // The data asset set on the module; none reads the shipped file.
  void SetPurchaseLimitSettingTable(std::shared_ptr<PurchaseLimitSettingTable> table) {
    purchaseLimitSettingTable_ = std::move(table);
  }
  void SetDrawGoodsSettingTable(std::shared_ptr<DrawGoodsSettingTable> table) {
    drawGoodsSettingTable_ = std::move(table);
  }
  void Load() override;

 private:
  std::shared_ptr<PurchaseLimitSettingTable> purchaseLimitSettingTable_;
  std::shared_ptr<DrawGoodsSettingTable> drawGoodsSettingTable_;
};

}  // namespace GameLogic::IAPSystem
