/*
 * Builds and sends the requests for login awards, milestones and announcements. Four of the six
 * carry only the player id and use SendPlayerRequest_; receiving an award adds a day and setting a
 * milestone adds an award index, so these two fill their packages by hand. The methods return
 * nothing, and answers reach only those who listen through the other overloads or the command's
 * base.
 */
#include "network/commands/login_award_commands.h"

#include "engine/container/factory.h"
#include "network/protocol/net_protocol_requester.h"
#include "network/protocol/protocol_command_define.h"

namespace GameNetwork {

// The group's commands are compiled here.
template class ProtocolCommand<GetLoginAwardTableResultPackage>;
// The list has one entry for each of the six commands in the header; a further answer record has
// to be added here too.
template class ProtocolCommand<GetPlayerLoginAwardStateResultPackage>;
template class ProtocolCommand<PlayerReceiveAwardResultPackage>;
template class ProtocolCommand<GetMilestoneStateResultPackage>;
template class ProtocolCommand<SetMilestoneStateResultPackage>;
template class ProtocolCommand<GetAnnouncementInfoResultPackage>;

void GetLoginAwardTableCommand::SendGetLoginAwardTableProtocol(const std::string& playerId) {
  SendPlayerRequest_<GetLoginAwardTablePackage>(playerId);
}

void GetPlayerLoginAwardStateCommand::SendPlayerLoginAwardState(const std::string& playerID) {
  SendPlayerRequest_<GetPlayerLoginAwardStatePackage>(playerID);
}

void PlayerReceiveAwardCommand::SendPlayerReceiveAwardProtocol(const std::string& playerID, int dayId) {
  // DayID takes dayId unchanged, so day 3 is sent as 3, and no check is made here that the day is
  // due or still unclaimed.
  auto package = std::make_shared<PlayerReceiveAwardPackage>();
  package->PlayerID = playerID;
  package->DayID = dayId;
  ProtocolCommandBase::SendPackage(std::move(package));
}

void GetMilestoneStateCommand::SendGetMilestoneStatePackage(const std::string& playerId) {
  SendPlayerRequest_<GetMilestoneStatePackage>(playerId);
}

void SetMilestoneStateCommand::SendSetMilestoneStatePackage(const std::string& playerId, int awardIndex) {
  auto package = std::make_shared<SetMilestoneStatePackage>();
  package->PlayerID = playerId;
  package->AwardIndex = awardIndex;
  // The package pointer is given up here, so every field has to be set before this call.
  ProtocolCommandBase::SendPackage(std::move(package));
}

void GetAnnouncementInfoCommand::SendGetAnnouncementInfoProtocol(const std::string& playerId) {
  SendPlayerRequest_<GetAnnouncementInfoPackage>(playerId);
}

ENGINE_DI_FACTORY(GetAnnouncementInfoCommand)
ENGINE_DI_FACTORY(GetLoginAwardTableCommand)
ENGINE_DI_FACTORY(GetMilestoneStateCommand)
ENGINE_DI_FACTORY(GetPlayerLoginAwardStateCommand)
ENGINE_DI_FACTORY(PlayerReceiveAwardCommand)
ENGINE_DI_FACTORY(SetMilestoneStateCommand)

}  // namespace GameNetwork
