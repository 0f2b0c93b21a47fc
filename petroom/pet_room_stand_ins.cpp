#include "petroom/pet_room_stand_ins.h"

#include "engine/container/factory.h"
#include "engine/core/game_object.h"

namespace GameLogic::PetRoomSystem {}  // namespace GameLogic::PetRoomSystem
