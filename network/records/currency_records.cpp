#include "network/records/currency_records.h"

#include "framework/records/record_json_define.h"

namespace GameNetwork {

CATGAME_RECORD_FIELDS(GetAccountInfoPackage, PlayerID)
CATGAME_RECORD_FIELDS(GetAccountInfoResultPackage, PlayerID, CurrentCredits, CurrentDiamonds, CurrentYarns,
                      CurrentSilverVines)
CATGAME_RECORD_FIELDS(AddPlayerCreditPackage, PlayerID, AddCredit, ActionID)
CATGAME_RECORD_FIELDS(AddPlayerCreditResultPackage, PlayerID, CurrentCredits)
CATGAME_RECORD_FIELDS(AddPlayerDiamondPackage, PlayerID, AddDiamond, ActionID)
CATGAME_RECORD_FIELDS(AddPlayerDiamondResultPackage, PlayerID, CurrentDiamond)
CATGAME_RECORD_FIELDS(AddPlayerYarnPackage, PlayerID, AddYarn, ActionID)
CATGAME_RECORD_FIELDS(AddPlayerYarnResultPackage, PlayerID, CurrentYarns)
CATGAME_RECORD_FIELDS(AddPlayerSilverVinePackage, PlayerID, AddSilverVine, ActionID)
CATGAME_RECORD_FIELDS(AddPlayerSilverVineResultPackage, PlayerID, CurrentSilverVines)
CATGAME_RECORD_FIELDS(PlayerUseCreditPackage, PlayerID, Credits)
CATGAME_RECORD_FIELDS(PlayerUseCreditResultPackage, PlayerID, CurrentCredits)
CATGAME_RECORD_FIELDS(PlayerUseDiamondPackage, PlayerID, Diamonds)
CATGAME_RECORD_FIELDS(PlayerUseDiamondResultPackage, PlayerID, CurrentDiamonds)
CATGAME_RECORD_FIELDS(PlayerUseSilverVinePackage, PlayerID, SilverVines)
CATGAME_RECORD_FIELDS(PlayerUseSilverVineResultPackage, PlayerID, CurrentSilverVines)

}  // namespace GameNetwork
