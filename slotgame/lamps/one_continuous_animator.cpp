/*
 * Runs the spin of a leading light and its trailing lights along a track of ring positions. The
 * animator plans the track and hands it to the animation, which derives a track for each trailing
 * light; the batch player then moves the lights on AnimatorUpdate. A spin needs its calls in
 * order: the trailing settings, Init, SetDestination, the duration changes, then Start. Init has
 * to precede the later ones because it clears the frame actions and end listeners they register.
 * When the leading light ends, the animator's own listeners are invoked.
 */
#include "slotgame/lamps/one_continuous_animator.h"

#include <fmt/format.h>

#include "engine/container/factory.h"
#include "framework/exceptions.h"
#include "slotgame/animation/animation_players.h"
#include "slotgame/animation/animation_sounds.h"
#include "slotgame/animation/wheel_animation.h"
#include "slotgame/lamps/lamp_settings.h"
#include "slotgame/lamps/position_trackers.h"

namespace GameLogic::AnimationSystem {

OneContinuousAnimation::OneContinuousAnimation(
    std::vector<std::shared_ptr<WheelAnimation>> continuousAnimations,
    std::shared_ptr<PositionsModifyer> positionsModifyer)
    : continuousAnimations_(std::move(continuousAnimations)),
      positionsModifyer_(std::move(positionsModifyer)) {}

void OneContinuousAnimation::SetSequenceAnimationSetting(
    const std::vector<SequenceAnimationSetting>& settings) {
  // Element 0 is the leading light, so ten lights allow at most nine trailing ones and a list of
  // ten is refused. The check comes first, so a refused list leaves the earlier settings in place.
  if (settings.size() >= continuousAnimations_.size())
    throw GameFramework::ArgumentOutOfRangeException(
        fmt::format("{} trailing lights asked for, the spin holds {}", settings.size(),
                    continuousAnimations_.size() - 1));
  sequenceAnimationSetting_ = settings;
  totalAnimations_ = static_cast<int>(settings.size());
}

void OneContinuousAnimation::SetSoundPlayerOfFirstAnimation(
    std::shared_ptr<INormalAnimationSoundPlayer> soundPlayer) {
  if (!continuousAnimations_.empty()) continuousAnimations_[0]->SetRoundSoundPlayer(std::move(soundPlayer));
}

void OneContinuousAnimation::Init() {
  // Covers the lights not in use too, so one left over from a spin with more trailing lights
  // carries nothing into a later spin.
  for (auto& animation : continuousAnimations_) animation->ResetFrames();
}

std::vector<std::shared_ptr<WheelAnimation>> OneContinuousAnimation::GetSettingAnimations() const {
  // The extra one is the leading light: three trailing settings return four lights.
  const auto count = std::min(continuousAnimations_.size(), static_cast<std::size_t>(totalAnimations_ + 1));
  return {continuousAnimations_.begin(), continuousAnimations_.begin() + static_cast<std::ptrdiff_t>(count)};
}

Engine::Subscription OneContinuousAnimation::RegisterOnEndOfAnimation(std::function<void()> callback) {
  if (continuousAnimations_.empty()) return {};
  return continuousAnimations_[0]->RegisterOnEndOfAnimation(std::move(callback));
}

void OneContinuousAnimation::SetPosition(const std::vector<int>& positions) {
  // Restarts the closing order for this spin; without it the trailing lights of a finished spin
  // would still count as closed.
  closingAnimationIndex_ = 0;
  // Stored before the followers are placed, because their tracks are derived from it.
  settingOfPositions_ = positions;
  continuousAnimations_[0]->SetPositions(positions);
  SetFollowersPositions(sequenceAnimationSetting_);
}

void OneContinuousAnimation::SetFollowersPositions(const std::vector<SequenceAnimationSetting>& settings) {
  for (std::size_t k = 0; k < settings.size() && k + 1 < continuousAnimations_.size(); ++k)
    SetWheelLampAnimationPositionsAccordingToSeuqenceSetting(*continuousAnimations_[k + 1], settings[k]);
}

void OneContinuousAnimation::SetWheelLampAnimationPositionsAccordingToSeuqenceSetting(
    WheelAnimation& animation, const SequenceAnimationSetting& setting) {
  // For a leading track of 30 positions and endingIndexFromLast 5, the length asked for is 25; the
  // offset is applied to the trimmed track, not to the full one.
  const auto trimmed = positionsModifyer_->TrimpPositionsToLength(
      settingOfPositions_, static_cast<int>(settingOfPositions_.size()) - setting.endingIndexFromLast);
  animation.SetPositions(positionsModifyer_->MovePositionsByOffset(trimmed, setting.startIndexFromBegining));
}

void OneContinuousAnimation::SetUpClosingAppendAnimtaion() {
  // One closing listener a light: the last spin's ones end here.
  closingSubscriptions_.clear();
  for (auto& animation : continuousAnimations_)
    closingSubscriptions_.push_back(
        animation->RegisterOnEndOfAnimation([this] { ClosingAppendAnimations(); }));
}

void OneContinuousAnimation::ClosingAppendAnimations() {
  // With three trailing lights, successive calls end elements 3, 2 and 1; a fourth returns here,
  // so element 0 is never ended from this method.
  if (closingAnimationIndex_ >= totalAnimations_) return;
  continuousAnimations_[static_cast<std::size_t>(totalAnimations_ - closingAnimationIndex_)]->OnEnd();
  ++closingAnimationIndex_;
}

void OneContinuousAnimation::RegisterActionOfFrame(int frame, std::function<void()> callback) {
  continuousAnimations_[0]->AddActionOfFrame(ActionOfFrame(frame, std::move(callback)));
}

void OneContinuousAnimation::RegisterActionOfFrameFromEnd(int frameFromEnd, std::function<void()> callback) {
  // The distance is turned into a frame counted from the start, so 10 from the end of 100 frames
  // is frame 90; the total therefore has to be known before the action is registered.
  const int frames = continuousAnimations_[0]->GetTotalFrames();
  if (frames <= 0)
    throw GameFramework::InvalidOperationException("please assgin animation frames beforehand");
  continuousAnimations_[0]->AddActionOfFrame(ActionOfFrame(frames - frameFromEnd, std::move(callback)));
}

std::shared_ptr<OneContinuousAnimation> OneContinuousAnimationProvider::Create(Engine::DI::Context& context) {
  Engine::DI::Kernel& kernel = context.GetKernel();
  std::vector<std::shared_ptr<WheelAnimation>> animations;
  // Each light has to be an object of its own, so WheelAnimation can't be bound as a singleton.
  for (int i = 0; i < totalCounts_; ++i) animations.push_back(kernel.Get<WheelAnimation>());
  return std::make_shared<OneContinuousAnimation>(std::move(animations), kernel.Get<PositionsModifyer>());
}

OneContinuousAnimator::OneContinuousAnimator(
    std::shared_ptr<BatchAnimationPlayer> player,
    std::shared_ptr<ClockwisePositionTracker> clockwisePositionTracker,
    std::shared_ptr<OneContinuousAnimation> animation,
    std::shared_ptr<INormalAnimationSoundPlayer> normalAnimationSoundPlayer,
    std::shared_ptr<LittlePirrinGame::WheelLampPerformanceSetting> wheelLampPerformanceSetting)
    : player_(std::move(player)),
      clockwisePositionTracker_(std::move(clockwisePositionTracker)),
      animation_(std::move(animation)),
      normalAnimationSoundPlayer_(std::move(normalAnimationSoundPlayer)),
      wheelLampPerformanceSetting_(std::move(wheelLampPerformanceSetting)) {}

void OneContinuousAnimator::SetUp() {
  player_->SetUp();
  normalAnimationSoundPlayer_->SetUp();
  animation_->SetSoundPlayerOfFirstAnimation(normalAnimationSoundPlayer_);
}

void OneContinuousAnimator::SetSequenceWheelLampAnimation(
    const std::vector<SequenceAnimationSetting>& settings) {
  animation_->SetSequenceAnimationSetting(settings);
}

void OneContinuousAnimator::Init() {
  player_->ClearAnimations();
  animation_->Init();
  // Only the lights in use go to the player, so the trailing settings must be in place by now.
  for (auto& animation : animation_->GetSettingAnimations()) {
    animation->ClearOnEndOfAnimation();
    player_->AsignAnimation(animation);
  }
}

void OneContinuousAnimator::SetDestination(int positionId) {
  const auto track = clockwisePositionTracker_->GetPositionsTrack(startPosition_, positionId,
                                                                  wheelLampPerformanceSetting_->NormalRounds);
  // Registered anew for each spin, because Init clears the end listeners of the lights.
  movingEndSubscription_ = animation_->RegisterOnEndOfAnimation([this] { InvokeOnMovingEndEvent(); });
  animation_->SetPosition(track);
  animation_->SetUpClosingAppendAnimtaion();
  // The next spin leaves from where this one lands. The value changes at planning time, so
  // GetStartPosition already gives the destination while the light is still moving.
  startPosition_ = track.back();
}

void OneContinuousAnimator::SetDurationFromStart(float duration, int fromStart) {
  animation_->RegisterActionOfFrame(
      fromStart, [player = player_.get(), duration] { player->SetPlayNextDuration(duration); });
}

void OneContinuousAnimator::SetDurationFromEnd(float slowDownDuration, int fromEnd) {
  // The same number serves twice: it picks the frame that triggers the slow-down and is passed on
  // when the sound switches to the last round.
  animation_->RegisterActionOfFrameFromEnd(
      fromEnd, [this, slowDownDuration, fromEnd] { SetSlowDownFrom(slowDownDuration, fromEnd); });
}

void OneContinuousAnimator::SetSlowDownFrom(float slowDownDuration, int fromLast) {
  player_->SetPlayNextDuration(slowDownDuration);
  normalAnimationSoundPlayer_->SwitchToLastRoundPlayer(fromLast);
}

void OneContinuousAnimator::Start() {
  normalAnimationSoundPlayer_->Init();
  player_->Start();
}

void OneContinuousAnimator::Stop() { player_->Stop(); }

void OneContinuousAnimator::AnimatorUpdate(float deltaTime) { player_->AnimatorUpdate(deltaTime); }

Engine::Subscription OneContinuousAnimator::RegisterOnEndOfAnimator(std::function<void()> callback) {
  return onMovingEnd_.Register(std::move(callback));
}

// Removes the listeners added through RegisterOnEndOfAnimator; Init leaves these alone, so they
// otherwise carry over to the next spin.
void OneContinuousAnimator::ClearOnEndOfMove() { onMovingEnd_.Clear(); }

void OneContinuousAnimator::InvokeOnMovingEndEvent() { onMovingEnd_.Invoke(); }

ENGINE_DI_FACTORY(OneContinuousAnimator)

}  // namespace GameLogic::AnimationSystem
