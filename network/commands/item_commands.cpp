/*
 * Builds and sends the item requests. Those that need only a player id go through
 * SendPlayerRequest_, while the others fill a package of their own and pass it to SendPackage. No
 * method here sets the url, because that comes from the WebURL method in each command's type.
 */
#include "network/commands/item_commands.h"

#include "engine/container/factory.h"
#include "network/protocol/net_protocol_requester.h"
#include "network/protocol/protocol_command_define.h"

namespace GameNetwork {

// The group's commands are compiled here.
template class ProtocolCommand<GetPlayerItemCountResultPackage>;
// Each answer record used by a command in the header needs its own instantiation, and C++ allows
// that definition only once in the program.
template class ProtocolCommand<AddCountResultPackage>;
template class ProtocolCommand<PlayerUseItemResultPackage>;
template class ProtocolCommand<GetItemDescriptionResultPackage>;

void GetPlayerItemCountCommand::SendGetPlayerItemCountProtocol(const std::string& playerId) {
  SendPlayerRequest_<GetPlayerItemCountPackage>(playerId);
}

void AddItemCountCommand::SendAddCountProtocol(const std::string& playerId, int itemId, int addCount,
                                               int actionID) {
  // A new package for each send keeps requests apart, since the command object itself is bound as
  // a singleton.
  auto package = std::make_shared<AddCountPackage>();
  package->PlayerID = playerId;
  package->ItemID = itemId;
  package->AddCount = addCount;
  package->ActionID = actionID;
  ProtocolCommandBase::SendPackage(std::move(package));
}

void PlayerUseItemCommand::SendPlayerUseItemProtocol(const std::string& playerId, int itemId) {
  auto package = std::make_shared<PlayerUseItemPackage>();
  package->PlayerID = playerId;
  package->ItemID = itemId;
  ProtocolCommandBase::SendPackage(std::move(package));
}

void GetItemDescriptionCommand::SendGetItemDescriptionProtocol(const std::string& playerId) {
  SendPlayerRequest_<GetItemDescriptionPackage>(playerId);
}

ENGINE_DI_FACTORY(AddItemCountCommand)
ENGINE_DI_FACTORY(GetItemDescriptionCommand)
ENGINE_DI_FACTORY(GetPlayerItemCountCommand)
ENGINE_DI_FACTORY(PlayerUseItemCommand)

}  // namespace GameNetwork
