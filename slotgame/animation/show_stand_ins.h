#pragma once
// Parts of the round's lamp shows that land with the award-show features: the grand-champion flashing
// set, the train set, the train runners and blinker, and the per-frame updater of the sets. They record
// their calls; a set ends as soon as it starts, so a queued show runs through.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/container/deps.h"
#include "engine/core/subscription.h"
#include "framework/call_recorder.h"
#include "slotgame/animation/animator_sets.h"
#include "slotgame/award/award_records.h"

namespace GameLogic::AnimationSystem {

namespace Animator {
class LampFlashingContent;
}

#define LAMP_SHOW_STAND_IN_HEAD(Class)                                    \
  class Class : public GameFramework::RecordingService {                  \
   public:                                                                \
    using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;         \
    explicit Class(std::shared_ptr<GameFramework::CallRecorder> recorder) \
        : RecordingService(#Class, std::move(recorder)) {}

// A phase of the show that starts, reports its start and ends at once; per-frame updates are not recorded.
class RecordingAnimatorSet : public AnimatorSet, public GameFramework::RecordingService {
 public:
  using RecordingService::RecordingService;
  void SetUp() override { Record_("SetUp"); }
  void Start() override {
    Record_("Start");
    onStart_.Invoke();
    onEnd_.Invoke();
  }
  void ClearOnEndOfMoveEvent() override { Record_("ClearOnEndOfMoveEvent"); }
  void SetDrawAward(std::shared_ptr<LittlePirrinGame::BaseAwardData> award) override {
    Record_("SetDrawAward " + std::to_string(award ? static_cast<int>(award->awardType) : -1));
  }
  void AnimatorUpdate(float) override {}
  Engine::Subscription RegisterOnEndOfSet(std::function<void()> callback) override {
    return onEnd_.Register(std::move(callback));
  }
  Engine::Subscription RegisterOnStartOfSet(std::function<void()> callback) override {
    return onStart_.Register(std::move(callback));
  }
  void Stop() { Record_("Stop"); }

 private:
  Engine::SingleListener<> onEnd_;
  Engine::SingleListener<> onStart_;
};

#define RECORDING_ANIMATOR_SET(Class)                                     \
  class Class : public RecordingAnimatorSet {                             \
   public:                                                                \
    using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;         \
    explicit Class(std::shared_ptr<GameFramework::CallRecorder> recorder) \
        : RecordingAnimatorSet(#Class, std::move(recorder)) {}            \
  };                                                                      \
  ENGINE_DI_FACTORY_DECL(Class)

RECORDING_ANIMATOR_SET(GrandChampionFlashingAnimator)
RECORDING_ANIMATOR_SET(TrainAnimatorSet)

#undef RECORDING_ANIMATOR_SET

// Ticks the spin, shooting, grand-champion and train phases.
LAMP_SHOW_STAND_IN_HEAD(LampAnimatorSetUpdator)
void OnUpdate(float deltaTime) { Record_("OnUpdate " + std::to_string(deltaTime)); }
};
ENGINE_DI_FACTORY_DECL(LampAnimatorSetUpdator)

// The lamp runners of the train show.
LAMP_SHOW_STAND_IN_HEAD(TrainAnimator)
void SetUp() { Record_("SetUp"); }
void SetMoveNextDuration(float seconds) { Record_("SetMoveNextDuration " + std::to_string(seconds)); }
void SetPosition(int position) { Record_("SetPosition " + std::to_string(position)); }
void Start() { Record_("Start"); }
void Stop() { Record_("Stop"); }
void OnUpdate(float deltaTime) { Record_("OnUpdate " + std::to_string(deltaTime)); }
}
;
ENGINE_DI_FACTORY_DECL(TrainAnimator)

// Blinks the lamps of a flashing content one setting after the other.
LAMP_SHOW_STAND_IN_HEAD(TrainFlasher)
void SetUp() { Record_("SetUp"); }
void SetFlashingContent(std::shared_ptr<Animator::LampFlashingContent> content) {
  content_ = std::move(content);
  Record_("SetFlashingContent");
}
void StartCurrentFlashing() { Record_("StartCurrentFlashing"); }
void Start() { Record_("Start"); }
void AddTime(float deltaTime) { Record_("AddTime " + std::to_string(deltaTime)); }
const std::shared_ptr<Animator::LampFlashingContent>& GetFlashingContent() const { return content_; }

private:
std::shared_ptr<Animator::LampFlashingContent> content_;
}
;
ENGINE_DI_FACTORY_DECL(TrainFlasher)

#undef LAMP_SHOW_STAND_IN_HEAD

}  // namespace GameLogic::AnimationSystem
