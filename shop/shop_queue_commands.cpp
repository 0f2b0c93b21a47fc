#include "shop/shop_queue_commands.h"

#include "engine/container/factory.h"
#include "network/records/item_records.h"
#include "shop/get_player_item_count_protocol_holder.h"

namespace GameLogic::IAPSystem {

ENGINE_DI_FACTORY(RecoverPurchasedDisconnectHistoryConditionalTriggerCommand)
ENGINE_DI_FACTORY(GetPlayerItemCountProtocolHolder)

}  // namespace GameLogic::IAPSystem
