#pragma once
// How a catalogue row is drawn wherever it is shown (the shop's pages, the mini-games' credit store, the
// buy dialog): its price text, its picture by ImageID and its purchases left today.
#include <string>

#include "engine/ui/sprite.h"
#include "network/records/store_records.h"

namespace GameFramework {
class LocalizationTextHandler;
}
namespace GameUI {
class SpriteWareHouse;
}

namespace GameLogic::IAPSystem {

class IPurchaseProductLimitHolder;
class PurchaseLimitSettingTable;

// Money prices with two decimals ("30.00"); any other payment truncated to an integer ("120").
std::string StorePriceText(const GameNetwork::ItemObject& item);

// The price as the currencies count it: truncated toward zero.
inline int StorePriceAmount(const GameNetwork::ItemObject& item) { return static_cast<int>(item.Price); }

// 1000-1999: diamond stack ImageID-1001; 2000-2999: coin stack ImageID-2001; 3000-3999: item picture
// ImageID-3001; anything else the first coin stack. A picture its list does not hold (a range's first id
// included) is logged as a data error and shows the first coin stack, rather than failing the page.
Engine::Sprite StoreRowPicture(int imageId, const GameUI::SpriteWareHouse& diamondStacks,
                               const GameUI::SpriteWareHouse& coinStacks,
                               const GameUI::SpriteWareHouse& items);

// Every "{0}" of a localized text filled with the value.
std::string FillFirstPlaceholder(std::string text, const std::string& value);

// "" for goods without a daily limit; else "RemainTimes_1" filled with "<left>/<limit>".
std::string RemainTimesText(const GameFramework::LocalizationTextHandler& texts,
                            const PurchaseLimitSettingTable& limits,
                            const IPurchaseProductLimitHolder& remains, int goodsId);

}  // namespace GameLogic::IAPSystem
