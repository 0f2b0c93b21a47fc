/*
 * Settles the fruit round's win as soon as the setting arrives, so SetSetting must precede IsWon,
 * and builds the fruit award.
 */
#include "slotgame/definitions/wheel_award_loaders.h"

#include "engine/container/factory.h"
#include "framework/files/csv_table_loader.h"

namespace GameLogic::LittlePirrinGame {

void FruitAwardDrawer::SetSetting(const FruitAwardSetting& setting) {
  Record_("SetSetting");
  // Only the first entry counts: {0, 1} does not win, {1, 0} does, and an empty list loses without
  // being indexed.
  won_ = !setting.triggerProbability.empty() && setting.triggerProbability[0] >= 1.0f;
}

std::shared_ptr<DrawAwardData> FruitAwardCreator::Create() {
  Record_("Create");
  auto award = std::make_shared<DrawAwardData>();
  award->AwardID = 12;
  award->awardType = AwardType::Fruit;
  return award;
}

ENGINE_DI_FACTORY(FruitSettingLoader)
ENGINE_DI_FACTORY(FruitAwardDrawer)
ENGINE_DI_FACTORY(FruitAwardCreator)

}  // namespace GameLogic::LittlePirrinGame
