#pragma once
// The room's walkable boxes: a move boundary (the room-wide one and one per area) and the area group that
// holds per area its boundary, its facility slot's views and the passages between areas.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object_template.h"
#include "framework/bases/views.h"
#include "framework/toolkit/ranges.h"

namespace GameLogic::FacilitySystem {

class FacilityStatusSettingView;
class SwitchAreaStatusSettingView;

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

// The area group of the room: each area's move boundary and facility slot views, the passages, and the
// length of the facility build animation.
class AreaGroupSlot : public GameFramework::SceneObjectViewBase {
 public:
  // Editor data.
  void SetSlotDatas(std::vector<AreaGroupSlotData> slotDatas) { slotDatas_ = std::move(slotDatas); }
  void SetFacilityStatusSettingViews(std::vector<FacilityStatusSettingView*> views) {
    facilityStatusSettingViews_ = std::move(views);
  }
  void SetSwitchAreaStatusSettingViews(std::vector<SwitchAreaStatusSettingView*> views) {
    switchAreaStatusSettingViews_ = std::move(views);
  }
  // The clip's name and length; an empty name is an unset clip.
  void SetBuildFacilityAnimClip(std::string name, float length) {
    buildFacilityAnimClipName_ = std::move(name);
    buildFacilityAnimClipLength_ = length;
  }
  // Replaces the boundary of that area, or adds an entry for it.
  void SetBoundary(int areaId, MoveBoundary* boundary);

  // The boundary of every entry, in order.
  std::vector<MoveBoundary*> GetBoundaries() const;
  // The first entry's boundary for that area; nullptr for an id no entry has (callers pass configured ids,
  // and the cats keep their box for none).
  MoveBoundary* GetBoundary(int areaId) const;
  // The view at that index; outside the list an empty view with no parts.
  FacilityStatusSettingView* GetFacilityStatusSettingView(int indexId);
  const std::vector<FacilityStatusSettingView*>& GetAllFacilityStatusSettingViews() const {
    return facilityStatusSettingViews_;
  }
  const std::vector<SwitchAreaStatusSettingView*>& GetAllSwitchAreaStatusSettingViews() const {
    return switchAreaStatusSettingViews_;
  }
  int GetFacilityStatusAmount() const { return static_cast<int>(facilityStatusSettingViews_.size()); }
  bool IsFacilityIndexExist(int indexId) const { return indexId >= 0 && indexId < GetFacilityStatusAmount(); }
  // Every area camera off, then that area's on.
  void SwitchCamera(int indexId);
  void CloseAllCamera();
  float GetBuildAnimDuration() const { return buildFacilityAnimClipLength_; }

 protected:
  // The editor references are set; then each passage is set up in order.
  void SetUpHook_() override;

 private:
  std::vector<AreaGroupSlotData> slotDatas_;
  std::vector<FacilityStatusSettingView*> facilityStatusSettingViews_;
  std::vector<SwitchAreaStatusSettingView*> switchAreaStatusSettingViews_;
  std::string buildFacilityAnimClipName_;
  float buildFacilityAnimClipLength_ = 0;
  FacilityStatusSettingView* emptyFacilityStatusSettingView_ = nullptr;
};
// "AreaGroupSlot": the shipped room's area group.
Engine::ObjectTemplate AreaGroupSlotTemplate();

}  // namespace GameLogic::FacilitySystem
