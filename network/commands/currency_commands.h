/*
 * Declares the commands for reading, granting and spending currencies, one type per currency and
 * direction. The type chosen by the caller fixes the request path and the answer package, so the
 * currency is never passed as a value. All commands offer a form that just sends and a form that
 * also attaches a listener, and the second calls the first. None of them holds a balance, so a
 * caller that shows one has to take it from an answer.
 */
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
  // The method name leaves out the "Get" of the class name, so search for both when tracing this
  // request.
  void SendAccountInfoProtocol(const std::string& playerId);
  Engine::Subscription SendAccountInfoProtocol(const std::string& playerId, AnswerAction onAnswer) {
    // The send step is handed over as a lambda so that SendThenListen_ controls when it runs in
    // relation to attaching the listener.
    return SendThenListen_([&] { SendAccountInfoProtocol(playerId); }, std::move(onAnswer));
  }
};
ENGINE_DI_FACTORY_DECL(GetAccountInfoCommand)

// "AddPlayerCredit".
class AddPlayerCreditCommand : public PathCommand<AddPlayerCreditResultPackage, &WebURL::AddPlayerCredit> {
 public:
  using PathCommand::PathCommand;
  // The amount comes before the action ID. Both are int, so swapped arguments compile and would
  // grant the action's number as credits.
  void SendAddCreditProtocol(const std::string& playerId, int addCredit, int actionID);
  // The listener is the fourth argument and has no default, so a three-argument call always means
  // the plain form.
  Engine::Subscription SendAddCreditProtocol(const std::string& playerId, int addCredit, int actionID,
                                             AnswerAction onAnswer) {
    return SendThenListen_([&] { SendAddCreditProtocol(playerId, addCredit, actionID); },
                           std::move(onAnswer));
  }
};
ENGINE_DI_FACTORY_DECL(AddPlayerCreditCommand)

// "AddPlayerDiamond".
class AddPlayerDiamondCommand : public PathCommand<AddPlayerDiamondResultPackage, &WebURL::AddPlayerDiamond> {
 public:
  using PathCommand::PathCommand;
  void SendAddDiamondProtocol(const std::string& playerId, int addDiamond, int actionID);
  // Grants and listens in one step; the listener gets the diamond result package, which is a
  // different type from the credit one.
  Engine::Subscription SendAddDiamondProtocol(const std::string& playerId, int addDiamond, int actionID,
                                              AnswerAction onAnswer) {
    return SendThenListen_([&] { SendAddDiamondProtocol(playerId, addDiamond, actionID); },
                           std::move(onAnswer));
  }
};
ENGINE_DI_FACTORY_DECL(AddPlayerDiamondCommand)

// "AddPlayerYarn".
class AddPlayerYarnCommand : public PathCommand<AddPlayerYarnResultPackage, &WebURL::AddPlayerYarn> {
 public:
  using PathCommand::PathCommand;
  // Takes the same three values in the same order as the credit and diamond grants, though the
  // last is spelled actionId here.
  void SendAddPlayerYarnProtocol(const std::string& playerId, int addYarnAmount, int actionId);
  Engine::Subscription SendAddPlayerYarnProtocol(const std::string& playerId, int addYarnAmount, int actionId,
                                                 AnswerAction onAnswer) {
    // All three arguments are captured by reference; they outlive the lambda as long as it runs
    // within this call.
    return SendThenListen_([&] { SendAddPlayerYarnProtocol(playerId, addYarnAmount, actionId); },
                           std::move(onAnswer));
  }
};
ENGINE_DI_FACTORY_DECL(AddPlayerYarnCommand)

// "AddPlayerSilverVine".
class AddPlayerSilverVineCommand
    : public PathCommand<AddPlayerSilverVineResultPackage, &WebURL::AddPlayerSilverVine> {
 public:
  using PathCommand::PathCommand;
  // With an amount of 5 and an action ID of 12, the package carries AddSilverVine = 5 and ActionID
  // = 12.
  void SendAddPlayerSilverVineProtocol(const std::string& playerId, int addSilverVineAmount, int actionId);
  Engine::Subscription SendAddPlayerSilverVineProtocol(const std::string& playerId, int addSilverVineAmount,
                                                       int actionId, AnswerAction onAnswer) {
    return SendThenListen_([&] { SendAddPlayerSilverVineProtocol(playerId, addSilverVineAmount, actionId); },
                           std::move(onAnswer));
  }
};
ENGINE_DI_FACTORY_DECL(AddPlayerSilverVineCommand)

// "PlayerUseCredit".
class PlayerUseCreditCommand : public PathCommand<PlayerUseCreditResultPackage, &WebURL::PlayerUseCredit> {
 public:
  using PathCommand::PathCommand;
  // Two arguments are enough for spending; the grants' action ID has no counterpart in this
  // request.
  void SendPlayerUseCreditProtocol(const std::string& playerId, int useCredit);
  Engine::Subscription SendPlayerUseCreditProtocol(const std::string& playerId, int useCredit,
                                                   AnswerAction onAnswer) {
    // The listener is attached for this request's result type, so a grant's listener can't be
    // reused unless it accepts this package too.
    return SendThenListen_([&] { SendPlayerUseCreditProtocol(playerId, useCredit); }, std::move(onAnswer));
  }
};
ENGINE_DI_FACTORY_DECL(PlayerUseCreditCommand)

// "PlayerUseDiamond".
class PlayerUseDiamondCommand : public PathCommand<PlayerUseDiamondResultPackage, &WebURL::PlayerUseDiamond> {
 public:
  using PathCommand::PathCommand;
  // Pass the number of diamonds to take off, not the balance that should remain: going from 80 to
  // 60 means 20.
  void SendPlayerUseDiamondProtocol(const std::string& playerId, int useDiamond);
  // Sending and listening are tied together here, so callers don't need to pair the two steps
  // themselves.
  Engine::Subscription SendPlayerUseDiamondProtocol(const std::string& playerId, int useDiamond,
                                                    AnswerAction onAnswer) {
    return SendThenListen_([&] { SendPlayerUseDiamondProtocol(playerId, useDiamond); }, std::move(onAnswer));
  }
};
ENGINE_DI_FACTORY_DECL(PlayerUseDiamondCommand)

// "PlayerUseSilverVine".
class PlayerUseSilverVineCommand
    : public PathCommand<PlayerUseSilverVineResultPackage, &WebURL::PlayerUseSilverVine> {
 public:
  using PathCommand::PathCommand;
  // The plain form returns nothing, so a caller can't tell from it whether the spending was
  // accepted.
  void SendPlayerUseSilverVineProtocol(const std::string& playerId, int silverVines);
  Engine::Subscription SendPlayerUseSilverVineProtocol(const std::string& playerId, int silverVines,
                                                       AnswerAction onAnswer) {
    // As in the other commands, the answer is delivered to the listener and not returned; the
    // return value is just the subscription.
    return SendThenListen_([&] { SendPlayerUseSilverVineProtocol(playerId, silverVines); },
                           std::move(onAnswer));
  }
};
ENGINE_DI_FACTORY_DECL(PlayerUseSilverVineCommand)

}  // namespace GameNetwork
