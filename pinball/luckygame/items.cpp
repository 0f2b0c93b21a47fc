#include "pinball/luckygame/items.h"

#include "engine/container/factory.h"

namespace GameLogic::PinBall {

ENGINE_DI_FACTORY(ItemManager)

}  // namespace GameLogic::PinBall
