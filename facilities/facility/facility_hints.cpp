/*
 * Drives the dot on the room's facility button: a newly recorded facility turns it on without
 * reading the record back, while a check recomputes it from whether the record is empty.
 */
#include "facilities/facility/facility_hints.h"

#include "engine/container/factory.h"
#include "facilities/localdata/facility_hint_records.h"
#include "petroom/function/function_button_presenter.h"

namespace GameLogic::FacilitySystem {

void NewFacilityHintHandler::WriteNewFacility(int facilityId) {
  holder_->WriteNewFacility(facilityId);
  functionButtonPresenter_->SetNewFacilityHintObjectActive(true);
}

void NewFacilityHintHandler::CheckNewFacilityHintActivation() {
  functionButtonPresenter_->SetNewFacilityHintObjectActive(!holder_->IsNewFacilityHintDataEmpty());
}

ENGINE_DI_FACTORY(NewFacilityHintHandler)

}  // namespace GameLogic::FacilitySystem
