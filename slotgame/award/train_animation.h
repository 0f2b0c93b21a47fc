#pragma once
// The train show: a train of lit lamps runs clockwise from the round's normal lamp and stops on the six
// train lamps, while the banner shows.
#include <functional>
#include <memory>

#include "engine/container/deps.h"
#include "engine/container/kernel.h"
#include "engine/core/subscription.h"
#include "framework/kernel/scene_module.h"
#include "slotgame/animation/animator_sets.h"
#include "slotgame/lamps/lamp_settings.h"

class ClockwiseAnimatorGroup;

namespace GameLogic::LittlePirrinGame {
class DrawAwardData;
class PositionSequnceGenerator;
class TrainAwardPresenter;
}  // namespace GameLogic::LittlePirrinGame

namespace GameLogic::AnimationSystem {

// Selects the train of the train award (one car per train lamp).
struct TrainAnimatorTag {};
// Selects the short developer train of the lamp setter.
struct SimpleAnimatorTag {};

class TrainAnimator {
 public:
  TrainAnimator(std::shared_ptr<LittlePirrinGame::PositionSequnceGenerator> sequnceGenerator,
                std::shared_ptr<ClockwiseAnimatorGroup> animatorGroup,
                LittlePirrinGame::WheelLampPerformanceSetting wheelLampPerformanceSetting);
  virtual ~TrainAnimator() = default;

  virtual void SetUp();
  // The head on the position, the other cars on the positions below it.
  virtual void SetPosition(int position);
  virtual void SetMoveNextDuration(float seconds) { moveNextDuration_ = seconds; }
  void SetDestination(int position) { destination_ = position; }
  // Only the head lit; it runs the full turns, then to the destination, the cars behind it.
  virtual void Start();
  virtual void OnUpdate(float deltaTime);
  virtual void Stop();
  Engine::Subscription RegisterOnEndEvent(std::function<void()> callback) {
    return onEnd_.Register(std::move(callback));
  }
  const ClockwiseAnimatorGroup& GetAnimatorGroup() const { return *animatorGroup_; }

 private:
  std::shared_ptr<LittlePirrinGame::PositionSequnceGenerator> sequnceGenerator_;
  std::shared_ptr<ClockwiseAnimatorGroup> animatorGroup_;
  LittlePirrinGame::WheelLampPerformanceSetting wheelLampPerformanceSetting_;
  float moveNextDuration_ = 0.0f;
  int destination_ = 0;
  Engine::SingleListener<> onEnd_;
  Engine::Subscription groupEnd_;
};

// A new train of the given number of cars for every request.
class TrainAnimatorPorvider : public Engine::DI::IProvider<TrainAnimator> {
 public:
  explicit TrainAnimatorPorvider(int totalAnimatorCounts) : totalAnimatorCounts_(totalAnimatorCounts) {}
  std::shared_ptr<TrainAnimator> Create(Engine::DI::Context& context) override;

 private:
  int totalAnimatorCounts_;
};

class TrainAnimatorSet : public AnimatorSet {
 public:
  using Inject = Engine::DI::Deps<Engine::DI::Tagged<TrainAnimator, TrainAnimatorTag>,
                                  LittlePirrinGame::TrainAwardPresenter>;
  TrainAnimatorSet(std::shared_ptr<TrainAnimator> animator,
                   std::shared_ptr<LittlePirrinGame::TrainAwardPresenter> trainAwardPresenter);

  void SetUp() override;
  // The banner shows as the train starts.
  void Start() override;
  void ClearOnEndOfMoveEvent() override {}
  // Only a DrawAwardData carries the train's lamps: anything else raises ArgumentException.
  void SetDrawAward(std::shared_ptr<LittlePirrinGame::BaseAwardData> award) override;
  void AnimatorUpdate(float deltaTime) override;
  // The banner hides at the train's end, before the listener runs.
  Engine::Subscription RegisterOnEndOfSet(std::function<void()> callback) override;
  Engine::Subscription RegisterOnStartOfSet(std::function<void()> callback) override {
    return onStartEvent_.Register(std::move(callback));
  }
  virtual void Stop();
  const TrainAnimator& GetAnimator() const { return *animator_; }

 private:
  std::shared_ptr<TrainAnimator> animator_;
  std::shared_ptr<LittlePirrinGame::TrainAwardPresenter> trainAwardPresenter_;
  const float moveNextDuration_ = 0.1f;
  std::shared_ptr<LittlePirrinGame::DrawAwardData> drawAwardData_;
  Engine::SingleListener<> onStartEvent_;
  Engine::SingleListener<> onEnd_;
  Engine::Subscription animatorEnd_;
};
ENGINE_DI_FACTORY_DECL(TrainAnimatorSet)

// Binds the trains, the train show and the developer keys' blinker.
class TrainAnimatorModule : public GameFramework::SceneModule {
 public:
  void Load() override;
  void SetTotalCounts(int counts) { totalCounts_ = counts; }

 private:
  int totalCounts_ = 6;
};

}  // namespace GameLogic::AnimationSystem
