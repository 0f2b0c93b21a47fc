#pragma once
// Path commands: Account, login and server information.
#include <memory>
#include <string>
#include <vector>

#include "network/commands/path_command.h"
#include "network/records/account_records.h"

namespace GameNetwork {

// "CreateAccount".
class CreateAccountCommand : public PathCommand<CreateAccountResultPackage, &WebURL::CreateAccount> {
 public:
  using PathCommand::PathCommand;
  void SendCreateAccountProtocol(const std::string& deviceId, const std::string& deviceInfo);
};
ENGINE_DI_FACTORY_DECL(CreateAccountCommand)

// "GetPlayerID".
class GetPlayerIDCommand : public PathCommand<GetPlayerIDResultPackage, &WebURL::GetPlayerID> {
 public:
  using PathCommand::PathCommand;
  void SendGetPlayerIDProtocol(const std::string& deviceId);
};
ENGINE_DI_FACTORY_DECL(GetPlayerIDCommand)

// "BindThirdPartyAccount".
class BindFBAccountCommand : public PathCommand<BindFBAccountResultPackage, &WebURL::BindThirdPartyAccount> {
 public:
  using PathCommand::PathCommand;
  void SendBindFBAccountProtocol(const std::string& deviceID, const std::string& playerID,
                                 const std::string& userID, BindAccountType bindType);
};
ENGINE_DI_FACTORY_DECL(BindFBAccountCommand)

// "GetAvailableClientVersion".
class GetAvailableClientVersionCommand
    : public PathCommand<GetAvailableClientVersionResultPackage, &WebURL::GetAvailableClientVersion> {
 public:
  using PathCommand::PathCommand;
  void SendGetAvailableClientVersionProtocol(const std::string& playerId);
};
ENGINE_DI_FACTORY_DECL(GetAvailableClientVersionCommand)

// "UpdatePlayerClientVersion".
class UpdatePlayerClientVersionProtocolCommand
    : public PathCommand<UpdatePlayerClientVersionResultPackage, &WebURL::UpdatePlayerClientVersion> {
 public:
  using PathCommand::PathCommand;
  void SendUpdatePlayerClientVersionProtocol(const std::string& deviceId, int clientVersion);
};
ENGINE_DI_FACTORY_DECL(UpdatePlayerClientVersionProtocolCommand)

// "GetServerInfo".
class GetServerInfoCommand : public PathCommand<GetServerInfoResultPackage, &WebURL::GetServerInfo> {
 public:
  using PathCommand::PathCommand;
  void SendGetServerInfoCommandProtocol(const std::string& playerId);
};
ENGINE_DI_FACTORY_DECL(GetServerInfoCommand)

// "GetServerTime". An answer whose time is in neither date form is unreadable: it fails the request
// (logged, connection error shown) instead of reaching the listener.
class GetServerTimeCommand : public PathCommand<GetServerTimeResultPackage, &WebURL::GetServerTime> {
 public:
  using PathCommand::PathCommand;
  void SendGetServerTimePackage(const std::string& playerId);

 protected:
  std::shared_ptr<NetProtocolPackage> ConvertRawDataToPackage_(const std::string& rawPackage) override;
};
ENGINE_DI_FACTORY_DECL(GetServerTimeCommand)

// "AddLoginDays".
class AddLoginDaysCommand : public PathCommand<AddLoginDaysResultPackage, &WebURL::AddLoginDays> {
 public:
  using PathCommand::PathCommand;
  void SendAddLoginDaysProtocol(const std::string& playerId);
};
ENGINE_DI_FACTORY_DECL(AddLoginDaysCommand)

}  // namespace GameNetwork
