#pragma once
// The room's walkable boxes: a move boundary (the room-wide one and one per area) and the area group that
// holds the areas' boundaries by area id.
#include <vector>

#include "engine/core/object_template.h"
#include "framework/bases/views.h"
#include "framework/toolkit/ranges.h"

namespace GameLogic::FacilitySystem {

// A box in which cats may move: the local box is relative to the object's world position and in its local
// scale; the world box is recomputed in place, so holders of it see the new values.
class MoveBoundary : public GameFramework::SceneObjectViewBase {
 public:
  // Editor data.
  void SetLocalBoundary(GameFramework::Cube cube) { localBoundary_ = cube; }
  void SetBoundary(Engine::Vector3 size) { localBoundary_.size = size; }
  void SetPivot(Engine::Vector3 pivot) { localBoundary_.pivot = pivot; }
  // Pivot moved by the object's world position; x and z of the size scaled by its local scale (no reader
  // takes the y extent: the height is GetBoundaryPositionY).
  void ResetBoundary();
  // Recomputed first; the same object each time.
  const GameFramework::Cube& GetWorldBoundary();
  float GetBoundaryPositionY() const;
  const GameFramework::Cube& GetLocalBoundary() const { return localBoundary_; }

 protected:
  void SetUpHook_() override {}

 private:
  GameFramework::Cube localBoundary_;
  GameFramework::Cube worldBoundary_;
};
// "MoveBoundary": the room-wide box, the first area's 6 by 4 around the room's middle until the unlocked
// areas widen it.
Engine::ObjectTemplate MoveBoundaryTemplate();

struct AreaGroupSlotData {
  MoveBoundary* boundary = nullptr;
  int areaId = 0;
};

// The area group of the room: each area's move boundary.
class AreaGroupSlot : public GameFramework::SceneObjectViewBase {
 public:
  // Editor data.
  void SetSlotDatas(std::vector<AreaGroupSlotData> slotDatas) { slotDatas_ = std::move(slotDatas); }
  // Replaces the boundary of that area, or adds an entry for it.
  void SetBoundary(int areaId, MoveBoundary* boundary);
  // The boundary of every entry, in order.
  std::vector<MoveBoundary*> GetBoundaries() const;
  // The first entry's boundary for that area; nullptr for an id no entry has (callers pass configured ids,
  // and the cats keep their box for none).
  MoveBoundary* GetBoundary(int areaId) const;

 protected:
  void SetUpHook_() override {}

 private:
  std::vector<AreaGroupSlotData> slotDatas_;
};
// "AreaGroupSlot": the shipped room's area group.
Engine::ObjectTemplate AreaGroupSlotTemplate();

}  // namespace GameLogic::FacilitySystem
