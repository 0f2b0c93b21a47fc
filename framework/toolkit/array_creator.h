#pragma once
// Makes a list of n new elements, each handed to an optional callback with its index as it is made.
// Nothing in the game calls it.
#include <functional>
#include <string>
#include <vector>

#include "framework/exceptions.h"

namespace GameFramework {

template <class T>
class ArrayCreator {
 public:
  using OnCreated = std::function<void(T& element, int index)>;
  // A negative count raises ArgumentOutOfRangeException.
  static std::vector<T> CreateArray(int count, const OnCreated& onCreated = nullptr) {
    if (count < 0) throw ArgumentOutOfRangeException("count can't be negative: " + std::to_string(count));
    std::vector<T> elements(static_cast<std::size_t>(count));
    if (onCreated) {
      for (int i = 0; i < count; ++i) onCreated(elements[static_cast<std::size_t>(i)], i);
    }
    return elements;
  }
};

}  // namespace GameFramework
