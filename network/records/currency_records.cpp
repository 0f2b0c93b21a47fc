/*
 * Names the members of the balance, grant and spending records for the record JSON code and
 * instantiates the Package base of each request. A member list is separate from its struct, so a
 * new member has to be added in both places.
 */
#include "network/records/currency_records.h"

#include "framework/records/record_json_define.h"
#include "network/records/protocol_package_define.h"

namespace GameNetwork {

CATGAME_RECORD_FIELDS(GetAccountInfoPackage, PlayerID)
template class Package<GetAccountInfoPackage>;
// The one answer here that carries all four balances; each grant or spending answer carries just
// the balance it touches.
CATGAME_RECORD_FIELDS(GetAccountInfoResultPackage, PlayerID, CurrentCredits, CurrentDiamonds, CurrentYarns,
                      CurrentSilverVines)
CATGAME_RECORD_FIELDS(AddPlayerCreditPackage, PlayerID, AddCredit, ActionID)
template class Package<AddPlayerCreditPackage>;
CATGAME_RECORD_FIELDS(AddPlayerCreditResultPackage, PlayerID, CurrentCredits)
CATGAME_RECORD_FIELDS(AddPlayerDiamondPackage, PlayerID, AddDiamond, ActionID)
template class Package<AddPlayerDiamondPackage>;
// The member is CurrentDiamond here, but CurrentDiamonds in the account and spending answers, so
// code reading the balance cannot treat these types alike.
CATGAME_RECORD_FIELDS(AddPlayerDiamondResultPackage, PlayerID, CurrentDiamond)
CATGAME_RECORD_FIELDS(AddPlayerYarnPackage, PlayerID, AddYarn, ActionID)
template class Package<AddPlayerYarnPackage>;
CATGAME_RECORD_FIELDS(AddPlayerYarnResultPackage, PlayerID, CurrentYarns)
CATGAME_RECORD_FIELDS(AddPlayerSilverVinePackage, PlayerID, AddSilverVine, ActionID)
template class Package<AddPlayerSilverVinePackage>;
CATGAME_RECORD_FIELDS(AddPlayerSilverVineResultPackage, PlayerID, CurrentSilverVines)
CATGAME_RECORD_FIELDS(PlayerUseCreditPackage, PlayerID, Credits)
template class Package<PlayerUseCreditPackage>;
// Spending requests carry an amount but no ActionID, and their answers add no Result member, just
// the balance.
CATGAME_RECORD_FIELDS(PlayerUseCreditResultPackage, PlayerID, CurrentCredits)
CATGAME_RECORD_FIELDS(PlayerUseDiamondPackage, PlayerID, Diamonds)
template class Package<PlayerUseDiamondPackage>;
CATGAME_RECORD_FIELDS(PlayerUseDiamondResultPackage, PlayerID, CurrentDiamonds)
CATGAME_RECORD_FIELDS(PlayerUseSilverVinePackage, PlayerID, SilverVines)
template class Package<PlayerUseSilverVinePackage>;
CATGAME_RECORD_FIELDS(PlayerUseSilverVineResultPackage, PlayerID, CurrentSilverVines)

}  // namespace GameNetwork
