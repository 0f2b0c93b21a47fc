#include "pinball/luckygame/items.h"

#include "engine/container/factory.h"

namespace GameLogic::PinBall {

ENGINE_DI_FACTORY(ItemManager)
ENGINE_DI_FACTORY(MagicFunnelItemCountPresenter)

}  // namespace GameLogic::PinBall
