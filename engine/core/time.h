#pragma once
// Frame timing as the game reads it; advanced only by the runtime's frame driver.
namespace Engine {

class Time {
 public:
  // Scaled frame delta: the unscaled delta times the time scale (0 while the scale is 0).
  float DeltaTime() const { return deltaTime_; }
  float UnscaledDeltaTime() const { return unscaledDeltaTime_; }
  float TimeScale() const { return timeScale_; }
  // Throws std::invalid_argument for a negative scale.
  void SetTimeScale(float scale);
  // Sums of the scaled and unscaled deltas since the runtime started.
  float TimeSinceStart() const { return static_cast<float>(time_); }
  float UnscaledTimeSinceStart() const { return static_cast<float>(unscaledTime_); }
  // Frames begun so far; 1 during the first frame.
  int FrameCount() const { return frameCount_; }

  // Stored for the runner; the headless driver does not pace itself. -1 means the platform default.
  int TargetFrameRate() const { return targetFrameRate_; }
  void SetTargetFrameRate(int rate) { targetFrameRate_ = rate; }
  // Keep the screen awake.
  bool NeverSleep() const { return neverSleep_; }
  void SetNeverSleep(bool neverSleep) { neverSleep_ = neverSleep; }

 private:
  friend class Runtime;
  void BeginFrame_(float unscaledDelta);

  float deltaTime_ = 0.0f;
  float unscaledDeltaTime_ = 0.0f;
  float timeScale_ = 1.0f;
  double time_ = 0.0;
  double unscaledTime_ = 0.0;
  int frameCount_ = 0;
  int targetFrameRate_ = -1;
  bool neverSleep_ = false;
};

}  // namespace Engine
