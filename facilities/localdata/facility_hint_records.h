#pragma once
// The new-facility and new-area hint statuses kept per player. Stand-ins: each keeps the record's class names
// and file and writes nothing.
#include "framework/localdata/record_stand_ins.h"

namespace GameLogic::FacilitySystem {

CATGAME_STAND_IN_RECORD(NewFacilityHintLocalTxtHolder, INewFacilityHintLocalTxtReader,
                        NewFacilityHintLocalTxtReader, NewFacilityHintLocalTempReader,
                        "/AccountData/NewFacilityHintStatus.txt")
CATGAME_STAND_IN_RECORD(NewFacilityAreaHintLocalTxtHolder, INewFacilityAreaHintLocalTxtReader,
                        NewFacilityAreaHintLocalTxtReader, NewFacilityAreaHintLocalTempReader,
                        "/AccountData/NewFacilityAreaHintStatus.txt")

}  // namespace GameLogic::FacilitySystem
