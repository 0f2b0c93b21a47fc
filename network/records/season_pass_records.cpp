#include "network/records/season_pass_records.h"

#include "framework/records/record_json_define.h"

namespace GameNetwork {

CATGAME_RECORD_FIELDS(SeasonPassLevel, Level, RequiredEXP, NormalAwardType, NormalAwardItemID,
                      NormalAwardItemNum, PaidAwardType, PaidAwardItemID, PaidAwardItemNum)
CATGAME_RECORD_FIELDS(GetSeasonPassDefinePackage, PlayerID)
CATGAME_RECORD_FIELDS(GetSeasonPassDefineResultPackage, SeasonID, StartDate, EndDate, SeasonPassLevelDefines)
CATGAME_RECORD_FIELDS(GetSeasonPassInfoPackage, PlayerID)
CATGAME_RECORD_FIELDS(GetSeasonPassInfoResultPackage, PlayerID, Level, CurrentEXP, HasTicket,
                      NormalAwardRecvID, PaidAwardRecvID, CurrentSeasonID)
CATGAME_RECORD_FIELDS(AddPassEXPPackage, PlayerID, AddEXP)
CATGAME_RECORD_FIELDS(AddPassEXPResultPackage, PlayerID, Level, CurrentEXP, HasTicket, NormalAwardRecvID,
                      PaidAwardRecvID, CurrentSeasonID)
CATGAME_RECORD_FIELDS(RecvPassAwardPackage, PlayerID, IsPaidAward, RecvAwardID)
CATGAME_RECORD_FIELDS(RecvPassAwardResultPackage, PlayerID, Result, AwardType, AwardItemID, AwardItemNum)
CATGAME_RECORD_FIELDS(PurchasePassTicketPackage, PlayerID, Payload)
CATGAME_RECORD_FIELDS(PurchasePassTicketResultPackage, PlayerID, Result)

}  // namespace GameNetwork
