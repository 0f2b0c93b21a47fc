#pragma once
// Random selections and shuffles on the shared, seedable generator.
#include <algorithm>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "engine/core/random.h"
#include "framework/exceptions.h"

namespace GameFramework::Lottery {

// Unbiased in-place shuffle (Fisher-Yates); leaves the generator's seed alone.
class ShuffleUtillty {
 public:
  template <class T>
  static void ShuffleArray(std::span<T> values, Engine::Random& random) {
    for (std::size_t i = values.size(); i > 1; --i) {
      auto j = static_cast<std::size_t>(random.Range(0, static_cast<int>(i)));
      std::swap(values[i - 1], values[j]);
    }
  }
  template <class T>
  static void ShuffleArray(std::vector<T>& values, Engine::Random& random) {
    ShuffleArray(std::span<T>(values), random);
  }
};

// A random selection of distinct positions, in random order.
template <class T>
class RandonSequenceGenerator {
 public:
  explicit RandonSequenceGenerator(std::shared_ptr<Engine::Random> random) : random_(std::move(random)) {
    if (!random_) throw ArgumentException("RandonSequenceGenerator: random generator is null");
  }
  // `length` elements from different positions of `values` in random order (all when length >= count).
  std::vector<T> Randomize(const std::vector<T>& values, int length) const {
    std::vector<T> result(values);
    ShuffleUtillty::ShuffleArray(result, *random_);
    auto keep = static_cast<std::size_t>(std::clamp(length, 0, static_cast<int>(result.size())));
    result.erase(result.begin() + static_cast<std::ptrdiff_t>(keep), result.end());
    return result;
  }

 private:
  std::shared_ptr<Engine::Random> random_;
};

}  // namespace GameFramework::Lottery
