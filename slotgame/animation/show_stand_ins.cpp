/*
 * Emits the container factories for the recording lamp-show classes, so that the kernel can build
 * each from its call recorder.
 */
#include "slotgame/animation/show_stand_ins.h"

#include "engine/container/factory.h"
#include "slotgame/animation/flasher.h"

namespace GameLogic::AnimationSystem {

ENGINE_DI_FACTORY(GrandChampionFlashingAnimator)
ENGINE_DI_FACTORY(TrainAnimatorSet)
ENGINE_DI_FACTORY(LampAnimatorSetUpdator)
ENGINE_DI_FACTORY(TrainAnimator)
ENGINE_DI_FACTORY(TrainFlasher)

}  // namespace GameLogic::AnimationSystem
