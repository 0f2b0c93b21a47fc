/*
 * Sends the season pass requests. The level table and the player's progress are asked for with a
 * player id alone, while experience, awards and the ticket fill packages with further values.
 * Those values are passed on unchecked, and nothing about the pass is remembered between calls.
 */
#include "network/commands/season_pass_commands.h"

#include "engine/container/factory.h"
#include "network/protocol/net_protocol_requester.h"
#include "network/protocol/protocol_command_define.h"

namespace GameNetwork {

// The group's commands are compiled here.
template class ProtocolCommand<GetSeasonPassDefineResultPackage>;
template class ProtocolCommand<GetSeasonPassInfoResultPackage>;
template class ProtocolCommand<AddPassEXPResultPackage>;
template class ProtocolCommand<RecvPassAwardResultPackage>;
template class ProtocolCommand<PurchasePassTicketResultPackage>;

void GetSeasonPassDefineCommand::SendGetSeasonPassDefineProtocol(const std::string& playerId) {
  SendPlayerRequest_<GetSeasonPassDefinePackage>(playerId);
}

void GetSeasonPassInfoCommand::SendGetSeasonPassInfoProtocol(const std::string& playerId) {
  SendPlayerRequest_<GetSeasonPassInfoPackage>(playerId);
}

// addExp is the amount for this request and not a new total. Zero and negative amounts are not
// filtered out here.
void AddPassEXPCommand::AddPassEXPProtocol(const std::string& playerId, int addExp) {
  auto package = std::make_shared<AddPassEXPPackage>();
  package->PlayerID = playerId;
  package->AddEXP = addExp;
  ProtocolCommandBase::SendPackage(std::move(package));
}

// The award id and the paid flag travel together, so the same id, say 3, gives two different
// requests for true and false.
void RecvPassAwardCommand::SendRecvPassAwardProtocol(const std::string& playerId, bool isPaidAward,
                                                     int recvAwardId) {
  auto package = std::make_shared<RecvPassAwardPackage>();
  package->PlayerID = playerId;
  package->IsPaidAward = isPaidAward;
  package->RecvAwardID = recvAwardId;
  ProtocolCommandBase::SendPackage(std::move(package));
}

// payload is copied as it stands, without parsing, and an empty one does not stop the request.
void PurchasePassTicketCommand::SendPurchasePassTicketProtocol(const std::string& playerId,
                                                               const std::string& payload) {
  auto package = std::make_shared<PurchasePassTicketPackage>();
  package->PlayerID = playerId;
  package->Payload = payload;
  ProtocolCommandBase::SendPackage(std::move(package));
}

ENGINE_DI_FACTORY(AddPassEXPCommand)
ENGINE_DI_FACTORY(GetSeasonPassDefineCommand)
ENGINE_DI_FACTORY(GetSeasonPassInfoCommand)
ENGINE_DI_FACTORY(PurchasePassTicketCommand)
ENGINE_DI_FACTORY(RecvPassAwardCommand)

}  // namespace GameNetwork
