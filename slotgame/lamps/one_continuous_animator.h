#pragma once
// The spin: a leading light that laps the ring onto the drawn lamp, with trailing lights during the race.
#include <functional>
#include <memory>
#include <vector>

#include "engine/container/deps.h"
#include "engine/container/kernel.h"
#include "engine/core/subscription.h"
#include "slotgame/animation/listener_list.h"

namespace GameLogic::AnimationSystem {
class ClockwisePositionTracker;
class PositionsModifyer;
struct SequenceAnimationSetting;
}  // namespace GameLogic::AnimationSystem

namespace GameLogic::LittlePirrinGame {
struct WheelLampPerformanceSetting;
}

namespace GameLogic::AnimationSystem {

class WheelAnimation;
class BatchAnimationPlayer;
class INormalAnimationSoundPlayer;
struct NormalRoundSoundTag;

// The leading light (element 0) and its trailing lights.
class OneContinuousAnimation {
 public:
  OneContinuousAnimation(std::vector<std::shared_ptr<WheelAnimation>> continuousAnimations,
                         std::shared_ptr<PositionsModifyer> positionsModifyer);

  // More trailing lights than the animation holds are refused.
  void SetSequenceAnimationSetting(const std::vector<SequenceAnimationSetting>& settings);
  void SetSoundPlayerOfFirstAnimation(std::shared_ptr<INormalAnimationSoundPlayer> soundPlayer);
  // Every light drops its frame actions.
  void Init();
  // The leading light and the trailing lights in use.
  std::vector<std::shared_ptr<WheelAnimation>> GetSettingAnimations() const;
  Engine::Subscription RegisterOnEndOfAnimation(std::function<void()> callback);
  void SetPosition(const std::vector<int>& positions);
  void SetFollowersPositions(const std::vector<SequenceAnimationSetting>& settings);
  void SetWheelLampAnimationPositionsAccordingToSeuqenceSetting(WheelAnimation& animation,
                                                                const SequenceAnimationSetting& setting);
  void SetUpClosingAppendAnimtaion();
  // Darkens the last lamp of the next trailing light to close, the last one first.
  void ClosingAppendAnimations();
  void RegisterActionOfFrame(int frame, std::function<void()> callback);
  // Raises InvalidOperationException while the leading light has no frames.
  void RegisterActionOfFrameFromEnd(int frameFromEnd, std::function<void()> callback);

 private:
  std::vector<std::shared_ptr<WheelAnimation>> continuousAnimations_;
  std::vector<SequenceAnimationSetting> sequenceAnimationSetting_;
  int totalAnimations_ = 0;
  std::shared_ptr<PositionsModifyer> positionsModifyer_;
  std::vector<int> settingOfPositions_;
  int closingAnimationIndex_ = 0;
  std::vector<Engine::Subscription> closingSubscriptions_;
};

class OneContinuousAnimationProvider : public Engine::DI::IProvider<OneContinuousAnimation> {
 public:
  explicit OneContinuousAnimationProvider(int totalCounts = 10) : totalCounts_(totalCounts) {}
  std::shared_ptr<OneContinuousAnimation> Create(Engine::DI::Context& context) override;

 private:
  int totalCounts_;
};

class OneContinuousAnimator {
 public:
  using Inject = Engine::DI::Deps<BatchAnimationPlayer, ClockwisePositionTracker, OneContinuousAnimation,
                                  Engine::DI::Tagged<INormalAnimationSoundPlayer, NormalRoundSoundTag>,
                                  LittlePirrinGame::WheelLampPerformanceSetting>;
  OneContinuousAnimator(
      std::shared_ptr<BatchAnimationPlayer> player,
      std::shared_ptr<ClockwisePositionTracker> clockwisePositionTracker,
      std::shared_ptr<OneContinuousAnimation> animation,
      std::shared_ptr<INormalAnimationSoundPlayer> normalAnimationSoundPlayer,
      std::shared_ptr<LittlePirrinGame::WheelLampPerformanceSetting> wheelLampPerformanceSetting);
  OneContinuousAnimator(const OneContinuousAnimator&) = delete;
  OneContinuousAnimator& operator=(const OneContinuousAnimator&) = delete;

  void SetUp();
  void SetSequenceWheelLampAnimation(const std::vector<SequenceAnimationSetting>& settings);
  // Forgets the last spin's frame actions and end listeners.
  void Init();
  // The track from where the last spin stopped onto the position, with the full laps between.
  void SetDestination(int positionId);
  void SetDurationFromStart(float duration, int fromStart);
  void SetDurationFromEnd(float slowDownDuration, int fromEnd);
  void SetSlowDownFrom(float slowDownDuration, int fromLast);
  void Start();
  void Stop();
  void AnimatorUpdate(float deltaTime);
  // Adds a listener; all run in order at the end of each spin.
  Engine::Subscription RegisterOnEndOfAnimator(std::function<void()> callback);
  void ClearOnEndOfMove();
  void InvokeOnMovingEndEvent();
  void SetPositionalAtZero() { startPosition_ = 0; }
  int GetStartPosition() const { return startPosition_; }

 private:
  std::shared_ptr<BatchAnimationPlayer> player_;
  std::shared_ptr<ClockwisePositionTracker> clockwisePositionTracker_;
  std::shared_ptr<OneContinuousAnimation> animation_;
  std::shared_ptr<INormalAnimationSoundPlayer> normalAnimationSoundPlayer_;
  std::shared_ptr<LittlePirrinGame::WheelLampPerformanceSetting> wheelLampPerformanceSetting_;
  int startPosition_ = 0;
  ListenerList<> onMovingEnd_;
  Engine::Subscription movingEndSubscription_;
};
ENGINE_DI_FACTORY_DECL(OneContinuousAnimator)

}  // namespace GameLogic::AnimationSystem
