#include "facilities/localdata/facility_hint_records.h"

#include "engine/container/factory.h"

namespace GameLogic::FacilitySystem {

ENGINE_DI_FACTORY(NewFacilityHintLocalTxtHolder)
ENGINE_DI_FACTORY(NewFacilityHintLocalTxtReader)
ENGINE_DI_FACTORY(NewFacilityHintLocalTempReader)
ENGINE_DI_FACTORY(NewFacilityAreaHintLocalTxtHolder)
ENGINE_DI_FACTORY(NewFacilityAreaHintLocalTxtReader)
ENGINE_DI_FACTORY(NewFacilityAreaHintLocalTempReader)

}  // namespace GameLogic::FacilitySystem
