/*
 * Builds the request packages for account, login and server queries and hands them to the shared
 * protocol base for sending. A Send method fills its package itself or, when a player ID is the
 * sole input, leaves that to SendPlayerRequest_. Raw answers become result packages in
 * ConvertRawDataToPackage_, which the server time command extends with a date check. The
 * instantiations at the top and the factories at the bottom cover the same eight commands, so a
 * new command needs an entry in both lists.
 */
#include "network/commands/account_commands.h"

#include "engine/container/factory.h"
#include "framework/exceptions.h"
#include "framework/localdata/regulate_date_time_parser.h"
#include "network/protocol/net_protocol_requester.h"
#include "network/protocol/protocol_command_define.h"

namespace GameNetwork {

// The group's commands are compiled here.
template class ProtocolCommand<CreateAccountResultPackage>;
template class ProtocolCommand<GetPlayerIDResultPackage>;
template class ProtocolCommand<BindFBAccountResultPackage>;
template class ProtocolCommand<GetAvailableClientVersionResultPackage>;
template class ProtocolCommand<UpdatePlayerClientVersionResultPackage>;
template class ProtocolCommand<GetServerInfoResultPackage>;
template class ProtocolCommand<GetServerTimeResultPackage>;
template class ProtocolCommand<AddLoginDaysResultPackage>;

void CreateAccountCommand::SendCreateAccountProtocol(const std::string& deviceId,
                                                     const std::string& deviceInfo) {
  auto package = std::make_shared<CreateAccountPackage>();
  package->DeviceID = deviceId;
  package->DeviceInfo = deviceInfo;
  // The pointer is moved away here, so all fields have to be set before this call and the package
  // can't be touched after it.
  ProtocolCommandBase::SendPackage(std::move(package));
}

// This request identifies the caller by device, not by player, so it fills its own package instead
// of going through SendPlayerRequest_.
void GetPlayerIDCommand::SendGetPlayerIDProtocol(const std::string& deviceId) {
  auto package = std::make_shared<GetPlayerIDPackage>();
  package->DeviceID = deviceId;
  ProtocolCommandBase::SendPackage(std::move(package));
}

// The account type travels as the text that BindAccountTypeName gives for the enum value, so
// changing those names changes the request. The identity token is copied even when it is empty.
void BindFBAccountCommand::SendBindFBAccountProtocol(const std::string& deviceID, const std::string& playerID,
                                                     const std::string& userID, BindAccountType bindType,
                                                     const std::string& identityToken) {
  auto package = std::make_shared<BindFBAccountPackage>();
  package->DeviceID = deviceID;
  package->PlayerID = playerID;
  package->UserID = userID;
  package->AccountType = std::string(BindAccountTypeName(bindType));
  package->IdentityToken = identityToken;
  ProtocolCommandBase::SendPackage(std::move(package));
}

void GetAvailableClientVersionCommand::SendGetAvailableClientVersionProtocol(const std::string& playerId) {
  SendPlayerRequest_<GetAvailableClientVersionPackage>(playerId);
}

// Like the player ID lookup, this is keyed by the device ID; the version goes out as the plain int
// that was passed in.
void UpdatePlayerClientVersionProtocolCommand::SendUpdatePlayerClientVersionProtocol(
    const std::string& deviceId, int clientVersion) {
  auto package = std::make_shared<UpdatePlayerClientVersionPackage>();
  package->DeviceID = deviceId;
  package->ClientVersion = clientVersion;
  ProtocolCommandBase::SendPackage(std::move(package));
}

void GetServerInfoCommand::SendGetServerInfoCommandProtocol(const std::string& playerId) {
  SendPlayerRequest_<GetServerInfoPackage>(playerId);
}

void GetServerTimeCommand::SendGetServerTimePackage(const std::string& playerId) {
  SendPlayerRequest_<GetServerTimePackage>(playerId);
}

std::shared_ptr<GetServerTimeResultPackage> GetServerTimeCommand::ConvertRawDataToPackage_(
    const std::string& rawPackage) {
  // The inherited conversion runs first because the check below needs the field it fills in.
  auto answer = PathCommand::ConvertRawDataToPackage_(rawPackage);
  const auto& time = answer->ServerCurrentTime;
  try {
    // The parsed date is discarded: the call is made for the exception it throws on bad text. The
    // package keeps the time as text, so a reader has to parse it again.
    GameFramework::RegulateDateTimeParser().ConvertTextToDateTime(time);
  } catch (const GameFramework::FormatException& error) {
    // The parser's exception is turned into a record error that names the field and keeps the
    // parser's message. Other exception types pass through unchanged.
    throw RecordParseError("ServerCurrentTime", error.what());
  }
  return answer;
}

void AddLoginDaysCommand::SendAddLoginDaysProtocol(const std::string& playerId) {
  SendPlayerRequest_<AddLoginDaysPackage>(playerId);
}

ENGINE_DI_FACTORY(BindFBAccountCommand)
ENGINE_DI_FACTORY(CreateAccountCommand)
ENGINE_DI_FACTORY(GetAvailableClientVersionCommand)
ENGINE_DI_FACTORY(GetPlayerIDCommand)
ENGINE_DI_FACTORY(GetServerInfoCommand)
ENGINE_DI_FACTORY(GetServerTimeCommand)
ENGINE_DI_FACTORY(UpdatePlayerClientVersionProtocolCommand)
ENGINE_DI_FACTORY(AddLoginDaysCommand)

}  // namespace GameNetwork
