/*
 * Fires groups of one or two light shots from a start lamp and scores each shot as its light ends.
 * The dispatcher dequeues a group, picks an emitter by the group's size, and gives it the
 * interval, start position and shots before emitting; an alarm then delays the playback. The end
 * of an animation travels back through the pool to the dispatcher, which scores it and moves on
 * through the queue, reporting the end of shooting when the queue is empty. SetUp connects these
 * listeners, so it has to run before the first Emit.
 */
#include "slotgame/lamps/shooting_animators.h"

#include <fmt/format.h>

#include "engine/container/factory.h"
#include "framework/audio/audio_clips.h"
#include "framework/audio/audio_players.h"
#include "framework/exceptions.h"
#include "framework/timer/alarm.h"
#include "slotgame/animation/animation_players.h"
#include "slotgame/animation/wheel_animation.h"
#include "slotgame/lamps/lamp_settings.h"
#include "slotgame/lamps/position_trackers.h"
#include "slotgame/lamps/shooting_animator_set.h"

namespace GameLogic::AnimationSystem {

using GameFramework::Audio::SoundClip;

ENGINE_DI_FACTORY(NullShootingAnimator)

SingleShootingAnimator::SingleShootingAnimator(
    std::shared_ptr<SingleAnimationPlayer> player, std::shared_ptr<WheelAnimation> animation,
    std::shared_ptr<GameFramework::Timer::ActionOfAlarm> emitAlarm,
    std::shared_ptr<PositionTrackerSelector> positionTrackerSelector,
    std::shared_ptr<GameFramework::Audio::GameSoundPlayer> gameSoundPlayer,
    std::shared_ptr<LittlePirrinGame::WheelLampPerformanceSetting> wheelLampPerformanceSetting)
    : player_(std::move(player)),
      animation_(std::move(animation)),
      emitAlarm_(std::move(emitAlarm)),
      positionTrackerSelector_(std::move(positionTrackerSelector)),
      gameSoundPlayer_(std::move(gameSoundPlayer)),
      wheelLampPerformanceSetting_(std::move(wheelLampPerformanceSetting)) {}

void SingleShootingAnimator::SetUp() {
  positionTrackerSelector_->SetUp();
  emitAlarm_->SetActionWithAlarm([this] { Start(); }, startDelay_);
  SetUpSingleAnimationPlayer();
  animationEnd_ = animation_->RegisterOnEndOfAnimation([this] { InvokeOnEndOfEmit(); });
}

void SingleShootingAnimator::SetUpSingleAnimationPlayer() {
  player_->SetPlayNextDuration(intervalOfFrame_);
  player_->SetAnimation(animation_);
  player_->SetUp();
}

// Builds the track from the stored start position, so SetStartPosition has to come first. An empty
// list throws; with several infos just the first is used. The player is stopped before its
// animation gets new positions.
void SingleShootingAnimator::Load(const ShootingInfos& shootingInfos) {
  if (shootingInfos.empty()) throw GameFramework::ArgumentException("a single shot needs one shooting info");
  player_->Stop();
  const auto& info = *shootingInfos.front();
  const auto tracker = positionTrackerSelector_->GetPositionTrackerByShootingInfo(info.isClockwise);
  animation_->SetPositions(tracker->GetPositionsTrack(startPosition_, info.destination,
                                                      wheelLampPerformanceSetting_->ShootingRounds));
}

// Starts the delay, not the light: the alarm set in SetUp calls Start when it runs out.
void SingleShootingAnimator::Emit() { emitAlarm_->StartCountDown(); }

// Ticks the alarm as well as the player; without the first call a shot would stay in its delay.
void SingleShootingAnimator::AnimationUpdate(float deltaTime) {
  emitAlarm_->CountDownAlarm(deltaTime);
  player_->AnimatorUpdate(deltaTime);
}

void SingleShootingAnimator::SetStartPosition(int position) {
  startPosition_ = position;
  animation_->SetPosition(position);
  animation_->SetActive(true);
}

void SingleShootingAnimator::SetPlayNextDuration(float duration) {
  intervalOfFrame_ = duration;
  player_->SetPlayNextDuration(duration);
}

Engine::Subscription SingleShootingAnimator::RegisterOnEndOfMove(std::function<void()> callback) {
  return onEndOfEmit_.Register(std::move(callback));
}

void SingleShootingAnimator::Start() {
  gameSoundPlayer_->Play(SoundClip::AdditionalAward);
  player_->Start();
}

// The alarm is stopped too, or a shot still in its delay would start after the stop.
void SingleShootingAnimator::Stop() {
  gameSoundPlayer_->Stop();
  emitAlarm_->Stop();
  player_->Stop();
}
ENGINE_DI_FACTORY(SingleShootingAnimator)

DoubleShootingAnimator::DoubleShootingAnimator(
    std::vector<std::shared_ptr<WheelAnimation>> wheelLampAnimations,
    std::shared_ptr<MultiAnimationPlayer> multiPlayer,
    std::shared_ptr<GameFramework::Timer::ActionOfAlarm> actionOfAlarm,
    std::shared_ptr<PositionTrackerSelector> positionTrackerSelector,
    std::shared_ptr<GameFramework::Audio::GameSoundPlayer> gameSoundPlayer,
    std::shared_ptr<LittlePirrinGame::WheelLampPerformanceSetting> wheelLampPerformanceSetting)
    : wheelLampAnimations_(std::move(wheelLampAnimations)),
      multiPlayer_(std::move(multiPlayer)),
      actionOfAlarm_(std::move(actionOfAlarm)),
      positionTrackerSelector_(std::move(positionTrackerSelector)),
      gameSoundPlayer_(std::move(gameSoundPlayer)),
      wheelLampPerformanceSetting_(std::move(wheelLampPerformanceSetting)) {}

// Run it once: a further call would add another end listener per light to animationEnds_, and each
// end would then be counted more than once.
void DoubleShootingAnimator::SetUp() {
  positionTrackerSelector_->SetUp();
  actionOfAlarm_->SetActionWithAlarm([this] { StartShooting(); }, shootingDelay_);
  multiPlayer_->SetUp();
  for (auto& animation : wheelLampAnimations_) {
    auto player = multiPlayer_->GetAvailablePlayer();
    animationEnds_.push_back(animation->RegisterOnEndOfAnimation([this, player = player.get()] {
      // Runs before the player stops, so on the second light's end the next group may already be
      // loaded and its alarm started when Stop is reached. That group's playback begins through
      // the alarm, not here.
      InvokeOnEnfOfEmitOnce();
      player->Stop();
    }));
    player->SetAnimation(animation);
  }
}

// Needs exactly two infos; shot i goes to light i. Both tracks begin at the stored start position,
// so SetStartPosition must come first, while direction and destination are each shot's own.
void DoubleShootingAnimator::Load(const ShootingInfos& shootingInfos) {
  CheckShootingInfoValidation(shootingInfos);
  for (std::size_t i = 0; i < wheelLampAnimations_.size() && i < shootingInfos.size(); ++i)
    SetUpWheelLampAnimation(*wheelLampAnimations_[i], *shootingInfos[i]);
}

void DoubleShootingAnimator::CheckShootingInfoValidation(const ShootingInfos& shootingInfos) const {
  if (shootingInfos.size() != 2)
    throw GameFramework::ArgumentException(
        fmt::format("shoointing info is not equal to two, shooting info length:{}", shootingInfos.size()));
}

void DoubleShootingAnimator::SetUpWheelLampAnimation(WheelAnimation& animation,
                                                     const ShootingInfo& shootingInfo) {
  const auto tracker = positionTrackerSelector_->GetPositionTrackerByShootingInfo(shootingInfo.isClockwise);
  animation.SetPositions(tracker->GetPositionsTrack(startPosition_, shootingInfo.destination,
                                                    wheelLampPerformanceSetting_->ShootingRounds));
}

void DoubleShootingAnimator::Emit() { actionOfAlarm_->StartCountDown(); }

void DoubleShootingAnimator::AnimationUpdate(float deltaTime) {
  actionOfAlarm_->CountDownAlarm(deltaTime);
  multiPlayer_->UpdatePlayers(deltaTime);
}

void DoubleShootingAnimator::SetStartPosition(int position) {
  startPosition_ = position;
  for (auto& animation : wheelLampAnimations_) {
    animation->SetPosition(position);
    animation->SetActive(true);
  }
}

void DoubleShootingAnimator::SetPlayNextDuration(float duration) {
  multiPlayer_->SetPlayNextDuration(duration);
}

Engine::Subscription DoubleShootingAnimator::RegisterOnEndOfEmitOnce(std::function<void()> callback) {
  return onEndOfEmitOnce_.Register(std::move(callback));
}

Engine::Subscription DoubleShootingAnimator::RegisterOnEndOfEmitTwice(std::function<void()> callback) {
  return onEnfOfEmitTwice_.Register(std::move(callback));
}

void DoubleShootingAnimator::StartShooting() {
  multiPlayer_->Start();
  gameSoundPlayer_->Play(SoundClip::AdditionalAward);
}

// Reports the light before counting it, so the second light is scored before the twice event can
// bring in the next group.
void DoubleShootingAnimator::InvokeOnEnfOfEmitOnce() {
  onEndOfEmitOnce_.Invoke();
  ++currentEmit_;
  CheckAndInvokeEndOfEmit();
}

void DoubleShootingAnimator::CheckAndInvokeEndOfEmit() {
  if (currentEmit_ != static_cast<int>(wheelLampAnimations_.size())) return;
  // The first end leaves the count at 1 and returns above; the second makes it 2 and gets here.
  // Without the reset the next pair would count 3 and 4 and never match 2 again.
  currentEmit_ = 0;
  gameSoundPlayer_->Stop();
  onEnfOfEmitTwice_.Invoke();
}

// Cancels a pending start along with the players. currentEmit_ keeps its value, so a stop between
// the two ends leaves it at 1 until the counter is reset.
void DoubleShootingAnimator::Stop() {
  actionOfAlarm_->Stop();
  multiPlayer_->Stop();
}

// counts_ has to agree with the two infos that Load demands. With 3 lights the third would get no
// track from Load, and the twice event would wait for a third end.
std::shared_ptr<DoubleShootingAnimator> DoubleShootingAnimatorProvider::Create(Engine::DI::Context& context) {
  Engine::DI::Kernel& kernel = context.GetKernel();
  std::vector<std::shared_ptr<WheelAnimation>> animations;
  for (int i = 0; i < counts_; ++i) animations.push_back(kernel.Get<WheelAnimation>());
  return std::make_shared<DoubleShootingAnimator>(
      std::move(animations), kernel.Get<MultiAnimationPlayer>(),
      kernel.Get<GameFramework::Timer::ActionOfAlarm>(), kernel.Get<PositionTrackerSelector>(),
      kernel.Get<GameFramework::Audio::GameSoundPlayer>(),
      kernel.Get<LittlePirrinGame::WheelLampPerformanceSetting>());
}

ShootingEmitterPool::ShootingEmitterPool(std::shared_ptr<SingleShootingAnimator> singleShootingEmmiter,
                                         std::shared_ptr<DoubleShootingAnimator> doubleShootingEmitter,
                                         std::shared_ptr<NullShootingAnimator> nullEmitter)
    : singleShootingEmmiter_(std::move(singleShootingEmmiter)),
      doubleShootingEmitter_(std::move(doubleShootingEmitter)),
      nullEmitter_(std::move(nullEmitter)) {}

void ShootingEmitterPool::SetUp() {
  singleShootingEmmiter_->SetUp();
  doubleShootingEmitter_->SetUp();
}

// The double emitter's once event fires per light, so the callback runs twice for a pair.
void ShootingEmitterPool::RegisterOnEndOfEachEmit(std::function<void()> callback) {
  subscriptions_.push_back(singleShootingEmmiter_->RegisterOnEndOfMove(callback));
  subscriptions_.push_back(doubleShootingEmitter_->RegisterOnEndOfEmitOnce(std::move(callback)));
}

// For a single shot this is the same event as in RegisterOnEndOfEachEmit, so both callbacks hang
// on it. For a pair it is the twice event, which fires once after both lights.
void ShootingEmitterPool::RegisterOnEndOfAnimator(std::function<void()> callback) {
  subscriptions_.push_back(singleShootingEmmiter_->RegisterOnEndOfMove(callback));
  subscriptions_.push_back(doubleShootingEmitter_->RegisterOnEndOfEmitTwice(std::move(callback)));
}

// A count of 0 or above 2 gets the null emitter. The pool registers no listener on it, so no end
// event leads from there to a next group.
std::shared_ptr<ShootingAnimator> ShootingEmitterPool::GetEmitterByShootingInfos(int count) const {
  if (count == 1) return singleShootingEmmiter_;
  if (count == 2) return doubleShootingEmitter_;
  return nullEmitter_;
}

void ShootingEmitterPool::Stop() {
  doubleShootingEmitter_->Stop();
  singleShootingEmmiter_->Stop();
}

// The double emitter is the one that counts finished lights between calls, so it is the one reset
// here.
void ShootingEmitterPool::Reset() { doubleShootingEmitter_->Reset(); }
ENGINE_DI_FACTORY(ShootingEmitterPool)

ShootingAnimatorDispatcher::ShootingAnimatorDispatcher(
    std::shared_ptr<ShootingEmitterPool> animatorPool,
    std::shared_ptr<IShootingInfoScoreDisplayer> scoreDisplay,
    std::shared_ptr<NullShootingAnimator> nullAnimator)
    : animatorPool_(std::move(animatorPool)),
      scoreDisplay_(std::move(scoreDisplay)),
      currentAnimator_(nullAnimator),
      nullAnimator_(std::move(nullAnimator)) {}

// Scoring is registered ahead of the step to the next group, because Emit hands the display a new
// group and the finished shot belongs to the old one.
void ShootingAnimatorDispatcher::SetUp() {
  animatorPool_->SetUp();
  animatorPool_->RegisterOnEndOfEachEmit([this] { DisplayScore(); });
  animatorPool_->RegisterOnEndOfAnimator([this] { CheckAndEmitNext(); });
}

// The queue may still be unset here, since SetEmitQueue is a separate call. Emit does need it.
void ShootingAnimatorDispatcher::Reset() {
  animatorPool_->Reset();
  if (emitQueue_) emitQueue_->Reset();
}

// onEmitEnd_ fires as soon as the group has been handed to its emitter, not when its lights land,
// and carries the group's size. The score display gets the group first, so that it knows the shots
// before any of them can end.
void ShootingAnimatorDispatcher::Emit() {
  const auto group = emitQueue_->DequeueCurrentEmit();
  scoreDisplay_->SetShootingInfos(group);
  SetEmitterWithShootingInfos(group);
  onEmitEnd_.Invoke(static_cast<int>(group.size()));
}

// The order matters: Load builds the track from the start position, so setting that afterwards
// would shoot from the previous lamp.
void ShootingAnimatorDispatcher::SetEmitterWithShootingInfos(const ShootingInfos& shootingInfos) {
  currentAnimator_ = animatorPool_->GetEmitterByShootingInfos(static_cast<int>(shootingInfos.size()));
  currentAnimator_->SetPlayNextDuration(playNextDuration_);
  currentAnimator_->SetStartPosition(startPosition_);
  currentAnimator_->Load(shootingInfos);
  currentAnimator_->Emit();
}

void ShootingAnimatorDispatcher::CheckAndEmitNext() {
  if (emitQueue_->Counts() == 0) onShootingEnd_.Invoke();
  Emit();
}

// Runs once per light, so a pair is scored in two steps.
void ShootingAnimatorDispatcher::DisplayScore() { scoreDisplay_->AddOneShootingInfoToBonusWin(); }

// Reaches just the emitter in use; before the first Emit and right after Stop that is the null
// animator.
void ShootingAnimatorDispatcher::AnimatorUpdate(float deltaTime) {
  currentAnimator_->AnimationUpdate(deltaTime);
}

void ShootingAnimatorDispatcher::Stop() {
  animatorPool_->Stop();
  currentAnimator_ = nullAnimator_;
}

Engine::Subscription ShootingAnimatorDispatcher::RegisterOnShootingEnd(std::function<void()> callback) {
  return onShootingEnd_.Register(std::move(callback));
}

Engine::Subscription ShootingAnimatorDispatcher::RegisterOnEmitEndEvent(std::function<void(int)> callback) {
  return onEmitEnd_.Register(std::move(callback));
}
ENGINE_DI_FACTORY(ShootingAnimatorDispatcher)

}  // namespace GameLogic::AnimationSystem

namespace GameLogic::AnimationSystem {

void ShootingAnimatorModule::Load() {
  // One shared instance, so the pool's fallback and the dispatcher's idle animator are the same
  // object.
  kernel_->Bind<NullShootingAnimator>().ToSelf().InSingletonScope();
  kernel_->Bind<SingleShootingAnimator>().ToSelf();
  kernel_->Bind<ShootingEmitterPool>().ToSelf();
  kernel_->Bind<DoubleShootingAnimator>().ToProvider(std::make_shared<DoubleShootingAnimatorProvider>(2));
  kernel_->Bind<ShootingEmitQueue>().ToSelf();
  if (IsTest_)
    kernel_->Bind<IShootingInfoScoreDisplayer>().To<MockShootingInfoScoreDisplayer>();
  else
    kernel_->Bind<IShootingInfoScoreDisplayer>().To<ShootingInfoScoreDisplayer>();
  kernel_->Bind<ShootingAnimatorDispatcher>().ToSelf();
  kernel_->Bind<EmitPatternCreator>().ToSelf();
  kernel_->Bind<ShootingInfo>().ToSelf();
  // In singleton scope because the set carries state between calls: a pattern or speed set through
  // one holder has to be seen by the one that starts the show.
  kernel_->Bind<ShootingAnimatorSet>().ToSelf().InSingletonScope();
  kernel_->Bind<ShootingInfoPool>().ToProvider(std::make_shared<ShootingInfoPoolProvider>(24));
}

}  // namespace GameLogic::AnimationSystem
