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
ENGINE_DI_FACTORY_DECL(GetPlayerQuestProgressCommand)

// "UpdatePlayerQuestProgress".
class UpdatePlayerQuestProgressCommand
    : public PathCommand<UpdatePlayerQuestProgressResultPackage, &WebURL::UpdatePlayerQuestProgress> {
 public:
  using PathCommand::PathCommand;
  void SendUpdatePlayerQuestProgressProtocol(const std::string& playerId,
                                             const QuestProgressSendData& questProgress);
};
ENGINE_DI_FACTORY_DECL(UpdatePlayerQuestProgressCommand)

// "Player/GetQuestIntimacy".
class GetQuestIntimacyCommand : public PathCommand<GetQuestIntimacyResultPackage, &WebURL::GetQuestIntimacy> {
 public:
  using PathCommand::PathCommand;
  void SendGetQuestIntimacyProtocol(const std::string& playerId);
};
ENGINE_DI_FACTORY_DECL(GetQuestIntimacyCommand)

// "Player/AddQuestIntimacy".
class AddQuestIntimacyCommand : public PathCommand<AddQuestIntimacyResultPackage, &WebURL::AddQuestIntimacy> {
 public:
  using PathCommand::PathCommand;
  void SendAddQuestIntimacyProtocol(const std::string& playerId, int intimacy);
};
ENGINE_DI_FACTORY_DECL(AddQuestIntimacyCommand)

// "Player/GetAwardCountRecord".
class GetAwardCountRecordProtocolCommand
    : public AccountPathCommand<GetAwardCountRecordResultPackage, &WebURL::GetAwardCountRecord> {
 public:
  using AccountPathCommand::AccountPathCommand;
  void SendPackage();
};
ENGINE_DI_FACTORY_DECL(GetAwardCountRecordProtocolCommand)

// "Player/AddAwardCountRecord".
class AddAwardCountRecordCommand
    : public AccountPathCommand<AddAwardCountRecordResultPackage, &WebURL::AddAwardCountRecord> {
 public:
  using AccountPathCommand::AccountPathCommand;
  void SendPackage(const std::vector<int>& counts);
};
ENGINE_DI_FACTORY_DECL(AddAwardCountRecordCommand)

// "Player/GetAwardScoreRecord".
class GetAwardScoreRecordCommand
    : public AccountPathCommand<GetAwardScoreResultPackage, &WebURL::GetAwardScoreRecord> {
 public:
  using AccountPathCommand::AccountPathCommand;
  void SendPackage();
};
ENGINE_DI_FACTORY_DECL(GetAwardScoreRecordCommand)

// "Player/AddAwardScoreRecord".
class AddAwardScoreRecordCommand
    : public AccountPathCommand<AddAwardScoreRecordResultPackage, &WebURL::AddAwardScoreRecord> {
 public:
  using AccountPathCommand::AccountPathCommand;
  void SendPackage(const std::vector<int>& record);
};
ENGINE_DI_FACTORY_DECL(AddAwardScoreRecordCommand)

// "Player/GetPetInteractiveCountRecord".
class GetPetInteractiveCountRecordCommand
    : public PathCommand<GetPetInteractiveCountRecordResultPackage, &WebURL::GetPetInteractiveCountRecord> {
 public:
  using PathCommand::PathCommand;
  void SendGetPetInteractiveCountRecordProtocol(const std::string& playerId);
};
ENGINE_DI_FACTORY_DECL(GetPetInteractiveCountRecordCommand)

// "Player/AddPetInteractiveCountRecord".
class AddPetInteractiveCountRecordCommand
    : public PathCommand<AddPetInteractiveCountRecordResultPackage, &WebURL::AddPetInteractiveCountRecord> {
 public:
  using PathCommand::PathCommand;
  void SendPetInteractiveCountRecordProtocol(const std::string& playerId, PetBubbleGameType type);
};
ENGINE_DI_FACTORY_DECL(AddPetInteractiveCountRecordCommand)

// "Player/GetPinBallGameRecord".
class GetPinBallGameRecordCommand
    : public PathCommand<GetPinBallGameRecordResultPackage, &WebURL::GetPinBallGameRecord> {
 public:
  using PathCommand::PathCommand;
  void SendGetPinBallGameRecordProtocol(const std::string& playerId);
};
ENGINE_DI_FACTORY_DECL(GetPinBallGameRecordCommand)

// "Player/AddPinBallGameRecord".
class AddPinBallGameRecordCommand
    : public PathCommand<AddPinBallGameRecordResultPackage, &WebURL::AddPinBallGameRecord> {
 public:
  using PathCommand::PathCommand;
  void SendAddPinBallGameRecordProtocol(const AddPinBallGameRecordPackage& package);
};
ENGINE_DI_FACTORY_DECL(AddPinBallGameRecordCommand)

// "Player/GetPurchaseInfo".
class GetPurchaseInfoProtocolCommand
    : public PathCommand<GetPurchaseInfoResultPackage, &WebURL::GetPurchaseInfo> {
 public:
  using PathCommand::PathCommand;
  void SendGetPurchaseInfoProtocol(const std::string& playerId);
};
ENGINE_DI_FACTORY_DECL(GetPurchaseInfoProtocolCommand)

}  // namespace GameNetwork
