/*
 * Builds and sends the requests for quest progress, intimacy, award records, pet interactions,
 * pinball records and purchase info. Requests that need only the caller's player id go through
 * SendPlayerRequest_; the others fill a package and hand it to ProtocolCommandBase::SendPackage.
 * The four award commands take the player id from accountInfo_, while the rest rely on what the
 * caller passes in. The functions return nothing, so a caller that wants the answer uses the
 * listening overloads in the header, which call these.
 */
#include "network/commands/quest_commands.h"

#include "engine/container/factory.h"
#include "network/account/account_info.h"
#include "network/protocol/net_protocol_requester.h"
#include "network/protocol/protocol_command_define.h"

namespace GameNetwork {

// The group's commands are compiled here.
template class ProtocolCommand<GetPlayerQuestProgressResultPackage>;
// A program may hold only one explicit instantiation of a template for a given type, so a result
// package listed here must not be listed in another source file too.
template class ProtocolCommand<UpdatePlayerQuestProgressResultPackage>;
template class ProtocolCommand<GetQuestIntimacyResultPackage>;
template class ProtocolCommand<AddQuestIntimacyResultPackage>;
template class ProtocolCommand<GetAwardCountRecordResultPackage>;
template class ProtocolCommand<AddAwardCountRecordResultPackage>;
template class ProtocolCommand<GetAwardScoreResultPackage>;
template class ProtocolCommand<AddAwardScoreRecordResultPackage>;
template class ProtocolCommand<GetPetInteractiveCountRecordResultPackage>;
template class ProtocolCommand<AddPetInteractiveCountRecordResultPackage>;
template class ProtocolCommand<GetPinBallGameRecordResultPackage>;
template class ProtocolCommand<AddPinBallGameRecordResultPackage>;
template class ProtocolCommand<GetPurchaseInfoResultPackage>;

void GetPlayerQuestProgressCommand::SendGetPlayerQuestProgressProtocol(const std::string& playerId) {
  SendPlayerRequest_<GetPlayerQuestProgressPackage>(playerId);
}

// The three values of questProgress are copied unchanged beside the player id. Progress is not
// added to or compared with an earlier value here.
void UpdatePlayerQuestProgressCommand::SendUpdatePlayerQuestProgressProtocol(
    const std::string& playerId, const QuestProgressSendData& questProgress) {
  auto package = std::make_shared<UpdatePlayerQuestProgressPackage>();
  package->PlayerID = playerId;
  package->QuestType = questProgress.QuestType;
  package->QuestID = questProgress.QuestID;
  package->Progress = questProgress.Progress;
  ProtocolCommandBase::SendPackage(std::move(package));
}

void GetQuestIntimacyCommand::SendGetQuestIntimacyProtocol(const std::string& playerId) {
  SendPlayerRequest_<GetQuestIntimacyPackage>(playerId);
}

// The signed amount is widened to 64 bits and then made unsigned: 5 stays 5, but -1 becomes
// 18446744073709551615. A negative amount is therefore not refused here.
void AddQuestIntimacyCommand::SendAddQuestIntimacyProtocol(const std::string& playerId, int intimacy) {
  auto package = std::make_shared<AddQuestIntimacyPackage>();
  package->PlayerID = playerId;
  package->Intimacy = static_cast<std::uint64_t>(static_cast<std::int64_t>(intimacy));
  ProtocolCommandBase::SendPackage(std::move(package));
}

// The player id is asked from accountInfo_ on each call and not kept in the command. accountInfo_
// must be set by then.
void GetAwardCountRecordProtocolCommand::SendPackage() {
  auto package = std::make_shared<GetAwardCountRecordPackage>();
  package->PlayerID = accountInfo_->PlayerIdText();
  // The base has to be named: this class's own SendPackage overloads hide the inherited one, so an
  // unqualified call would be looked up among those only.
  ProtocolCommandBase::SendPackage(std::move(package));
}

// The vector is turned into an AwardRecord as a whole. Its length and order are not checked here,
// so the caller must supply them as AwardRecord expects.
void AddAwardCountRecordCommand::SendPackage(const std::vector<int>& counts) {
  auto package = std::make_shared<AddAwardCountRecordPackage>();
  package->PlayerID = accountInfo_->PlayerIdText();
  package->AppendCount = AwardRecord(counts);
  ProtocolCommandBase::SendPackage(std::move(package));
}

void GetAwardScoreRecordCommand::SendPackage() {
  auto package = std::make_shared<GetAwardScorePackage>();
  package->PlayerID = accountInfo_->PlayerIdText();
  ProtocolCommandBase::SendPackage(std::move(package));
}

// The values go into AppendScore, where the count command fills AppendCount. Both take a plain
// vector of int, so the compiler does not notice swapped arguments.
void AddAwardScoreRecordCommand::SendPackage(const std::vector<int>& record) {
  auto package = std::make_shared<AddAwardScoreRecordPackage>();
  package->PlayerID = accountInfo_->PlayerIdText();
  package->AppendScore = AwardRecord(record);
  ProtocolCommandBase::SendPackage(std::move(package));
}

void GetPetInteractiveCountRecordCommand::SendGetPetInteractiveCountRecordProtocol(
    const std::string& playerId) {
  SendPlayerRequest_<GetPetInteractiveCountRecordPackage>(playerId);
}

// InteractiveID is the enumerator's number, so renumbering PetBubbleGameType changes the requests.
void AddPetInteractiveCountRecordCommand::SendPetInteractiveCountRecordProtocol(const std::string& playerId,
                                                                                PetBubbleGameType type) {
  auto package = std::make_shared<AddPetInteractiveCountRecordPackage>();
  package->PlayerID = playerId;
  package->InteractiveID = static_cast<int>(type);
  ProtocolCommandBase::SendPackage(std::move(package));
}

void GetPinBallGameRecordCommand::SendGetPinBallGameRecordProtocol(const std::string& playerId) {
  SendPlayerRequest_<GetPinBallGameRecordPackage>(playerId);
}

// The caller supplies the complete package; no player id or other field is filled in here.
void AddPinBallGameRecordCommand::SendAddPinBallGameRecordProtocol(
    const AddPinBallGameRecordPackage& package) {
  // The request gets its own copy, so the caller may change or destroy its package after the call.
  ProtocolCommandBase::SendPackage(std::make_shared<AddPinBallGameRecordPackage>(package));
}

void GetPurchaseInfoProtocolCommand::SendGetPurchaseInfoProtocol(const std::string& playerId) {
  SendPlayerRequest_<GetPurchaseInfoPackage>(playerId);
}

// Each class named here has a matching ENGINE_DI_FACTORY_DECL in the header; keep the two lists in
// step.
ENGINE_DI_FACTORY(AddAwardCountRecordCommand)
ENGINE_DI_FACTORY(AddAwardScoreRecordCommand)
ENGINE_DI_FACTORY(AddPetInteractiveCountRecordCommand)
ENGINE_DI_FACTORY(AddPinBallGameRecordCommand)
ENGINE_DI_FACTORY(AddQuestIntimacyCommand)
ENGINE_DI_FACTORY(GetAwardCountRecordProtocolCommand)
ENGINE_DI_FACTORY(GetAwardScoreRecordCommand)
ENGINE_DI_FACTORY(GetPetInteractiveCountRecordCommand)
ENGINE_DI_FACTORY(GetPinBallGameRecordCommand)
ENGINE_DI_FACTORY(GetPlayerQuestProgressCommand)
ENGINE_DI_FACTORY(GetPurchaseInfoProtocolCommand)
ENGINE_DI_FACTORY(GetQuestIntimacyCommand)
ENGINE_DI_FACTORY(UpdatePlayerQuestProgressCommand)

}  // namespace GameNetwork
