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
  void SendGetPlayerQuestProgressProtocol(const std::string& playerId);
};

// "UpdatePlayerQuestProgress".
class UpdatePlayerQuestProgressCommand
    : public PathCommand<UpdatePlayerQuestProgressResultPackage, &WebURL::UpdatePlayerQuestProgress> {
 public:
  using PathCommand::PathCommand;
  void SendUpdatePlayerQuestProgressProtocol(const std::string& playerId,
                                             const QuestProgressSendData& questProgress);
};

// "Player/GetQuestIntimacy".
class GetQuestIntimacyCommand : public PathCommand<GetQuestIntimacyResultPackage, &WebURL::GetQuestIntimacy> {
 public:
  using PathCommand::PathCommand;
  void SendGetQuestIntimacyProtocol(const std::string& playerId);
};

// "Player/AddQuestIntimacy".
class AddQuestIntimacyCommand : public PathCommand<AddQuestIntimacyResultPackage, &WebURL::AddQuestIntimacy> {
 public:
  using PathCommand::PathCommand;
  void SendAddQuestIntimacyProtocol(const std::string& playerId, int intimacy);
};

// "Player/GetAwardCountRecord".
class GetAwardCountRecordProtocolCommand
    : public AccountPathCommand<GetAwardCountRecordResultPackage, &WebURL::GetAwardCountRecord> {
 public:
  using AccountPathCommand::AccountPathCommand;
  void SendPackage();
};

// "Player/AddAwardCountRecord".
class AddAwardCountRecordCommand
    : public AccountPathCommand<AddAwardCountRecordResultPackage, &WebURL::AddAwardCountRecord> {
 public:
  using AccountPathCommand::AccountPathCommand;
  void SendPackage(const std::vector<int>& counts);
};

// "Player/GetAwardScoreRecord".
class GetAwardScoreRecordCommand
    : public AccountPathCommand<GetAwardScoreResultPackage, &WebURL::GetAwardScoreRecord> {
 public:
  using AccountPathCommand::AccountPathCommand;
  void SendPackage();
};

// "Player/AddAwardScoreRecord".
class AddAwardScoreRecordCommand
    : public AccountPathCommand<AddAwardScoreRecordResultPackage, &WebURL::AddAwardScoreRecord> {
 public:
  using AccountPathCommand::AccountPathCommand;
  void SendPackage(const std::vector<int>& record);
};

// "Player/GetPetInteractiveCountRecord".
class GetPetInteractiveCountRecordCommand
    : public PathCommand<GetPetInteractiveCountRecordResultPackage, &WebURL::GetPetInteractiveCountRecord> {
 public:
  using PathCommand::PathCommand;
  void SendGetPetInteractiveCountRecordProtocol(const std::string& playerId);
};

// "Player/AddPetInteractiveCountRecord".
class AddPetInteractiveCountRecordCommand
    : public PathCommand<AddPetInteractiveCountRecordResultPackage, &WebURL::AddPetInteractiveCountRecord> {
 public:
  using PathCommand::PathCommand;
  void SendPetInteractiveCountRecordProtocol(const std::string& playerId, PetBubbleGameType type);
};

// "Player/GetPinBallGameRecord".
class GetPinBallGameRecordCommand
    : public PathCommand<GetPinBallGameRecordResultPackage, &WebURL::GetPinBallGameRecord> {
 public:
  using PathCommand::PathCommand;
  void SendGetPinBallGameRecordProtocol(const std::string& playerId);
};

// "Player/AddPinBallGameRecord".
class AddPinBallGameRecordCommand
    : public PathCommand<AddPinBallGameRecordResultPackage, &WebURL::AddPinBallGameRecord> {
 public:
  using PathCommand::PathCommand;
  void SendAddPinBallGameRecordProtocol(const AddPinBallGameRecordPackage& package);
};

// "Player/GetPurchaseInfo".
class GetPurchaseInfoProtocolCommand
    : public PathCommand<GetPurchaseInfoResultPackage, &WebURL::GetPurchaseInfo> {
 public:
  using PathCommand::PathCommand;
  void SendGetPurchaseInfoProtocol(const std::string& playerId);
};

}  // namespace GameNetwork
