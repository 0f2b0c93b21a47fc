/*
 * Gives each item request a command type that fixes its answer record and its server path at
 * compile time. Every command has two overloads of its send method: the plain one only sends, and
 * the other wraps the plain one in a lambda, hands it to SendThenListen_ with the caller's
 * callback and returns the resulting subscription.
 */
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
  Engine::Subscription SendGetPlayerItemCountProtocol(const std::string& playerId, AnswerAction onAnswer) {
    // The call inside the lambda has one argument, so it picks the plain overload and does not
    // recurse. The lambda refers to playerId without copying it, so it must run before this method
    // returns.
    return SendThenListen_([&] { SendGetPlayerItemCountProtocol(playerId); }, std::move(onAnswer));
  }
};
// Goes with the ENGINE_DI_FACTORY line for the same class in the .cpp; a new command needs both
// halves.
ENGINE_DI_FACTORY_DECL(GetPlayerItemCountCommand)

// "Player/Item/AddCount".
class AddItemCountCommand : public PathCommand<AddCountResultPackage, &WebURL::AddItem> {
 public:
  using PathCommand::PathCommand;
  void SendAddCountProtocol(const std::string& playerId, int itemId, int addCount, int actionID);
  // The three ints sit side by side, so swapped arguments still compile. The order is item,
  // amount, action: 5, 3, 9 gives ItemID 5, AddCount 3 and ActionID 9.
  Engine::Subscription SendAddCountProtocol(const std::string& playerId, int itemId, int addCount,
                                            int actionID, AnswerAction onAnswer) {
    return SendThenListen_([&] { SendAddCountProtocol(playerId, itemId, addCount, actionID); },
                           std::move(onAnswer));
  }
};
ENGINE_DI_FACTORY_DECL(AddItemCountCommand)

// "PlayerUseItem".
class PlayerUseItemCommand : public PathCommand<PlayerUseItemResultPackage, &WebURL::PlayerUseItem> {
 public:
  using PathCommand::PathCommand;
  void SendPlayerUseItemProtocol(const std::string& playerId, int itemId);
  Engine::Subscription SendPlayerUseItemProtocol(const std::string& playerId, int itemId,
                                                 AnswerAction onAnswer) {
    return SendThenListen_([&] { SendPlayerUseItemProtocol(playerId, itemId); }, std::move(onAnswer));
  }
};
ENGINE_DI_FACTORY_DECL(PlayerUseItemCommand)

// "GetItemDescription".
class GetItemDescriptionCommand
    : public PathCommand<GetItemDescriptionResultPackage, &WebURL::GetItemDescription> {
 public:
  using PathCommand::PathCommand;
  void SendGetItemDescriptionProtocol(const std::string& playerId);
  Engine::Subscription SendGetItemDescriptionProtocol(const std::string& playerId, AnswerAction onAnswer) {
    return SendThenListen_([&] { SendGetItemDescriptionProtocol(playerId); }, std::move(onAnswer));
  }
};
ENGINE_DI_FACTORY_DECL(GetItemDescriptionCommand)

}  // namespace GameNetwork
