#pragma once
// Vector comparisons for the animators.
#include "engine/core/math.h"

namespace GameFramework {

class VectorUtility {
 public:
  // Whether b lies within the relative distance angleError of a: |a - b|^2 <= |a * angleError|^2.
  static bool SimplyCompareVector(Engine::Vector3 a, Engine::Vector3 b, float angleError);
  // Degrees between the two directions.
  static float GetAngle(Engine::Vector3 a, Engine::Vector3 b);
};

// Bits of one byte, 0 the least significant.
class ByteModifyer {
 public:
  static void Set(unsigned char& aByte, int pos, bool value);
  static bool Get(unsigned char aByte, int pos);
};

}  // namespace GameFramework
