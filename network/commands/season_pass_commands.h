/*
 * Offers the season pass requests as one class each, with the result type and path chosen by
 * template arguments. Apart from the experience command, each class pairs a plain send with an
 * overload that passes the same send and an AnswerAction to SendThenListen_.
 */
#pragma once
// Path commands: The season pass: level table, progress, experience, awards and ticket.
#include <memory>
#include <string>
#include <vector>

#include "network/commands/path_command.h"
#include "network/records/season_pass_records.h"

namespace GameNetwork {

// "GetSeasonPassDefine".
class GetSeasonPassDefineCommand
    : public PathCommand<GetSeasonPassDefineResultPackage, &WebURL::GetSeasonPassDefine> {
 public:
  using PathCommand::PathCommand;
  void SendGetSeasonPassDefineProtocol(const std::string& playerId);
  Engine::Subscription SendGetSeasonPassDefineProtocol(const std::string& playerId, AnswerAction onAnswer) {
    // The one-argument call reaches the plain overload, and the captured reference is valid only
    // until this function returns.
    return SendThenListen_([&] { SendGetSeasonPassDefineProtocol(playerId); }, std::move(onAnswer));
  }
};
ENGINE_DI_FACTORY_DECL(GetSeasonPassDefineCommand)

// "Player/GetSeasonPassInfo".
class GetSeasonPassInfoCommand
    : public PathCommand<GetSeasonPassInfoResultPackage, &WebURL::GetSeasonPassInfo> {
 public:
  using PathCommand::PathCommand;
  // Progress is a separate request from the level table, so neither call brings in the other.
  void SendGetSeasonPassInfoProtocol(const std::string& playerId);
  Engine::Subscription SendGetSeasonPassInfoProtocol(const std::string& playerId, AnswerAction onAnswer) {
    return SendThenListen_([&] { SendGetSeasonPassInfoProtocol(playerId); }, std::move(onAnswer));
  }
};
ENGINE_DI_FACTORY_DECL(GetSeasonPassInfoCommand)

// "Player/AddPassEXP".
class AddPassEXPCommand : public PathCommand<AddPassEXPResultPackage, &WebURL::AddPassEXP> {
 public:
  using PathCommand::PathCommand;
  // There is no overload with an AnswerAction here, so this class's own method gives back no
  // Subscription.
  void AddPassEXPProtocol(const std::string& playerId, int addExp);
};
ENGINE_DI_FACTORY_DECL(AddPassEXPCommand)

// "Player/RecvPassAward".
class RecvPassAwardCommand : public PathCommand<RecvPassAwardResultPackage, &WebURL::RecvPassAward> {
 public:
  using PathCommand::PathCommand;
  // Mind the argument order: bool and int convert to each other silently, so swapping isPaidAward
  // and recvAwardId still compiles.
  void SendRecvPassAwardProtocol(const std::string& playerId, bool isPaidAward, int recvAwardId);
  Engine::Subscription SendRecvPassAwardProtocol(const std::string& playerId, bool isPaidAward,
                                                 int recvAwardId, AnswerAction onAnswer) {
    // All three values are captured by reference and read when the plain overload fills the
    // package.
    return SendThenListen_([&] { SendRecvPassAwardProtocol(playerId, isPaidAward, recvAwardId); },
                           std::move(onAnswer));
  }
};
ENGINE_DI_FACTORY_DECL(RecvPassAwardCommand)

// "Player/PurchasePassTicket".
class PurchasePassTicketCommand
    : public PathCommand<PurchasePassTicketResultPackage, &WebURL::PurchasePassTicket> {
 public:
  using PathCommand::PathCommand;
  // Both parameters are strings, so the compiler cannot catch them being passed in the wrong
  // order.
  void SendPurchasePassTicketProtocol(const std::string& playerId, const std::string& payload);
  Engine::Subscription SendPurchasePassTicketProtocol(const std::string& playerId, const std::string& payload,
                                                      AnswerAction onAnswer) {
    // payload is not copied for the lambda, so the caller's string must stay unchanged until the
    // send has run.
    return SendThenListen_([&] { SendPurchasePassTicketProtocol(playerId, payload); }, std::move(onAnswer));
  }
};
ENGINE_DI_FACTORY_DECL(PurchasePassTicketCommand)

}  // namespace GameNetwork
