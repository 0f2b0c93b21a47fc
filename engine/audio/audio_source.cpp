/*
 * Keeps the playback state of one clip channel and a list of overlapping one-shots. Calls that
 * change playback or settings also record themselves in the call log, while Update moves the
 * channel and the one-shots on through Advance. Stop and disabling end in the same silencing step.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/core/runtime.h"

namespace Engine {

AudioSource::AudioSource(AudioSourceSettings settings)
    : clip_(std::move(settings.clip)),
      volume_(std::clamp(settings.volume, 0.0f, 1.0f)),
      mute_(settings.mute),
      loop_(settings.loop),
      playOnAwake_(settings.playOnAwake) {}

void AudioSource::OnEnable() {
  if (playOnAwake_) Play();
}

void AudioSource::OnDisable() { Silence_(); }

// Writes no log entry itself, so silence caused by disabling does not show up as a "Stop" call.
void AudioSource::Silence_() {
  playing_ = false;
  paused_ = false;
  time_ = 0;
  oneShots_.clear();
}

void AudioSource::Update() { Advance(GetRuntime().GetTime().UnscaledDeltaTime()); }

void AudioSource::Log_(const char* operation, const AudioClipPtr& clip, float value) {
  calls_.push_back({operation, clip ? clip->name : std::string(), value});
}

void AudioSource::SetClip(AudioClipPtr clip) {
  Log_("Clip", clip);
  // Changing the clip stops the old one, as on the platform.
  if (clip != clip_) {
    // Clips are compared by pointer, so setting the same one again leaves it playing. A new clip
    // waits for Play, and one-shots sound on.
    playing_ = false;
    paused_ = false;
    time_ = 0;
  }
  clip_ = std::move(clip);
}

void AudioSource::Play() {
  Log_("Play", clip_);
  time_ = 0;
  paused_ = false;
  playing_ = clip_ != nullptr;
}

void AudioSource::Pause() {
  Log_("Pause", clip_);
  // Pausing a stopped source does nothing, so paused_ is only ever true while playing_ is.
  if (playing_) paused_ = true;
}

void AudioSource::UnPause() {
  Log_("UnPause", clip_);
  paused_ = false;
}

void AudioSource::Stop() {
  Log_("Stop", clip_);
  Silence_();
}

void AudioSource::PlayOneShot(AudioClipPtr clip, float volumeScale) {
  // Logged before the move below empties the pointer. A null clip is logged but adds no one-shot.
  Log_("PlayOneShot", clip, volumeScale);
  if (clip) oneShots_.push_back({std::move(clip), 0});
}

void AudioSource::SetMute(bool mute) {
  Log_("Mute", clip_, mute ? 1 : 0);
  mute_ = mute;
}

void AudioSource::SetLoop(bool loop) {
  Log_("Loop", clip_, loop ? 1 : 0);
  loop_ = loop;
}

void AudioSource::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  // Logged after clamping, so the log holds the value in force: SetVolume(1.5) records 1.
  Log_("Volume", clip_, volume_);
}

std::vector<std::string> AudioSource::PlayingOneShots() const {
  std::vector<std::string> names;
  for (const auto& shot : oneShots_) names.push_back(shot.clip->name);
  return names;
}

bool AudioSource::IsAudible() const { return !mute_ && volume_ > 0 && (IsPlaying() || !oneShots_.empty()); }

void AudioSource::Advance(float deltaTime) {
  if (IsPlaying()) {
    time_ += deltaTime;
    // clip_ cannot be null here: Play sets playing_ only with a clip, and SetClip clears it on a
    // change.
    const float length = clip_->length;
    if (time_ >= length) {
      if (loop_ && length > 0) {
        // Keeps the overshoot so loops stay in time: at length 2, a time of 2.3 becomes 0.3. A
        // looping clip of zero length takes the other branch, as fmod by zero gives NaN.
        time_ = std::fmod(time_, length);
      } else {
        playing_ = false;
        time_ = 0;
      }
    }
  }
  // Outside the check above, so one-shots run on while the clip channel is paused or stopped.
  for (auto& shot : oneShots_) shot.time += deltaTime;
  std::erase_if(oneShots_, [](const OneShot& s) { return s.time >= s.clip->length; });
}

}  // namespace Engine
