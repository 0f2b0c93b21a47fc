#pragma once
// Path commands: Currencies: balances, grants and spending.
#include <memory>
#include <string>
#include <vector>

#include "network/commands/path_command.h"
#include "network/records/currency_records.h"

namespace GameNetwork {

// "GetAccountInfo".
class GetAccountInfoCommand : public PathCommand<GetAccountInfoResultPackage, &WebURL::GetAccountInfo> {
 public:
  using PathCommand::PathCommand;
  void SendAccountInfoProtocol(const std::string& playerId);
};
ENGINE_DI_FACTORY_DECL(GetAccountInfoCommand)

// "AddPlayerCredit".
class AddPlayerCreditCommand : public PathCommand<AddPlayerCreditResultPackage, &WebURL::AddPlayerCredit> {
 public:
  using PathCommand::PathCommand;
  void SendAddCreditProtocol(const std::string& playerId, int addCredit, int actionID);
};
ENGINE_DI_FACTORY_DECL(AddPlayerCreditCommand)

// "AddPlayerDiamond".
class AddPlayerDiamondCommand : public PathCommand<AddPlayerDiamondResultPackage, &WebURL::AddPlayerDiamond> {
 public:
  using PathCommand::PathCommand;
  void SendAddDiamondProtocol(const std::string& playerId, int addDiamond, int actionID);
};
ENGINE_DI_FACTORY_DECL(AddPlayerDiamondCommand)

// "AddPlayerYarn".
class AddPlayerYarnCommand : public PathCommand<AddPlayerYarnResultPackage, &WebURL::AddPlayerYarn> {
 public:
  using PathCommand::PathCommand;
  void SendAddPlayerYarnProtocol(const std::string& playerId, int addYarnAmount, int actionId);
};
ENGINE_DI_FACTORY_DECL(AddPlayerYarnCommand)

// "AddPlayerSilverVine".
class AddPlayerSilverVineCommand
    : public PathCommand<AddPlayerSilverVineResultPackage, &WebURL::AddPlayerSilverVine> {
 public:
  using PathCommand::PathCommand;
  void SendAddPlayerSilverVineProtocol(const std::string& playerId, int addSilverVineAmount, int actionId);
};
ENGINE_DI_FACTORY_DECL(AddPlayerSilverVineCommand)

// "PlayerUseCredit".
class PlayerUseCreditCommand : public PathCommand<PlayerUseCreditResultPackage, &WebURL::PlayerUseCredit> {
 public:
  using PathCommand::PathCommand;
  void SendPlayerUseCreditProtocol(const std::string& playerId, int useCredit);
};
ENGINE_DI_FACTORY_DECL(PlayerUseCreditCommand)

// "PlayerUseDiamond".
class PlayerUseDiamondCommand : public PathCommand<PlayerUseDiamondResultPackage, &WebURL::PlayerUseDiamond> {
 public:
  using PathCommand::PathCommand;
  void SendPlayerUseDiamondProtocol(const std::string& playerId, int useDiamond);
};
ENGINE_DI_FACTORY_DECL(PlayerUseDiamondCommand)

// "PlayerUseSilverVine".
class PlayerUseSilverVineCommand
    : public PathCommand<PlayerUseSilverVineResultPackage, &WebURL::PlayerUseSilverVine> {
 public:
  using PathCommand::PathCommand;
  void SendPlayerUseSilverVineProtocol(const std::string& playerId, int silverVines);
};
ENGINE_DI_FACTORY_DECL(PlayerUseSilverVineCommand)

}  // namespace GameNetwork
