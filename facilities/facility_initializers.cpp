/*
 * Replays the stored slot records into the room, sending each filled one to the facility installer
 * or the background presenter.
 */
#include "facilities/facility_initializers.h"

#include "engine/container/factory.h"
#include "facilities/facility/area_facilities.h"
#include "facilities/facility/facility_placement.h"

namespace GameLogic::FacilitySystem {

void GetPlayerAreaSlotInfoInitializer::InitializeGetPlayerAreaSlotInfoReceiverData() {
  for (const auto& info : holder_->GetAreaSlotInfos()) {
    if (info.ObjectID == -1) continue;
    // Slot 0 holds the area's facility, slots 1 and 2 its background objects; other slot numbers
    // are passed over.
    if (info.SlotID == 0) {
      installer_->BuildFacility(info);
    } else if (info.SlotID == 1 || info.SlotID == 2) {
      slotBackgroundPresenter_->SetSlotBackground(
          {info.ObjectID, BackgroundSlotNumber(info.AreaID, info.SlotID)});
    }
  }
}

ENGINE_DI_FACTORY(GetPlayerAreaSlotInfoInitializer)

}  // namespace GameLogic::FacilitySystem
