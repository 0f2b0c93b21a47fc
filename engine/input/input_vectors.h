#pragma once
// Stand-in until the engine core's vectors land; replaced by them.
namespace Engine {
struct Vector2 {
  float x = 0, y = 0;
};
struct Vector3 {
  float x = 0, y = 0, z = 0;
};
}  // namespace Engine
