#include "game/definitions/game_definition_loader.h"

namespace GameFramework {

void GameDefinitionLoader::SetUp() { RunAll_(); }

}  // namespace GameFramework
