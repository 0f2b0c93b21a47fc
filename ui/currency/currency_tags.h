#pragma once
// Marker tags selecting the currency counters' bindings.

namespace GameUI {

struct CoinTreasureTag {};
struct DiamondTreasureTag {};
struct YarnTreasureTag {};
struct SilverVineTreasureTag {};

}  // namespace GameUI
