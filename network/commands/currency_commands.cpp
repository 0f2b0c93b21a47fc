/*
 * Sends the requests that read a player's balances, grant currency and spend it. Grants carry a
 * player, an amount and an action ID, while spending requests carry a player and an amount. No
 * balance is kept or changed here: the methods just copy their arguments into a package and send
 * it, so new balances can come only from the answers. The eight instantiations and eight factories
 * frame the methods and have to list the same commands.
 */
#include "network/commands/currency_commands.h"

#include "engine/container/factory.h"
#include "network/protocol/net_protocol_requester.h"
#include "network/protocol/protocol_command_define.h"

namespace GameNetwork {

// The group's commands are compiled here.
template class ProtocolCommand<GetAccountInfoResultPackage>;
// Instantiating the template here emits the base members for this result type in this object file;
// they need the definitions from protocol_command_define.h, included above.
template class ProtocolCommand<AddPlayerCreditResultPackage>;
template class ProtocolCommand<AddPlayerDiamondResultPackage>;
template class ProtocolCommand<AddPlayerYarnResultPackage>;
template class ProtocolCommand<AddPlayerSilverVineResultPackage>;
template class ProtocolCommand<PlayerUseCreditResultPackage>;
template class ProtocolCommand<PlayerUseDiamondResultPackage>;
template class ProtocolCommand<PlayerUseSilverVineResultPackage>;

// Reads balances without changing them, so the player ID is all it needs.
void GetAccountInfoCommand::SendAccountInfoProtocol(const std::string& playerId) {
  SendPlayerRequest_<GetAccountInfoPackage>(playerId);
}

// The amount is the quantity to add, not the new total: to go from 100 to 150 the caller passes
// 50.
void AddPlayerCreditCommand::SendAddCreditProtocol(const std::string& playerId, int addCredit, int actionID) {
  auto package = std::make_shared<AddPlayerCreditPackage>();
  package->PlayerID = playerId;
  package->AddCredit = addCredit;
  package->ActionID = actionID;
  // Each call builds and sends a fresh package. Nothing here merges or filters repeats, so calling
  // twice sends two grants.
  ProtocolCommandBase::SendPackage(std::move(package));
}

// The amount goes out as given, zero and negative values included; any limit has to be applied
// before the call.
void AddPlayerDiamondCommand::SendAddDiamondProtocol(const std::string& playerId, int addDiamond,
                                                     int actionID) {
  auto package = std::make_shared<AddPlayerDiamondPackage>();
  package->PlayerID = playerId;
  package->AddDiamond = addDiamond;
  package->ActionID = actionID;
  ProtocolCommandBase::SendPackage(std::move(package));
}

void AddPlayerYarnCommand::SendAddPlayerYarnProtocol(const std::string& playerId, int addYarnAmount,
                                                     int actionId) {
  // The field names differ from the arguments: addYarnAmount goes into AddYarn and actionId into
  // ActionID.
  auto package = std::make_shared<AddPlayerYarnPackage>();
  package->PlayerID = playerId;
  package->AddYarn = addYarnAmount;
  package->ActionID = actionId;
  ProtocolCommandBase::SendPackage(std::move(package));
}

void AddPlayerSilverVineCommand::SendAddPlayerSilverVineProtocol(const std::string& playerId,
                                                                 int addSilverVineAmount, int actionId) {
  // A separate package type per currency means the amount field also differs, so this body can't
  // be shared with the yarn grant as it stands.
  auto package = std::make_shared<AddPlayerSilverVinePackage>();
  package->PlayerID = playerId;
  package->AddSilverVine = addSilverVineAmount;
  package->ActionID = actionId;
  ProtocolCommandBase::SendPackage(std::move(package));
}

// Spending has no action ID, unlike the grants. The amount is passed as the positive number to
// spend, so 30 goes out as Credits = 30 with no change of sign.
void PlayerUseCreditCommand::SendPlayerUseCreditProtocol(const std::string& playerId, int useCredit) {
  auto package = std::make_shared<PlayerUseCreditPackage>();
  package->PlayerID = playerId;
  package->Credits = useCredit;
  ProtocolCommandBase::SendPackage(std::move(package));
}

// There is no check that the player can afford the amount; a caller that wants one has to make it
// before sending.
void PlayerUseDiamondCommand::SendPlayerUseDiamondProtocol(const std::string& playerId, int useDiamond) {
  auto package = std::make_shared<PlayerUseDiamondPackage>();
  package->PlayerID = playerId;
  package->Diamonds = useDiamond;
  ProtocolCommandBase::SendPackage(std::move(package));
}

void PlayerUseSilverVineCommand::SendPlayerUseSilverVineProtocol(const std::string& playerId,
                                                                 int silverVines) {
  // The package is shared from the start because SendPackage takes a shared pointer; moving it in
  // avoids an extra reference count.
  auto package = std::make_shared<PlayerUseSilverVinePackage>();
  package->PlayerID = playerId;
  package->SilverVines = silverVines;
  ProtocolCommandBase::SendPackage(std::move(package));
}

// The order of these lines differs from the order of the instantiations, so compare the lists by
// name when adding a command.
ENGINE_DI_FACTORY(AddPlayerCreditCommand)
ENGINE_DI_FACTORY(AddPlayerDiamondCommand)
ENGINE_DI_FACTORY(AddPlayerSilverVineCommand)
ENGINE_DI_FACTORY(AddPlayerYarnCommand)
ENGINE_DI_FACTORY(GetAccountInfoCommand)
ENGINE_DI_FACTORY(PlayerUseCreditCommand)
ENGINE_DI_FACTORY(PlayerUseDiamondCommand)
ENGINE_DI_FACTORY(PlayerUseSilverVineCommand)

}  // namespace GameNetwork
