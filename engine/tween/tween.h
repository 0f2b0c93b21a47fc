#pragma once
// Tweens: a value driven from its start to an end over a duration by the frame driver (Update hooks
// phase), with easing, delay, completion and kill. One runner per runtime (Runtime::Extension<Tweens>()).
//
// A tween made during a frame first advances in the next frame. The start value is read when the delay is
// over. On the frame the duration is reached the target gets exactly the end value and the completion runs,
// once. A tween whose target object is destroyed stops silently (no completion).
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/tween/ease.h"

namespace Engine {

class Runtime;
class Transform;
class RectTransform;
namespace UI {
class Graphic;
}

namespace Detail {
struct TweenState;
}

// A handle to one tween; copies refer to the same tween.
class Tween {
 public:
  Tween() = default;
  explicit Tween(std::shared_ptr<Detail::TweenState> state) : state_(std::move(state)) {}

  Tween& SetEase(Ease ease);
  Tween& SetDelay(float seconds);
  Tween& OnComplete(std::function<void()> action);
  // Unscaled frame time instead of scaled (keeps running at time scale 0).
  Tween& SetIgnoreTimeScale(bool ignore = true);
  // Stops it; with complete, jumps to the end value and runs the completion first. Nothing once finished.
  void Kill(bool complete = false);
  // Neither completed nor killed.
  bool IsActive() const;
  bool IsComplete() const;

 private:
  std::shared_ptr<Detail::TweenState> state_;
};

class Tweens {
 public:
  explicit Tweens(Runtime& runtime);
  ~Tweens();
  Tweens(const Tweens&) = delete;
  Tweens& operator=(const Tweens&) = delete;

  // World position, local position, anchored position, local scale, a graphic's alpha, or any float.
  static Tween Move(Transform& target, Vector3 end, float duration);
  static Tween LocalMove(Transform& target, Vector3 end, float duration);
  static Tween AnchorMove(RectTransform& target, Vector2 end, float duration);
  static Tween Scale(Transform& target, Vector3 end, float duration);
  static Tween Fade(UI::Graphic& target, float endAlpha, float duration);
  static Tween Value(Runtime& runtime, float from, float to, float duration,
                     std::function<void(float)> setter);

  // Tweens not yet finished.
  int ActiveCount() const;
  void KillAll();

 private:
  Tween Add_(std::shared_ptr<Detail::TweenState> state);
  void Tick_();

  Runtime& runtime_;
  int hook_ = 0;
  std::vector<std::shared_ptr<Detail::TweenState>> tweens_;
};

}  // namespace Engine
