/*
 * Passes room data to the room model and on to the views. SetUp comes first: it gives the model
 * the slot models that DisplayPetByPetState later fills, and hides the cats which that method then
 * shows. The level is kept in the model, the experience in roomExp_.
 */
#include "petroom/roomlevel/pet_room_presenter.h"

#include "engine/container/factory.h"
#include "network/records/pet_records.h"
#include "petroom/models/pet_model.h"
#include "petroom/pet_room_initializers.h"
#include "petroom/pet_room_model.h"
#include "petroom/roomlevel/pet_room_level_ui.h"
#include "petroom/views/composite_pet_view_container.h"
#include "petslots/buttons/pet_slot_button_presenter.h"
#include "petslots/pet_slot_initializers.h"

namespace GameLogic::PetRoomSystem {

void PetRoomPresenter::SetUp(int petViewAmount) {
  // Adds slots 0 to petViewAmount - 1 in order; an amount of 0 adds none, yet the cats are still
  // hidden.
  for (int slot = 0; slot < petViewAmount; ++slot) {
    petRoomModel_->AddRoomPet(compositePetModel_->GetPetModel(slot));
  }
  compositePetViewContainer_->HideAllPets();
}

void PetRoomPresenter::DisplayPetByPetState(const std::vector<GameNetwork::PetState>& pets) {
  for (const auto& pet : pets) {
    petRoomModel_->SetPetModelState(pet.PetID, pet.RoomSlot);
    petSlotButtonPresenter_->SetActivationStatus(pet.RoomSlot);
    compositePetViewContainer_->ShowPetView(pet.RoomSlot);
  }
}

// The bar keeps its old level text until SetPetRoomLevel is called.
void PetRoomPresenter::SetPetRoomLevelWithoutView(int level) { petRoomModel_->SetPetRoomLevel(level); }

void PetRoomPresenter::SetPetRoomLevel(int level) {
  petRoomModel_->SetPetRoomLevel(level);
  petRoomLevelUiPresenter_->SetPetRoomLevel(level);
}

int PetRoomPresenter::GetCurrentLevel() const { return petRoomModel_->GetPetRoomLevel(); }

void PetRoomPresenter::SetRoomExp(int exp) {
  roomExp_ = exp;
  // The target is read from the model now, so on a level-up the new level must be set first, or
  // the experience is drawn against the old target.
  petRoomLevelUiPresenter_->SetPetRoomExp(exp, petRoomModel_->GetUpgradeAmount());
}

ENGINE_DI_FACTORY(PetRoomPresenter)

}  // namespace GameLogic::PetRoomSystem
