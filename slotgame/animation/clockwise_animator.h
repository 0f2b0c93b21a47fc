#pragma once
// One light moving clockwise from a start lamp to a destination with full laps, and a train of such lights
// whose cars light up one after another behind the first.
#include <functional>
#include <memory>
#include <vector>

#include "engine/container/deps.h"
#include "engine/container/kernel.h"
#include "engine/core/subscription.h"

namespace GameLogic::AnimationSystem {
struct ActionOfFrame;
class ClockwisePositionTracker;
class SingleAnimationPlayer;
class WheelAnimation;
}  // namespace GameLogic::AnimationSystem

class ClockwiseAnimator {
 public:
  using Inject = Engine::DI::Deps<GameLogic::AnimationSystem::SingleAnimationPlayer,
                                  GameLogic::AnimationSystem::WheelAnimation,
                                  GameLogic::AnimationSystem::ClockwisePositionTracker>;
  ClockwiseAnimator(std::shared_ptr<GameLogic::AnimationSystem::SingleAnimationPlayer> player,
                    std::shared_ptr<GameLogic::AnimationSystem::WheelAnimation> animation,
                    std::shared_ptr<GameLogic::AnimationSystem::ClockwisePositionTracker> positionTracker);
  ~ClockwiseAnimator();
  ClockwiseAnimator(const ClockwiseAnimator&) = delete;
  ClockwiseAnimator& operator=(const ClockwiseAnimator&) = delete;

  void SetUp();
  // Also the animation's current position; no lamp is touched.
  void SetStartPosition(int position);
  void SetDestination(int position) { destination_ = position; }
  void SetMovingRounds(int rounds) { movedRounds_ = rounds; }
  // Seconds per lamp; must be above 0 before Start.
  void SetAnimatorDuration(float seconds);
  // The track from the start to the destination, played from its first lamp.
  void Start();
  void Stop();
  void AddTime(float deltaTime);
  void AddActionFrame(GameLogic::AnimationSystem::ActionOfFrame actionOfFrame);
  void SetActive(bool active);
  bool IsActive() const;
  int GetCurrentPos() const;
  int GetStartPosition() const { return startPosition_; }
  Engine::Subscription RegisterOnEndEvent(std::function<void()> callback) {
    return onEnd_.Register(std::move(callback));
  }
  // The destination becomes the next start.
  void InvokeOnEnd();

 private:
  std::shared_ptr<GameLogic::AnimationSystem::SingleAnimationPlayer> player_;
  std::shared_ptr<GameLogic::AnimationSystem::WheelAnimation> animation_;
  std::shared_ptr<GameLogic::AnimationSystem::ClockwisePositionTracker> positionTracker_;
  float playNextDuration_ = 0.0f;
  int startPosition_ = 0;
  int destination_ = 0;
  int movedRounds_ = 0;
  int countsOfRound_ = 24;
  Engine::SingleListener<> onEnd_;
  Engine::Subscription animationEnd_;
};
ENGINE_DI_FACTORY_DECL(ClockwiseAnimator)

// Car 0 leads; car k lights up when car 0 performs its frame k.
class ClockwiseAnimatorGroup {
 public:
  explicit ClockwiseAnimatorGroup(std::vector<std::shared_ptr<ClockwiseAnimator>> animators)
      : animators_(std::move(animators)) {}
  ClockwiseAnimatorGroup(const ClockwiseAnimatorGroup&) = delete;
  ClockwiseAnimatorGroup& operator=(const ClockwiseAnimatorGroup&) = delete;

  void SetUp();
  // Only car 0 lit.
  void Init();
  // One per car; fewer raise ArgumentException.
  void SetStartPositions(const std::vector<int>& positions);
  // Entry i to car i; more entries than cars raise ArgumentException.
  void SetDestinations(const std::vector<int>& positions);
  void SetMovingRounds(int rounds);
  void SetAnimatorsPlayNextDuration(float seconds);
  void Start();
  void Stop();
  void AddTime(float deltaTime);
  // The group's end is car 0's.
  Engine::Subscription RegisterOnEndEvent(std::function<void()> callback);
  bool IsAnimatorActive(int index) const;
  int GetTotalLength() const { return static_cast<int>(animators_.size()); }
  const ClockwiseAnimator& GetAnimator(int index) const {
    return *animators_.at(static_cast<std::size_t>(index));
  }

 private:
  void SetAppendAnimatorsActive_(bool active);
  // Car k lights up at car 0's frame k.
  void SetUpLightUpSequence_();

  std::vector<std::shared_ptr<ClockwiseAnimator>> animators_;
};

class ClockwiseAnimatorGroupProvider : public Engine::DI::IProvider<ClockwiseAnimatorGroup> {
 public:
  explicit ClockwiseAnimatorGroupProvider(int counts) : counts_(counts) {}
  std::shared_ptr<ClockwiseAnimatorGroup> Create(Engine::DI::Context& context) override;

 private:
  int counts_;
};
