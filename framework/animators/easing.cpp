/*
 * Maps a progress to a value between two ends along a chosen curve. EaseValue settles the two ends
 * itself, then asks the engine's curve table and falls back to the formulas here for curves the
 * table lacks. Both sources return a fraction of the way, which is scaled to the caller's range at
 * the end. A new curve needs an enum value, a higher kEaseCount and a case in one of the two
 * switches.
 */
#include "framework/animators/easing.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "engine/tween/ease.h"
#include "framework/exceptions.h"

namespace GameFramework::Animators {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// The curves the engine's tweens share with the game.
std::optional<Engine::Ease> EngineCurve(Ease ease) {
  switch (ease) {
    case Ease::EaseInQuad:
      return Engine::Ease::InQuad;
    case Ease::EaseOutQuad:
      return Engine::Ease::OutQuad;
    case Ease::EaseInOutQuad:
      return Engine::Ease::InOutQuad;
    case Ease::EaseInCubic:
      return Engine::Ease::InCubic;
    case Ease::EaseOutCubic:
      return Engine::Ease::OutCubic;
    case Ease::EaseInOutCubic:
      return Engine::Ease::InOutCubic;
    case Ease::EaseInQuart:
      return Engine::Ease::InQuart;
    case Ease::EaseOutQuart:
      return Engine::Ease::OutQuart;
    case Ease::EaseInOutQuart:
      return Engine::Ease::InOutQuart;
    case Ease::EaseInSine:
      return Engine::Ease::InSine;
    case Ease::EaseOutSine:
      return Engine::Ease::OutSine;
    case Ease::EaseInOutSine:
      return Engine::Ease::InOutSine;
    case Ease::EaseInExpo:
      return Engine::Ease::InExpo;
    case Ease::EaseOutExpo:
      return Engine::Ease::OutExpo;
    case Ease::EaseInOutExpo:
      return Engine::Ease::InOutExpo;
    case Ease::Linear:
      return Engine::Ease::Linear;
    case Ease::EaseInBounce:
      return Engine::Ease::InBounce;
    case Ease::EaseOutBounce:
      return Engine::Ease::OutBounce;
    case Ease::EaseInOutBounce:
      return Engine::Ease::InOutBounce;
    case Ease::EaseInBack:
      return Engine::Ease::InBack;
    case Ease::EaseOutBack:
      return Engine::Ease::OutBack;
    case Ease::EaseInOutBack:
      return Engine::Ease::InOutBack;
    case Ease::EaseInElastic:
      return Engine::Ease::InElastic;
    case Ease::EaseOutElastic:
      return Engine::Ease::OutElastic;
    // No engine counterpart: the empty result sends EaseValue to OwnCurve.
    default:
      return std::nullopt;
  }
}

// The game's own curves on 0 < t < 1.
float OwnCurve(Ease ease, float t) {
  switch (ease) {
    case Ease::EaseInQuint:
      return t * t * t * t * t;
    case Ease::EaseOutQuint:
      return 1.0f - std::pow(1.0f - t, 5.0f);
    case Ease::EaseInOutQuint:
      // The halves mirror each other and meet at 0.5: t = 0.25 gives 0.015625 and t = 0.75 gives
      // 0.984375.
      return t < 0.5f ? 16.0f * t * t * t * t * t : 1.0f - std::pow(2.0f - 2.0f * t, 5.0f) / 2.0f;
    case Ease::EaseInCirc:
      // A quarter circle: t = 0.6 gives 1 - 0.8 = 0.2.
      return 1.0f - std::sqrt(1.0f - t * t);
    case Ease::EaseOutCirc:
      return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
    case Ease::EaseInOutCirc:
      // Both halves give 0.5 at t = 0.5; t = 0.3 gives 0.1 and t = 0.7 gives 0.9.
      return t < 0.5f ? (1.0f - std::sqrt(1.0f - 4.0f * t * t)) / 2.0f
                      : (std::sqrt(1.0f - (2.0f * t - 2.0f) * (2.0f * t - 2.0f)) + 1.0f) / 2.0f;
    case Ease::Spring:
      // Overshoots and settles: t = 0.5 already gives about 1.05. The swing fades with a
      // fractional power of 1 - t, which would be NaN for t above 1, so the caller's clamp
      // matters.
      return (std::sin(t * kPi * (0.2f + 2.5f * t * t * t)) * std::pow(1.0f - t, 2.2f) + t) *
             (1.0f + 1.2f * (1.0f - t));
    case Ease::EaseInOutElastic: {
      // Period 0.45 over the whole curve (1.5 times the in and out forms').
      const float c = 2.0f * kPi / 4.5f;
      // The offset 11.125 puts the sine at -1 when t = 0.5, so both halves give 0.5 there and join
      // without a jump.
      return t < 0.5f
                 ? -(std::pow(2.0f, 20.0f * t - 10.0f) * std::sin((20.0f * t - 11.125f) * c)) / 2.0f
                 : std::pow(2.0f, -20.0f * t + 10.0f) * std::sin((20.0f * t - 11.125f) * c) / 2.0f + 1.0f;
    }
    default:
      break;
  }
  // Every named ease has a case in one of the two switches, so only a number cast from outside the
  // enum gets here.
  throw ArgumentOutOfRangeException("unknown ease " + std::to_string(static_cast<int>(ease)));
}

}  // namespace

float EaseValue(Ease ease, float start, float end, float progress) {
  float t = std::clamp(progress, 0.0f, 1.0f);
  // The ends as given: start + (end - start) need not round back to end in float.
  if (t <= 0.0f) return start;
  if (t >= 1.0f) return end;
  float eased;
  if (auto curve = EngineCurve(ease)) {
    eased = Engine::Evaluate(*curve, t);
  } else {
    eased = OwnCurve(ease, t);
  }
  // The fraction may leave 0..1, so the result may pass the ends: Spring from 0 to 200 is near 210
  // at half progress. An end below the start works too.
  return start + (end - start) * eased;
}

Ease EaseFromInt(int value) {
  // A range check is enough because the enum values run from 0 without gaps.
  if (value < 0 || value >= kEaseCount) {
    throw ArgumentOutOfRangeException("ease value " + std::to_string(value) + " is not one of 0.." +
                                      std::to_string(kEaseCount - 1));
  }
  return static_cast<Ease>(value);
}

}  // namespace GameFramework::Animators
