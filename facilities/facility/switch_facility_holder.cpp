/*
 * Brings an area's view in line with what the builder has for that area, and frees the cats
 * playing there. Both methods reach the view through areaGroupSlot_ and do nothing when the area
 * has no index or no view.
 */
#include "facilities/facility/switch_facility_holder.h"

#include <algorithm>

#include "engine/container/factory.h"
#include "facilities/areas/area_group_slot.h"
#include "facilities/facility/area_facilities.h"
#include "facilities/facility/area_views.h"
#include "facilities/views/facility_template_view.h"
#include "facilities/views/facility_view.h"
#include "petroom/models/pet_status.h"
#include "petroom/views/composite_pet_view_container.h"

namespace GameLogic::FacilitySystem {

void SwitchFacilityHolder::SetFacilityTemplateStatusByArea(int areaId) {
  // The index is checked first because the setting view looked up next is used without a null
  // test.
  if (!areaGroupSlot_->IsFacilityIndexExist(areaId)) return;
  FacilityView* view = areaGroupSlot_->GetFacilityStatusSettingView(areaId)->GetFacilityView();
  if (view == nullptr) return;
  FacilityTemplateView* templateView = builder_->GetFacilityTemplateViewByArea(areaId);
  // No template means that nothing stands in the area, so the view is switched off and emptied.
  if (templateView == nullptr) {
    view->SetFacilityIsActive(false);
    view->ClearFacilityTemplateView();
    // The docks forget the animation and places of the facility that was taken away.
    view->SetFacilityAnimView(nullptr);
    view->SetDockTransform({});
    return;
  }
  view->SetFacilityTemplateView(templateView);
  view->SetDockTransform(templateView->GetPetDockTransforms());
  view->SetFacilityAnimView(templateView->GetFacilityAnimEvent());
  view->SetFacilityIsActive(true);
}

void SwitchFacilityHolder::ReleaseFacility(int areaId) {
  if (!areaGroupSlot_->IsFacilityIndexExist(areaId)) return;
  FacilityView* view = areaGroupSlot_->GetFacilityStatusSettingView(areaId)->GetFacilityView();
  if (view == nullptr) return;
  for (const auto& pet : view->GetPlayingPetPresenters()) {
    if (!pet) continue;
    // Only cats that are among the room's own presenters are reset; others in the view's list are
    // left as they are.
    const auto& roomCats = petViewContainer_->GetAllPetPresenters();
    if (std::find(roomCats.begin(), roomCats.end(), pet) != roomCats.end())
      petStatusInitializer_->InitializerPetStatus(*pet);
  }
  // The loop reads the view's list of playing cats, so the release has to wait until it is done.
  view->OnPetRelease();
}

ENGINE_DI_FACTORY(SwitchFacilityHolder)

}  // namespace GameLogic::FacilitySystem
