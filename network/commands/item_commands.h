#pragma once
// Path commands: Boost items: counts, grants, use and descriptions.
#include <memory>
#include <string>
#include <vector>

#include "network/commands/path_command.h"
#include "network/records/item_records.h"

namespace GameNetwork {

// "GetPlayerItemCount".
class GetPlayerItemCountCommand
    : public PathCommand<GetPlayerItemCountResultPackage, &WebURL::GetPlayerItemCount> {
 public:
  using PathCommand::PathCommand;
  void SendGetPlayerItemCountProtocol(const std::string& playerId);
};
ENGINE_DI_FACTORY_DECL(GetPlayerItemCountCommand)

// "Player/Item/AddCount".
class AddItemCountCommand : public PathCommand<AddCountResultPackage, &WebURL::AddItem> {
 public:
  using PathCommand::PathCommand;
  void SendAddCountProtocol(const std::string& playerId, int itemId, int addCount, int actionID);
};
ENGINE_DI_FACTORY_DECL(AddItemCountCommand)

// "PlayerUseItem".
class PlayerUseItemCommand : public PathCommand<PlayerUseItemResultPackage, &WebURL::PlayerUseItem> {
 public:
  using PathCommand::PathCommand;
  void SendPlayerUseItemProtocol(const std::string& playerId, int itemId);
};
ENGINE_DI_FACTORY_DECL(PlayerUseItemCommand)

// "GetItemDescription".
class GetItemDescriptionCommand
    : public PathCommand<GetItemDescriptionResultPackage, &WebURL::GetItemDescription> {
 public:
  using PathCommand::PathCommand;
  void SendGetItemDescriptionProtocol(const std::string& playerId);
};
ENGINE_DI_FACTORY_DECL(GetItemDescriptionCommand)

}  // namespace GameNetwork
