#include "petroom/definitions/pet_room_loaders.h"

#include "engine/container/factory.h"
#include "framework/files/csv_table_loader.h"

namespace GameLogic::PetRoomSystem {

ENGINE_DI_FACTORY(PetRoomLevelLoader)
ENGINE_DI_FACTORY(PetRoomSettingLoader)
ENGINE_DI_FACTORY(MileStoneSettingLoader)

}  // namespace GameLogic::PetRoomSystem
