/*
 * Supplies the field lists and compiled request operations for the season pass: reading the level
 * table and progress, adding experience, receiving awards and buying the ticket.
 */
#include "network/records/season_pass_records.h"

#include "framework/records/record_json_define.h"
#include "network/records/protocol_package_define.h"

namespace GameNetwork {

CATGAME_RECORD_FIELDS(SeasonPassLevel, Level, RequiredEXP, NormalAwardType, NormalAwardItemID,
                      NormalAwardItemNum, PaidAwardType, PaidAwardItemID, PaidAwardItemNum)
CATGAME_RECORD_FIELDS(GetSeasonPassDefinePackage, PlayerID)
template class Package<GetSeasonPassDefinePackage>;
// Unlike the group's other answers, this one has no PlayerID; it describes the season and its
// levels, not one player.
CATGAME_RECORD_FIELDS(GetSeasonPassDefineResultPackage, SeasonID, StartDate, EndDate, SeasonPassLevelDefines)
CATGAME_RECORD_FIELDS(GetSeasonPassInfoPackage, PlayerID)
template class Package<GetSeasonPassInfoPackage>;
CATGAME_RECORD_FIELDS(GetSeasonPassInfoResultPackage, PlayerID, Level, CurrentEXP, HasTicket,
                      NormalAwardRecvID, PaidAwardRecvID, CurrentSeasonID)
CATGAME_RECORD_FIELDS(AddPassEXPPackage, PlayerID, AddEXP)
template class Package<AddPassEXPPackage>;
// Same seven fields as the GetSeasonPassInfo answer, so adding experience returns the full
// progress. A progress field added to one belongs in the other if they are to stay alike.
CATGAME_RECORD_FIELDS(AddPassEXPResultPackage, PlayerID, Level, CurrentEXP, HasTicket, NormalAwardRecvID,
                      PaidAwardRecvID, CurrentSeasonID)
CATGAME_RECORD_FIELDS(RecvPassAwardPackage, PlayerID, IsPaidAward, RecvAwardID)
template class Package<RecvPassAwardPackage>;
CATGAME_RECORD_FIELDS(RecvPassAwardResultPackage, PlayerID, Result, AwardType, AwardItemID, AwardItemNum)
CATGAME_RECORD_FIELDS(PurchasePassTicketPackage, PlayerID, Payload)
template class Package<PurchasePassTicketPackage>;
CATGAME_RECORD_FIELDS(PurchasePassTicketResultPackage, PlayerID, Result)

}  // namespace GameNetwork
