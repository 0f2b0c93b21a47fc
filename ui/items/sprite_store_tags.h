#pragma once
// Marker tags selecting which sprite store a receiver gets injected.

namespace GameUI {

// Item pictures by item number.
struct ItemSpriteWareHouseTag {};
// Symbols of the feed-room lamp wheel.
struct WheelSpriteWareHouseTag {};
// Pet pictures.
struct PetImageSpriteWareHouseTag {};
// The mini-game store's page tabs, indexed by page, when their page is shown and when it is not.
struct GameSystemStoreSelectedTabSpriteTag {};
struct GameSystemStoreUnselectedTabSpriteTag {};

}  // namespace GameUI
