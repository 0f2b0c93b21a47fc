/*
 * Sends the requests for the scene-object catalogue, owned objects, slots and room areas. Plain
 * queries and the area level-up pass only a player id to SendPlayerRequest_. Adding, installing
 * and turning an object each fill a package from their arguments and give it to
 * ProtocolCommandBase::SendPackage. No state is kept between calls, so the order of adding and
 * then installing an object is up to the caller.
 */
#include "network/commands/room_object_commands.h"

#include "engine/container/factory.h"
#include "network/protocol/net_protocol_requester.h"
#include "network/protocol/protocol_command_define.h"

namespace GameNetwork {

// The group's commands are compiled here.
template class ProtocolCommand<GetSceneObjectDefineResultPackage>;
// Instantiating a class template needs its member definitions in view, so this list has to stay
// below the includes.
template class ProtocolCommand<GetPlayerOwnedFacilityInfoResultPackage>;
template class ProtocolCommand<GetPlayerOwnedBGObjectInfoResultPackage>;
template class ProtocolCommand<AddPlayerSceneObjectResultPackage>;
template class ProtocolCommand<GetPlayerAreaSlotInfoResultPackage>;
template class ProtocolCommand<InstallPlayerSceneObjectResultPackage>;
template class ProtocolCommand<ChangeAreaSlotAngleResultPackage>;
template class ProtocolCommand<GetPlayerRoomAreaInfoResultPackage>;
template class ProtocolCommand<LevelUpPlayerRoomAreaResultPackage>;

void GetSceneObjectDefineTableCommand::SendGetSceneObjectDefineTableProtocol(const std::string& playerId) {
  SendPlayerRequest_<GetSceneObjectDefineTablePackage>(playerId);
}

void GetPlayerOwnedFacilityInfoCommand::SendGetPlayerOwnedFacilityInfoPackage(const std::string& playerId) {
  SendPlayerRequest_<GetPlayerOwnedFacilityInfoPackage>(playerId);
}

void GetPlayerOwnedBGObjectInfoCommand::SendGetPlayerOwnedBGObjectInfoProtocol(const std::string& playerId) {
  SendPlayerRequest_<GetPlayerOwnedBGObjectInfoPackage>(playerId);
}

// Nothing is placed by this request: it names an object but no area, slot or angle, which belong
// to the install request.
void AddPlayerSceneObjectCommand::SendAddPlayerSceneObjectProtocol(const std::string& playerId,
                                                                   int objectId) {
  auto package = std::make_shared<AddPlayerSceneObjectPackage>();
  package->PlayerID = playerId;
  package->ObjectID = objectId;
  ProtocolCommandBase::SendPackage(std::move(package));
}

void GetPlayerAreaSlotInfoCommand::SendGetInfoPackage(const std::string& playerId) {
  SendPlayerRequest_<GetPlayerAreaSlotInfoPackage>(playerId);
}

// All four values are copied without checks, so the caller must set each one. Area 2, slot 5,
// object 17 and angle 90 give a request with just those numbers.
void InstallPlayerSceneObjectCommand::SendInstallPackage(const std::string& playerId,
                                                         const SceneObjectInstallData& data) {
  auto package = std::make_shared<InstallPlayerSceneObjectPackage>();
  package->PlayerID = playerId;
  package->AreaID = data.AreaID;
  package->SlotID = data.SlotID;
  package->TargetObjectID = data.TargetObjectID;
  package->Angle = data.Angle;
  // The move gives the package away, so its fields have to be filled above this line.
  ProtocolCommandBase::SendPackage(std::move(package));
}

// Takes the same struct as the install command but leaves out TargetObjectID. With area 2, slot 5,
// object 17 and angle 90 the request carries 2, 5 and 90, and the 17 has no effect.
void ChangeSceneObjectAngleCommand::SendChangeAnglePackage(const std::string& playerId,
                                                           const SceneObjectInstallData& data) {
  auto package = std::make_shared<ChangeAreaSlotAnglePackage>();
  package->PlayerID = playerId;
  package->AreaID = data.AreaID;
  package->SlotID = data.SlotID;
  package->Angle = data.Angle;
  ProtocolCommandBase::SendPackage(std::move(package));
}

void GetPlayerRoomAreaInfoCommand::SendGetPlayerRoomAreaInfoProtocol(const std::string& playerId) {
  SendPlayerRequest_<GetPlayerRoomAreaInfoPackage>(playerId);
}

// No area or target level is passed; the player id is all the caller can choose.
void LevelUpPlayerRoomAreaCommand::SendRoomAreaProtocol(const std::string& playerId) {
  SendPlayerRequest_<LevelUpPlayerRoomAreaPackage>(playerId);
}

// ChangeSceneObjectAngleCommand gets its factory here with the others, although its binding is
// made by the facility module.
ENGINE_DI_FACTORY(AddPlayerSceneObjectCommand)
ENGINE_DI_FACTORY(GetPlayerAreaSlotInfoCommand)
ENGINE_DI_FACTORY(GetPlayerOwnedBGObjectInfoCommand)
ENGINE_DI_FACTORY(GetPlayerOwnedFacilityInfoCommand)
ENGINE_DI_FACTORY(GetSceneObjectDefineTableCommand)
ENGINE_DI_FACTORY(LevelUpPlayerRoomAreaCommand)
ENGINE_DI_FACTORY(GetPlayerRoomAreaInfoCommand)
ENGINE_DI_FACTORY(InstallPlayerSceneObjectCommand)
ENGINE_DI_FACTORY(ChangeSceneObjectAngleCommand)

}  // namespace GameNetwork
