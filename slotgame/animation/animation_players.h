#pragma once
// Players that step lamp animations on a repeating timer: one animation, several in lock-step, or a pool of
// five single players. Time enters only through AnimatorUpdate.
#include <memory>
#include <vector>

#include "engine/container/deps.h"
#include "engine/container/kernel.h"
#include "engine/core/subscription.h"

namespace GameFramework::Timer {
class SimpleTimer;
}

namespace GameLogic::AnimationSystem {

class WheelAnimation;

// The base of the lamp players (the engine-animator player is GameFramework::Animators::AnimationPlayer).
class WheelAnimationPlayer {
 public:
  WheelAnimationPlayer();
  virtual ~WheelAnimationPlayer();
  WheelAnimationPlayer(const WheelAnimationPlayer&) = delete;
  WheelAnimationPlayer& operator=(const WheelAnimationPlayer&) = delete;

  // Stopped, repeating, stepping a frame at every interval.
  void SetUp();
  // Applies at once, also while running; must be above 0 while the player runs.
  void SetPlayNextDuration(float seconds);
  float GetPlayNextDuration() const { return countDownDuration; }
  // The first frame comes one full interval later.
  virtual void Start();
  // Keeps the elapsed time until the next Start.
  virtual void Stop();
  void AnimatorUpdate(float deltaTime);
  void NextFrame() { CheckAndTriggerFrame(); }
  void CheckAndTriggerFrame();
  bool IsPlaying() const { return isPlaying_; }
  bool IsRunning() const;

  virtual bool HasAnimation() const = 0;
  virtual void TriggerAnimationFrame() = 0;
  virtual bool IsEndOfAnimation() const = 0;

 protected:
  std::unique_ptr<GameFramework::Timer::SimpleTimer> alarm_;
  float countDownDuration = 0.0f;
  bool isPlaying_ = false;
};

// Steps one animation and stops itself at its end.
class SingleAnimationPlayer : public WheelAnimationPlayer {
 public:
  // The player stops itself when that animation ends (also after it is forgotten).
  virtual void SetAnimation(std::shared_ptr<WheelAnimation> animation);
  // Rewinds the animation; starting without one raises InvalidOperationException.
  void Start() override;
  bool HasAnimation() const override { return animation_ != nullptr; }
  void TriggerAnimationFrame() override;
  bool IsEndOfAnimation() const override;
  void ClearAnimation() { animation_.reset(); }
  const std::shared_ptr<WheelAnimation>& GetAnimation() const { return animation_; }

 private:
  std::shared_ptr<WheelAnimation> animation_;
  std::vector<Engine::Subscription> endSubscriptions_;
};
ENGINE_DI_FACTORY_DECL(SingleAnimationPlayer)

// What a full pool hands out: refuses every animation.
class NullAnimationPlayer : public SingleAnimationPlayer {
 public:
  // Raises InvalidOperationException "cant set animation to null animation player".
  void SetAnimation(std::shared_ptr<WheelAnimation> animation) override;
  void Start() override {}
  void Stop() override {}
};
ENGINE_DI_FACTORY_DECL(NullAnimationPlayer)

// Several animations on one timer; stops once every one of them has ended.
class BatchAnimationPlayer : public WheelAnimationPlayer {
 public:
  void AsignAnimation(std::shared_ptr<WheelAnimation> animation);
  // The listeners stay on the animations.
  void ClearAnimations() { animations_.clear(); }
  // 0.1 s a frame, every animation rewound.
  void Start() override;
  bool HasAnimation() const override { return !animations_.empty(); }
  void TriggerAnimationFrame() override;
  bool IsEndOfAnimation() const override { return false; }
  void IncreaseDespiredAnimationAndCheckStop();
  void StopPlayerIfAllAnimationDispired();

 private:
  std::vector<std::shared_ptr<WheelAnimation>> animations_;
  float animationCountDown_ = 0.1f;
  int dispiredAnimationCounts_ = 0;
  std::vector<Engine::Subscription> endSubscriptions_;
};
ENGINE_DI_FACTORY_DECL(BatchAnimationPlayer)

// A pool of single players that take one animation each.
class MultiAnimationPlayer {
 public:
  MultiAnimationPlayer(std::vector<std::shared_ptr<SingleAnimationPlayer>> singleAnimationPlayer,
                       std::shared_ptr<NullAnimationPlayer> nullAnimationPlayer,
                       float animationCountDown = 0.1f)
      : singleAnimationPlayer_(std::move(singleAnimationPlayer)),
        nullAnimationPlayer_(std::move(nullAnimationPlayer)),
        animationCountDown_(animationCountDown) {}

  void SetUp();
  // The first player without an animation, else the null player.
  std::shared_ptr<SingleAnimationPlayer> GetAvailablePlayer() const;
  // The player that took it; a full pool raises the null player's error.
  std::shared_ptr<SingleAnimationPlayer> AsignAnimation(std::shared_ptr<WheelAnimation> animation);
  void Start();
  void Stop();
  void UpdatePlayers(float deltaTime);
  void SetPlayNextDuration(float seconds);
  void ClearAnimations();

 private:
  std::vector<std::shared_ptr<SingleAnimationPlayer>> singleAnimationPlayer_;
  std::shared_ptr<NullAnimationPlayer> nullAnimationPlayer_;
  float animationCountDown_;
};

// Builds a pool of new single players around the scene's null player.
class SingleAnimationPlayerPoolProvider : public Engine::DI::IProvider<MultiAnimationPlayer> {
 public:
  explicit SingleAnimationPlayerPoolProvider(int countsOfAnimationPlayers = 5)
      : countsOfAnimationPlayers_(countsOfAnimationPlayers) {}
  std::shared_ptr<MultiAnimationPlayer> Create(Engine::DI::Context& context) override;

 private:
  int countsOfAnimationPlayers_;
};

}  // namespace GameLogic::AnimationSystem
