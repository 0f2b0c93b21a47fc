#pragma once
// Audio source as data: what plays, from where, muted or not, with a call log tests read. Nothing is heard.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"

namespace Engine {

struct AudioClip {
  std::string name{};
  float length = 1;  // seconds
};
using AudioClipPtr = std::shared_ptr<const AudioClip>;

struct AudioSourceSettings {
  AudioClipPtr clip{};
  bool loop = false;
  bool mute = false;
  float volume = 1;
  bool playOnAwake = false;
};

// One call on the source: "Play", "Pause", "UnPause", "Stop", "PlayOneShot", "Clip", "Mute", "Loop",
// "Volume".
struct AudioCall {
  std::string operation{};
  std::string clip{};  // the clip's name, "" when none
  float value = 0;     // mute/loop as 0 or 1, the volume, the one-shot's volume scale
};

// Plays on by the frame's unscaled delta (sound ignores the time scale); switched off it falls silent.
class AudioSource : public Component {
 public:
  explicit AudioSource(AudioSourceSettings settings = {});

  void SetClip(AudioClipPtr clip);
  const AudioClipPtr& Clip() const { return clip_; }
  // Starts the clip from the beginning, replacing what the clip channel played; without a clip nothing plays.
  void Play();
  void Pause();
  void UnPause();
  // Silences everything this source plays, one-shots included.
  void Stop();
  // Plays a clip once over whatever plays; overlapping one-shots all play.
  void PlayOneShot(AudioClipPtr clip, float volumeScale = 1);
  // Muting keeps playback running silently.
  void SetMute(bool mute);
  bool Mute() const { return mute_; }
  void SetLoop(bool loop);
  bool Loop() const { return loop_; }
  // Clamped to 0..1.
  void SetVolume(float volume);
  float Volume() const { return volume_; }

  // The clip channel plays (paused counts as not playing).
  bool IsPlaying() const { return playing_ && !paused_; }
  bool IsPaused() const { return paused_; }
  float Time() const { return time_; }
  // Names of the one-shots still sounding, oldest first.
  std::vector<std::string> PlayingOneShots() const;
  // Something sounds and can be heard.
  bool IsAudible() const;

  const std::vector<AudioCall>& Calls() const { return calls_; }
  void ClearCalls() { calls_.clear(); }

  // Moves playback on by real (unscaled) seconds: a clip without loop ends, a looping one wraps; one-shots
  // end.
  void Advance(float deltaTime);
  bool PlayOnAwake() const { return playOnAwake_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  struct OneShot {
    AudioClipPtr clip;
    float time;
  };
  void Silence_();
  void Log_(const char* operation, const AudioClipPtr& clip = nullptr, float value = 0);
  AudioClipPtr clip_;
  std::vector<OneShot> oneShots_;
  std::vector<AudioCall> calls_;
  float time_ = 0;
  float volume_ = 1;
  bool playing_ = false;
  bool paused_ = false;
  bool mute_ = false;
  bool loop_ = false;
  bool playOnAwake_ = false;
};

}  // namespace Engine
