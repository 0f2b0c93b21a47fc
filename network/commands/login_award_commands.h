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
};

// "GetPlayerLoginAwardState".
class GetPlayerLoginAwardStateCommand
    : public PathCommand<GetPlayerLoginAwardStateResultPackage, &WebURL::GetPlayerLoginAwardState> {
 public:
  using PathCommand::PathCommand;
  void SendPlayerLoginAwardState(const std::string& playerID);
};

// "PlayerReceiveAward".
class PlayerReceiveAwardCommand
    : public PathCommand<PlayerReceiveAwardResultPackage, &WebURL::PlayerReceiveAward> {
 public:
  using PathCommand::PathCommand;
  void SendPlayerReceiveAwardProtocol(const std::string& playerID, int dayId);
};

// "GetMilestoneState".
class GetMilestoneStateCommand
    : public PathCommand<GetMilestoneStateResultPackage, &WebURL::GetMilestoneState> {
 public:
  using PathCommand::PathCommand;
  void SendGetMilestoneStatePackage(const std::string& playerId);
};

// "SetMilestoneState".
class SetMilestoneStateCommand
    : public PathCommand<SetMilestoneStateResultPackage, &WebURL::SetMilestoneState> {
 public:
  using PathCommand::PathCommand;
  void SendSetMilestoneStatePackage(const std::string& playerId, int awardIndex);
};

// "GetAnnouncementInfo".
class GetAnnouncementInfoCommand
    : public PathCommand<GetAnnouncementInfoResultPackage, &WebURL::GetAnnouncementInfo> {
 public:
  using PathCommand::PathCommand;
  void SendGetAnnouncementInfoProtocol(const std::string& playerId);
};

}  // namespace GameNetwork
