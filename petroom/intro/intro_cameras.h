#pragma once
// The tutorial's intro camera and the roaming cat camera (stand-ins until the intro lands: views that
// are only shown and hidden, recording their set-up once given the call log).
#include "engine/core/object_template.h"
#include "petroom/pet_room_stand_ins.h"

namespace GameLogic::PetRoomSystem {

class IntroVirtualCamera : public RecordingRoomPartView {};
class RoundaboutCamera : public RecordingRoomPartView {};

// "IntroVirtualCamera" and "RoundaboutCamera".
Engine::ObjectTemplate IntroVirtualCameraTemplate();
Engine::ObjectTemplate RoundaboutCameraTemplate();

}  // namespace GameLogic::PetRoomSystem
