/*
 * Replaces the lamp-show classes with subclasses that log their calls instead of driving lamps.
 * RecordingSet holds the shared behaviour of a set, and the named fakes bind it, or a plain base
 * class, to a name in the log. Their bases get null collaborators and the container supplies only
 * the CallRecorder. Listeners registered on a set are real: Start calls them before it returns, so
 * code that chains shows can run through a chain without any time passing.
 */
#pragma once
// Recording fakes of the lamp-show sets for tests of what queues and stops them: each records its calls
// as "<Set>.<Operation>", and a started set reports its start and ends at once.
#include <functional>
#include <memory>
#include <string>

#include "engine/container/deps.h"
#include "engine/core/subscription.h"
#include "slotgame/award/award_records.h"
#include "slotgame/award/grand_champion_flashing.h"
#include "slotgame/award/lamp_animation_updater.h"
#include "slotgame/award/train_animation.h"
#include "support/call_recorder.h"

namespace SlotGameTest {

// Overrides the operations of a set so that the base's own versions, which would work on the null
// collaborators, don't run. A further base operation that uses them would need its override here
// too.
template <class Set>
class RecordingSet : public Set, public TestSupport::RecordingService {
 public:
  // The extra arguments go to the base constructor, which lets one template serve bases that take
  // different numbers of collaborators.
  template <class... BaseArgs>
  RecordingSet(std::string name, std::shared_ptr<TestSupport::CallRecorder> recorder, BaseArgs... baseArgs)
      : Set(baseArgs...), RecordingService(std::move(name), std::move(recorder)) {}
  void SetUp() override { Record_("SetUp"); }
  // The order is fixed: log entry, start listener, end listener, all inside this call. If the end
  // listener starts another set, that set's "Start" is logged before this call returns.
  void Start() override {
    Record_("Start");
    onStart_.Invoke();
    onEnd_.Invoke();
  }
  // Only logs; the registered listeners stay in place, so a later Start still calls them.
  void ClearOnEndOfMoveEvent() override { Record_("ClearOnEndOfMoveEvent"); }
  // The award appears as the number of its type, and a null award as -1, which keeps a cleared
  // award visible in the log.
  void SetDrawAward(std::shared_ptr<GameLogic::LittlePirrinGame::BaseAwardData> award) override {
    Record_("SetDrawAward " + std::to_string(award ? static_cast<int>(award->awardType) : -1));
  }
  // Not logged, so frame updates don't fill the log between the calls under test.
  void AnimatorUpdate(float) override {}
  Engine::Subscription RegisterOnEndOfSet(std::function<void()> callback) override {
    return onEnd_.Register(std::move(callback));
  }
  Engine::Subscription RegisterOnStartOfSet(std::function<void()> callback) override {
    return onStart_.Register(std::move(callback));
  }
  // Reports no end: the end listener hears from Start alone.
  void Stop() override { Record_("Stop"); }

 private:
  Engine::SingleListener<> onEnd_;
  Engine::SingleListener<> onStart_;
};

class RecordingFlashingAnimator
    : public RecordingSet<GameLogic::AnimationSystem::GrandChampionFlashingAnimator> {
 public:
  using Inject = Engine::DI::Deps<TestSupport::CallRecorder>;
  // The four nulls stand for the base's collaborators, which the overridden operations never
  // touch.
  explicit RecordingFlashingAnimator(std::shared_ptr<TestSupport::CallRecorder> recorder)
      : RecordingSet("GrandChampionFlashingAnimator", std::move(recorder), nullptr, nullptr, nullptr,
                     nullptr) {}
};
ENGINE_DI_FACTORY_DECL(RecordingFlashingAnimator)

class RecordingTrainSet : public RecordingSet<GameLogic::AnimationSystem::TrainAnimatorSet> {
 public:
  using Inject = Engine::DI::Deps<TestSupport::CallRecorder>;
  explicit RecordingTrainSet(std::shared_ptr<TestSupport::CallRecorder> recorder)
      : RecordingSet("TrainAnimatorSet", std::move(recorder), nullptr, nullptr) {}
};
ENGINE_DI_FACTORY_DECL(RecordingTrainSet)

// The lamp runners of a train.
class RecordingTrainAnimator : public GameLogic::AnimationSystem::TrainAnimator,
                               TestSupport::RecordingService {
 public:
  using Inject = Engine::DI::Deps<TestSupport::CallRecorder>;
  explicit RecordingTrainAnimator(std::shared_ptr<TestSupport::CallRecorder> recorder)
      : TrainAnimator(nullptr, nullptr, {}), RecordingService("TrainAnimator", std::move(recorder)) {}
  void SetUp() override { Record_("SetUp"); }
  // std::to_string writes a float with six decimals, so 0.5 is logged as "SetMoveNextDuration
  // 0.500000". Expected entries need the same form.
  void SetMoveNextDuration(float seconds) override {
    Record_("SetMoveNextDuration " + std::to_string(seconds));
  }
  void SetPosition(int position) override { Record_("SetPosition " + std::to_string(position)); }
  void Start() override { Record_("Start"); }
  void Stop() override { Record_("Stop"); }
  void OnUpdate(float deltaTime) override { Record_("OnUpdate " + std::to_string(deltaTime)); }
};
ENGINE_DI_FACTORY_DECL(RecordingTrainAnimator)

class RecordingUpdater : public GameLogic::AnimationSystem::LampAnimatorSetUpdator,
                         TestSupport::RecordingService {
 public:
  using Inject = Engine::DI::Deps<TestSupport::CallRecorder>;
  explicit RecordingUpdater(std::shared_ptr<TestSupport::CallRecorder> recorder)
      : LampAnimatorSetUpdator(nullptr, nullptr, nullptr, nullptr),
        RecordingService("LampAnimatorSetUpdator", std::move(recorder)) {}
  // Logs the tick and passes nothing on, so no set advances through this updater.
  void OnUpdate(float deltaTime) override { Record_("OnUpdate " + std::to_string(deltaTime)); }
};
ENGINE_DI_FACTORY_DECL(RecordingUpdater)

// Blinks nothing; keeps the content it is given.
class RecordingTrainFlasher : public GameLogic::AnimationSystem::TrainFlasher, TestSupport::RecordingService {
 public:
  using Inject = Engine::DI::Deps<TestSupport::CallRecorder>;
  explicit RecordingTrainFlasher(std::shared_ptr<TestSupport::CallRecorder> recorder)
      : TrainFlasher(nullptr, nullptr), RecordingService("TrainFlasher", std::move(recorder)) {}
  void SetUp() override { Record_("SetUp"); }
  // Logs first, then hands the content to the real base method, the one operation here that still
  // reaches the base.
  void SetFlashingContent(
      std::shared_ptr<GameLogic::AnimationSystem::Animator::LampFlashingContent> content) override {
    Record_("SetFlashingContent");
    TrainFlasher::SetFlashingContent(std::move(content));
  }
  void StartCurrentFlashing() override { Record_("StartCurrentFlashing"); }
  void Start() override { Record_("Start"); }
  void AddTime(float deltaTime) override { Record_("AddTime " + std::to_string(deltaTime)); }
};
ENGINE_DI_FACTORY_DECL(RecordingTrainFlasher)

}  // namespace SlotGameTest
