#pragma once
// Copies a run of cells out of a row.
#include <string>
#include <vector>

#include "engine/container/deps.h"
#include "framework/exceptions.h"

namespace GameFramework {

template <typename T>
class SegmentValueGetter {
 public:
  // totalCounts elements from position from on; a run past the end raises an argument error.
  std::vector<T> GetSegmentValues(const std::vector<T>& values, int from, int totalCounts) const {
    if (from < 0 || totalCounts < 0) {
      throw ArgumentOutOfRangeException("from: " + std::to_string(from) +
                                        " total: " + std::to_string(totalCounts));
    }
    if (values.size() < static_cast<std::size_t>(from) + static_cast<std::size_t>(totalCounts)) {
      throw ArgumentException("total values: " + std::to_string(values.size()) + "want to get values from: " +
                              std::to_string(from) + "to: " + std::to_string(from + totalCounts));
    }
    return std::vector<T>(values.begin() + from, values.begin() + from + totalCounts);
  }
};
ENGINE_DI_FACTORY_DECL(SegmentValueGetter<float>)

}  // namespace GameFramework
