#include "framework/animators/easing.h"

#include <cmath>
#include <numbers>

#include "framework/exceptions.h"

namespace GameFramework::Animators {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBackOvershoot = 1.70158f;

// The curves on the unit range: u(0) = 0, u(1) = 1.
float OutBounce(float t) {
  if (t < 1.0f / 2.75f) return 7.5625f * t * t;
  if (t < 2.0f / 2.75f) {
    t -= 1.5f / 2.75f;
    return 7.5625f * t * t + 0.75f;
  }
  if (t < 2.5f / 2.75f) {
    t -= 2.25f / 2.75f;
    return 7.5625f * t * t + 0.9375f;
  }
  t -= 2.625f / 2.75f;
  return 7.5625f * t * t + 0.984375f;
}

float InElastic(float t, float period) {
  if (t == 0.0f || t == 1.0f) return t;
  float s = period / 4.0f;
  t -= 1.0f;
  return -(std::pow(2.0f, 10.0f * t) * std::sin((t - s) * (2.0f * kPi) / period));
}

float OutElastic(float t, float period) {
  if (t == 0.0f || t == 1.0f) return t;
  float s = period / 4.0f;
  return std::pow(2.0f, -10.0f * t) * std::sin((t - s) * (2.0f * kPi) / period) + 1.0f;
}

float Unit(Ease ease, float t) {
  switch (ease) {
    case Ease::EaseInQuad: return t * t;
    case Ease::EaseOutQuad: return t * (2.0f - t);
    case Ease::EaseInOutQuad: return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
    case Ease::EaseInCubic: return t * t * t;
    case Ease::EaseOutCubic: {
      float u = t - 1.0f;
      return u * u * u + 1.0f;
    }
    case Ease::EaseInOutCubic: {
      if (t < 0.5f) return 4.0f * t * t * t;
      float u = 2.0f * t - 2.0f;
      return 0.5f * u * u * u + 1.0f;
    }
    case Ease::EaseInQuart: return t * t * t * t;
    case Ease::EaseOutQuart: {
      float u = t - 1.0f;
      return 1.0f - u * u * u * u;
    }
    case Ease::EaseInOutQuart: {
      if (t < 0.5f) return 8.0f * t * t * t * t;
      float u = 2.0f * t - 2.0f;
      return 1.0f - 0.5f * u * u * u * u;
    }
    case Ease::EaseInQuint: return t * t * t * t * t;
    case Ease::EaseOutQuint: {
      float u = t - 1.0f;
      return u * u * u * u * u + 1.0f;
    }
    case Ease::EaseInOutQuint: {
      if (t < 0.5f) return 16.0f * t * t * t * t * t;
      float u = 2.0f * t - 2.0f;
      return 0.5f * u * u * u * u * u + 1.0f;
    }
    case Ease::EaseInSine: return 1.0f - std::cos(t * kPi / 2.0f);
    case Ease::EaseOutSine: return std::sin(t * kPi / 2.0f);
    case Ease::EaseInOutSine: return -0.5f * (std::cos(kPi * t) - 1.0f);
    case Ease::EaseInExpo: return t == 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (t - 1.0f));
    case Ease::EaseOutExpo: return t == 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t);
    case Ease::EaseInOutExpo:
      if (t == 0.0f || t == 1.0f) return t;
      if (t < 0.5f) return 0.5f * std::pow(2.0f, 10.0f * (2.0f * t - 1.0f));
      return 0.5f * (2.0f - std::pow(2.0f, -10.0f * (2.0f * t - 1.0f)));
    case Ease::EaseInCirc: return 1.0f - std::sqrt(std::fmax(0.0f, 1.0f - t * t));
    case Ease::EaseOutCirc: {
      float u = t - 1.0f;
      return std::sqrt(std::fmax(0.0f, 1.0f - u * u));
    }
    case Ease::EaseInOutCirc: {
      if (t < 0.5f) return 0.5f * (1.0f - std::sqrt(std::fmax(0.0f, 1.0f - 4.0f * t * t)));
      float u = 2.0f * t - 2.0f;
      return 0.5f * (std::sqrt(std::fmax(0.0f, 1.0f - u * u)) + 1.0f);
    }
    case Ease::Linear: return t;
    case Ease::Spring: {
      float c = std::fmax(0.0f, std::fmin(1.0f, t));
      c = (std::sin(c * kPi * (0.2f + 2.5f * c * c * c)) * std::pow(1.0f - c, 2.2f) + c) * (1.0f + 1.2f * (1.0f - c));
      return c;
    }
    case Ease::EaseInBounce: return 1.0f - OutBounce(1.0f - t);
    case Ease::EaseOutBounce: return OutBounce(t);
    case Ease::EaseInOutBounce:
      return t < 0.5f ? 0.5f * (1.0f - OutBounce(1.0f - 2.0f * t)) : 0.5f * OutBounce(2.0f * t - 1.0f) + 0.5f;
    case Ease::EaseInBack: {
      const float s = kBackOvershoot;
      return t * t * ((s + 1.0f) * t - s);
    }
    case Ease::EaseOutBack: {
      const float s = kBackOvershoot;
      float u = t - 1.0f;
      return u * u * ((s + 1.0f) * u + s) + 1.0f;
    }
    case Ease::EaseInOutBack: {
      const float s = kBackOvershoot * 1.525f;
      float u = 2.0f * t;
      if (u < 1.0f) return 0.5f * (u * u * ((s + 1.0f) * u - s));
      u -= 2.0f;
      return 0.5f * (u * u * ((s + 1.0f) * u + s) + 2.0f);
    }
    case Ease::EaseInElastic: return InElastic(t, 0.3f);
    case Ease::EaseOutElastic: return OutElastic(t, 0.3f);
    case Ease::EaseInOutElastic:
      if (t == 0.0f || t == 1.0f) return t;
      // The in-out form uses a 1.5 times longer period over each half.
      if (t < 0.5f) return 0.5f * InElastic(2.0f * t, 0.45f);
      return 0.5f * OutElastic(2.0f * t - 1.0f, 0.45f) + 0.5f;
  }
  throw ArgumentOutOfRangeException("unknown ease " + std::to_string(static_cast<int>(ease)));
}

}  // namespace

float EaseValue(Ease ease, float start, float end, float progress) {
  if (ease == Ease::Linear) return start + (end - start) * progress;
  return start + (end - start) * Unit(ease, progress);
}

Ease EaseFromInt(int value) {
  if (value < 0 || value >= kEaseCount) {
    throw ArgumentOutOfRangeException("ease value " + std::to_string(value) + " is not one of 0.." +
                                      std::to_string(kEaseCount - 1));
  }
  return static_cast<Ease>(value);
}

}  // namespace GameFramework::Animators
