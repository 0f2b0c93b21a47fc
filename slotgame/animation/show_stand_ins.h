#pragma once
// Parts of the round's lamp shows that land with the shooting and award-show features: the sets the reset
// stops. The sets record their calls.
#include <memory>
#include <vector>

#include "engine/container/deps.h"
#include "framework/call_recorder.h"
#include "slotgame/award/award_records.h"

namespace GameLogic::AnimationSystem {

#define LAMP_SHOW_STAND_IN_HEAD(Class)                                    \
  class Class : public GameFramework::RecordingService {                  \
   public:                                                                \
    using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;         \
    explicit Class(std::shared_ptr<GameFramework::CallRecorder> recorder) \
        : RecordingService(#Class, std::move(recorder)) {}

LAMP_SHOW_STAND_IN_HEAD(ShootingAnimatorSet)
void Abort() { Record_("Abort"); }
};
ENGINE_DI_FACTORY_DECL(ShootingAnimatorSet)

LAMP_SHOW_STAND_IN_HEAD(GrandChampionFlashingAnimator)
void Stop() { Record_("Stop"); }
}
;
ENGINE_DI_FACTORY_DECL(GrandChampionFlashingAnimator)

LAMP_SHOW_STAND_IN_HEAD(TrainAnimatorSet)
void Stop() { Record_("Stop"); }
}
;
ENGINE_DI_FACTORY_DECL(TrainAnimatorSet)

#undef LAMP_SHOW_STAND_IN_HEAD

}  // namespace GameLogic::AnimationSystem
