#pragma once
// Phases of a round's lamp show and the queue that plays them one after another.
#include <deque>
#include <functional>
#include <memory>

#include "engine/container/deps.h"
#include "engine/core/subscription.h"

namespace GameLogic::LittlePirrinGame {
class BaseAwardData;
class LampRoomHolder;
}  // namespace GameLogic::LittlePirrinGame

namespace GameLogic::AnimationSystem {

class OneContinuousAnimatorSet;
class ShootingAnimatorSet;
class GrandChampionFlashingAnimator;
class TrainAnimatorSet;

class AnimatorSet {
 public:
  virtual ~AnimatorSet() = default;
  // Once, at the slot game's set-up.
  virtual void SetUp() = 0;
  virtual void Start() = 0;
  virtual void ClearOnEndOfMoveEvent() = 0;
  virtual void SetDrawAward(std::shared_ptr<LittlePirrinGame::BaseAwardData> award) = 0;
  // Every frame, playing or not.
  virtual void AnimatorUpdate(float deltaTime) = 0;
  virtual Engine::Subscription RegisterOnEndOfSet(std::function<void()> callback) = 0;
  // Nothing unless a set has a start to report.
  virtual Engine::Subscription RegisterOnStartOfSet(std::function<void()>) { return {}; }
};

// The queue of one round's sets; each set's end starts the next, the last one's end is the container's.
class AnimatorSetContainer {
 public:
  using Inject = Engine::DI::Deps<LittlePirrinGame::LampRoomHolder>;
  explicit AnimatorSetContainer(std::shared_ptr<LittlePirrinGame::LampRoomHolder> lampRoomHolder)
      : lampRoomHolder_(std::move(lampRoomHolder)) {}

  void AppendAnimatorSet(std::shared_ptr<AnimatorSet> animatorSet) {
    animatorSets_.push_back(std::move(animatorSet));
  }
  // Every queued set gets the award; they stay queued.
  void SetDrawAwardData(const std::shared_ptr<LittlePirrinGame::BaseAwardData>& award);
  // Every lamp dark, then the first set.
  void PlayBack();
  // The next queued set, or the end listener when none is left.
  void StartAnimatorSets();
  Engine::Subscription RegisterOnEndOfAnimatorSet(std::function<void()> callback) {
    return onEndOfAnimatorSet_.Register(std::move(callback));
  }
  void ClearOnEndOfAnimatorSet() { clearedEnd_ = onEndOfAnimatorSet_.Register(nullptr); }
  void ClearContent() { animatorSets_.clear(); }
  std::size_t GetQueuedCount() const { return animatorSets_.size(); }

 private:
  std::deque<std::shared_ptr<AnimatorSet>> animatorSets_;
  std::shared_ptr<LittlePirrinGame::LampRoomHolder> lampRoomHolder_;
  Engine::SingleListener<> onEndOfAnimatorSet_;
  Engine::Subscription clearedEnd_;
};
ENGINE_DI_FACTORY_DECL(AnimatorSetContainer)

// Stops every lamp show at once (leaving the game mid-show).
class AnimatorResetCommand {
 public:
  using Inject =
      Engine::DI::Deps<OneContinuousAnimatorSet, ShootingAnimatorSet, LittlePirrinGame::LampRoomHolder,
                       AnimatorSetContainer, GrandChampionFlashingAnimator, TrainAnimatorSet>;
  AnimatorResetCommand(std::shared_ptr<OneContinuousAnimatorSet> oneContinuousAnimatorSet,
                       std::shared_ptr<ShootingAnimatorSet> shootingAnimator,
                       std::shared_ptr<LittlePirrinGame::LampRoomHolder> lampRoom,
                       std::shared_ptr<AnimatorSetContainer> animatorSetContainer,
                       std::shared_ptr<GrandChampionFlashingAnimator> grandChampionFlashingAnimator,
                       std::shared_ptr<TrainAnimatorSet> trainAnimatorSet);
  void Execute();

 private:
  std::shared_ptr<OneContinuousAnimatorSet> oneContinuousAnimatorSet_;
  std::shared_ptr<ShootingAnimatorSet> shootingAnimator_;
  std::shared_ptr<LittlePirrinGame::LampRoomHolder> lampRoom_;
  std::shared_ptr<AnimatorSetContainer> animatorSetContainer_;
  std::shared_ptr<GrandChampionFlashingAnimator> grandChampionFlashingAnimator_;
  std::shared_ptr<TrainAnimatorSet> trainAnimatorSet_;
};
ENGINE_DI_FACTORY_DECL(AnimatorResetCommand)

}  // namespace GameLogic::AnimationSystem
