#pragma once
// Marker tags selecting the currency counters' bindings and the currency bar's layout per screen.

namespace GameUI {

struct CoinTreasureTag {};
struct DiamondTreasureTag {};
struct YarnTreasureTag {};
struct SilverVineTreasureTag {};

struct RightSideCurrencyPositionTag {};
struct EnterGaShaPonRoomCurrencyPositionTag {};
struct EnterFeedRoomCurrencyPositionTag {};
struct EnterFacilityModeCurrencyPositionTag {};
struct EnterStorePageCurrencyPositionTag {};
struct EnterGameSystemStoreCurrencyPositionTag {};
struct EnterAchievementCurrencyPositionTag {};
struct EnterSeasonPassCurrencyPositionTag {};

}  // namespace GameUI
