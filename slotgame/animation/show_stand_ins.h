#pragma once
// Parts of the round's lamp shows that land with the award-show features: the sets the reset stops and the
// once-more counter. They record their calls.
#include <memory>
#include <string>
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

// The once-more counter the shooting phase shows; per-frame updates are not recorded.
LAMP_SHOW_STAND_IN_HEAD(OnceMoreAwardPresenter)
void Show() { Record_("Show"); }
void Hide() { Record_("Hide"); }
void PlayOnceMoreLamp(int increaseLampAmount) {
  Record_("PlayOnceMoreLamp " + std::to_string(increaseLampAmount));
}
void OnUpdate(float) {}
};
ENGINE_DI_FACTORY_DECL(OnceMoreAwardPresenter)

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
