#pragma once
// The train award's animation as the award dispatch calls it, until the train show lands: it records the
// award kind it was set up with and its start.
#include <fmt/format.h>

#include <memory>
#include <string>

#include "engine/container/deps.h"
#include "framework/call_recorder.h"
#include "slotgame/award/award_records.h"

namespace GameLogic::LittlePirrinGame {

#define AWARD_ANIMATOR_STAND_IN(Class)                                                            \
  class Class : public GameFramework::RecordingService {                                          \
   public:                                                                                        \
    using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;                                 \
    explicit Class(std::shared_ptr<GameFramework::CallRecorder> recorder)                         \
        : RecordingService(#Class, std::move(recorder)) {}                                        \
    void SetUpAnimator(const std::shared_ptr<BaseAwardData>& award) {                             \
      Record_(fmt::format("SetUpAnimator({})", award ? static_cast<int>(award->awardType) : -1)); \
    }                                                                                             \
    void Start() { Record_("Start"); }                                                            \
  };                                                                                              \
  ENGINE_DI_FACTORY_DECL(Class)

AWARD_ANIMATOR_STAND_IN(TrainAwardAnimator)

#undef AWARD_ANIMATOR_STAND_IN

}  // namespace GameLogic::LittlePirrinGame
