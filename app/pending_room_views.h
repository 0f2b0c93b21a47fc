#pragma once
// The views of the pet room's pending bindings, in three files so that each compiles only its part of the
// room's view classes. BindRoomViews binds its own part, then these two, in this order.
#include "app/pending_bindings.h"

namespace CatGame::PendingBindings {

// The menus' panels: achievements, daily rewards, ads, announcements, the bubble games and the season pass.
void BindRoomPanelViews(Engine::DI::Kernel& k, const GameFramework::SceneModule& module);
// The draw panels, the room's parts, the apparel room's cats and the slot change's views.
void BindRoomPartViews(Engine::DI::Kernel& k, const GameFramework::SceneModule& module);

}  // namespace CatGame::PendingBindings
