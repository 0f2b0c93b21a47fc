#include "network/records/login_award_records.h"

#include "framework/records/record_json_define.h"

namespace GameNetwork {

CATGAME_RECORD_FIELDS(AwardSet, DayID, AwardType, Count, IsSpecialAward)
CATGAME_RECORD_FIELDS(Post, ID, PostTime, AncType, Title, Content, ImgID, AwardType, ItemID, Number)
CATGAME_RECORD_FIELDS(GetLoginAwardTablePackage, PlayerID)
CATGAME_RECORD_FIELDS(GetLoginAwardTableResultPackage, PlayerID, AwardSets)
CATGAME_RECORD_FIELDS(GetPlayerLoginAwardStatePackage, PlayerID)
CATGAME_RECORD_FIELDS(GetPlayerLoginAwardStateResultPackage, PlayerID, AwardStates)
CATGAME_RECORD_FIELDS(PlayerReceiveAwardPackage, PlayerID, DayID)
CATGAME_RECORD_FIELDS(PlayerReceiveAwardResultPackage, PlayerID, DayID, Result)
CATGAME_RECORD_FIELDS(GetMilestoneStatePackage, PlayerID)
CATGAME_RECORD_FIELDS(GetMilestoneStateResultPackage, PlayerID, States)
CATGAME_RECORD_FIELDS(SetMilestoneStatePackage, PlayerID, AwardIndex)
CATGAME_RECORD_FIELDS(SetMilestoneStateResultPackage, PlayerID, Result)
CATGAME_RECORD_FIELDS(GetAnnouncementInfoPackage, PlayerID)
CATGAME_RECORD_FIELDS(GetAnnouncementInfoResultPackage, PlayerID, Posts)

}  // namespace GameNetwork
