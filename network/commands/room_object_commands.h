/*
 * Gives callers one class per room-object request, each with its result type and WebURL member
 * fixed in the base class arguments. The plain send methods are defined in the source file, and
 * the overloads with an AnswerAction are written inline on top of them. These inline overloads add
 * no data to the request; they only hand the send and the callback to SendThenListen_ and return
 * the Subscription. Installing and turning an object share SceneObjectInstallData as their input.
 */
#pragma once
// Path commands: Room objects: the scene-object catalogue, owned objects, slots and areas.
#include <memory>
#include <string>
#include <vector>

#include "network/commands/path_command.h"
#include "network/records/room_object_records.h"

namespace GameNetwork {

// "GetSceneObjectDefineTable".
class GetSceneObjectDefineTableCommand
    : public PathCommand<GetSceneObjectDefineResultPackage, &WebURL::GetSceneObjectDefineTable> {
 public:
  using PathCommand::PathCommand;
  // The result type is GetSceneObjectDefineResultPackage, without the Table found in the class,
  // request and path names.
  void SendGetSceneObjectDefineTableProtocol(const std::string& playerId);
  Engine::Subscription SendGetSceneObjectDefineTableProtocol(const std::string& playerId,
                                                             AnswerAction onAnswer) {
    // The shorter argument list picks the plain overload. The lambda holds references to this
    // call's parameters, so it must not be stored and run later.
    return SendThenListen_([&] { SendGetSceneObjectDefineTableProtocol(playerId); }, std::move(onAnswer));
  }
};
ENGINE_DI_FACTORY_DECL(GetSceneObjectDefineTableCommand)

// "GetPlayerOwnedFacilityInfo".
class GetPlayerOwnedFacilityInfoCommand
    : public PathCommand<GetPlayerOwnedFacilityInfoResultPackage, &WebURL::GetPlayerOwnedFacilityInfo> {
 public:
  using PathCommand::PathCommand;
  // A player id is needed even though the reply is tied to this command's type and not to the id
  // given here.
  void SendGetPlayerOwnedFacilityInfoPackage(const std::string& playerId);
  Engine::Subscription SendGetPlayerOwnedFacilityInfoPackage(const std::string& playerId,
                                                             AnswerAction onAnswer) {
    // onAnswer is left out of the lambda's work: sending and listening get separate arguments, so
    // the request does not depend on the callback.
    return SendThenListen_([&] { SendGetPlayerOwnedFacilityInfoPackage(playerId); }, std::move(onAnswer));
  }
};
ENGINE_DI_FACTORY_DECL(GetPlayerOwnedFacilityInfoCommand)

// "GetPlayerOwnedBGObjectInfo".
class GetPlayerOwnedBGObjectInfoCommand
    : public PathCommand<GetPlayerOwnedBGObjectInfoResultPackage, &WebURL::GetPlayerOwnedBGObjectInfo> {
 public:
  using PathCommand::PathCommand;
  // Background objects have a command and result type of their own, so a caller that wants owned
  // facilities too must send both requests.
  void SendGetPlayerOwnedBGObjectInfoProtocol(const std::string& playerId);
  Engine::Subscription SendGetPlayerOwnedBGObjectInfoProtocol(const std::string& playerId,
                                                              AnswerAction onAnswer) {
    return SendThenListen_([&] { SendGetPlayerOwnedBGObjectInfoProtocol(playerId); }, std::move(onAnswer));
  }
};
ENGINE_DI_FACTORY_DECL(GetPlayerOwnedBGObjectInfoCommand)

// "AddPlayerSceneObject".
class AddPlayerSceneObjectCommand
    : public PathCommand<AddPlayerSceneObjectResultPackage, &WebURL::AddPlayerSceneObject> {
 public:
  using PathCommand::PathCommand;
  // One object id goes into each request, so adding two objects takes two calls.
  void SendAddPlayerSceneObjectProtocol(const std::string& playerId, int objectId);
  Engine::Subscription SendAddPlayerSceneObjectProtocol(const std::string& playerId, int objectId,
                                                        AnswerAction onAnswer) {
    // objectId is captured by reference and copied into the package when the plain overload runs.
    return SendThenListen_([&] { SendAddPlayerSceneObjectProtocol(playerId, objectId); },
                           std::move(onAnswer));
  }
};
ENGINE_DI_FACTORY_DECL(AddPlayerSceneObjectCommand)

// "GetPlayerAreaSlotInfo".
class GetPlayerAreaSlotInfoCommand
    : public PathCommand<GetPlayerAreaSlotInfoResultPackage, &WebURL::GetPlayerAreaSlotInfo> {
 public:
  using PathCommand::PathCommand;
  // Asks by player only; there is no parameter to limit the request to one area or slot.
  void SendGetInfoPackage(const std::string& playerId);
  Engine::Subscription SendGetInfoPackage(const std::string& playerId, AnswerAction onAnswer) {
    return SendThenListen_([&] { SendGetInfoPackage(playerId); }, std::move(onAnswer));
  }
};
ENGINE_DI_FACTORY_DECL(GetPlayerAreaSlotInfoCommand)

// "InstallPlayerSceneObject".
class InstallPlayerSceneObjectCommand
    : public PathCommand<InstallPlayerSceneObjectResultPackage, &WebURL::InstallPlayerSceneObject> {
 public:
  using PathCommand::PathCommand;
  // data must have area, slot, object and angle set, as all four are copied into the request.
  void SendInstallPackage(const std::string& playerId, const SceneObjectInstallData& data);
  Engine::Subscription SendInstallPackage(const std::string& playerId, const SceneObjectInstallData& data,
                                          AnswerAction onAnswer) {
    // data is borrowed from the caller, not copied, until the plain overload has filled its
    // package.
    return SendThenListen_([&] { SendInstallPackage(playerId, data); }, std::move(onAnswer));
  }
};
ENGINE_DI_FACTORY_DECL(InstallPlayerSceneObjectCommand)

// "ChangeAreaSlotAngle".
class ChangeSceneObjectAngleCommand
    : public PathCommand<ChangeAreaSlotAngleResultPackage, &WebURL::ChangeAreaSlotAngle> {
 public:
  using PathCommand::PathCommand;
  // Only area, slot and angle of data matter here. To put a different object in the slot, use
  // InstallPlayerSceneObjectCommand, since TargetObjectID is not read.
  void SendChangeAnglePackage(const std::string& playerId, const SceneObjectInstallData& data);
  Engine::Subscription SendChangeAnglePackage(const std::string& playerId, const SceneObjectInstallData& data,
                                              AnswerAction onAnswer) {
    // The lambda passes the whole struct on; the plain overload decides which of its fields are
    // used.
    return SendThenListen_([&] { SendChangeAnglePackage(playerId, data); }, std::move(onAnswer));
  }
};
ENGINE_DI_FACTORY_DECL(ChangeSceneObjectAngleCommand)

// "GetPlayerRoomAreaInfo".
class GetPlayerRoomAreaInfoCommand
    : public PathCommand<GetPlayerRoomAreaInfoResultPackage, &WebURL::GetPlayerRoomAreaInfo> {
 public:
  using PathCommand::PathCommand;
  // This command does not store the areas itself; GetPlayerRoomAreaInfoHolder is a separate class
  // with its own setter.
  void SendGetPlayerRoomAreaInfoProtocol(const std::string& playerId);
  Engine::Subscription SendGetPlayerRoomAreaInfoProtocol(const std::string& playerId, AnswerAction onAnswer) {
    return SendThenListen_([&] { SendGetPlayerRoomAreaInfoProtocol(playerId); }, std::move(onAnswer));
  }
};
ENGINE_DI_FACTORY_DECL(GetPlayerRoomAreaInfoCommand)

// "LevelUpPlayerRoomArea".
class LevelUpPlayerRoomAreaCommand
    : public PathCommand<LevelUpPlayerRoomAreaResultPackage, &WebURL::LevelUpPlayerRoomArea> {
 public:
  using PathCommand::PathCommand;
  // The method name does not mention the level-up, yet this is the call that requests it, so it is
  // not a query to repeat freely.
  void SendRoomAreaProtocol(const std::string& playerId);
  Engine::Subscription SendRoomAreaProtocol(const std::string& playerId, AnswerAction onAnswer) {
    // Each call to this overload sends a new request; it cannot be used just to listen for one
    // already sent.
    return SendThenListen_([&] { SendRoomAreaProtocol(playerId); }, std::move(onAnswer));
  }
};
ENGINE_DI_FACTORY_DECL(LevelUpPlayerRoomAreaCommand)

}  // namespace GameNetwork
