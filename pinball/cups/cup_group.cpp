#include "pinball/cups/cup_group.h"

#include "engine/container/factory.h"

namespace GameLogic::PinBall {

ENGINE_DI_FACTORY(CupGroupPresenter)

}  // namespace GameLogic::PinBall
