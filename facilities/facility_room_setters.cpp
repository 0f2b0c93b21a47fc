/*
 * Prepares the builder and the cats' triggers for the room, and empties the facilities of cats.
 * The second task walks the list from EveryFacilityView, so it covers the same views that
 * FacilityFinder searches.
 */
#include "facilities/facility_room_setters.h"

#include "engine/container/factory.h"
#include "facilities/areas/area_group_slot.h"
#include "facilities/facility/area_facilities.h"
#include "facilities/facility/area_views.h"
#include "facilities/facility_finder.h"
#include "facilities/views/facility_view.h"
#include "facilities/views/pet_trigger_controllers.h"

namespace GameLogic::FacilitySystem {

FacilitySetter::FacilitySetter(std::shared_ptr<BuildFacilityFactoryPresenter> builder,
                               std::shared_ptr<PetDockTriggerController> dockTriggerController,
                               std::shared_ptr<PetMutualTriggerController> mutualTriggerController,
                               std::shared_ptr<AreaGroupSlot> areaGroupSlot)
    : builder_(std::move(builder)),
      dockTriggerController_(std::move(dockTriggerController)),
      mutualTriggerController_(std::move(mutualTriggerController)),
      areaGroupSlot_(std::move(areaGroupSlot)) {}

void FacilitySetter::SetUp(int facilityAreaAmount) {
  // The builder's SetUp takes no argument, so the number of areas has to be given to it
  // beforehand.
  builder_->SetAreaAmount(facilityAreaAmount);
  builder_->SetUp();
  dockTriggerController_->SetUp();
  mutualTriggerController_->SetUp();
}

void FacilityStatusInitializer::InitializeAllFacilityStatus() {
  // Null entries stand for areas or passages without a facility view. Unlike
  // SwitchFacilityHolder::ReleaseFacility, this does not set the cats' own status back.
  for (auto* view : EveryFacilityView(*areaGroupSlot_, *runToBgAreaSlotView_))
    if (view != nullptr) view->OnPetRelease();
}

ENGINE_DI_FACTORY(FacilitySetter)
ENGINE_DI_FACTORY(BackgroundBagSetter)
ENGINE_DI_FACTORY(BuildBgFactory)
ENGINE_DI_FACTORY(BackgroundPanelHandler)
ENGINE_DI_FACTORY(FacilityStatusInitializer)

}  // namespace GameLogic::FacilitySystem
