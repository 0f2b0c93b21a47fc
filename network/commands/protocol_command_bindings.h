#pragma once
// The path commands' part of ProtocolLayerModule::Load(), in its order.
namespace Engine::DI {
class Kernel;
}

namespace GameNetwork {

// Step 3: the 69 path commands shared by the whole scene and the room-area step, as single instances;
// per request, so that each holder gets a command of its own: AddLoginDaysCommand,
// GetPlayerRoomAreaInfoCommand, GetPlayerPetListCommand, InstallPlayerSceneObjectCommand.
// ChangeSceneObjectAngleCommand is bound by the facility module.
void BindPathCommands(Engine::DI::Kernel& kernel);
// Step 4: the four award-record commands, as single instances.
void BindAwardRecordCommands(Engine::DI::Kernel& kernel);

}  // namespace GameNetwork
