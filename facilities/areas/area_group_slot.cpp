#include "facilities/areas/area_group_slot.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace GameLogic::FacilitySystem {

GameFramework::Cube MoveBoundary::GetWorldBoundary() const {
  const auto& transform = GetTransform();
  const Engine::Vector3 scale = transform.LossyScale();
  return {cube_.pivot + transform.Position(),
          {cube_.size.x * scale.x, cube_.size.y * scale.y, cube_.size.z * scale.z}};
}

float MoveBoundary::GetBoundaryPositionY() const { return GetTransform().Position().y + cube_.pivot.y; }

Engine::ObjectTemplate MoveBoundaryTemplate() {
  return Engine::ObjectTemplate("MoveBoundary", [](Engine::GameObject& root) {
    root.AddComponent<MoveBoundary>()->SetCube({{0, 0, 0}, {6, 1, 4}});
  });
}

MoveBoundary* AreaGroupSlot::GetBoundary(int areaId) const {
  auto it = boundaries_.find(areaId);
  return it != boundaries_.end() ? it->second : nullptr;
}

Engine::ObjectTemplate AreaGroupSlotTemplate() {
  return Engine::ObjectTemplate("AreaGroupSlot", [](Engine::GameObject& root) {
    auto* slot = root.AddComponent<AreaGroupSlot>();
    auto& area0 = root.CreateChild("MoveBoundary0");
    auto* boundary = area0.AddComponent<MoveBoundary>();
    boundary->SetCube({{0, 0, 0}, {6, 1, 4}});
    slot->SetBoundary(0, boundary);
  });
}

}  // namespace GameLogic::FacilitySystem
