#include "facilities/facility/switch_facility_holder.h"

#include <fmt/format.h>

#include "engine/container/factory.h"
#include "facilities/areas/area_group_slot.h"
#include "facilities/facility/area_facilities.h"
#include "facilities/facility/area_views.h"
#include "facilities/views/facility_template_view.h"
#include "facilities/views/facility_view.h"

namespace GameLogic::FacilitySystem {

void SwitchFacilityHolder::SetFacilityTemplateStatusByArea(int areaId) {
  Record_(fmt::format("SetFacilityTemplateStatusByArea({})", areaId));
  FacilityView* view = areaGroupSlot_->GetFacilityStatusSettingView(areaId)->GetFacilityView();
  if (view == nullptr) return;
  FacilityTemplateView* templateView = builder_->GetFacilityTemplateViewByArea(areaId);
  view->SetFacilityIsActive(templateView != nullptr);
  view->SetFacilityTemplateView(templateView);
  view->SetFacilityAnimView(templateView != nullptr ? templateView->GetFacilityAnimEvent() : nullptr);
  view->SetDockTransform(templateView != nullptr ? templateView->GetPetDockTransforms()
                                                 : std::vector<Engine::Transform*>{});
}

void SwitchFacilityHolder::ReleaseFacility(int areaId) {
  Record_(fmt::format("ReleaseFacility({})", areaId));
}

ENGINE_DI_FACTORY(SwitchFacilityHolder)

}  // namespace GameLogic::FacilitySystem
