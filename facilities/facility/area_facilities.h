#pragma once
// Which facility stands in each room area: the server's area slots, the room's record per area, and the
// builder that puts a facility's template under an area's pivot.
#include <memory>
#include <optional>
#include <vector>

#include "engine/container/deps.h"
#include "engine/core/object_template.h"
#include "network/records/room_object_records.h"

namespace Engine {
class GameObject;
}

namespace GameLogic::FacilitySystem {

class AreaGroupSlot;
class BuildFacilitySettingTable;
class FacilityTemplateView;
class SwitchFacilityHolder;

// The slots of the last "GetPlayerAreaSlotInfo" answer, in its order.
class GetPlayerAreaSlotInfoProtocolHolder {
 public:
  void SetAreaSlotInfos(std::vector<GameNetwork::AreaSlotInfo> infos) { areaSlotInfos_ = std::move(infos); }
  const std::vector<GameNetwork::AreaSlotInfo>& GetAreaSlotInfos() const { return areaSlotInfos_; }

 private:
  std::vector<GameNetwork::AreaSlotInfo> areaSlotInfos_;
};
ENGINE_DI_FACTORY_DECL(GetPlayerAreaSlotInfoProtocolHolder)

struct AreaFacilityInfo {
  int facilityId = -1;  // -1: no facility
  int areaId = 0;
};

class AreaFacilityModel {
 public:
  std::vector<AreaFacilityInfo> areaFacilityInfos_;
};
ENGINE_DI_FACTORY_DECL(AreaFacilityModel)

// The room's record of which facility each area shows.
class AreaFacilityPresenter {
 public:
  using Inject = Engine::DI::Deps<AreaFacilityModel>;
  explicit AreaFacilityPresenter(std::shared_ptr<AreaFacilityModel> model) : model_(std::move(model)) {}
  virtual ~AreaFacilityPresenter() = default;
  // Appends a facility-less record for each of areas 0 .. amount - 1.
  virtual void SetAreaFacilityAmount(int amount);
  // Replaces the record at index info.areaId; an area without a record is left alone.
  virtual void SetAreaFacility(AreaFacilityInfo info);
  // The first record of the area, or none.
  virtual std::optional<AreaFacilityInfo> GetAreaFacility(int areaId) const;

 private:
  std::shared_ptr<AreaFacilityModel> model_;
};
ENGINE_DI_FACTORY_DECL(AreaFacilityPresenter)

struct FacilityBuildInfo {
  int facilityId = -1;
  Engine::ObjectTemplate facilityObject;
};

class BuildFacilityModel {
 public:
  static constexpr int noneFacilityId_ = -1;
  std::vector<FacilityBuildInfo> facilitiesBuildInfo_;
  std::vector<Engine::GameObject*> areaFacilityObject_;
  std::vector<bool> isFacilityExist_;
};
ENGINE_DI_FACTORY_DECL(BuildFacilityModel)

// Builds each area's facility under the area's pivot; an area holds at most one.
class BuildFacilityFactoryPresenter {
 public:
  using Inject = Engine::DI::Deps<BuildFacilityModel, AreaGroupSlot, BuildFacilitySettingTable>;
  BuildFacilityFactoryPresenter(std::shared_ptr<BuildFacilityModel> model,
                                std::shared_ptr<AreaGroupSlot> areaGroupSlot,
                                std::shared_ptr<BuildFacilitySettingTable> settingTable);
  virtual ~BuildFacilityFactoryPresenter() = default;
  void SetAreaAmount(int areaAmount) { areaAmount_ = areaAmount; }
  // One empty entry per area, one build entry per art row.
  void SetUp();
  // The standing facility goes; -1 leaves the area empty. An id without art builds nothing (Warn).
  virtual void BuildFacilityInArea(int areaId, int facilityId);
  // While a facility stands in the area, its template's root view; else none.
  virtual FacilityTemplateView* GetFacilityTemplateViewByArea(int areaId) const;
  bool IsFacilityExist(int areaId) const;
  Engine::GameObject* GetAreaFacilityObject(int areaId) const;

 private:
  bool IsArea_(int areaId) const;

  std::shared_ptr<BuildFacilityModel> model_;
  std::shared_ptr<AreaGroupSlot> areaGroupSlot_;
  std::shared_ptr<BuildFacilitySettingTable> settingTable_;
  int areaAmount_ = 0;
};
ENGINE_DI_FACTORY_DECL(BuildFacilityFactoryPresenter)

// Builds an area's facility from a slot record: the instance, the area record, the pivot's yaw, the view.
class AreaFacilityInstaller {
 public:
  using Inject = Engine::DI::Deps<BuildFacilityFactoryPresenter, AreaFacilityPresenter, AreaGroupSlot,
                                  SwitchFacilityHolder>;
  AreaFacilityInstaller(std::shared_ptr<BuildFacilityFactoryPresenter> builder,
                        std::shared_ptr<AreaFacilityPresenter> areaFacilityPresenter,
                        std::shared_ptr<AreaGroupSlot> areaGroupSlot,
                        std::shared_ptr<SwitchFacilityHolder> switchFacilityHolder);
  virtual ~AreaFacilityInstaller() = default;
  virtual void BuildFacility(const GameNetwork::AreaSlotInfo& info);

 private:
  std::shared_ptr<BuildFacilityFactoryPresenter> builder_;
  std::shared_ptr<AreaFacilityPresenter> areaFacilityPresenter_;
  std::shared_ptr<AreaGroupSlot> areaGroupSlot_;
  std::shared_ptr<SwitchFacilityHolder> switchFacilityHolder_;
};
ENGINE_DI_FACTORY_DECL(AreaFacilityInstaller)

}  // namespace GameLogic::FacilitySystem
