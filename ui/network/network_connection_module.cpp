/*
 * Binds the connection presenter and the pet-room block as singletons, while the event invoker is
 * given no scope here and so follows the kernel's default lifetime.
 */
#include "ui/network/network_connection_module.h"

#include "framework/templates/template_binding.h"
#include "framework/timer/time_event.h"
#include "ui/network/network_connection_presenter.h"
#include "ui/network/network_panel_view.h"
#include "ui/network/pet_room_block.h"

namespace GameUI {

void NetworkConnectionModule::Load() {
  kernel_->Bind<NetworkConnectionPresenter>().ToSelf().InSingletonScope();
  kernel_->Bind<GameFramework::Timer::EventInvoker>().ToSelf();
  ToTemplate(kernel_->Bind<IPetRoomBlock>(), PetRoomBlockTemplate()).InSingletonScope();
}

}  // namespace GameUI
