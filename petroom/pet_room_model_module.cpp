/*
 * Binds the room model's interface to one PetRoomModel shared by the kernel's users.
 */
#include "petroom/pet_room_model_module.h"

#include "petroom/pet_room_model.h"

namespace GameLogic::PetRoomSystem {

void PetRoomModelModule::Load() { kernel_->Bind<IPetRoomModel>().To<PetRoomModel>().InSingletonScope(); }

}  // namespace GameLogic::PetRoomSystem
