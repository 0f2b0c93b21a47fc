#include "pinball/core/table_forces.h"

#include "engine/core/game_object.h"

namespace GameLogic::PinBall {

void SpringPhysic::Enable() { GetGameObject().SetActive(true); }

}  // namespace GameLogic::PinBall
