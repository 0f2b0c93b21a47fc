/*
 * Joins two server answers into the item bag's contents: the counts from one, the names and
 * descriptions from the other. Both answers must have arrived before InitializePlayerItemCount is
 * called. Entries are matched by index alone, so the two answers have to list the items in the
 * same order.
 */
#include "shop/shop_initializers.h"

#include <fmt/format.h>

#include <string>
#include <vector>

#include "engine/container/factory.h"
#include "framework/exceptions.h"
#include "network/records/item_records.h"
#include "network/serverdata/persistent_data_steps.h"
#include "shop/get_player_item_count_protocol_holder.h"
#include "shop/items/item_info_bag_handler.h"

namespace GameLogic::IAPSystem {

namespace {
constexpr std::size_t kAnswerItemCount = 4;
}

PlayerItemCountInitializer::PlayerItemCountInitializer(
    std::shared_ptr<IGetPlayerItemCountProtocolHolder> countHolder,
    std::shared_ptr<GameNetwork::IGetItemDescriptionProtocolHolder> descriptionHolder,
    std::shared_ptr<ItemInfoBagHandler> itemInfoBagHandler)
    : countHolder_(std::move(countHolder)),
      descriptionHolder_(std::move(descriptionHolder)),
      itemInfoBagHandler_(std::move(itemInfoBagHandler)) {}

void PlayerItemCountInitializer::InitializePlayerItemCount() {
  // A reference, so the texts written below stay in the holder's records after this call.
  std::vector<GameNetwork::Item>& items = countHolder_->GetItems();
  const std::vector<std::string> names = descriptionHolder_->GetItemNames();
  const std::vector<std::string> descriptions = descriptionHolder_->GetDescriptions();
  // All three sizes are checked before the first write, so a short answer, such as 4 items, 4
  // names and 3 descriptions, throws and leaves the records untouched.
  if (items.size() < kAnswerItemCount || names.size() < kAnswerItemCount ||
      descriptions.size() < kAnswerItemCount)
    throw GameFramework::ArgumentException(
        fmt::format("the item bag needs {} items, names and descriptions; the answers have {}, {} and {}",
                    kAnswerItemCount, items.size(), names.size(), descriptions.size()));
  // The texts are written into the count answer's own records.
  for (std::size_t i = 0; i < kAnswerItemCount; ++i) {
    items[i].name = names[i];
    items[i].description = descriptions[i];
  }
  // Only the first four items reach the bag, even when the answer holds more.
  itemInfoBagHandler_->RefreshItemContents({items.begin(), items.begin() + kAnswerItemCount});
}

ENGINE_DI_FACTORY(PlayerItemCountInitializer)

}  // namespace GameLogic::IAPSystem
