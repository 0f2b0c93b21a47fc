#pragma once
// Currencies: balances, grants and spending. Records of the game server paths of this group.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/records/record_json.h"
#include "network/records/protocol_package.h"

namespace GameNetwork {

// Request of "GetAccountInfo".
struct GetAccountInfoPackage : Package<GetAccountInfoPackage> {
  std::string PlayerID;
};
CATGAME_RECORD(GetAccountInfoPackage)

// Answer of "GetAccountInfo".
struct GetAccountInfoResultPackage : NetProtocolPackage {
  std::string PlayerID;
  int CurrentCredits = 0;
  int CurrentDiamonds = 0;
  int CurrentYarns = 0;
  int CurrentSilverVines = 0;
};
CATGAME_RECORD(GetAccountInfoResultPackage)

// Request of "AddPlayerCredit".
struct AddPlayerCreditPackage : Package<AddPlayerCreditPackage> {
  std::string PlayerID;
  int AddCredit = 0;
  int ActionID = 0;
};
CATGAME_RECORD(AddPlayerCreditPackage)

// Answer of "AddPlayerCredit".
struct AddPlayerCreditResultPackage : NetProtocolPackage {
  std::string PlayerID;
  int CurrentCredits = 0;
};
CATGAME_RECORD(AddPlayerCreditResultPackage)

// Request of "AddPlayerDiamond".
struct AddPlayerDiamondPackage : Package<AddPlayerDiamondPackage> {
  std::string PlayerID;
  int AddDiamond = 0;
  int ActionID = 0;
};
CATGAME_RECORD(AddPlayerDiamondPackage)

// Answer of "AddPlayerDiamond".
struct AddPlayerDiamondResultPackage : NetProtocolPackage {
  std::string PlayerID;
  int CurrentDiamond = 0;
};
CATGAME_RECORD(AddPlayerDiamondResultPackage)

// Request of "AddPlayerYarn".
struct AddPlayerYarnPackage : Package<AddPlayerYarnPackage> {
  std::string PlayerID;
  int AddYarn = 0;
  int ActionID = 0;
};
CATGAME_RECORD(AddPlayerYarnPackage)

// Answer of "AddPlayerYarn".
struct AddPlayerYarnResultPackage : NetProtocolPackage {
  std::string PlayerID;
  int CurrentYarns = 0;
};
CATGAME_RECORD(AddPlayerYarnResultPackage)

// Request of "AddPlayerSilverVine".
struct AddPlayerSilverVinePackage : Package<AddPlayerSilverVinePackage> {
  std::string PlayerID;
  int AddSilverVine = 0;
  int ActionID = 0;
};
CATGAME_RECORD(AddPlayerSilverVinePackage)

// Answer of "AddPlayerSilverVine".
struct AddPlayerSilverVineResultPackage : NetProtocolPackage {
  std::string PlayerID;
  int CurrentSilverVines = 0;
};
CATGAME_RECORD(AddPlayerSilverVineResultPackage)

// Request of "PlayerUseCredit".
struct PlayerUseCreditPackage : Package<PlayerUseCreditPackage> {
  std::string PlayerID;
  int Credits = 0;
};
CATGAME_RECORD(PlayerUseCreditPackage)

// Answer of "PlayerUseCredit".
struct PlayerUseCreditResultPackage : NetProtocolPackage {
  std::string PlayerID;
  int CurrentCredits = 0;
};
CATGAME_RECORD(PlayerUseCreditResultPackage)

// Request of "PlayerUseDiamond".
struct PlayerUseDiamondPackage : Package<PlayerUseDiamondPackage> {
  std::string PlayerID;
  int Diamonds = 0;
};
CATGAME_RECORD(PlayerUseDiamondPackage)

// Answer of "PlayerUseDiamond".
struct PlayerUseDiamondResultPackage : NetProtocolPackage {
  std::string PlayerID;
  int CurrentDiamonds = 0;
};
CATGAME_RECORD(PlayerUseDiamondResultPackage)

// Request of "PlayerUseSilverVine".
struct PlayerUseSilverVinePackage : Package<PlayerUseSilverVinePackage> {
  std::string PlayerID;
  int SilverVines = 0;
};
CATGAME_RECORD(PlayerUseSilverVinePackage)

// Answer of "PlayerUseSilverVine".
struct PlayerUseSilverVineResultPackage : NetProtocolPackage {
  std::string PlayerID;
  int CurrentSilverVines = 0;
};
CATGAME_RECORD(PlayerUseSilverVineResultPackage)

}  // namespace GameNetwork
