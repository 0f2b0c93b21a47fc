/*
 * Gathers the facility views of the room into one list and searches it for the view whose playing
 * cats include a given one.
 */
#include "facilities/facility_finder.h"

#include <vector>

#include "engine/container/factory.h"
#include "facilities/areas/area_group_slot.h"
#include "facilities/areas/area_passages.h"
#include "facilities/facility/area_views.h"
#include "facilities/views/facility_view.h"

namespace GameLogic::FacilitySystem {

// An area or passage may have no facility view; its null stays in the list, so callers have to
// test each entry.
std::vector<FacilityView*> EveryFacilityView(const AreaGroupSlot& areas, const RunToBgAreaSlotView& spots) {
  std::vector<FacilityView*> views;
  for (auto* area : areas.GetAllFacilityStatusSettingViews()) views.push_back(area->GetFacilityView());
  for (auto* spot : spots.GetRunToAreaViews()) views.push_back(spot);
  for (auto* passage : areas.GetAllSwitchAreaStatusSettingViews())
    views.push_back(passage->GetFacilityView());
  return views;
}

FacilityView* FacilityFinder::GetFacilityViewByPet(const PetRoomSystem::PetPresenter& pet) const {
  for (auto* view : EveryFacilityView(*areaGroupSlot_, *runToBgAreaSlotView_)) {
    if (view == nullptr) continue;
    // Cats are compared by address, so a copy of a presenter would not be found.
    for (const auto& playing : view->GetPlayingPetPresenters())
      if (playing.get() == &pet) return view;
  }
  return nullptr;
}

ENGINE_DI_FACTORY(FacilityFinder)

}  // namespace GameLogic::FacilitySystem
