#include "rewards/definitions/treasure_box_loaders.h"

#include "engine/container/factory.h"
#include "framework/files/csv_table_loader.h"

namespace GameLogic::RewardSystem {

ENGINE_DI_FACTORY(StoreDefinitionLoader)
ENGINE_DI_FACTORY(TreasureBoxDefinitionLoader)
ENGINE_DI_FACTORY(TreasureBoxLevelLoader)
ENGINE_DI_FACTORY(ApparelBoxProbabilityLoader)
ENGINE_DI_FACTORY(StoreBoxProbabilityLoader)

}  // namespace GameLogic::RewardSystem
