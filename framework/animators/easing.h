#pragma once
// The standard easing curves, each evaluated as curve(start, end, progress).
#include <string>

namespace GameFramework::Animators {

enum class Ease {
  EaseInQuad = 0,
  EaseOutQuad = 1,
  EaseInOutQuad = 2,
  EaseInCubic = 3,
  EaseOutCubic = 4,
  EaseInOutCubic = 5,
  EaseInQuart = 6,
  EaseOutQuart = 7,
  EaseInOutQuart = 8,
  EaseInQuint = 9,
  EaseOutQuint = 10,
  EaseInOutQuint = 11,
  EaseInSine = 12,
  EaseOutSine = 13,
  EaseInOutSine = 14,
  EaseInExpo = 15,
  EaseOutExpo = 16,
  EaseInOutExpo = 17,
  EaseInCirc = 18,
  EaseOutCirc = 19,
  EaseInOutCirc = 20,
  Linear = 21,
  Spring = 22,
  EaseInBounce = 23,
  EaseOutBounce = 24,
  EaseInOutBounce = 25,
  EaseInBack = 26,
  EaseOutBack = 27,
  EaseInOutBack = 28,
  EaseInElastic = 29,
  EaseOutElastic = 30,
  EaseInOutElastic = 31,
};

inline constexpr int kEaseCount = 32;

// The value between start and end at the progress, held to 0..1 (0 gives start, 1 gives end exactly).
float EaseValue(Ease ease, float start, float end, float progress);

// The curve of a numeric ease value (an editor setting); raises an argument error outside 0..31.
Ease EaseFromInt(int value);

}  // namespace GameFramework::Animators
