#pragma once
// Editor values of the cats' mind: how fast a touched cat turns, and how fast a cat turns into its dock.

namespace GameLogic::PetRoomSystem {

// The face turning rate while a touch animation plays.
struct TouchingRotateSpeed {
  float touchingRotateSpeed = 2;
};

// The turn rate of a cat into its dock place: a whole turn takes 1 / rate seconds.
struct ArriveDockPointSetting {
  float arriveDockPointRotationSpeed = 1;
};

}  // namespace GameLogic::PetRoomSystem
