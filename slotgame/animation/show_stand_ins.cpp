#include "slotgame/animation/show_stand_ins.h"

#include "engine/container/factory.h"

namespace GameLogic::AnimationSystem {

ENGINE_DI_FACTORY(OnceMoreAwardPresenter)
ENGINE_DI_FACTORY(GrandChampionFlashingAnimator)
ENGINE_DI_FACTORY(TrainAnimatorSet)

}  // namespace GameLogic::AnimationSystem
