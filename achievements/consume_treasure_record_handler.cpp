/*
 * Passes coin and diamond amounts unchanged to the daily holder, which is shared and keeps the
 * counts; this class holds no total of its own.
 */
#include "achievements/consume_treasure_record_handler.h"

#include "achievements/localdata/consumed_treasure_record.h"
#include "engine/container/factory.h"

namespace GameLogic::AchievementSystem {

void ConsumeTreasureRecordHandler::IncreaseConsumedCoin(int amount) {
  dailyConsumeTreasureLocalCsvHolder_->IncreaseConsumedCoin(amount);
}

void ConsumeTreasureRecordHandler::IncreaseConsumedDiamond(int amount) {
  dailyConsumeTreasureLocalCsvHolder_->IncreaseConsumedDiamond(amount);
}

ENGINE_DI_FACTORY(ConsumeTreasureRecordHandler)

}  // namespace GameLogic::AchievementSystem
