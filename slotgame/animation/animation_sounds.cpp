/*
 * Plays a scale note by note as rounds advance, no faster than a cool-down allows. SetUp gives the
 * two units their notes, and Init returns to the normal one. PlayRoundSound then measures the time
 * between calls and plays when enough has passed, until SwitchToLastRoundPlayer moves on to the
 * longer scale for the closing notes.
 */
#include "slotgame/animation/animation_sounds.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>

#include "engine/container/factory.h"
#include "engine/core/clock.h"
#include "engine/core/runtime.h"
#include "framework/audio/audio_players.h"
#include "framework/exceptions.h"

namespace GameLogic::AnimationSystem {

using GameFramework::Audio::SoundClip;

// The index moves only after the note was played, so an exception leaves it in place. With eight
// clips, index 7 is followed by 0.
void RoundSoundPlayerUnit::PlayRoundSound() {
  PlayRoundSound(soundIndex_);
  IncreaseRoundSoundIndex_();
}

// Plays one note without moving the running index. With an empty list even index 0 throws.
void RoundSoundPlayerUnit::PlayRoundSound(int soundIndex) {
  if (soundIndex < 0 || soundIndex >= GetTotalClipsCounts()) {
    throw GameFramework::IndexOutOfRangeException(
        fmt::format("sound index out of range: {}, notes: {}", soundIndex, GetTotalClipsCounts()));
  }
  soundPlayer_->Play(roundSounds_[static_cast<std::size_t>(soundIndex)]);
}

void RoundSoundPlayerUnit::IncreaseRoundSoundIndex_() {
  ++soundIndex_;
  if (soundIndex_ >= GetTotalClipsCounts()) soundIndex_ = 0;
}

void RoundSoundPlayerUnit::Stop() { soundPlayer_->Stop(); }

// The current player is read from the member, not the parameter, which has been moved from by
// then. It is a plain pointer; the two shared pointers keep its target alive.
NormalAnimationSoundPlayer::NormalAnimationSoundPlayer(
    std::shared_ptr<RoundSoundPlayerUnit> roundSoundPlayer,
    std::shared_ptr<RoundSoundPlayerUnit> lastRoundSoundPlayer,
    std::shared_ptr<NormalAnimationSoundCoolDownTime> coolDownTime, std::shared_ptr<Engine::Runtime> runtime)
    : roundSoundPlayer_(std::move(roundSoundPlayer)),
      lastRoundSoundPlayer_(std::move(lastRoundSoundPlayer)),
      coolDownTime_(std::move(coolDownTime)),
      runtime_(std::move(runtime)),
      currentRoundSoundPlayer_(roundSoundPlayer_.get()) {}

void NormalAnimationSoundPlayer::SetUp() {
  std::vector<SoundClip> scale = {SoundClip::Fruit_Do, SoundClip::Fruit_Re,  SoundClip::Fruit_Mi,
                                  SoundClip::Fruit_Fa, SoundClip::Fruit_Sol, SoundClip::Fruit_La,
                                  SoundClip::Fruit_Si, SoundClip::Fruit_DoUp};
  roundSoundPlayer_->SetRoundSound(scale);
  // The last-round scale is the same eight notes plus two higher ones, ten in all.
  scale.push_back(SoundClip::Fruit_ReUp);
  scale.push_back(SoundClip::Fruit_MiUp);
  lastRoundSoundPlayer_->SetRoundSound(scale);
}

void NormalAnimationSoundPlayer::Init() {
  roundSoundPlayer_->Init();
  lastRoundSoundPlayer_->Init();
  currentRoundSoundPlayer_ = roundSoundPlayer_.get();
}

// Returns seconds within the current local minute, not milliseconds: 12:34:56.789 gives 56.789.
// The small range lets a float keep the millisecond part.
float NormalAnimationSoundPlayer::GetMillisecondNow() const {
  const Engine::IDeviceClock& clock = runtime_->GetClock();
  const auto local = clock.Now() + clock.UtcOffset();
  const auto milliseconds =
      std::chrono::duration_cast<std::chrono::milliseconds>(local.time_since_epoch()).count();
  // One reading for both parts, so the seconds and milliseconds always belong together.
  long long withinMinute = milliseconds % 60000;
  // The remainder is negative for times before the epoch: -1 becomes 59999, which gives 59.999.
  if (withinMinute < 0) withinMinute += 60000;
  return static_cast<float>(withinMinute / 1000) + static_cast<float>(withinMinute % 1000) / 1000.0f;
}

// The reading falls back to 0 at each full minute; from 59.9 to 0.1 the difference is -59.8, which
// is held at 0 so that passingTime_ never shrinks.
float NormalAnimationSoundPlayer::CalculateFramePassTime(float currentTime) const {
  return std::max(currentTime - prevMillisecond_, 0.0f);
}

bool NormalAnimationSoundPlayer::IsCoolDownFinished() const {
  return passingTime_ > coolDownTime_->coolDownTime;
}

// Calls that come too early are silent and do not use up a note, but their time adds up. With a
// cool-down of 0.1 and calls 0.06 apart, the sum reaches 0.06, then 0.12, which plays and resets
// to 0.
void NormalAnimationSoundPlayer::PlayRoundSound() {
  const float now = GetMillisecondNow();
  passingTime_ += CalculateFramePassTime(now);
  if (IsCoolDownFinished()) {
    currentRoundSoundPlayer_->PlayRoundSound();
    passingTime_ = 0.0f;
  }
  // Stored on silent calls too, or the same span would be counted again next time.
  prevMillisecond_ = now;
}

// Starts so that fromlast notes remain: 3 of ten gives index 7, then 8 and 9. The first sounds at
// once, without the cool-down. Values outside 1 to 10 give an index outside the list.
void NormalAnimationSoundPlayer::SwitchToLastRoundPlayer(int fromlast) {
  lastRoundSoundPlayer_->SetSoundIndex(lastRoundSoundPlayer_->GetTotalClipsCounts() - fromlast);
  currentRoundSoundPlayer_ = lastRoundSoundPlayer_.get();
  currentRoundSoundPlayer_->PlayRoundSound();
}

void NormalAnimationSoundModule::Load() {
  kernel_->Bind<INormalAnimationSoundPlayer>()
      .To<NormalAnimationSoundPlayer>()
      .InSingletonScope()
      .WhenTargetHas<NormalRoundSoundTag>();
  kernel_->Bind<MockNormalAnimationSoundPlayer>().ToSelf().InSingletonScope();
  // Left without singleton scope because the sound player needs two separate units; a shared one
  // would have its first scale replaced by the second.
  kernel_->Bind<RoundSoundPlayerUnit>().ToSelf();
  kernel_->Bind<NormalAnimationSoundCoolDownTime>().ToConstant(
      std::make_shared<NormalAnimationSoundCoolDownTime>(normallAnimationSoundCoolDownTime_));
}

ENGINE_DI_FACTORY(RoundSoundPlayerUnit)
ENGINE_DI_FACTORY(NormalAnimationSoundPlayer)
ENGINE_DI_FACTORY(MockNormalAnimationSoundPlayer)

}  // namespace GameLogic::AnimationSystem
