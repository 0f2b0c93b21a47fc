#pragma once
// Daily login awards, milestones and announcements. Records of the game server paths of this group.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/records/record_json.h"
#include "network/records/protocol_package.h"

namespace GameNetwork {

// State of one day of the login-award table ("AwardStates" of "GetPlayerLoginAwardState").
enum class AwardState : int { NotAvailable = 0, Receivable = 1, Received = 2 };

// One day of the login-award table.
struct AwardSet {
  int DayID = 0;
  std::string AwardType;
  int Count = 0;
  bool IsSpecialAward = false;
};
CATGAME_RECORD(AwardSet)

// One announcement.
struct Post {
  int ID = 0;
  std::string PostTime;
  int AncType = 0;
  std::string Title;
  std::string Content;
  int ImgID = 0;
  std::string AwardType;
  int ItemID = 0;
  int Number = 0;
};
CATGAME_RECORD(Post)

// Request of "GetLoginAwardTable".
struct GetLoginAwardTablePackage : Package<GetLoginAwardTablePackage> {
  std::string PlayerID;
};
CATGAME_RECORD(GetLoginAwardTablePackage)

// Answer of "GetLoginAwardTable".
struct GetLoginAwardTableResultPackage : NetProtocolPackage {
  std::string PlayerID;
  std::vector<AwardSet> AwardSets;
};
CATGAME_RECORD(GetLoginAwardTableResultPackage)

// Request of "GetPlayerLoginAwardState".
struct GetPlayerLoginAwardStatePackage : Package<GetPlayerLoginAwardStatePackage> {
  std::string PlayerID;
};
CATGAME_RECORD(GetPlayerLoginAwardStatePackage)

// Answer of "GetPlayerLoginAwardState".
struct GetPlayerLoginAwardStateResultPackage : NetProtocolPackage {
  std::string PlayerID;
  std::vector<AwardState> AwardStates;
};
CATGAME_RECORD(GetPlayerLoginAwardStateResultPackage)

// Request of "PlayerReceiveAward".
struct PlayerReceiveAwardPackage : Package<PlayerReceiveAwardPackage> {
  std::string PlayerID;
  int DayID = 0;
};
CATGAME_RECORD(PlayerReceiveAwardPackage)

// Answer of "PlayerReceiveAward".
struct PlayerReceiveAwardResultPackage : NetProtocolPackage {
  std::string PlayerID;
  int DayID = 0;
  bool Result = false;
};
CATGAME_RECORD(PlayerReceiveAwardResultPackage)

// Request of "GetMilestoneState".
struct GetMilestoneStatePackage : Package<GetMilestoneStatePackage> {
  std::string PlayerID;
};
CATGAME_RECORD(GetMilestoneStatePackage)

// Answer of "GetMilestoneState".
struct GetMilestoneStateResultPackage : NetProtocolPackage {
  std::string PlayerID;
  std::vector<bool> States;
};
CATGAME_RECORD(GetMilestoneStateResultPackage)

// Request of "SetMilestoneState".
struct SetMilestoneStatePackage : Package<SetMilestoneStatePackage> {
  std::string PlayerID;
  int AwardIndex = 0;
};
CATGAME_RECORD(SetMilestoneStatePackage)

// Answer of "SetMilestoneState".
struct SetMilestoneStateResultPackage : NetProtocolPackage {
  std::string PlayerID;
  bool Result = false;
};
CATGAME_RECORD(SetMilestoneStateResultPackage)

// Request of "GetAnnouncementInfo".
struct GetAnnouncementInfoPackage : Package<GetAnnouncementInfoPackage> {
  std::string PlayerID;
};
CATGAME_RECORD(GetAnnouncementInfoPackage)

// Answer of "GetAnnouncementInfo".
struct GetAnnouncementInfoResultPackage : NetProtocolPackage {
  std::string PlayerID;
  std::vector<Post> Posts;
};
CATGAME_RECORD(GetAnnouncementInfoResultPackage)

}  // namespace GameNetwork
