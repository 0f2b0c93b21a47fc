#include "facilities/areas/area_group_slot.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "facilities/areas/unlock_area_content.h"

namespace GameLogic::FacilitySystem {

void MoveBoundary::ResetBoundary() {
  const auto& transform = GetTransform();
  const Engine::Vector3 scale = transform.LocalScale();
  worldBoundary_.pivot = localBoundary_.pivot + transform.Position();
  worldBoundary_.size.x = localBoundary_.size.x * scale.x;
  worldBoundary_.size.y = localBoundary_.size.y;
  worldBoundary_.size.z = localBoundary_.size.z * scale.z;
}

const GameFramework::Cube& MoveBoundary::GetWorldBoundary() {
  ResetBoundary();
  return worldBoundary_;
}

float MoveBoundary::GetBoundaryPositionY() const {
  return GetTransform().Position().y + localBoundary_.pivot.y;
}

Engine::ObjectTemplate MoveBoundaryTemplate() {
  return Engine::ObjectTemplate("MoveBoundary", [](Engine::GameObject& root) {
    root.AddComponent<MoveBoundary>()->SetLocalBoundary({{0, 0, 0}, {6, 1, 4}});
  });
}

void AreaGroupSlot::SetBoundary(int areaId, MoveBoundary* boundary) {
  for (auto& data : slotDatas_) {
    if (data.areaId == areaId) {
      data.boundary = boundary;
      return;
    }
  }
  slotDatas_.push_back({boundary, areaId});
}

std::vector<MoveBoundary*> AreaGroupSlot::GetBoundaries() const {
  std::vector<MoveBoundary*> boundaries;
  boundaries.reserve(slotDatas_.size());
  for (const auto& data : slotDatas_) boundaries.push_back(data.boundary);
  return boundaries;
}

MoveBoundary* AreaGroupSlot::GetBoundary(int areaId) const {
  for (const auto& data : slotDatas_)
    if (data.areaId == areaId) return data.boundary;
  return nullptr;
}

Engine::ObjectTemplate AreaGroupSlotTemplate() {
  return Engine::ObjectTemplate("AreaGroupSlot", [](Engine::GameObject& root) {
    auto* slot = root.AddComponent<AreaGroupSlot>();
    const std::vector<AreaSize> areas = ShippedRoomAreas();
    std::vector<AreaGroupSlotData> slotDatas;
    for (int id = 0; id < static_cast<int>(areas.size()); ++id) {
      auto* boundary = root.CreateChild("MoveBoundary" + std::to_string(id)).AddComponent<MoveBoundary>();
      boundary->SetLocalBoundary(areas[static_cast<std::size_t>(id)].cube);
      slotDatas.push_back({boundary, id});
    }
    slot->SetSlotDatas(std::move(slotDatas));
  });
}

}  // namespace GameLogic::FacilitySystem
