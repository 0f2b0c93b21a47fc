/*
 * Unlocks a room's areas in table order and derives the box that encloses them. One index serves
 * as both the unlocked count and the next table position, and UnLockNext advances it together with
 * the unlocked list, so the two stay in step. The boundary is recomputed from that list on each
 * call.
 */
#include "facilities/areas/unlock_area_content.h"

#include <cmath>

#include "engine/container/factory.h"
#include "framework/exceptions.h"

namespace GameLogic::FacilitySystem {

void UnlockAreaContent::UnLockNext() {
  // Checked before anything changes, so a throw leaves the list and index as they were.
  if (!CanUnLockNextArea()) {
    throw GameFramework::IndexOutOfRangeException("The room has no area " +
                                                  std::to_string(currentUnlockIndex_));
  }
  unLockAreas_.push_back(areaSizeTable_->GetAreaByIndex(currentUnlockIndex_));
  ++currentUnlockIndex_;
}

GameFramework::Cube UnlockAreaContent::GetUnLockBoundary() const {
  auto leftOf = [](const AreaSize& a) { return a.cube.pivot.x - std::fabs(a.cube.size.x) / 2; };
  auto rightOf = [](const AreaSize& a) { return a.cube.pivot.x + std::fabs(a.cube.size.x) / 2; };
  const AreaSize& first = unLockAreas_.front();
  float left = leftOf(first);
  float right = rightOf(first);
  float width = 0;
  for (const AreaSize& area : unLockAreas_) {
    if (leftOf(area) < left) left = leftOf(area);
    if (rightOf(area) > right) right = rightOf(area);
    // The summed width equals right minus left only while areas adjoin without overlap. The first
    // three shipped areas give left -3, right 15, centre 6 and width 18.
    width += std::fabs(area.cube.size.x);
  }
  GameFramework::Cube box;
  box.pivot = {(left + right) / 2, first.cube.pivot.y, first.cube.pivot.z};
  box.size = {width, std::fabs(first.cube.size.y), std::fabs(first.cube.size.z)};
  return box;
}

std::vector<AreaSize> ShippedRoomAreas() {
  constexpr int kAreas = 10;
  constexpr float kWidth = 6;
  std::vector<AreaSize> areas;
  for (int i = 0; i < kAreas; ++i) {
    AreaSize area;
    // The pivot is the box's centre, so a step of one width makes neighbours touch: area 1 spans x
    // 3 to 9.
    area.cube.pivot = {i * kWidth, 0, 0};
    area.cube.size = {kWidth, 1, 4};
    area.cameraPosition_ = {i * kWidth, 0};
    areas.push_back(area);
  }
  return areas;
}

ENGINE_DI_FACTORY(AreaSizeTable)
ENGINE_DI_FACTORY(UnlockAreaContent)

}  // namespace GameLogic::FacilitySystem
