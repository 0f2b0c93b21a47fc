#pragma once
// A timeline player as data: plays an editor-made sequence of a set length and reports its end by no longer
// playing. It advances by the scaled frame time in its Update while enabled.
#include "engine/core/component.h"

namespace Engine {

class TimelinePlayer : public Component {
 public:
  explicit TimelinePlayer(float duration = 0) : duration_(duration) {}
  float Duration() const { return duration_; }
  void SetDuration(float duration) { duration_ = duration; }
  // From the start.
  void Play();
  void Stop() { playing_ = false; }
  bool IsPlaying() const { return playing_; }
  float Time() const { return time_; }
  // Advances the sequence (the frame driver calls it while enabled).
  void Advance(float deltaTime);

 protected:
  void Update() override;

 private:
  float duration_ = 0;
  float time_ = 0;
  bool playing_ = false;
};

}  // namespace Engine
