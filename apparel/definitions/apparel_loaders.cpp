#include "apparel/definitions/apparel_loaders.h"

#include "engine/container/factory.h"
#include "framework/files/csv_table_loader.h"

namespace GameLogic::ApparelSystem {

ENGINE_DI_FACTORY(ApparelDefinitionLoader)
ENGINE_DI_FACTORY(ApparelRoomSettingLoader)
ENGINE_DI_FACTORY(OutfitDefinitionLoader)

}  // namespace GameLogic::ApparelSystem
