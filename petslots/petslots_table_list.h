#pragma once
// The coin-yield and slot-unlock tables: the steps of the main scene's definition-table load they take.
#include "framework/definitions/table_list.h"
#include "framework/lists/type_list.h"

namespace GameLogic::PetSlotSystem {

class PetAwardCreditLoader;
class UnlockPetSlotLoader;

using PetSlotDefinitionTables =
    GameFramework::TypeList<GameFramework::LoadTable<4, PetAwardCreditLoader, "/Pet/PetAwardCredit.csv">,
                            GameFramework::LoadTable<7, UnlockPetSlotLoader, "/Pet/UnlockPetSlot.csv">>;

}  // namespace GameLogic::PetSlotSystem
