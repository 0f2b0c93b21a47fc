#pragma once
// The room's walkable areas as the cats use them. Stand-ins: a move box per area.
#include <map>

#include "engine/core/object_template.h"
#include "framework/bases/views.h"
#include "framework/toolkit/ranges.h"

namespace GameLogic::FacilitySystem {

// The walkable box of one area, local to its object.
class MoveBoundary : public GameFramework::SceneObjectViewBase {
 public:
  void SetCube(GameFramework::Cube cube) { cube_ = cube; }
  // The box in world space: the local pivot moved by the object's position, the size scaled by its scale.
  GameFramework::Cube GetWorldBoundary() const;
  float GetBoundaryPositionY() const;

 protected:
  void SetUpHook_() override {}

 private:
  GameFramework::Cube cube_;
};
// "MoveBoundary": the first area's box, 6 by 4 around the room's middle.
Engine::ObjectTemplate MoveBoundaryTemplate();

// The move boxes by area id.
class AreaGroupSlot : public GameFramework::SceneObjectViewBase {
 public:
  void SetBoundary(int areaId, MoveBoundary* boundary) { boundaries_[areaId] = boundary; }
  // nullptr for an id no area has.
  MoveBoundary* GetBoundary(int areaId) const;

 protected:
  void SetUpHook_() override {}

 private:
  std::map<int, MoveBoundary*> boundaries_;
};
// "AreaGroupSlot" with area 0's box under it.
Engine::ObjectTemplate AreaGroupSlotTemplate();

}  // namespace GameLogic::FacilitySystem
