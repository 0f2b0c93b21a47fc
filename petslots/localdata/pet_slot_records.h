#pragma once
// The cats' coin-yield statuses and the selected interactive items kept per player. Stand-ins until the
// feature lands: each keeps the record's class names and file and writes nothing.
#include "framework/localdata/record_stand_ins.h"

namespace GameLogic::PetSlotSystem {

CATGAME_STAND_IN_RECORD(PetAwardCreditStatusLocalTxtHolder, IPetAwardCreditStatusLocalTxtReader,
                        PetAwardCreditStatusLocalTxtReader, PetAwardCreditStatusLocalTempReader,
                        "/AccountData/PetsAwardCreditStatus.txt")
CATGAME_STAND_IN_RECORD(PetCardSelectedStatusLocalTxtHolder, IPetCardSelectedStatusLocalTxtReader,
                        PetCardSelectedStatusLocalTxtReader, PetCardSelectedStatusLocalTempReader,
                        "/AccountData/PlayerSelectedInteractiveItem.txt")

}  // namespace GameLogic::PetSlotSystem
