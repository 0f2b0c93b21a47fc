#include "game/definitions/game_definition_loader.h"

#include "engine/container/factory.h"

namespace GameFramework {

void GameDefinitionLoader::SetUp() { RunAll_(); }

ENGINE_DI_FACTORY(GameDefinitionLoader)

}  // namespace GameFramework
