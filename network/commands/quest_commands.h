/*
 * Ties each command to one result package type and one WebURL member through template arguments,
 * so neither can change at run time. A command has a plain send and an overload that also takes an
 * AnswerAction; the second wraps the first in a lambda, passes both to SendThenListen_ and returns
 * its Subscription. Both forms therefore build the same request. Commands based on PathCommand
 * work from the caller's arguments, while those based on AccountPathCommand have no player id
 * parameter and use the account's. The classes add no fields of their own.
 */
#pragma once
// Path commands: Quests and the play records that achievements count.
#include <memory>
#include <string>
#include <vector>

#include "network/commands/path_command.h"
#include "network/records/quest_records.h"

namespace GameNetwork {

// "GetPlayerQuestProgress".
class GetPlayerQuestProgressCommand
    : public PathCommand<GetPlayerQuestProgressResultPackage, &WebURL::GetPlayerQuestProgress> {
 public:
  using PathCommand::PathCommand;
  // This form returns no Subscription, so the caller gets no handle on an answer from it.
  void SendGetPlayerQuestProgressProtocol(const std::string& playerId);
  Engine::Subscription SendGetPlayerQuestProgressProtocol(const std::string& playerId,
                                                          AnswerAction onAnswer) {
    // The lambda must call the overload without onAnswer; calling this one again would recurse
    // without end. It captures by reference, so it may only run while this call, and with it
    // playerId, is still alive.
    return SendThenListen_([&] { SendGetPlayerQuestProgressProtocol(playerId); }, std::move(onAnswer));
  }
};
ENGINE_DI_FACTORY_DECL(GetPlayerQuestProgressCommand)

// "UpdatePlayerQuestProgress".
class UpdatePlayerQuestProgressCommand
    : public PathCommand<UpdatePlayerQuestProgressResultPackage, &WebURL::UpdatePlayerQuestProgress> {
 public:
  using PathCommand::PathCommand;
  // questProgress is read during the call and its values are copied into the package, so it need
  // not live longer than that.
  void SendUpdatePlayerQuestProgressProtocol(const std::string& playerId,
                                             const QuestProgressSendData& questProgress);
  Engine::Subscription SendUpdatePlayerQuestProgressProtocol(const std::string& playerId,
                                                             const QuestProgressSendData& questProgress,
                                                             AnswerAction onAnswer) {
    // Both arguments are only borrowed by the lambda and reach a package when it runs. onAnswer is
    // a by-value parameter that is not used again here, so it can be moved on.
    return SendThenListen_([&] { SendUpdatePlayerQuestProgressProtocol(playerId, questProgress); },
                           std::move(onAnswer));
  }
};
ENGINE_DI_FACTORY_DECL(UpdatePlayerQuestProgressCommand)

// "Player/GetQuestIntimacy".
class GetQuestIntimacyCommand : public PathCommand<GetQuestIntimacyResultPackage, &WebURL::GetQuestIntimacy> {
 public:
  using PathCommand::PathCommand;
  // Reads for whichever player the caller names; the id is not compared with the logged-in account
  // here.
  void SendGetQuestIntimacyProtocol(const std::string& playerId);
  Engine::Subscription SendGetQuestIntimacyProtocol(const std::string& playerId, AnswerAction onAnswer) {
    return SendThenListen_([&] { SendGetQuestIntimacyProtocol(playerId); }, std::move(onAnswer));
  }
};
ENGINE_DI_FACTORY_DECL(GetQuestIntimacyCommand)

// "Player/AddQuestIntimacy".
class AddQuestIntimacyCommand : public PathCommand<AddQuestIntimacyResultPackage, &WebURL::AddQuestIntimacy> {
 public:
  using PathCommand::PathCommand;
  // Pass zero or more: there is no range check, and the conversion to an unsigned 64-bit number
  // turns -5 into 18446744073709551611.
  void SendAddQuestIntimacyProtocol(const std::string& playerId, int intimacy);
  Engine::Subscription SendAddQuestIntimacyProtocol(const std::string& playerId, int intimacy,
                                                    AnswerAction onAnswer) {
    return SendThenListen_([&] { SendAddQuestIntimacyProtocol(playerId, intimacy); }, std::move(onAnswer));
  }
};
ENGINE_DI_FACTORY_DECL(AddQuestIntimacyCommand)

// "Player/GetAwardCountRecord".
class GetAwardCountRecordProtocolCommand
    : public AccountPathCommand<GetAwardCountRecordResultPackage, &WebURL::GetAwardCountRecord> {
 public:
  using AccountPathCommand::AccountPathCommand;
  // There is no player id parameter, so this command cannot be pointed at another player than the
  // one in the account info.
  void SendPackage();
  Engine::Subscription SendPackage(AnswerAction onAnswer) {
    // The empty argument list selects the plain overload. The lambda also captures this, so the
    // command object has to stay alive while the lambda runs.
    return SendThenListen_([&] { SendPackage(); }, std::move(onAnswer));
  }
};
ENGINE_DI_FACTORY_DECL(GetAwardCountRecordProtocolCommand)

// "Player/AddAwardCountRecord".
class AddAwardCountRecordCommand
    : public AccountPathCommand<AddAwardCountRecordResultPackage, &WebURL::AddAwardCountRecord> {
 public:
  using AccountPathCommand::AccountPathCommand;
  // An empty vector is not skipped: there is no branch for it, and it takes the same path to a
  // request as a filled one.
  void SendPackage(const std::vector<int>& counts);
  Engine::Subscription SendPackage(const std::vector<int>& counts, AnswerAction onAnswer) {
    // counts is not copied for the lambda; it is read when the plain overload builds the
    // AwardRecord.
    return SendThenListen_([&] { SendPackage(counts); }, std::move(onAnswer));
  }
};
ENGINE_DI_FACTORY_DECL(AddAwardCountRecordCommand)

// "Player/GetAwardScoreRecord".
class GetAwardScoreRecordCommand
    : public AccountPathCommand<GetAwardScoreResultPackage, &WebURL::GetAwardScoreRecord> {
 public:
  using AccountPathCommand::AccountPathCommand;
  // The packages are named GetAwardScorePackage and GetAwardScoreResultPackage, without the Record
  // of the class and path names, which matters when searching for uses.
  void SendPackage();
  Engine::Subscription SendPackage(AnswerAction onAnswer) {
    return SendThenListen_([&] { SendPackage(); }, std::move(onAnswer));
  }
};
ENGINE_DI_FACTORY_DECL(GetAwardScoreRecordCommand)

// "Player/AddAwardScoreRecord".
class AddAwardScoreRecordCommand
    : public AccountPathCommand<AddAwardScoreRecordResultPackage, &WebURL::AddAwardScoreRecord> {
 public:
  using AccountPathCommand::AccountPathCommand;
  // The scores are handed over as the part to append; this method does not first fetch or merge
  // the record that GetAwardScoreRecordCommand asks for.
  void SendPackage(const std::vector<int>& record);
  Engine::Subscription SendPackage(const std::vector<int>& record, AnswerAction onAnswer) {
    return SendThenListen_([&] { SendPackage(record); }, std::move(onAnswer));
  }
};
ENGINE_DI_FACTORY_DECL(AddAwardScoreRecordCommand)

// "Player/GetPetInteractiveCountRecord".
class GetPetInteractiveCountRecordCommand
    : public PathCommand<GetPetInteractiveCountRecordResultPackage, &WebURL::GetPetInteractiveCountRecord> {
 public:
  using PathCommand::PathCommand;
  void SendGetPetInteractiveCountRecordProtocol(const std::string& playerId);
  Engine::Subscription SendGetPetInteractiveCountRecordProtocol(const std::string& playerId,
                                                                AnswerAction onAnswer) {
    return SendThenListen_([&] { SendGetPetInteractiveCountRecordProtocol(playerId); }, std::move(onAnswer));
  }
};
ENGINE_DI_FACTORY_DECL(GetPetInteractiveCountRecordCommand)

// "Player/AddPetInteractiveCountRecord".
class AddPetInteractiveCountRecordCommand
    : public PathCommand<AddPetInteractiveCountRecordResultPackage, &WebURL::AddPetInteractiveCountRecord> {
 public:
  using PathCommand::PathCommand;
  // The request is given a player id and a kind of interaction but no amount, so there is no way
  // to state a count in one call.
  void SendPetInteractiveCountRecordProtocol(const std::string& playerId, PetBubbleGameType type);
  Engine::Subscription SendPetInteractiveCountRecordProtocol(const std::string& playerId,
                                                             PetBubbleGameType type, AnswerAction onAnswer) {
    // type is captured by reference like playerId, which is fine for a parameter as long as the
    // lambda runs inside this call.
    return SendThenListen_([&] { SendPetInteractiveCountRecordProtocol(playerId, type); },
                           std::move(onAnswer));
  }
};
ENGINE_DI_FACTORY_DECL(AddPetInteractiveCountRecordCommand)

// "Player/GetPinBallGameRecord".
class GetPinBallGameRecordCommand
    : public PathCommand<GetPinBallGameRecordResultPackage, &WebURL::GetPinBallGameRecord> {
 public:
  using PathCommand::PathCommand;
  void SendGetPinBallGameRecordProtocol(const std::string& playerId);
  Engine::Subscription SendGetPinBallGameRecordProtocol(const std::string& playerId, AnswerAction onAnswer) {
    return SendThenListen_([&] { SendGetPinBallGameRecordProtocol(playerId); }, std::move(onAnswer));
  }
};
ENGINE_DI_FACTORY_DECL(GetPinBallGameRecordCommand)

// "Player/AddPinBallGameRecord".
class AddPinBallGameRecordCommand
    : public PathCommand<AddPinBallGameRecordResultPackage, &WebURL::AddPinBallGameRecord> {
 public:
  using PathCommand::PathCommand;
  // Unlike its neighbours this takes a finished package, so the caller must set each field the
  // request needs beforehand.
  void SendAddPinBallGameRecordProtocol(const AddPinBallGameRecordPackage& package);
  Engine::Subscription SendAddPinBallGameRecordProtocol(const AddPinBallGameRecordPackage& package,
                                                        AnswerAction onAnswer) {
    // The lambda refers to the caller's package; the copy is made inside the plain overload.
    return SendThenListen_([&] { SendAddPinBallGameRecordProtocol(package); }, std::move(onAnswer));
  }
};
ENGINE_DI_FACTORY_DECL(AddPinBallGameRecordCommand)

// "Player/GetPurchaseInfo".
class GetPurchaseInfoProtocolCommand
    : public PathCommand<GetPurchaseInfoResultPackage, &WebURL::GetPurchaseInfo> {
 public:
  using PathCommand::PathCommand;
  // The player id is the only input, so a caller cannot narrow the request to one purchase here.
  void SendGetPurchaseInfoProtocol(const std::string& playerId);
  Engine::Subscription SendGetPurchaseInfoProtocol(const std::string& playerId, AnswerAction onAnswer) {
    return SendThenListen_([&] { SendGetPurchaseInfoProtocol(playerId); }, std::move(onAnswer));
  }
};
ENGINE_DI_FACTORY_DECL(GetPurchaseInfoProtocolCommand)

}  // namespace GameNetwork
