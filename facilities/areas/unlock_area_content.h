#pragma once
// The room's areas in unlock order, the unlocked ones, and the union box of the unlocked areas.
#include <memory>
#include <vector>

#include "engine/container/deps.h"
#include "engine/core/math.h"
#include "framework/toolkit/ranges.h"

namespace GameLogic::FacilitySystem {

// One area of the room as the editor sets it: its world box and where the camera stands for it.
struct AreaSize {
  bool IsVisible = false;
  GameFramework::Cube cube;
  Engine::Vector2 cameraPosition_{0, 0};
};

class AreaSizeTable {
 public:
  AreaSizeTable() = default;
  explicit AreaSizeTable(std::vector<AreaSize> areaSizes) : areaSizes_(std::move(areaSizes)) {}
  int GetTotal() const { return static_cast<int>(areaSizes_.size()); }
  const AreaSize& GetAreaByIndex(int index) const { return areaSizes_.at(static_cast<std::size_t>(index)); }

 private:
  std::vector<AreaSize> areaSizes_;
};
ENGINE_DI_FACTORY_DECL(AreaSizeTable)

class UnlockAreaContent {
 public:
  using Inject = Engine::DI::Deps<AreaSizeTable>;
  explicit UnlockAreaContent(std::shared_ptr<AreaSizeTable> areaSizeTable)
      : areaSizeTable_(std::move(areaSizeTable)) {}
  bool CanUnLockNextArea() const { return currentUnlockIndex_ < areaSizeTable_->GetTotal(); }
  // The next area joins the unlocked ones; callers check CanUnLockNextArea where they need to.
  void UnLockNext();
  const AreaSize& GetLatestUnLockArea() const { return unLockAreas_.back(); }
  // The count of unlocked areas, which is also the number of the next area to unlock.
  int GetLatestUnLockIndex() const { return currentUnlockIndex_; }
  // The union box of the unlocked areas (at least one): the extremes' centre, the sum of the widths, y and z
  // of the first.
  GameFramework::Cube GetUnLockBoundary() const;
  int GetTotal() const { return areaSizeTable_->GetTotal(); }

 private:
  std::shared_ptr<AreaSizeTable> areaSizeTable_;
  std::vector<AreaSize> unLockAreas_;
  int currentUnlockIndex_ = 0;
};
ENGINE_DI_FACTORY_DECL(UnlockAreaContent)

// The game's room: ten areas of 6 by 4 side by side along x, area 0 around the origin.
std::vector<AreaSize> ShippedRoomAreas();

}  // namespace GameLogic::FacilitySystem
