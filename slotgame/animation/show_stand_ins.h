#pragma once
// Parts of the round's lamp shows that land with the spin, shooting and award-show features: the clockwise
// track and the sets the reset stops. The sets record their calls.
#include <memory>
#include <vector>

#include "engine/container/deps.h"
#include "framework/call_recorder.h"
#include "slotgame/award/award_records.h"

namespace GameLogic::AnimationSystem {

// The clockwise track from a start to an end position with full laps between.
class ClockwisePositionTracker {
 public:
  void SetCountsOfOneRound(int counts) { countsOfOneRound_ = counts; }
  int GetCountsOfOneRound() const { return countsOfOneRound_; }
  std::vector<int> GetPositionsTrack(int start, int end, int round) const {
    const int n = countsOfOneRound_ > 0 ? countsOfOneRound_ : 1;
    if (end < start) end += n;
    std::vector<int> track;
    for (int i = 0; i < round * n + end - start + 1; ++i) track.push_back((start + i) % n);
    return track;
  }

 private:
  int countsOfOneRound_ = 0;
};
ENGINE_DI_FACTORY_DECL(ClockwisePositionTracker)

#define LAMP_SHOW_STAND_IN_HEAD(Class)                                    \
  class Class : public GameFramework::RecordingService {                  \
   public:                                                                \
    using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;         \
    explicit Class(std::shared_ptr<GameFramework::CallRecorder> recorder) \
        : RecordingService(#Class, std::move(recorder)) {}

LAMP_SHOW_STAND_IN_HEAD(OneContinuousAnimatorSet)
void Stop() { Record_("Stop"); }
void ResetPos() { Record_("ResetPos"); }
};
ENGINE_DI_FACTORY_DECL(OneContinuousAnimatorSet)

LAMP_SHOW_STAND_IN_HEAD(ShootingAnimatorSet)
void Abort() { Record_("Abort"); }
}
;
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
