/*
 * Compares vectors by relative distance or angle, and reads or writes single bits of a byte after
 * checking the position.
 */
#include "framework/toolkit/vector_utility.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "framework/exceptions.h"

namespace GameFramework {

bool VectorUtility::SimplyCompareVector(Engine::Vector3 a, Engine::Vector3 b, float angleError) {
  // The tolerance scales with a: length 10 and angleError 0.01 allow a distance of 0.1. Swapping a
  // and b can change the answer, and a zero a matches only a zero b.
  return (a - b).SqrMagnitude() <= (a * angleError).SqrMagnitude();
}

float VectorUtility::GetAngle(Engine::Vector3 a, Engine::Vector3 b) {
  // Rounding can carry the dot product of parallel directions just past 1.
  float dot = std::clamp(Engine::Vector3::Dot(a.Normalized(), b.Normalized()), -1.0f, 1.0f);
  // Radians to degrees: perpendicular directions have dot 0, so the result is about 90.
  return std::acos(dot) * 57.295776f;
}

namespace {
void CheckBit(int pos) {
  // Without this check, position 8 would give a mask that narrows to 0, and Set would silently
  // change nothing.
  if (pos < 0 || pos > 7) throw IndexOutOfRangeException(fmt::format("bit {} is outside a byte (0..7)", pos));
}
}  // namespace

void ByteModifyer::Set(unsigned char& aByte, int pos, bool value) {
  CheckBit(pos);
  auto mask = static_cast<unsigned char>(1u << pos);
  // Clearing bit 1 of 10 (binary 1010) gives 8 (binary 1000).
  aByte = value ? static_cast<unsigned char>(aByte | mask) : static_cast<unsigned char>(aByte & ~mask);
}

bool ByteModifyer::Get(unsigned char aByte, int pos) {
  CheckBit(pos);
  return (aByte >> pos) & 1u;
}

}  // namespace GameFramework
