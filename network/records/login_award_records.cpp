/*
 * Names the members of the login award, milestone and announcement records for the record JSON
 * code, and instantiates the Package base of each request.
 */
#include "network/records/login_award_records.h"

#include "framework/records/record_json_define.h"
#include "network/records/protocol_package_define.h"

namespace GameNetwork {

CATGAME_RECORD_FIELDS(AwardSet, DayID, AwardType, Count, IsSpecialAward)
CATGAME_RECORD_FIELDS(Post, ID, PostTime, AncType, Title, Content, ImgID, AwardType, ItemID, Number)
CATGAME_RECORD_FIELDS(GetLoginAwardTablePackage, PlayerID)
template class Package<GetLoginAwardTablePackage>;
CATGAME_RECORD_FIELDS(GetLoginAwardTableResultPackage, PlayerID, AwardSets)
CATGAME_RECORD_FIELDS(GetPlayerLoginAwardStatePackage, PlayerID)
template class Package<GetPlayerLoginAwardStatePackage>;
// The elements are bare AwardState values without a DayID, so only their position can tie them to
// a day.
CATGAME_RECORD_FIELDS(GetPlayerLoginAwardStateResultPackage, PlayerID, AwardStates)
CATGAME_RECORD_FIELDS(PlayerReceiveAwardPackage, PlayerID, DayID)
template class Package<PlayerReceiveAwardPackage>;
CATGAME_RECORD_FIELDS(PlayerReceiveAwardResultPackage, PlayerID, DayID, Result)
CATGAME_RECORD_FIELDS(GetMilestoneStatePackage, PlayerID)
template class Package<GetMilestoneStatePackage>;
// States is a std::vector<bool>, whose elements are proxies: code that binds a bool& to an element
// does not compile.
CATGAME_RECORD_FIELDS(GetMilestoneStateResultPackage, PlayerID, States)
CATGAME_RECORD_FIELDS(SetMilestoneStatePackage, PlayerID, AwardIndex)
template class Package<SetMilestoneStatePackage>;
// AwardIndex is not repeated in the answer, so the caller must remember which milestone it set.
CATGAME_RECORD_FIELDS(SetMilestoneStateResultPackage, PlayerID, Result)
CATGAME_RECORD_FIELDS(GetAnnouncementInfoPackage, PlayerID)
template class Package<GetAnnouncementInfoPackage>;
CATGAME_RECORD_FIELDS(GetAnnouncementInfoResultPackage, PlayerID, Posts)

}  // namespace GameNetwork
