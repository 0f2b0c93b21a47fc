#pragma once
// Marker tags selecting which sprite store a receiver gets injected.

namespace GameUI {

// Item pictures by item number.
struct ItemSpriteWareHouseTag {};
// Symbols of the feed-room lamp wheel.
struct WheelSpriteWareHouseTag {};
// Pet pictures.
struct PetImageSpriteWareHouseTag {};

}  // namespace GameUI
