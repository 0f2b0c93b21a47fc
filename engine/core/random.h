#pragma once
// The one seedable random generator; every draw can be replayed from its seed.
#include <cstdint>
#include <random>

namespace Engine {

class Random {
 public:
  explicit Random(std::uint32_t seed = 5489u) : engine_(seed) {}
  void Seed(std::uint32_t seed) { engine_.seed(seed); }
  // Integer in [min, max): the maximum is excluded; returns min when max <= min.
  int Range(int min, int max);
  // Float in [min, max]: both ends included.
  float Range(float min, float max);
  // Float in [0, 1].
  float Value() { return Range(0.0f, 1.0f); }

 private:
  std::mt19937 engine_;
};

}  // namespace Engine
