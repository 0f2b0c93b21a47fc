/*
 * Supplies the container factory for WheelLampSpriteSetter through a macro.
 */
#include "slotgame/lamps/lamp_setter_stand_ins.h"

#include "engine/container/factory.h"

namespace GameLogic::LittlePirrinGame {

ENGINE_DI_FACTORY(WheelLampSpriteSetter)

}  // namespace GameLogic::LittlePirrinGame
