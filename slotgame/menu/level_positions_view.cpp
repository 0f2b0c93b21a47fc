/*
 * Records the children and their local positions in SetUp, then answers lookups and deactivations
 * by index, with LevelBackGroundView passing its own SetUp on to the view it was given.
 */
#include "slotgame/menu/level_positions_view.h"

#include <fmt/format.h>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "framework/exceptions.h"
#include "framework/toolkit/object_checker.h"

namespace GameLogic::LittlePirrinGame {

void LevelPositionsView::SetUp() {
  levelPositionTransform_ = GetGameObject().GetChildren();
  // Clearing first keeps positions_ parallel to the reassigned child list; a second SetUp would
  // otherwise append and shift the indexes apart.
  positions_.clear();
  for (Engine::GameObject* child : levelPositionTransform_)
    positions_.push_back(child->GetTransform().LocalPosition());
}

void LevelPositionsView::CheckIndex_(int index) const {
  // With three children 0 to 2 pass while -1 and 3 throw. Negatives must be caught here because
  // the callers cast the index to std::size_t afterwards.
  if (index < 0 || index >= static_cast<int>(positions_.size())) {
    throw GameFramework::IndexOutOfRangeException(
        fmt::format("level position {} is outside the {} positions", index, positions_.size()));
  }
}

Engine::Vector3 LevelPositionsView::GetLocalPositionOf(int index) const {
  CheckIndex_(index);
  return positions_[static_cast<std::size_t>(index)];
}

void LevelPositionsView::ClosePositionTransformOf(int index) {
  CheckIndex_(index);
  levelPositionTransform_[static_cast<std::size_t>(index)]->SetActive(false);
}

void LevelBackGroundView::SetUp() {
  GameFramework::ObjectChecker::CheckNull(levelPositionsView_);
  levelPositionsView_->SetUp();
}

}  // namespace GameLogic::LittlePirrinGame
