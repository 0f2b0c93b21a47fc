#pragma once
// The template of the cat selection's UI as the room's builders place it.
#include "petslots/select_pet_view.h"

namespace GameLogic::PetSlotSystem {

// The selection UI: one object "SelectPetView" carrying the selected cat's panel (its texts, bar, animator
// and the activity menu's anchor), the coin-yield button's view, the strip's view and the slot buttons'
// view; the buttons stand under the moving "petButtonContent_".
Engine::ObjectTemplate PetRoomSelectionUITemplate();

}  // namespace GameLogic::PetSlotSystem
