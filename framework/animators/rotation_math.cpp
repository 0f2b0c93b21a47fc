/*
 * Computes rotations and steps from plain values, keeping no state between calls. Slerp weights
 * two quaternions by the angle between them, LookRotation builds three perpendicular axes and
 * converts that matrix to a quaternion, and MoveTowards scales the offset to the target.
 */
#include "framework/animators/rotation_math.h"

#include <algorithm>
#include <cmath>

namespace GameFramework::Animators {

using Engine::Quaternion;
using Engine::Vector3;

Quaternion Slerp(Quaternion from, Quaternion to, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  float dot = Quaternion::Dot(from, to);
  // A quaternion and its negation are the same rotation, so flipping one end picks the shorter arc
  // without changing where it finishes.
  if (dot < 0.0f) {
    to = Quaternion(-to.x, -to.y, -to.z, -to.w);
    dot = -dot;
  }
  float a, b;
  if (dot > 0.9995f) {
    // Nearly equal: a normalised straight blend is exact enough and avoids dividing by sin(0).
    a = 1.0f - t;
    b = t;
  } else {
    float theta = std::acos(std::min(dot, 1.0f));
    float sinTheta = std::sin(theta);
    // For rotations 90 degrees apart theta is 45 degrees, so t = 0.5 gives both weights 0.383 /
    // 0.707, about 0.54.
    a = std::sin((1.0f - t) * theta) / sinTheta;
    b = std::sin(t * theta) / sinTheta;
  }
  return Quaternion(a * from.x + b * to.x, a * from.y + b * to.y, a * from.z + b * to.z,
                    a * from.w + b * to.w)
      .Normalized();
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
  Vector3 f = forward.Normalized();
  if (f.SqrMagnitude() == 0.0f) return Quaternion::Identity();
  Vector3 r = Vector3::Cross(up, f).Normalized();
  if (r.SqrMagnitude() == 0.0f) {
    // Looking straight along `up`: any right angle will do.
    r = Vector3::Cross(std::fabs(f.x) < 0.9f ? Vector3::Right() : Vector3::Forward(), f).Normalized();
  }
  Vector3 u = Vector3::Cross(f, r);
  // Columns r, u, f of the rotation matrix.
  float m00 = r.x, m01 = u.x, m02 = f.x;
  float m10 = r.y, m11 = u.y, m12 = f.y;
  float m20 = r.z, m21 = u.z, m22 = f.z;
  float trace = m00 + m11 + m22;
  Quaternion q;
  // Each branch divides by a term that is large for its matrix, keeping s away from zero. Facing
  // -z with +y up gives a diagonal of -1, 1, -1 and a trace of -1; the m11 branch then has s = 4
  // and y = 1, a half turn about y.
  if (trace > 0.0f) {
    float s = 0.5f / std::sqrt(trace + 1.0f);
    q = Quaternion((m21 - m12) * s, (m02 - m20) * s, (m10 - m01) * s, 0.25f / s);
  } else if (m00 > m11 && m00 > m22) {
    float s = 2.0f * std::sqrt(1.0f + m00 - m11 - m22);
    q = Quaternion(0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s);
  } else if (m11 > m22) {
    float s = 2.0f * std::sqrt(1.0f + m11 - m00 - m22);
    q = Quaternion((m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s);
  } else {
    float s = 2.0f * std::sqrt(1.0f + m22 - m00 - m11);
    q = Quaternion((m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s);
  }
  return q.Normalized();
}

Vector3 MoveTowards(Vector3 from, Vector3 to, float maxDistance) {
  Vector3 delta = to - from;
  float distance = delta.Magnitude();
  // The zero test still matters when maxDistance is negative, where the first test fails and the
  // division below would be by zero.
  if (distance <= maxDistance || distance == 0.0f) return to;
  return from + delta * (maxDistance / distance);
}

}  // namespace GameFramework::Animators
