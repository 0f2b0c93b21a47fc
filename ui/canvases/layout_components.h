#pragma once
// Small components scene objects may carry: a centred row of positions, a parent for audio players and
// the marker of the sprite stores' parent.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "ui/widgets/object_view.h"

namespace GameUI {

// N positions a fixed step apart, centred on the origin, left to right.
class CenterAlignmentHandler : public Engine::Component {
 public:
  void SetOffsetDistance(Engine::Vector3 offset) { offset_ = offset; }
  // Counts of 0 or less raise ArgumentException "total counts must be greater than zero".
  void SetTotalCountsOfAlignment(int counts);
  // Position index (0-based) of the last layout; outside it raises ArgumentOutOfRangeException.
  Engine::Vector3 GetAlignmentPositionOf(int index) const;

 private:
  Engine::Vector3 offset_;
  std::vector<Engine::Vector3> positions_;
};

class AudioPlayerRootBuilder : public ObjectView {
 public:
  void Build() {}
  // Under this object keeping its local values, then set up.
  void AddAsChildAndSetUp(ObjectView& view);
};

class SpriteRepositoryRoot : public Engine::Component {};

}  // namespace GameUI
