/*
 * Names the members of the boost item records for the record JSON code, instantiates the Package
 * base of each request, and defines the lookups on two answers. Those lookups work by position in
 * the received list and leave it unchanged.
 */
#include "network/records/item_records.h"

#include "framework/records/record_json_define.h"
#include "network/records/protocol_package_define.h"

namespace GameNetwork {

CATGAME_RECORD_FIELDS(Item, id, name, description, Count, itemType, spriteId)
CATGAME_RECORD_FIELDS(ItemDescriptionContent, Name, Description)
CATGAME_RECORD_FIELDS(GetPlayerItemCountPackage, PlayerID)
template class Package<GetPlayerItemCountPackage>;
CATGAME_RECORD_FIELDS(GetPlayerItemCountResultPackage, Items)
CATGAME_RECORD_FIELDS(AddCountPackage, PlayerID, ItemID, AddCount, ActionID)
template class Package<AddCountPackage>;
CATGAME_RECORD_FIELDS(AddCountResultPackage, PlayerID, ItemID, CurrentCount)
CATGAME_RECORD_FIELDS(PlayerUseItemPackage, PlayerID, ItemID)
template class Package<PlayerUseItemPackage>;
CATGAME_RECORD_FIELDS(PlayerUseItemResultPackage, PlayerID, ItemID, Result)
CATGAME_RECORD_FIELDS(GetItemDescriptionPackage, PlayerID)
template class Package<GetItemDescriptionPackage>;
CATGAME_RECORD_FIELDS(GetItemDescriptionResultPackage, ItemDescriptions)

std::optional<Item> GetPlayerItemCountResultPackage::Get(int index) const {
  // The negative test comes before the cast to an unsigned type. With 4 items, index 3 passes and
  // 4 gives none; an empty list gives none for any index.
  if (index < 0 || static_cast<std::size_t>(index) >= Items.size()) return std::nullopt;
  return Items[static_cast<std::size_t>(index)];
}

// Checks the position only and never looks at itemType. With 3 items, 2 returns 2 and 3 (Cheese)
// returns -1, which Get in turn answers with none.
int GetPlayerItemCountResultPackage::GetIndexByEnum(int value) const {
  return value >= 0 && static_cast<std::size_t>(value) < Items.size() ? value : -1;
}

// Copies the names in list order, so index i here and in GetDescriptions means the same entry.
std::vector<std::string> GetItemDescriptionResultPackage::GetItemNames() const {
  std::vector<std::string> names;
  names.reserve(ItemDescriptions.size());
  for (const auto& content : ItemDescriptions) names.push_back(content.Name);
  return names;
}

std::vector<std::string> GetItemDescriptionResultPackage::GetDescriptions() const {
  std::vector<std::string> descriptions;
  descriptions.reserve(ItemDescriptions.size());
  for (const auto& content : ItemDescriptions) descriptions.push_back(content.Description);
  return descriptions;
}

}  // namespace GameNetwork
