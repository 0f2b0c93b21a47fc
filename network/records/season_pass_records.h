#pragma once
// The season pass: level table, progress, experience, awards and ticket. Records of the game server paths of
// this group.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/records/record_json.h"
#include "network/records/protocol_package.h"

namespace GameNetwork {

// One level of the season pass with its two awards.
struct SeasonPassLevel {
  int Level = 0;
  int RequiredEXP = 0;
  std::string NormalAwardType;
  int NormalAwardItemID = 0;
  int NormalAwardItemNum = 0;
  std::string PaidAwardType;
  int PaidAwardItemID = 0;
  int PaidAwardItemNum = 0;
};
CATGAME_RECORD(SeasonPassLevel)

// Request of "GetSeasonPassDefine".
struct GetSeasonPassDefinePackage : Package<GetSeasonPassDefinePackage> {
  std::string PlayerID;
};
CATGAME_RECORD(GetSeasonPassDefinePackage)

// Answer of "GetSeasonPassDefine".
struct GetSeasonPassDefineResultPackage : NetProtocolPackage {
  int SeasonID = 0;
  std::string StartDate;
  std::string EndDate;
  std::vector<SeasonPassLevel> SeasonPassLevelDefines;
};
CATGAME_RECORD(GetSeasonPassDefineResultPackage)

// Request of "Player/GetSeasonPassInfo".
struct GetSeasonPassInfoPackage : Package<GetSeasonPassInfoPackage> {
  std::string PlayerID;
};
CATGAME_RECORD(GetSeasonPassInfoPackage)

// Answer of "Player/GetSeasonPassInfo".
struct GetSeasonPassInfoResultPackage : NetProtocolPackage {
  std::string PlayerID;
  int Level = 0;
  int CurrentEXP = 0;
  bool HasTicket = false;
  int NormalAwardRecvID = 0;
  int PaidAwardRecvID = 0;
  int CurrentSeasonID = 0;
};
CATGAME_RECORD(GetSeasonPassInfoResultPackage)

// Request of "Player/AddPassEXP".
struct AddPassEXPPackage : Package<AddPassEXPPackage> {
  std::string PlayerID;
  int AddEXP = 0;
};
CATGAME_RECORD(AddPassEXPPackage)

// Answer of "Player/AddPassEXP".
struct AddPassEXPResultPackage : NetProtocolPackage {
  std::string PlayerID;
  int Level = 0;
  int CurrentEXP = 0;
  bool HasTicket = false;
  int NormalAwardRecvID = 0;
  int PaidAwardRecvID = 0;
  int CurrentSeasonID = 0;
};
CATGAME_RECORD(AddPassEXPResultPackage)

// Request of "Player/RecvPassAward".
struct RecvPassAwardPackage : Package<RecvPassAwardPackage> {
  std::string PlayerID;
  bool IsPaidAward = false;
  int RecvAwardID = 0;
};
CATGAME_RECORD(RecvPassAwardPackage)

// Answer of "Player/RecvPassAward".
struct RecvPassAwardResultPackage : NetProtocolPackage {
  std::string PlayerID;
  bool Result = false;
  std::string AwardType;
  int AwardItemID = 0;
  int AwardItemNum = 0;
};
CATGAME_RECORD(RecvPassAwardResultPackage)

// Request of "Player/PurchasePassTicket".
struct PurchasePassTicketPackage : Package<PurchasePassTicketPackage> {
  std::string PlayerID;
  std::string Payload;
};
CATGAME_RECORD(PurchasePassTicketPackage)

// Answer of "Player/PurchasePassTicket".
struct PurchasePassTicketResultPackage : NetProtocolPackage {
  std::string PlayerID;
  bool Result = false;
};
CATGAME_RECORD(PurchasePassTicketResultPackage)

}  // namespace GameNetwork
