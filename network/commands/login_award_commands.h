/*
 * Gives login awards, milestones and announcements one command type per server path, with the path
 * method and the answer record as template arguments. A caller that needs the answer passes a
 * callback and keeps the returned subscription; a caller that doesn't uses the plain overload,
 * defined in the .cpp. The listening overloads add no request logic of their own, so a change to a
 * package is made once, in the plain overload.
 */
#pragma once
// Path commands: Daily login awards, milestones and announcements.
#include <memory>
#include <string>
#include <vector>

#include "network/commands/path_command.h"
#include "network/records/login_award_records.h"

namespace GameNetwork {

// "GetLoginAwardTable".
class GetLoginAwardTableCommand
    : public PathCommand<GetLoginAwardTableResultPackage, &WebURL::GetLoginAwardTable> {
 public:
  using PathCommand::PathCommand;
  void SendGetLoginAwardTableProtocol(const std::string& playerId);
  Engine::Subscription SendGetLoginAwardTableProtocol(const std::string& playerId, AnswerAction onAnswer) {
    // onAnswer may be moved in the same call because the lambda never uses it; the lambda refers
    // only to this and playerId.
    return SendThenListen_([&] { SendGetLoginAwardTableProtocol(playerId); }, std::move(onAnswer));
  }
};
ENGINE_DI_FACTORY_DECL(GetLoginAwardTableCommand)

// "GetPlayerLoginAwardState".
class GetPlayerLoginAwardStateCommand
    : public PathCommand<GetPlayerLoginAwardStateResultPackage, &WebURL::GetPlayerLoginAwardState> {
 public:
  using PathCommand::PathCommand;
  // The name has neither the Get nor the Protocol found in its neighbours, yet it sends a
  // GetPlayerLoginAwardStatePackage, which only reads the state for the player.
  void SendPlayerLoginAwardState(const std::string& playerID);
  Engine::Subscription SendPlayerLoginAwardState(const std::string& playerID, AnswerAction onAnswer) {
    return SendThenListen_([&] { SendPlayerLoginAwardState(playerID); }, std::move(onAnswer));
  }
};
ENGINE_DI_FACTORY_DECL(GetPlayerLoginAwardStateCommand)

// "PlayerReceiveAward".
class PlayerReceiveAwardCommand
    : public PathCommand<PlayerReceiveAwardResultPackage, &WebURL::PlayerReceiveAward> {
 public:
  using PathCommand::PathCommand;
  void SendPlayerReceiveAwardProtocol(const std::string& playerID, int dayId);
  Engine::Subscription SendPlayerReceiveAwardProtocol(const std::string& playerID, int dayId,
                                                      AnswerAction onAnswer) {
    // Both playerID and dayId are captured by reference. Storing this lambda for a later send
    // would leave it with dangling references, so it is meant for use during this call only.
    return SendThenListen_([&] { SendPlayerReceiveAwardProtocol(playerID, dayId); }, std::move(onAnswer));
  }
};
ENGINE_DI_FACTORY_DECL(PlayerReceiveAwardCommand)

// "GetMilestoneState".
class GetMilestoneStateCommand
    : public PathCommand<GetMilestoneStateResultPackage, &WebURL::GetMilestoneState> {
 public:
  using PathCommand::PathCommand;
  void SendGetMilestoneStatePackage(const std::string& playerId);
  Engine::Subscription SendGetMilestoneStatePackage(const std::string& playerId, AnswerAction onAnswer) {
    return SendThenListen_([&] { SendGetMilestoneStatePackage(playerId); }, std::move(onAnswer));
  }
};
ENGINE_DI_FACTORY_DECL(GetMilestoneStateCommand)

// "SetMilestoneState".
class SetMilestoneStateCommand
    : public PathCommand<SetMilestoneStateResultPackage, &WebURL::SetMilestoneState> {
 public:
  using PathCommand::PathCommand;
  void SendSetMilestoneStatePackage(const std::string& playerId, int awardIndex);
  // Leaving out onAnswer still compiles, but selects the overload that sends without listening and
  // returns no subscription.
  Engine::Subscription SendSetMilestoneStatePackage(const std::string& playerId, int awardIndex,
                                                    AnswerAction onAnswer) {
    // awardIndex reaches the package as it is, with no shift between counting from zero and from
    // one: 0 is sent as 0.
    return SendThenListen_([&] { SendSetMilestoneStatePackage(playerId, awardIndex); }, std::move(onAnswer));
  }
};
ENGINE_DI_FACTORY_DECL(SetMilestoneStateCommand)

// "GetAnnouncementInfo".
class GetAnnouncementInfoCommand
    : public PathCommand<GetAnnouncementInfoResultPackage, &WebURL::GetAnnouncementInfo> {
 public:
  using PathCommand::PathCommand;
  void SendGetAnnouncementInfoProtocol(const std::string& playerId);
  Engine::Subscription SendGetAnnouncementInfoProtocol(const std::string& playerId, AnswerAction onAnswer) {
    return SendThenListen_([&] { SendGetAnnouncementInfoProtocol(playerId); }, std::move(onAnswer));
  }
};
// The header only declares the factory, so code that includes it does not need the container's
// factory header, which the .cpp includes.
ENGINE_DI_FACTORY_DECL(GetAnnouncementInfoCommand)

}  // namespace GameNetwork
