#pragma once
// Rotation helpers the movers need beyond the engine's value types.
#include "engine/core/math.h"

namespace GameFramework::Animators {

// Spherical interpolation along the shorter arc; t is held to 0..1.
Engine::Quaternion Slerp(Engine::Quaternion from, Engine::Quaternion to, float t);
// The rotation whose forward (+z) points along `forward` with its up as close to `up` as possible;
// identity for a zero forward.
Engine::Quaternion LookRotation(Engine::Vector3 forward, Engine::Vector3 up = Engine::Vector3::Up());
// `from` moved towards `to` by at most maxDistance, landing exactly on `to`.
Engine::Vector3 MoveTowards(Engine::Vector3 from, Engine::Vector3 to, float maxDistance);

}  // namespace GameFramework::Animators
