#include "slotgame/views/award_animator_stand_ins.h"

#include "engine/container/factory.h"

namespace GameLogic::LittlePirrinGame {

ENGINE_DI_FACTORY(BonusAwardAnimator)
ENGINE_DI_FACTORY(BarAwardAnimator)
ENGINE_DI_FACTORY(GoldNumberAwardAnimator)
ENGINE_DI_FACTORY(TrainAwardAnimator)
ENGINE_DI_FACTORY(AdditionalAwardAnimator)
ENGINE_DI_FACTORY(DrawAwardDataAnimationParser)

}  // namespace GameLogic::LittlePirrinGame
