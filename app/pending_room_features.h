#pragma once
// The room features of the pet room's pending bindings, in three files so that each compiles only the
// headers of its features. BindRoomFeatures binds its own part, then these two, in this order.
#include "app/pending_bindings.h"

namespace CatGame::PendingBindings {

// The apparel room's, the shop's, the tutorial's and the bubbles' setters.
void BindRoomShopFeatures(Engine::DI::Kernel& k);
// The slot features, the new-cat presenter and the achievements.
void BindRoomSlotFeatures(Engine::DI::Kernel& k);

}  // namespace CatGame::PendingBindings
