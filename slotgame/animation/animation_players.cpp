/*
 * Turns elapsed time into animation frames. AnimatorUpdate feeds the timer, whose interval event
 * calls NextFrame, and that triggers a frame unless the player counts as ended. Animations
 * announce their end through listeners, which stop the player. SetUp has to come first because it
 * installs the interval event; then come the duration, the animation and Start.
 */
#include "slotgame/animation/animation_players.h"

#include "engine/container/factory.h"
#include "framework/exceptions.h"
#include "framework/timer/timers.h"
#include "slotgame/animation/wheel_animation.h"

namespace GameLogic::AnimationSystem {

WheelAnimationPlayer::WheelAnimationPlayer()
    : alarm_(std::make_unique<GameFramework::Timer::SimpleTimer>()) {}

// Defined here because the header only forward-declares SimpleTimer, and unique_ptr needs the
// complete type to delete it.
WheelAnimationPlayer::~WheelAnimationPlayer() = default;

void WheelAnimationPlayer::SetUp() {
  alarm_->Stop();
  alarm_->SetRepeat(true);
  // Capturing this is sound because the player owns the timer and cannot be copied.
  alarm_->SetIntervalEvent([this] { NextFrame(); });
}

void WheelAnimationPlayer::SetPlayNextDuration(float seconds) {
  countDownDuration = seconds;
  alarm_->SetIntervalTime(seconds);
}

void WheelAnimationPlayer::Start() {
  alarm_->Initial();
  alarm_->Start();
  isPlaying_ = true;
}

void WheelAnimationPlayer::Stop() { alarm_->Stop(); }

void WheelAnimationPlayer::AnimatorUpdate(float deltaTime) { alarm_->AddTime(deltaTime); }

void WheelAnimationPlayer::CheckAndTriggerFrame() {
  if (!IsEndOfAnimation()) TriggerAnimationFrame();
}

bool WheelAnimationPlayer::IsRunning() const { return alarm_->IsRunning(); }

// The animation must not be null, as the end listener is registered on it at once.
void SingleAnimationPlayer::SetAnimation(std::shared_ptr<WheelAnimation> animation) {
  animation_ = std::move(animation);
  endSubscriptions_.push_back(animation_->RegisterOnEndOfAnimation([this] { Stop(); }));
}

void SingleAnimationPlayer::Start() {
  // Checked before the timer is touched, so a refused start leaves the player as it was.
  if (!animation_)
    throw GameFramework::InvalidOperationException("no animation to play: set one before Start");
  WheelAnimationPlayer::Start();
  animation_->GoBackToStart();
}

void SingleAnimationPlayer::TriggerAnimationFrame() {
  if (animation_) animation_->TriggerCurrentFrame();
}

// Having no animation counts as ended, so a timer still running after ClearAnimation triggers
// nothing.
bool SingleAnimationPlayer::IsEndOfAnimation() const { return !animation_ || animation_->IsEnd(); }

void NullAnimationPlayer::SetAnimation(std::shared_ptr<WheelAnimation>) {
  throw GameFramework::InvalidOperationException("cant set animation to null animation player");
}

void BatchAnimationPlayer::AsignAnimation(std::shared_ptr<WheelAnimation> animation) {
  animations_.push_back(animation);
  endSubscriptions_.push_back(
      animation->RegisterOnEndOfAnimation([this] { IncreaseDespiredAnimationAndCheckStop(); }));
}

void BatchAnimationPlayer::Start() {
  // Overwrites any duration set before Start; another pace has to be set afterwards.
  SetPlayNextDuration(animationCountDown_);
  dispiredAnimationCounts_ = 0;
  WheelAnimationPlayer::Start();
  for (auto& animation : animations_) animation->GoBackToStart();
}

void BatchAnimationPlayer::TriggerAnimationFrame() {
  // A frame may end an animation and run listeners that change animations_. The copy keeps the
  // loop's iterators valid and the animations alive until the loop is done.
  const auto animations = animations_;
  for (auto& animation : animations) animation->TriggerCurrentFrame();
}

void BatchAnimationPlayer::IncreaseDespiredAnimationAndCheckStop() {
  ++dispiredAnimationCounts_;
  StopPlayerIfAllAnimationDispired();
}

// Each assignment adds one entry and one listener: with three animations the first two ends give 1
// and 2, and the third gives 3 and stops the timer.
void BatchAnimationPlayer::StopPlayerIfAllAnimationDispired() {
  if (dispiredAnimationCounts_ == static_cast<int>(animations_.size())) Stop();
}

void MultiAnimationPlayer::SetUp() {
  for (auto& player : singleAnimationPlayer_) {
    player->SetUp();
    player->SetPlayNextDuration(animationCountDown_);
  }
}

// Free means holding no animation, not standing still: a player whose animation has ended stays
// taken until it is cleared. With five taken, the sixth request gets the null player.
std::shared_ptr<SingleAnimationPlayer> MultiAnimationPlayer::GetAvailablePlayer() const {
  for (const auto& player : singleAnimationPlayer_) {
    if (!player->HasAnimation()) return player;
  }
  return nullAnimationPlayer_;
}

std::shared_ptr<SingleAnimationPlayer> MultiAnimationPlayer::AsignAnimation(
    std::shared_ptr<WheelAnimation> animation) {
  auto player = GetAvailablePlayer();
  player->SetAnimation(std::move(animation));
  return player;
}

void MultiAnimationPlayer::Start() {
  for (auto& player : singleAnimationPlayer_) {
    // Empty players are skipped because their Start would throw.
    if (player->HasAnimation()) player->Start();
  }
}

void MultiAnimationPlayer::Stop() {
  for (auto& player : singleAnimationPlayer_) player->Stop();
}

void MultiAnimationPlayer::UpdatePlayers(float deltaTime) {
  for (auto& player : singleAnimationPlayer_) player->AnimatorUpdate(deltaTime);
}

void MultiAnimationPlayer::SetPlayNextDuration(float seconds) {
  animationCountDown_ = seconds;
  for (auto& player : singleAnimationPlayer_) player->SetPlayNextDuration(seconds);
}

void MultiAnimationPlayer::ClearAnimations() {
  for (auto& player : singleAnimationPlayer_) player->ClearAnimation();
}

std::shared_ptr<MultiAnimationPlayer> SingleAnimationPlayerPoolProvider::Create(
    Engine::DI::Context& context) {
  Engine::DI::Kernel& kernel = context.GetKernel();
  std::vector<std::shared_ptr<SingleAnimationPlayer>> players;
  // Relies on SingleAnimationPlayer being bound without singleton scope; otherwise every slot
  // would be the same player and the pool could hold one animation.
  for (int i = 0; i < countsOfAnimationPlayers_; ++i) players.push_back(kernel.Get<SingleAnimationPlayer>());
  return std::make_shared<MultiAnimationPlayer>(std::move(players), kernel.Get<NullAnimationPlayer>(), 0.1f);
}

ENGINE_DI_FACTORY(SingleAnimationPlayer)
ENGINE_DI_FACTORY(NullAnimationPlayer)
ENGINE_DI_FACTORY(BatchAnimationPlayer)

}  // namespace GameLogic::AnimationSystem
