#include "slotgame/definitions/wheel_award_loaders.h"

#include "engine/container/factory.h"
#include "framework/files/csv_table_loader.h"

namespace GameLogic::LittlePirrinGame {

ENGINE_DI_FACTORY(GoldSettingLoader)
ENGINE_DI_FACTORY(FruitSettingLoader)
ENGINE_DI_FACTORY(BarProbabilityLoader)
ENGINE_DI_FACTORY(AdditionalProbabilityLoader)
ENGINE_DI_FACTORY(NormalProbabilityLoader)
ENGINE_DI_FACTORY(TrainSettingLoader)

}  // namespace GameLogic::LittlePirrinGame
