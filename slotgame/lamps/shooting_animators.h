/*
 * Plays queued groups of shots as moving lights, through one abstract interface with three
 * implementations. The dispatcher keeps the chosen emitter as a ShootingAnimator pointer, the pool
 * selects it by the size of the group, and the one-light and two-light emitters report arrivals
 * through listener lists. The dispatcher's inline setters merely store the queue, start position
 * and duration, so these have to be in place before Emit if they are to affect that group. The
 * pool holds one instance of each emitter, so state left in an emitter carries over to the next
 * group that uses it.
 */
#pragma once
// The shooting phase's emitters (one light, two lights, none), their pool and the dispatcher that fires
// the queued groups one after another from the lamp the spin landed on.
#include <functional>
#include <memory>
#include <vector>

#include "engine/container/deps.h"
#include "engine/container/kernel.h"
#include "engine/core/subscription.h"
#include "framework/kernel/scene_module.h"
#include "slotgame/animation/listener_list.h"
#include "slotgame/lamps/shooting_records.h"

namespace GameFramework::Timer {
// Forward declarations are enough in this header, because the classes below use these types
// through shared_ptr, by reference or as template arguments. A source file that calls their
// members has to include the full headers.
class ActionOfAlarm;
}
namespace GameFramework::Audio {
class GameSoundPlayer;
}
namespace GameLogic::LittlePirrinGame {
struct WheelLampPerformanceSetting;
}

namespace GameLogic::AnimationSystem {

class WheelAnimation;
class SingleAnimationPlayer;
class MultiAnimationPlayer;
class PositionTrackerSelector;

// Lets a caller drive a group without knowing how many lights it has. Load takes the whole group
// at once and the accepted size depends on the implementation, so the emitter has to be matched to
// the group before loading.
class ShootingAnimator {
 public:
  virtual ~ShootingAnimator() = default;
  virtual void Load(const ShootingInfos& shootingInfos) = 0;
  virtual void Emit() = 0;
  virtual void AnimationUpdate(float deltaTime) = 0;
  virtual void SetStartPosition(int position) = 0;
  virtual void SetPlayNextDuration(float duration) = 0;
};

// The empty bodies let an exhausted queue be handled like any other group, with no null test.
// There is no way to register a listener here, so code must not wait for this emitter to report an
// end.
class NullShootingAnimator : public ShootingAnimator {
 public:
  void Load(const ShootingInfos&) override {}
  void Emit() override {}
  void AnimationUpdate(float) override {}
  void SetStartPosition(int) override {}
  void SetPlayNextDuration(float) override {}
};
ENGINE_DI_FACTORY_DECL(NullShootingAnimator)

class SingleShootingAnimator : public ShootingAnimator {
 public:
  using Inject = Engine::DI::Deps<SingleAnimationPlayer, WheelAnimation, GameFramework::Timer::ActionOfAlarm,
                                  PositionTrackerSelector, GameFramework::Audio::GameSoundPlayer,
                                  LittlePirrinGame::WheelLampPerformanceSetting>;
  // Parameters follow the order of the Inject list above; keep the two in step when a dependency
  // is added or moved.
  SingleShootingAnimator(
      std::shared_ptr<SingleAnimationPlayer> player, std::shared_ptr<WheelAnimation> animation,
      std::shared_ptr<GameFramework::Timer::ActionOfAlarm> emitAlarm,
      std::shared_ptr<PositionTrackerSelector> positionTrackerSelector,
      std::shared_ptr<GameFramework::Audio::GameSoundPlayer> gameSoundPlayer,
      std::shared_ptr<LittlePirrinGame::WheelLampPerformanceSetting> wheelLampPerformanceSetting);
  // A copy would share the player, the animation and the alarm through the same pointers, leaving
  // two animators driving one light.
  SingleShootingAnimator(const SingleShootingAnimator&) = delete;
  SingleShootingAnimator& operator=(const SingleShootingAnimator&) = delete;

  void SetUp();
  // Takes one record; an empty group is refused.
  void Load(const ShootingInfos& shootingInfos) override;
  // The light leaves after the start delay.
  void Emit() override;
  void AnimationUpdate(float deltaTime) override;
  void SetStartPosition(int position) override;
  void SetPlayNextDuration(float duration) override;
  Engine::Subscription RegisterOnEndOfMove(std::function<void()> callback);
  void Start();
  void Stop();
  void SetUpSingleAnimationPlayer();
  // Raises the arrival event directly; nothing here checks that a record was loaded or that a
  // light is moving.
  void InvokeOnEndOfEmit() { onEndOfEmit_.Invoke(); }

 private:
  std::shared_ptr<SingleAnimationPlayer> player_;
  std::shared_ptr<WheelAnimation> animation_;
  std::shared_ptr<GameFramework::Timer::ActionOfAlarm> emitAlarm_;
  std::shared_ptr<PositionTrackerSelector> positionTrackerSelector_;
  std::shared_ptr<GameFramework::Audio::GameSoundPlayer> gameSoundPlayer_;
  std::shared_ptr<LittlePirrinGame::WheelLampPerformanceSetting> wheelLampPerformanceSetting_;
  int startPosition_ = 0;
  ListenerList<> onEndOfEmit_;
  Engine::Subscription animationEnd_;
  float intervalOfFrame_ = 0.03f;
  // Starts at the same value as shootingDelay_ in the double emitter, but the two are separate
  // fields: changing one default leaves groups of the other size with the old delay.
  float startDelay_ = 1.5f;
};
ENGINE_DI_FACTORY_DECL(SingleShootingAnimator)

class DoubleShootingAnimator : public ShootingAnimator {
 public:
  // There is no Inject list or factory declaration for this class, since it takes a vector of
  // animations; DoubleShootingAnimatorProvider below creates it.
  DoubleShootingAnimator(
      std::vector<std::shared_ptr<WheelAnimation>> wheelLampAnimations,
      std::shared_ptr<MultiAnimationPlayer> multiPlayer,
      std::shared_ptr<GameFramework::Timer::ActionOfAlarm> actionOfAlarm,
      std::shared_ptr<PositionTrackerSelector> positionTrackerSelector,
      std::shared_ptr<GameFramework::Audio::GameSoundPlayer> gameSoundPlayer,
      std::shared_ptr<LittlePirrinGame::WheelLampPerformanceSetting> wheelLampPerformanceSetting);
  DoubleShootingAnimator(const DoubleShootingAnimator&) = delete;
  DoubleShootingAnimator& operator=(const DoubleShootingAnimator&) = delete;

  void SetUp();
  // Raises ArgumentException unless the group holds exactly two records.
  void Load(const ShootingInfos& shootingInfos) override;
  void Emit() override;
  void AnimationUpdate(float deltaTime) override;
  void SetStartPosition(int position) override;
  void SetPlayNextDuration(float duration) override;
  // Each light's arrival.
  Engine::Subscription RegisterOnEndOfEmitOnce(std::function<void()> callback);
  // Both lights' arrival.
  Engine::Subscription RegisterOnEndOfEmitTwice(std::function<void()> callback);
  void StartShooting();
  void InvokeOnEnfOfEmitOnce();
  void CheckAndInvokeEndOfEmit();
  // Const, so the check itself cannot alter the lights or the arrival count.
  void CheckShootingInfoValidation(const ShootingInfos& shootingInfos) const;
  void SetUpWheelLampAnimation(WheelAnimation& animation, const ShootingInfo& shootingInfo);
  void Stop();
  // Clears the count alone. Listeners, animation subscriptions, the start position and the delay
  // stay as they were.
  void Reset() { currentEmit_ = 0; }

 private:
  std::vector<std::shared_ptr<WheelAnimation>> wheelLampAnimations_;
  std::shared_ptr<MultiAnimationPlayer> multiPlayer_;
  std::shared_ptr<GameFramework::Timer::ActionOfAlarm> actionOfAlarm_;
  std::shared_ptr<PositionTrackerSelector> positionTrackerSelector_;
  std::shared_ptr<GameFramework::Audio::GameSoundPlayer> gameSoundPlayer_;
  std::shared_ptr<LittlePirrinGame::WheelLampPerformanceSetting> wheelLampPerformanceSetting_;
  // Arrivals of one light and of the pair are kept in separate lists, so a listener that counts
  // shots and one that waits for the whole group can register independently.
  ListenerList<> onEndOfEmitOnce_;
  ListenerList<> onEnfOfEmitTwice_;
  std::vector<Engine::Subscription> animationEnds_;
  int currentEmit_ = 0;
  float shootingDelay_ = 1.5f;
  int startPosition_ = 0;
};

// The default of 2 matches the exact group size that the double emitter's Load accepts, so the two
// numbers have to change together.
class DoubleShootingAnimatorProvider : public Engine::DI::IProvider<DoubleShootingAnimator> {
 public:
  explicit DoubleShootingAnimatorProvider(int counts = 2) : counts_(counts) {}
  std::shared_ptr<DoubleShootingAnimator> Create(Engine::DI::Context& context) override;

 private:
  int counts_;
};

// Hands out shared emitters instead of creating one per group. With groups of 2, 1 and 2 shots,
// the first and third run on the same double emitter.
class ShootingEmitterPool {
 public:
  using Inject = Engine::DI::Deps<SingleShootingAnimator, DoubleShootingAnimator, NullShootingAnimator>;
  ShootingEmitterPool(std::shared_ptr<SingleShootingAnimator> singleShootingEmmiter,
                      std::shared_ptr<DoubleShootingAnimator> doubleShootingEmitter,
                      std::shared_ptr<NullShootingAnimator> nullEmitter);

  void SetUp();
  // Returns nothing, unlike the emitters' own registration methods, so the caller has no handle
  // with which to end the registration.
  void RegisterOnEndOfEachEmit(std::function<void()> callback);
  void RegisterOnEndOfAnimator(std::function<void()> callback);
  // 1 the single emitter, 2 the double one, any other count the null one.
  std::shared_ptr<ShootingAnimator> GetEmitterByShootingInfos(int count) const;
  void Stop();
  void Reset();

 private:
  std::shared_ptr<SingleShootingAnimator> singleShootingEmmiter_;
  std::shared_ptr<DoubleShootingAnimator> doubleShootingEmitter_;
  std::shared_ptr<NullShootingAnimator> nullEmitter_;
  std::vector<Engine::Subscription> subscriptions_;
};
ENGINE_DI_FACTORY_DECL(ShootingEmitterPool)

class ShootingAnimatorDispatcher {
 public:
  using Inject = Engine::DI::Deps<ShootingEmitterPool, IShootingInfoScoreDisplayer, NullShootingAnimator>;
  ShootingAnimatorDispatcher(std::shared_ptr<ShootingEmitterPool> animatorPool,
                             std::shared_ptr<IShootingInfoScoreDisplayer> scoreDisplay,
                             std::shared_ptr<NullShootingAnimator> nullAnimator);
  ShootingAnimatorDispatcher(const ShootingAnimatorDispatcher&) = delete;
  ShootingAnimatorDispatcher& operator=(const ShootingAnimatorDispatcher&) = delete;

  void SetUp();
  // Shares the queue with the caller, so shots taken or contents replaced on either side are seen
  // by both. The pointer is null until this is called.
  void SetEmitQueue(std::shared_ptr<ShootingEmitQueue> emitQueue) { emitQueue_ = std::move(emitQueue); }
  // Stored for later use; an emitter that is already running is not told about the new position.
  void SetStartPosition(int position) { startPosition_ = position; }
  void SetPlayNextDuration(float duration) { playNextDuration_ = duration; }
  void Reset();
  // Fires the next group; after the last one an empty group on the null emitter.
  void Emit();
  // The size of the group decides the emitter: a used-up queue yields an empty group, which leads
  // to the null emitter.
  void SetEmitterWithShootingInfos(const ShootingInfos& shootingInfos);
  void CheckAndEmitNext();
  void DisplayScore();
  void AnimatorUpdate(float deltaTime);
  void Stop();
  Engine::Subscription RegisterOnShootingEnd(std::function<void()> callback);
  Engine::Subscription RegisterOnEmitEndEvent(std::function<void(int)> callback);

 private:
  std::shared_ptr<ShootingEmitterPool> animatorPool_;
  std::shared_ptr<IShootingInfoScoreDisplayer> scoreDisplay_;
  // Declared before nullAnimator_, so it is initialised first, whatever the order of the
  // constructor's list. A starting value taken from the null emitter has to come from the
  // constructor parameter, as the member does not exist yet at that point.
  std::shared_ptr<ShootingAnimator> currentAnimator_;
  std::shared_ptr<ShootingEmitQueue> emitQueue_;
  Engine::SingleListener<> onShootingEnd_;
  Engine::SingleListener<int> onEmitEnd_;
  int startPosition_ = 0;
  std::shared_ptr<NullShootingAnimator> nullAnimator_;
  // A default of its own, 0.02, next to the 0.03 that intervalOfFrame_ starts with in the single
  // emitter; editing one does not move the other.
  float playNextDuration_ = 0.02f;
};
ENGINE_DI_FACTORY_DECL(ShootingAnimatorDispatcher)

}  // namespace GameLogic::AnimationSystem

namespace GameLogic::AnimationSystem {

// Binds the shooting phase's parts; IsTest_ (set in the editor) binds the silent shot counter.
class ShootingAnimatorModule : public GameFramework::SceneModule {
 public:
  void Load() override;
  // Only stores the flag, so it has to be set before Load runs to influence which score displayer
  // is bound.
  void SetIsTest(bool isTest) { IsTest_ = isTest; }

 private:
  bool IsTest_ = false;
};

}  // namespace GameLogic::AnimationSystem
