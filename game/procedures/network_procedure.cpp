/*
 * Prepares three network services in set-up and afterwards ticks the connection presenter alone.
 */
#include "game/procedures/network_procedure.h"

#include "engine/container/factory.h"
#include "engine/container/kernel.h"
#include "network/login/login_presenter.h"
#include "network/serverdata/persistent_data_command_builder.h"
#include "ui/network/network_connection_presenter.h"
#include "ui/network/network_connection_setter.h"
#include "ui/network/pet_room_block.h"

namespace GameFramework {

NetworkProcedure::~NetworkProcedure() = default;

void NetworkProcedure::SetUpHook_() {
  loginPresenter_->SetUp();
  persistentDataCommandBuilder_->SetUp();
  networkConnectionSetter_->SetUp();
}

// The presenter is not set up by this procedure, and the three services that are set up get no
// time from it.
void NetworkProcedure::UpdateHook_(float deltaTime) { networkConnectionPresenter_->OnUpdate(deltaTime); }

ENGINE_DI_FACTORY(NetworkProcedure)

}  // namespace GameFramework
