/*
 * Play zeroes and starts a clock, and each Update moves it on until it reaches the duration, which
 * clears the playing flag.
 */
#include "engine/animation/timeline_player.h"

#include "engine/core/runtime.h"

namespace Engine {

void TimelinePlayer::Play() {
  time_ = 0;
  playing_ = true;
}

void TimelinePlayer::Advance(float deltaTime) {
  if (!playing_) return;
  time_ += deltaTime;
  if (time_ >= duration_) playing_ = false;
}

void TimelinePlayer::Update() { Advance(GetRuntime().GetTime().DeltaTime()); }

}  // namespace Engine
