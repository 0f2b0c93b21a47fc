/*
 * Holds just the container factory for the call-recording ItemPresentersHandler.
 */
#include "slotgame/items/item_stand_ins.h"

#include "engine/container/factory.h"

namespace GameLogic::LittlePirrinGame {

ENGINE_DI_FACTORY(ItemPresentersHandler)

}  // namespace GameLogic::LittlePirrinGame
