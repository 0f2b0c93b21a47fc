#pragma once
// The selected interactive items kept per player. A stand-in until the feature lands: it keeps the
// record's class names and file and writes nothing.
#include "framework/localdata/record_stand_ins.h"

namespace GameLogic::PetSlotSystem {

CATGAME_STAND_IN_RECORD(PetCardSelectedStatusLocalTxtHolder, IPetCardSelectedStatusLocalTxtReader,
                        PetCardSelectedStatusLocalTxtReader, PetCardSelectedStatusLocalTempReader,
                        "/AccountData/PlayerSelectedInteractiveItem.txt")

}  // namespace GameLogic::PetSlotSystem
