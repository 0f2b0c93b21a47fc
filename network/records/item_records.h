#pragma once
// Boost items: counts, grants, use and descriptions. Records of the game server paths of this group.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/records/record_json.h"
#include "network/records/protocol_package.h"

namespace GameNetwork {

// The boost items; the server lists item counts in this order.
enum class ItemEnum : int { LuckyCoin = 0, IntimacyFruit = 1, ShinningFirework = 2, Cheese = 3 };

// One boost item count ("Items" of "GetPlayerItemCount").
struct Item {
  int id = 0;
  std::string name;
  std::string description;
  int Count = 0;
  ItemEnum itemType{};
  int spriteId = 0;
};
CATGAME_RECORD(Item)

// Name and description of one boost item.
struct ItemDescriptionContent {
  std::string Name;
  std::string Description;
};
CATGAME_RECORD(ItemDescriptionContent)

// Request of "GetPlayerItemCount".
struct GetPlayerItemCountPackage : Package<GetPlayerItemCountPackage> {
  std::string PlayerID;
};
CATGAME_RECORD(GetPlayerItemCountPackage)

// Answer of "GetPlayerItemCount".
struct GetPlayerItemCountResultPackage : NetProtocolPackage {
  std::vector<Item> Items;
  // The item at that index (an ItemEnum value), or none past the end.
  std::optional<Item> Get(int index) const;
  // The value itself when it indexes an item, else -1.
  int GetIndexByEnum(int value) const;
};
CATGAME_RECORD(GetPlayerItemCountResultPackage)

// Request of "Player/Item/AddCount".
struct AddCountPackage : Package<AddCountPackage> {
  std::string PlayerID;
  int ItemID = 0;
  int AddCount = 0;
  int ActionID = 0;
};
CATGAME_RECORD(AddCountPackage)

// Answer of "Player/Item/AddCount".
struct AddCountResultPackage : NetProtocolPackage {
  int PlayerID = 0;
  int ItemID = 0;
  int CurrentCount = 0;
};
CATGAME_RECORD(AddCountResultPackage)

// Request of "PlayerUseItem".
struct PlayerUseItemPackage : Package<PlayerUseItemPackage> {
  std::string PlayerID;
  int ItemID = 0;
};
CATGAME_RECORD(PlayerUseItemPackage)

// Answer of "PlayerUseItem".
struct PlayerUseItemResultPackage : NetProtocolPackage {
  std::string PlayerID;
  int ItemID = 0;
  bool Result = false;
};
CATGAME_RECORD(PlayerUseItemResultPackage)

// Request of "GetItemDescription".
struct GetItemDescriptionPackage : Package<GetItemDescriptionPackage> {
  std::string PlayerID;
};
CATGAME_RECORD(GetItemDescriptionPackage)

// Answer of "GetItemDescription".
struct GetItemDescriptionResultPackage : NetProtocolPackage {
  std::vector<ItemDescriptionContent> ItemDescriptions;
  // Names and descriptions of every entry, in order.
  std::vector<std::string> GetItemNames() const;
  std::vector<std::string> GetDescriptions() const;
};
CATGAME_RECORD(GetItemDescriptionResultPackage)

}  // namespace GameNetwork
