#include "shop/feed_room_items_presenter.h"

#include "engine/container/factory.h"

namespace GameLogic::IAPSystem {

ENGINE_DI_FACTORY(FeedRoomItemsPresenter)

}  // namespace GameLogic::IAPSystem
