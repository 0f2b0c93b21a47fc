#include "slotgame/lamps/lamp_setter_stand_ins.h"

#include "engine/container/factory.h"

namespace GameLogic::LittlePirrinGame {

ENGINE_DI_FACTORY(WheelLampSpriteSetter)
ENGINE_DI_FACTORY(LampAnimatorSetter)
ENGINE_DI_FACTORY(LampSetter)

}  // namespace GameLogic::LittlePirrinGame
