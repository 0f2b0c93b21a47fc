/*
 * Keeps two parallel accounts of what stands in each room area: a plain record of facility ids,
 * and the instances built under the area pivots. A slot record enters through the installer, which
 * has the builder replace the instance, then updates the id record, turns the pivot and refreshes
 * the area's view state. The builder works from tables sized and filled by its SetUp, so the area
 * amount and SetUp must come before the first build. Until then its area check rejects every id.
 */
#include "facilities/facility/area_facilities.h"

#include <fmt/format.h>

#include "engine/container/factory.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "facilities/areas/area_group_slot.h"
#include "facilities/build_facility_setting_table.h"
#include "facilities/facility/area_views.h"
#include "facilities/facility/switch_facility_holder.h"
#include "facilities/views/facility_template_view.h"
#include "framework/logging/game_logger.h"

namespace GameLogic::FacilitySystem {

void AreaFacilityPresenter::SetAreaFacilityAmount(int amount) {
  // On an empty list each record's index equals its areaId, and SetAreaFacility relies on that
  // when it writes by index. An amount of 3 gives {-1, 0}, {-1, 1}, {-1, 2}.
  for (int id = 0; id < amount; ++id) model_->areaFacilityInfos_.push_back({-1, id});
}

void AreaFacilityPresenter::SetAreaFacility(AreaFacilityInfo info) {
  auto& infos = model_->areaFacilityInfos_;
  if (info.areaId < 0 || info.areaId >= static_cast<int>(infos.size())) return;
  infos[static_cast<std::size_t>(info.areaId)] = info;
}

std::optional<AreaFacilityInfo> AreaFacilityPresenter::GetAreaFacility(int areaId) const {
  for (const auto& info : model_->areaFacilityInfos_)
    if (info.areaId == areaId) return info;
  return std::nullopt;
}

BuildFacilityFactoryPresenter::BuildFacilityFactoryPresenter(
    std::shared_ptr<BuildFacilityModel> model, std::shared_ptr<AreaGroupSlot> areaGroupSlot,
    std::shared_ptr<BuildFacilitySettingTable> settingTable)
    : model_(std::move(model)),
      areaGroupSlot_(std::move(areaGroupSlot)),
      settingTable_(std::move(settingTable)) {}

// Sizes both per-area lists from areaAmount_, so SetAreaAmount has to be called first; with the
// initial amount of 0 no area id passes IsArea_. The build entries are cleared before the refill,
// so a second run does not double them.
void BuildFacilityFactoryPresenter::SetUp() {
  model_->areaFacilityObject_.assign(static_cast<std::size_t>(areaAmount_), nullptr);
  model_->isFacilityExist_.assign(static_cast<std::size_t>(areaAmount_), false);
  model_->facilitiesBuildInfo_.clear();
  for (const auto& row : settingTable_->Get())
    model_->facilitiesBuildInfo_.push_back({row.index, settingTable_->GetSetting(row.index).facilityObject});
}

// The size of the object list is the bound, and isFacilityExist_ is assigned the same size in
// SetUp, so one check covers an index into either list.
bool BuildFacilityFactoryPresenter::IsArea_(int areaId) const {
  return areaId >= 0 && areaId < static_cast<int>(model_->areaFacilityObject_.size());
}

void BuildFacilityFactoryPresenter::BuildFacilityInArea(int areaId, int facilityId) {
  // Both conditions are needed: IsArea_ guards the indexing of the model's lists, while the slot
  // check guards the view lookup for the pivot.
  if (!IsArea_(areaId) || !areaGroupSlot_->IsFacilityIndexExist(areaId)) {
    Logging::GameLogger::Log(Logging::LogLevelEnum::Error,
                             fmt::format("The room has no facility area {}.", areaId));
    return;
  }
  const auto area = static_cast<std::size_t>(areaId);
  Engine::Transform* pivot = areaGroupSlot_->GetFacilityStatusSettingView(areaId)->GetFacilityPivot();
  // The old instance goes before the new id is looked up. An id of -1 or one without art therefore
  // leaves the area empty rather than showing the previous facility. Pointer and flag are reset
  // together, so no destroyed object stays reachable through the getters.
  if (model_->areaFacilityObject_[area] != nullptr) model_->areaFacilityObject_[area]->Destroy();
  model_->areaFacilityObject_[area] = nullptr;
  model_->isFacilityExist_[area] = false;
  if (facilityId == BuildFacilityModel::noneFacilityId_) return;
  const FacilityBuildInfo* info = nullptr;
  for (const auto& candidate : model_->facilitiesBuildInfo_) {
    if (candidate.facilityId == facilityId) {
      info = &candidate;
      break;
    }
  }
  // A row may exist while its template is unset, so both cases end here, with the area already
  // cleared above.
  if (info == nullptr || !info->facilityObject) {
    Logging::GameLogger::Log(Logging::LogLevelEnum::Warn,
                             fmt::format("No art for facility {}: area {} stays empty.", facilityId, areaId));
    return;
  }
  Engine::GameObject& instance = info->facilityObject.Instantiate(pivot->GetGameObject());
  // Zero offset and identity rotation make the instance follow the pivot exactly, so the yaw that
  // BuildFacility sets on the pivot turns the facility too.
  instance.GetTransform().SetLocalPosition({0, 0, 0});
  instance.GetTransform().SetLocalRotation(Engine::Quaternion::Identity());
  instance.SetActive(true);
  model_->areaFacilityObject_[area] = &instance;
  model_->isFacilityExist_[area] = true;
}

FacilityTemplateView* BuildFacilityFactoryPresenter::GetFacilityTemplateViewByArea(int areaId) const {
  // The flag is true only beside a stored instance, so this one check covers ids out of range and
  // empty areas before the pointer is used.
  if (!IsFacilityExist(areaId)) return nullptr;
  return model_->areaFacilityObject_[static_cast<std::size_t>(areaId)]->GetComponent<FacilityTemplateView>();
}

bool BuildFacilityFactoryPresenter::IsFacilityExist(int areaId) const {
  return IsArea_(areaId) && model_->isFacilityExist_[static_cast<std::size_t>(areaId)];
}

Engine::GameObject* BuildFacilityFactoryPresenter::GetAreaFacilityObject(int areaId) const {
  return IsArea_(areaId) ? model_->areaFacilityObject_[static_cast<std::size_t>(areaId)] : nullptr;
}

AreaFacilityInstaller::AreaFacilityInstaller(std::shared_ptr<BuildFacilityFactoryPresenter> builder,
                                             std::shared_ptr<AreaFacilityPresenter> areaFacilityPresenter,
                                             std::shared_ptr<AreaGroupSlot> areaGroupSlot,
                                             std::shared_ptr<SwitchFacilityHolder> switchFacilityHolder)
    : builder_(std::move(builder)),
      areaFacilityPresenter_(std::move(areaFacilityPresenter)),
      areaGroupSlot_(std::move(areaGroupSlot)),
      switchFacilityHolder_(std::move(switchFacilityHolder)) {}

void AreaFacilityInstaller::BuildFacility(const GameNetwork::AreaSlotInfo& info) {
  if (!areaGroupSlot_->IsFacilityIndexExist(info.AreaID)) {
    Logging::GameLogger::Log(Logging::LogLevelEnum::Error,
                             fmt::format("The room has no facility area {}.", info.AreaID));
    return;
  }
  // The record is written whatever the builder found: for an id without art it holds that id while
  // IsFacilityExist stays false.
  builder_->BuildFacilityInArea(info.AreaID, info.ObjectID);
  areaFacilityPresenter_->SetAreaFacility({info.ObjectID, info.AreaID});
  // The angle goes to the pivot and not to the instance, as a yaw about y: an Angle of 90 gives
  // Euler {0, 90, 0}. It is applied for an ObjectID of -1 as well.
  areaGroupSlot_->GetFacilityStatusSettingView(info.AreaID)
      ->GetFacilityPivot()
      ->SetRotation(Engine::Quaternion::Euler({0, info.Angle, 0}));
  // Comes last, when the instance, the record and the yaw of this area are all in place.
  switchFacilityHolder_->SetFacilityTemplateStatusByArea(info.AreaID);
}

ENGINE_DI_FACTORY(GetPlayerAreaSlotInfoProtocolHolder)
ENGINE_DI_FACTORY(AreaFacilityModel)
ENGINE_DI_FACTORY(AreaFacilityPresenter)
ENGINE_DI_FACTORY(BuildFacilityModel)
ENGINE_DI_FACTORY(BuildFacilityFactoryPresenter)
ENGINE_DI_FACTORY(AreaFacilityInstaller)

}  // namespace GameLogic::FacilitySystem
