/*
 * Computes evenly spaced positions centred on the origin, and attaches views under an audio root
 * before setting them up. The positions are rebuilt for each new count and then read by index.
 */
#include "ui/canvases/layout_components.h"

#include <string>

#include "framework/exceptions.h"

namespace GameUI {

void CenterAlignmentHandler::SetTotalCountsOfAlignment(int counts) {
  if (counts <= 0) throw GameFramework::ArgumentException("total counts must be greater than zero");
  // With an offset of 100 along x, three items start at -100 (-100, 0, 100) and four at -50 - 100
  // = -150 (-150, -50, 50, 150).
  Engine::Vector3 leftmost = counts % 2 == 1
                                 ? (-offset_) * ((counts - 1) * 0.5f)
                                 : (-offset_) / 2.0f + (-offset_) * static_cast<float>((counts - 2) / 2);
  positions_.clear();
  for (int i = 0; i < counts; ++i) positions_.push_back(leftmost + offset_ * static_cast<float>(i));
}

Engine::Vector3 CenterAlignmentHandler::GetAlignmentPositionOf(int index) const {
  // While the list is empty, every index throws.
  if (index < 0 || index >= static_cast<int>(positions_.size()))
    throw GameFramework::ArgumentOutOfRangeException("index " + std::to_string(index) +
                                                     " outside the alignment");
  return positions_[static_cast<std::size_t>(index)];
}

void AudioPlayerRootBuilder::AddAsChildAndSetUp(ObjectView& view) {
  AddChild(view.GetGameObject());
  view.SetUp();
}

}  // namespace GameUI
