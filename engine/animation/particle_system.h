#pragma once
// Particle system as data: whether it plays and for how long. Nothing is emitted or drawn.
#include "engine/core/component.h"

namespace Engine {

struct ParticleSystemSettings {
  float duration = 5;  // seconds of one cycle
  bool loop = true;
  bool playOnAwake = true;
};

class ParticleSystem : public Component {
 public:
  explicit ParticleSystem(ParticleSystemSettings settings = {}) : settings_(settings) {}

  // Starts from the beginning unless already playing; with children, child systems start too.
  void Play(bool withChildren = true);
  // Stops and rewinds.
  void Stop(bool withChildren = true);
  void Pause(bool withChildren = true);
  bool IsPlaying() const { return playing_ && !paused_; }
  bool IsPaused() const { return paused_; }
  // Seconds into the current cycle.
  float Time() const { return time_; }
  const ParticleSystemSettings& Settings() const { return settings_; }
  void SetLoop(bool loop) { settings_.loop = loop; }
  void SetDuration(float seconds) { settings_.duration = seconds; }

  // Moves on by scaled seconds; a system without loop stops at the end of its duration.
  void Advance(float deltaTime);

 protected:
  void OnEnable() override;
  void OnDisable() override { Stop(false); }
  void Update() override;

 private:
  template <class F>
  void ForSystems_(bool withChildren, F f);
  ParticleSystemSettings settings_;
  float time_ = 0;
  bool playing_ = false;
  bool paused_ = false;
};

}  // namespace Engine
