/*
 * Looks up item counts in the last stored answer, using the item type's value as the position in
 * its list.
 */
#include "shop/get_player_item_count_protocol_holder.h"

#include <fmt/format.h>

#include "engine/container/factory.h"
#include "framework/exceptions.h"

namespace GameLogic::IAPSystem {

int GetPlayerItemCountProtocolHolder::GetItemCountsByEnum(GameNetwork::ItemEnum item) const {
  const int index = GetIndexByEnum(item);
  if (index < 0)
    throw GameFramework::IndexOutOfRangeException(
        fmt::format("no item count at index {}", static_cast<int>(item)));
  return reply_->Items[static_cast<std::size_t>(index)].Count;
}

int GetPlayerItemCountProtocolHolder::GetIndexByEnum(GameNetwork::ItemEnum item) const {
  return reply_ ? reply_->GetIndexByEnum(static_cast<int>(item)) : -1;
}

std::vector<GameNetwork::Item>& GetPlayerItemCountProtocolHolder::GetItems() {
  if (!reply_) {
    // Callers get a changeable reference, so entries one of them added to this fallback list are
    // dropped before it is handed out again.
    noItems_.clear();
    return noItems_;
  }
  return reply_->Items;
}

ENGINE_DI_FACTORY(GetPlayerItemCountProtocolHolder)

}  // namespace GameLogic::IAPSystem
