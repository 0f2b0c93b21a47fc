#pragma once
// Account, login and server information. Records of the game server paths of this group.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/records/record_json.h"
#include "network/records/protocol_package.h"

namespace GameNetwork {

// Kind of outside account bound to the player; "AccountType" members carry its name.
enum class BindAccountType : int { None = 0, Apple = 1, FB = 2 };
// "None", "Apple" or "FB".
std::string_view BindAccountTypeName(BindAccountType type);

// Request of "CreateAccount".
struct CreateAccountPackage : Package<CreateAccountPackage> {
  std::string DeviceID;
  std::string DeviceInfo;
};
CATGAME_RECORD(CreateAccountPackage)

// Answer of "CreateAccount".
struct CreateAccountResultPackage : NetProtocolPackage {
  std::string DeviceID;
  std::string PlayerID;
  bool VerifyResult = false;
};
CATGAME_RECORD(CreateAccountResultPackage)

// Request of "GetPlayerID".
struct GetPlayerIDPackage : Package<GetPlayerIDPackage> {
  std::string DeviceID;
};
CATGAME_RECORD(GetPlayerIDPackage)

// Answer of "GetPlayerID".
struct GetPlayerIDResultPackage : NetProtocolPackage {
  std::string DeviceID;
  std::string PlayerID;
  std::string AccountType;
  int CurrentDataVersion = 0;
  bool EnableAD = false;
};
CATGAME_RECORD(GetPlayerIDResultPackage)

// Request of "BindThirdPartyAccount".
struct BindFBAccountPackage : Package<BindFBAccountPackage> {
  std::string DeviceID;
  std::string PlayerID;
  std::string UserID;
  std::string AccountType;
  // The login's signed identity token: the server binds only an identity it can verify.
  std::string IdentityToken;
};
CATGAME_RECORD(BindFBAccountPackage)

// Answer of "BindThirdPartyAccount".
struct BindFBAccountResultPackage : NetProtocolPackage {
  std::string DeviceID;
  std::string PlayerID;
  std::string UserID;
  bool BindResult = false;
};
CATGAME_RECORD(BindFBAccountResultPackage)

// Request of "GetAvailableClientVersion".
struct GetAvailableClientVersionPackage : Package<GetAvailableClientVersionPackage> {
  std::string PlayerID;
};
CATGAME_RECORD(GetAvailableClientVersionPackage)

// Answer of "GetAvailableClientVersion".
struct GetAvailableClientVersionResultPackage : NetProtocolPackage {
  std::string PlayerID;
  int AvailableClientVersion = 0;
};
CATGAME_RECORD(GetAvailableClientVersionResultPackage)

// Request of "UpdatePlayerClientVersion".
struct UpdatePlayerClientVersionPackage : Package<UpdatePlayerClientVersionPackage> {
  std::string DeviceID;
  int ClientVersion = 0;
};
CATGAME_RECORD(UpdatePlayerClientVersionPackage)

// Answer of "UpdatePlayerClientVersion".
struct UpdatePlayerClientVersionResultPackage : NetProtocolPackage {
  std::string DeviceID;
  int ClientVersion = 0;
};
CATGAME_RECORD(UpdatePlayerClientVersionResultPackage)

// Request of "GetServerInfo".
struct GetServerInfoPackage : Package<GetServerInfoPackage> {
  std::string PlayerID;
};
CATGAME_RECORD(GetServerInfoPackage)

// Answer of "GetServerInfo".
struct GetServerInfoResultPackage : NetProtocolPackage {
  std::string PlayerID;
  std::string ServerVersion;
};
CATGAME_RECORD(GetServerInfoResultPackage)

// Request of "GetServerTime".
struct GetServerTimePackage : Package<GetServerTimePackage> {
  std::string PlayerID;
};
CATGAME_RECORD(GetServerTimePackage)

// Answer of "GetServerTime".
struct GetServerTimeResultPackage : NetProtocolPackage {
  std::string ServerCurrentTime;
};
CATGAME_RECORD(GetServerTimeResultPackage)

// Request of "AddLoginDays".
struct AddLoginDaysPackage : Package<AddLoginDaysPackage> {
  std::string PlayerID;
};
CATGAME_RECORD(AddLoginDaysPackage)

// Answer of "AddLoginDays".
struct AddLoginDaysResultPackage : NetProtocolPackage {
  std::string PlayerID;
  int CurrentLoginDays = 0;
};
CATGAME_RECORD(AddLoginDaysResultPackage)

}  // namespace GameNetwork
