#pragma once
// A cat's rarity, from one star to five.

namespace GameLogic::PetRoomSystem {

enum class PetRarity { Star1 = 0, Star2 = 1, Star3 = 2, Star4 = 3, Star5 = 4 };

}  // namespace GameLogic::PetRoomSystem
