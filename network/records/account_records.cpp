/*
 * Lists the fields of the account, version, server and login-day packages for the record macro, a
 * request followed by its result. Package is instantiated here for the request types only, because
 * the definitions it needs come from the define header included above, and other files can then
 * link to these instances. A new request type needs both its field list and its instantiation.
 */
#include "network/records/account_records.h"

#include "framework/records/record_json_define.h"
#include "network/records/protocol_package_define.h"

namespace GameNetwork {

CATGAME_RECORD_FIELDS(CreateAccountPackage, DeviceID, DeviceInfo)
template class Package<CreateAccountPackage>;
CATGAME_RECORD_FIELDS(CreateAccountResultPackage, DeviceID, PlayerID, VerifyResult)
CATGAME_RECORD_FIELDS(GetPlayerIDPackage, DeviceID)
template class Package<GetPlayerIDPackage>;
CATGAME_RECORD_FIELDS(GetPlayerIDResultPackage, DeviceID, PlayerID, AccountType, CurrentDataVersion, EnableAD)
CATGAME_RECORD_FIELDS(BindFBAccountPackage, DeviceID, PlayerID, UserID, AccountType, IdentityToken)
template class Package<BindFBAccountPackage>;
CATGAME_RECORD_FIELDS(BindFBAccountResultPackage, DeviceID, PlayerID, UserID, BindResult)
CATGAME_RECORD_FIELDS(GetAvailableClientVersionPackage, PlayerID)
template class Package<GetAvailableClientVersionPackage>;
CATGAME_RECORD_FIELDS(GetAvailableClientVersionResultPackage, PlayerID, AvailableClientVersion)
CATGAME_RECORD_FIELDS(UpdatePlayerClientVersionPackage, DeviceID, ClientVersion)
template class Package<UpdatePlayerClientVersionPackage>;
CATGAME_RECORD_FIELDS(UpdatePlayerClientVersionResultPackage, DeviceID, ClientVersion)
CATGAME_RECORD_FIELDS(GetServerInfoPackage, PlayerID)
template class Package<GetServerInfoPackage>;
CATGAME_RECORD_FIELDS(GetServerInfoResultPackage, PlayerID, ServerVersion)
CATGAME_RECORD_FIELDS(GetServerTimePackage, PlayerID)
template class Package<GetServerTimePackage>;
CATGAME_RECORD_FIELDS(GetServerTimeResultPackage, ServerCurrentTime)
CATGAME_RECORD_FIELDS(AddLoginDaysPackage, PlayerID)
template class Package<AddLoginDaysPackage>;
CATGAME_RECORD_FIELDS(AddLoginDaysResultPackage, PlayerID, CurrentLoginDays)

std::string_view BindAccountTypeName(BindAccountType type) {
  // There is no default case, so a compiler can warn when a new enumerator has no name here. The
  // returned views point to string literals and stay valid for the whole run.
  switch (type) {
    case BindAccountType::None:
      return "None";
    case BindAccountType::Apple:
      return "Apple";
    case BindAccountType::FB:
      return "FB";
  }
  // Reached only by a value outside the listed enumerators, such as a cast integer; it then counts
  // as not bound.
  return "None";
}

}  // namespace GameNetwork
