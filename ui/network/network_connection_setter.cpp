#include "ui/network/network_connection_setter.h"

#include "engine/container/factory.h"
#include "ui/network/network_connection_presenter.h"
#include "ui/network/pet_room_block.h"

namespace GameUI {

void NetworkConnectionSetter::SetUp() {
  // The handler hides the pet-room blocker, so a feature that blocked the room is not left locked.
  std::weak_ptr<IPetRoomBlock> block = petRoomBlock_;
  closeSubscription_ = presenter_->RegisterOnPlayerClickCloseFailedButtonEvent([block] {
    if (auto b = block.lock()) b->Hide();
  });
}

Engine::Subscription NetworkConnectionFacade::RegisterOnPlayerClickCloseFailedButtonEvent(
    std::function<void()> action) {
  return presenter_->RegisterOnPlayerClickCloseFailedButtonEvent(std::move(action));
}

ENGINE_DI_FACTORY(NetworkConnectionSetter)

}  // namespace GameUI
