#pragma once
// The main scene's loading stand-ins, in groups of one file each, so that a file compiles only the headers
// of what it binds. PendingLoadingModule loads them in this order.
namespace Engine::DI {
class Kernel;
}  // namespace Engine::DI

namespace CatGame::PendingLoadingBindings {

// The server connection steps the loading runs, and their holders.
void BindServerSteps(Engine::DI::Kernel& kernel);
// The pet room and pet slots.
void BindPetRoomAndSlots(Engine::DI::Kernel& kernel);
// Facilities and apparel.
void BindFacilitiesAndApparel(Engine::DI::Kernel& kernel);
// Rewards, shop, achievements and rewarded ads.
void BindProgress(Engine::DI::Kernel& kernel);

}  // namespace CatGame::PendingLoadingBindings
