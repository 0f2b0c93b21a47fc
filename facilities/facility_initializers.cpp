#include "facilities/facility_initializers.h"

#include "engine/container/factory.h"
#include "facilities/facility/area_facilities.h"

namespace GameLogic::FacilitySystem {

void GetPlayerAreaSlotInfoInitializer::InitializeGetPlayerAreaSlotInfoReceiverData() {
  for (const auto& info : holder_->GetAreaSlotInfos()) {
    if (info.ObjectID == -1 || info.SlotID != 0) continue;
    installer_->BuildFacility(info);
  }
}

ENGINE_DI_FACTORY(GetPlayerAreaSlotInfoInitializer)
ENGINE_DI_FACTORY(BackgroundStoreSetter)

}  // namespace GameLogic::FacilitySystem
