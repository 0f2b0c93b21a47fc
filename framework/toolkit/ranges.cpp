/*
 * Validates an index range before storing any of it, so a refused range leaves the iterator as it
 * was.
 */
#include "framework/toolkit/ranges.h"

#include <fmt/format.h>

#include "framework/exceptions.h"

namespace GameFramework {

void IndexIterator::SetRange(int min, int max) {
  if (max < min) throw ArgumentException(fmt::format("min:{} > max:{}", min, max));
  min_ = min;
  max_ = max;
  currentIndex_ = min;
}

}  // namespace GameFramework
