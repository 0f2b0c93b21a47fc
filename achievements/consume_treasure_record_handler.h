#pragma once
// Counts the coins and diamonds the player spent today, for the achievements, once the server has
// confirmed the spend.
#include <memory>

#include "engine/container/deps.h"

namespace GameLogic::AchievementSystem {

class IDailyConsumeTreasureLocalCsvHolder;

class ConsumeTreasureRecordHandler {
 public:
  using Inject = Engine::DI::Deps<IDailyConsumeTreasureLocalCsvHolder>;
  explicit ConsumeTreasureRecordHandler(std::shared_ptr<IDailyConsumeTreasureLocalCsvHolder> holder)
      : dailyConsumeTreasureLocalCsvHolder_(std::move(holder)) {}
  virtual ~ConsumeTreasureRecordHandler() = default;
  // Added to today's count and saved.
  virtual void IncreaseConsumedCoin(int amount);
  virtual void IncreaseConsumedDiamond(int amount);

 private:
  std::shared_ptr<IDailyConsumeTreasureLocalCsvHolder> dailyConsumeTreasureLocalCsvHolder_;
};
ENGINE_DI_FACTORY_DECL(ConsumeTreasureRecordHandler)

}  // namespace GameLogic::AchievementSystem
