#include "slotgame/game/feeding_intimacy.h"

#include "engine/container/factory.h"

namespace GameLogic::LittlePirrinGame {

ENGINE_DI_FACTORY(IncreaseIntimacyHandler)

}  // namespace GameLogic::LittlePirrinGame
