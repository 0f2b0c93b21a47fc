#pragma once
// Plain range records, a box record and a wrapping index over an inclusive range.
#include "engine/core/math.h"

namespace GameFramework {

class Range {
 public:
  float Min() const { return min_; }
  float Max() const { return max_; }
  void SetMin(float min) { min_ = min; }
  void SetMax(float max) { max_ = max; }

 private:
  float min_ = 0.0f;
  float max_ = 0.0f;
};

struct AmountRange {
  AmountRange(int minimum, int maximum) : min(minimum), max(maximum) {}
  int min;
  int max;
};

// In seconds.
struct DurationRange {
  DurationRange(float minimum, float maximum) : min(minimum), max(maximum) {}
  float min;
  float max;
};

class IndexIterator {
 public:
  IndexIterator() = default;
  IndexIterator(int min, int max) { SetRange(min, max); }
  // ArgumentException "min:<min> > max:<max>" when max < min; else the index starts at min.
  void SetRange(int min, int max);
  // Past either end the index wraps to the other; both ends are positions.
  void Next() { currentIndex_ = currentIndex_ + 1 > max_ ? min_ : currentIndex_ + 1; }
  void Prev() { currentIndex_ = currentIndex_ - 1 < min_ ? max_ : currentIndex_ - 1; }
  int CurrentIndex() const { return currentIndex_; }

 private:
  int currentIndex_ = 0;
  int min_ = 0;
  int max_ = 0;
};

// Movement bounds: a box around a pivot.
struct Cube {
  Engine::Vector3 pivot{0, 0, 0};
  Engine::Vector3 size{1, 1, 1};
  float left() const { return pivot.x - size.x / 2; }
  float right() const { return pivot.x + size.x / 2; }
  float top() const { return pivot.y + size.y / 2; }
  float bottom() const { return pivot.y - size.y / 2; }
  float front() const { return pivot.z + size.z / 2; }
  float back() const { return pivot.z - size.z / 2; }
};

}  // namespace GameFramework
