/*
 * Declares one command type per account, login or server request, and ties its result package to
 * the matching WebURL member. Callers choose between two overloads: the plain one just sends,
 * while the one taking an AnswerAction also returns a subscription. The second wraps the first in
 * a lambda, so a request's content is built in a single place. Those lambdas capture the arguments
 * by reference and are valid only while the overload is running.
 */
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
  // Sends without registering a listener; use the overload below when the caller needs the answer.
  void SendCreateAccountProtocol(const std::string& deviceId, const std::string& deviceInfo);
  Engine::Subscription SendCreateAccountProtocol(const std::string& deviceId, const std::string& deviceInfo,
                                                 AnswerAction onAnswer) {
    // The inner call has no listener argument, so overload resolution picks the plain version
    // above and the method doesn't call itself.
    return SendThenListen_([&] { SendCreateAccountProtocol(deviceId, deviceInfo); }, std::move(onAnswer));
  }
};
// Pairs with the ENGINE_DI_FACTORY line for the same class in the .cpp file; the two have to name
// the same command.
ENGINE_DI_FACTORY_DECL(CreateAccountCommand)

// "GetPlayerID".
class GetPlayerIDCommand : public PathCommand<GetPlayerIDResultPackage, &WebURL::GetPlayerID> {
 public:
  using PathCommand::PathCommand;
  void SendGetPlayerIDProtocol(const std::string& deviceId);
  // The listener is taken by value and moved on, so a caller can pass a temporary lambda or move
  // its own in.
  Engine::Subscription SendGetPlayerIDProtocol(const std::string& deviceId, AnswerAction onAnswer) {
    return SendThenListen_([&] { SendGetPlayerIDProtocol(deviceId); }, std::move(onAnswer));
  }
};
ENGINE_DI_FACTORY_DECL(GetPlayerIDCommand)

// "BindThirdPartyAccount".
class BindFBAccountCommand : public PathCommand<BindFBAccountResultPackage, &WebURL::BindThirdPartyAccount> {
 public:
  using PathCommand::PathCommand;
  // A call with four arguments sends an empty identity token. The default exists on this overload
  // alone.
  void SendBindFBAccountProtocol(const std::string& deviceID, const std::string& playerID,
                                 const std::string& userID, BindAccountType bindType,
                                 const std::string& identityToken = "");
  // The listener comes last, so the token can't be left out here; a caller without one passes an
  // empty string. Device, player and user IDs are all strings, so the compiler won't notice if
  // they are swapped.
  Engine::Subscription SendBindFBAccountProtocol(const std::string& deviceID, const std::string& playerID,
                                                 const std::string& userID, BindAccountType bindType,
                                                 const std::string& identityToken, AnswerAction onAnswer) {
    return SendThenListen_(
        [&] { SendBindFBAccountProtocol(deviceID, playerID, userID, bindType, identityToken); },
        std::move(onAnswer));
  }
};
ENGINE_DI_FACTORY_DECL(BindFBAccountCommand)

// "GetAvailableClientVersion".
class GetAvailableClientVersionCommand
    : public PathCommand<GetAvailableClientVersionResultPackage, &WebURL::GetAvailableClientVersion> {
 public:
  using PathCommand::PathCommand;
  void SendGetAvailableClientVersionProtocol(const std::string& playerId);
  // The returned subscription belongs to the caller; this command keeps no copy of it in the code
  // of this class.
  Engine::Subscription SendGetAvailableClientVersionProtocol(const std::string& playerId,
                                                             AnswerAction onAnswer) {
    return SendThenListen_([&] { SendGetAvailableClientVersionProtocol(playerId); }, std::move(onAnswer));
  }
};
ENGINE_DI_FACTORY_DECL(GetAvailableClientVersionCommand)

// "UpdatePlayerClientVersion".
class UpdatePlayerClientVersionProtocolCommand
    : public PathCommand<UpdatePlayerClientVersionResultPackage, &WebURL::UpdatePlayerClientVersion> {
 public:
  using PathCommand::PathCommand;
  // Takes the device ID although the command's name speaks of the player, so passing a player ID
  // compiles but fills the DeviceID field with it.
  void SendUpdatePlayerClientVersionProtocol(const std::string& deviceId, int clientVersion);
  Engine::Subscription SendUpdatePlayerClientVersionProtocol(const std::string& deviceId, int clientVersion,
                                                             AnswerAction onAnswer) {
    // The int is captured by reference as well, so it is read when the lambda runs, not when it is
    // created.
    return SendThenListen_([&] { SendUpdatePlayerClientVersionProtocol(deviceId, clientVersion); },
                           std::move(onAnswer));
  }
};
ENGINE_DI_FACTORY_DECL(UpdatePlayerClientVersionProtocolCommand)

// "GetServerInfo".
class GetServerInfoCommand : public PathCommand<GetServerInfoResultPackage, &WebURL::GetServerInfo> {
 public:
  using PathCommand::PathCommand;
  // The player ID is the whole input; the package is built by SendPlayerRequest_ in the .cpp file.
  void SendGetServerInfoCommandProtocol(const std::string& playerId);
  Engine::Subscription SendGetServerInfoCommandProtocol(const std::string& playerId, AnswerAction onAnswer) {
    return SendThenListen_([&] { SendGetServerInfoCommandProtocol(playerId); }, std::move(onAnswer));
  }
};
ENGINE_DI_FACTORY_DECL(GetServerInfoCommand)

// "GetServerTime". An answer whose time is in neither date form is unreadable: it fails the request
// (logged, connection error shown) instead of reaching the listener.
class GetServerTimeCommand : public PathCommand<GetServerTimeResultPackage, &WebURL::GetServerTime> {
 public:
  using PathCommand::PathCommand;
  // The listener-free form gives the caller no subscription, so the time has to be picked up some
  // other way.
  void SendGetServerTimePackage(const std::string& playerId);
  Engine::Subscription SendGetServerTimePackage(const std::string& playerId, AnswerAction onAnswer) {
    return SendThenListen_([&] { SendGetServerTimePackage(playerId); }, std::move(onAnswer));
  }

 protected:
  // Replaces the inherited conversion step but calls it first, then adds the date check. The
  // package type stays the same, so listeners need no special handling.
  std::shared_ptr<GetServerTimeResultPackage> ConvertRawDataToPackage_(
      const std::string& rawPackage) override;
};
ENGINE_DI_FACTORY_DECL(GetServerTimeCommand)

// "AddLoginDays".
class AddLoginDaysCommand : public PathCommand<AddLoginDaysResultPackage, &WebURL::AddLoginDays> {
 public:
  using PathCommand::PathCommand;
  // Carries no day count: the request names just the player, so the caller can't choose how much
  // is added.
  void SendAddLoginDaysProtocol(const std::string& playerId);
  Engine::Subscription SendAddLoginDaysProtocol(const std::string& playerId, AnswerAction onAnswer) {
    return SendThenListen_([&] { SendAddLoginDaysProtocol(playerId); }, std::move(onAnswer));
  }
};
ENGINE_DI_FACTORY_DECL(AddLoginDaysCommand)

}  // namespace GameNetwork
