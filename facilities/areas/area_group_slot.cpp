/*
 * Computes the boxes cats move in, finds each area's boundary and facility views, and builds the
 * templates for the room-wide boundary and the whole area group. Boundaries are searched by area
 * id, while facility views are taken by list position; the area group template uses one loop index
 * for both, which keeps them matched. The group's set-up checks its editor data first and then
 * sets up the passages, which make their instances at that point.
 */
#include "facilities/areas/area_group_slot.h"

#include <cmath>
#include <string>

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/layer_mask.h"
#include "facilities/areas/area_passages.h"
#include "facilities/areas/area_unlocking.h"
#include "facilities/areas/unlock_area_content.h"
#include "facilities/facility/area_views.h"
#include "facilities/views/facility_view.h"
#include "framework/exceptions.h"
#include "framework/toolkit/object_checker.h"
#include "petroom/docks/pet_dock_trigger_view.h"

namespace GameLogic::FacilitySystem {

void MoveBoundary::ResetBoundary() {
  const auto& transform = GetTransform();
  const Engine::Vector3 scale = transform.LocalScale();
  // The pivot offset is added without scaling; the scale affects the size alone. An object at x 5
  // with scale x 2, local pivot x 1 and size x 6 gets world pivot x 6 and size x 12.
  worldBoundary_.pivot = localBoundary_.pivot + transform.Position();
  worldBoundary_.size.x = localBoundary_.size.x * scale.x;
  worldBoundary_.size.y = localBoundary_.size.y;
  worldBoundary_.size.z = localBoundary_.size.z * scale.z;
}

const GameFramework::Cube& MoveBoundary::GetWorldBoundary() {
  // The box is not tracked between calls: after the object moves or is rescaled, a reference kept
  // from earlier holds the old values until this or ResetBoundary runs again.
  ResetBoundary();
  return worldBoundary_;
}

float MoveBoundary::GetBoundaryPositionY() const {
  // Reads the transform directly, so the result does not depend on an earlier ResetBoundary. An
  // object at y 1 with local pivot y 0.5 gives 1.5.
  return GetTransform().Position().y + localBoundary_.pivot.y;
}

Engine::ObjectTemplate MoveBoundaryTemplate() {
  return Engine::ObjectTemplate("MoveBoundary", [](Engine::GameObject& root) {
    root.AddComponent<MoveBoundary>()->SetLocalBoundary({{0, 0, 0}, {6, 1, 4}});
  });
}

void AreaGroupSlot::SetBoundary(int areaId, MoveBoundary* boundary) {
  // The first entry with the id is changed and the search stops. A new id goes to the end, so an
  // entry's position need not equal its area id.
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

FacilityStatusSettingView* AreaGroupSlot::GetFacilityStatusSettingView(int indexId) {
  if (IsFacilityIndexExist(indexId)) return facilityStatusSettingViews_[static_cast<std::size_t>(indexId)];
  // Made at the first request outside the list, such as -1 or an index equal to the list's size,
  // and reused for later ones. Its object is inactive and belongs to this group as a child.
  if (emptyFacilityStatusSettingView_ == nullptr) {
    auto& empty = GetGameObject().CreateChild("EmptyFacilityStatusSettingView");
    empty.SetActive(false);
    emptyFacilityStatusSettingView_ = empty.AddComponent<FacilityStatusSettingView>();
  }
  return emptyFacilityStatusSettingView_;
}

void AreaGroupSlot::SwitchCamera(int indexId) {
  // Closing comes first, so an index outside the list leaves every area camera off.
  CloseAllCamera();
  if (IsFacilityIndexExist(indexId))
    facilityStatusSettingViews_[static_cast<std::size_t>(indexId)]->GetFacilityAreaView()->SetCameraActive(
        true);
}

void AreaGroupSlot::CloseAllCamera() {
  for (auto* view : facilityStatusSettingViews_) view->GetFacilityAreaView()->SetCameraActive(false);
}

void AreaGroupSlot::SetUpHook_() {
  GameFramework::ObjectChecker::CheckListNull(facilityStatusSettingViews_);
  GameFramework::ObjectChecker::CheckListNull(switchAreaStatusSettingViews_);
  // Checked before the passages are set up, so an unset clip stops the set-up before a passage has
  // made its instance.
  if (buildFacilityAnimClipName_.empty()) {
    throw GameFramework::NullReferenceException(
        "AreaGroupSlot: the facility build animation clip is not set.");
  }
  for (auto* passage : switchAreaStatusSettingViews_) passage->SetUp();
}

namespace {

// One area's facility slot: its camera, pivot with the build animation, facility view with its dock
// trigger, bubble anchor and touch target, around the area's middle.
FacilityStatusSettingView* BuildAreaSlot(Engine::GameObject& parent, int id, const AreaSize& area) {
  auto& root = parent.CreateChild("FacilityStatusSettingView" + std::to_string(id));
  // The root stands at the area's middle, so the positions given to its children below are offsets
  // from there.
  root.GetTransform().SetLocalPosition(area.cube.pivot);
  FacilityStatusSettingView::Parts parts;
  auto& areaView = root.CreateChild("FacilityAreaView");
  parts.facilityAreaView = areaView.AddComponent<FacilityAreaView>();
  auto& camera = areaView.CreateChild("FacilityCamera");
  camera.GetTransform().SetLocalPosition({0, 4, -6});
  // Starts off; SwitchCamera turns on the camera of the chosen area.
  camera.SetActive(false);
  parts.facilityAreaView->SetFacilityCamera(&camera);
  auto& pivot = root.CreateChild("FacilityPivot");
  parts.facilityPivot = &pivot.GetTransform();
  parts.facilityPivotAnimator = pivot.AddComponent<Engine::Animator>();
  auto& facility = root.CreateChild("FacilityView");
  parts.facilityView = facility.AddComponent<FacilityView>();
  auto& dock = root.CreateChild("PetDockTriggerView");
  // Cats walk into it; touches pass through it.
  dock.SetLayer(Engine::LayerMask::kIgnoreRaycast);
  auto* dockCollider = dock.AddComponent<Engine::BoxCollider>();
  dockCollider->SetIsTrigger(true);
  dockCollider->SetSize({2, 1, 2});
  parts.petDockTriggerView = dock.AddComponent<PetRoomSystem::PetDockTriggerView>();
  // The dock trigger and the facility view refer to each other, so both components must exist
  // before either is given its parts.
  parts.petDockTriggerView->SetParts(parts.facilityView, dockCollider);
  parts.facilityView->SetParts({{parts.petDockTriggerView}, &facility.CreateChild("AreaMark")});
  auto& anchor = root.CreateChild("FacilityBubbleAnchor");
  anchor.GetTransform().SetLocalPosition({0, 2, 0});
  parts.facilityBubbleAnchor = &anchor.GetTransform();
  auto& button = root.CreateChild("FacilityAreaButtonTriggerView");
  auto* buttonCollider = button.AddComponent<Engine::BoxCollider>();
  // The touch box covers the area's whole floor at a fixed height of 2. The sign of the size is
  // dropped: an x of -6 still gives a box 6 wide.
  buttonCollider->SetSize({std::abs(area.cube.size.x), 2, std::abs(area.cube.size.z)});
  parts.facilityAreaButtonTriggerView = button.AddComponent<FacilityAreaButtonTriggerView>();
  parts.facilityAreaButtonTriggerView->SetCollider(buttonCollider);
  auto* view = root.AddComponent<FacilityStatusSettingView>();
  // Handed over last, once every pointer in the parts has been filled in.
  view->SetParts(parts);
  return view;
}

}  // namespace

Engine::ObjectTemplate AreaGroupSlotTemplate() {
  return Engine::ObjectTemplate("AreaGroupSlot", [](Engine::GameObject& root) {
    auto* slot = root.AddComponent<AreaGroupSlot>();
    const std::vector<AreaSize> areas = ShippedRoomAreas();
    std::vector<AreaGroupSlotData> slotDatas;
    std::vector<FacilityStatusSettingView*> views;
    // The index serves as the area id, as the position in the views list and as the number in the
    // object names. Code that looks up a boundary by id and a view by the same number relies on
    // this match.
    for (int id = 0; id < static_cast<int>(areas.size()); ++id) {
      const AreaSize& area = areas[static_cast<std::size_t>(id)];
      auto* boundary = root.CreateChild("MoveBoundary" + std::to_string(id)).AddComponent<MoveBoundary>();
      boundary->SetLocalBoundary(area.cube);
      slotDatas.push_back({boundary, id});
      views.push_back(BuildAreaSlot(root, id, area));
    }
    slot->SetSlotDatas(std::move(slotDatas));
    slot->SetFacilityStatusSettingViews(std::move(views));
    slot->SetSwitchAreaStatusSettingViews(BuildShippedPassages(root, areas));
    slot->SetBuildFacilityAnimClip("BuildFacility", 1.0f);
    // The returned component needs no keeping here, as it is added to the root itself.
    BuildShippedRunToSpots(root);
    auto* steps = root.AddComponent<MoveBoundarySettingView>();
    // The slot is passed after its boundaries have been stored in it, so they can be looked up
    // while the steps are made.
    steps->SetAreas(ShippedUnlockSteps(areas, *slot));
  });
}

}  // namespace GameLogic::FacilitySystem
