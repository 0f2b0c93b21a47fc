/*
 * Keeps a clock for a system that plays, pauses and stops, either alone or together with its
 * children. Update feeds the frame's delta to Advance, which wraps or ends the cycle.
 */
#include "engine/animation/particle_system.h"

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"

namespace Engine {

template <class F>
void ParticleSystem::ForSystems_(bool withChildren, F f) {
  if (!withChildren) {
    f(*this);
    return;
  }
  for (ParticleSystem* system : GetGameObject().GetComponentsInChildren<ParticleSystem>(true)) f(*system);
}

void ParticleSystem::Play(bool withChildren) {
  ForSystems_(withChildren, [](ParticleSystem& s) {
    // A paused system still counts as playing, so Play resumes it where it stood.
    if (!s.playing_) s.time_ = 0;
    s.playing_ = true;
    s.paused_ = false;
  });
}

void ParticleSystem::Stop(bool withChildren) {
  ForSystems_(withChildren, [](ParticleSystem& s) {
    s.playing_ = false;
    s.paused_ = false;
    s.time_ = 0;
  });
}

void ParticleSystem::Pause(bool withChildren) {
  ForSystems_(withChildren, [](ParticleSystem& s) {
    if (s.playing_) s.paused_ = true;
  });
}

void ParticleSystem::OnEnable() {
  if (settings_.playOnAwake) Play(false);
}

void ParticleSystem::Update() { Advance(GetRuntime().GetTime().DeltaTime()); }

void ParticleSystem::Advance(float deltaTime) {
  if (!IsPlaying()) return;
  time_ += deltaTime;
  if (time_ < settings_.duration) return;
  // The duration test keeps the loop below from running forever at zero. With duration 5, a time
  // of 12 wraps to 2.
  if (settings_.loop && settings_.duration > 0) {
    while (time_ >= settings_.duration) time_ -= settings_.duration;
  } else {
    playing_ = false;
    time_ = 0;
  }
}

}  // namespace Engine
