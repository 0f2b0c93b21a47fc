#include "apparel/apparel_definition_tables.h"

#include "engine/container/factory.h"

namespace GameLogic::ApparelSystem {

ENGINE_DI_FACTORY(ApparelDefinitionTable)
ENGINE_DI_FACTORY(ApparelRoomSettingTable)

}  // namespace GameLogic::ApparelSystem
