/*
 * Sends the store requests: listing goods and gift packs, looking into one of them, and buying.
 * Listings and the purchase count need only a player id and use SendPlayerRequest_; requests about
 * one item fill a package with its id first. Purchases add a payload string from the caller. The
 * functions do not check whether an item was listed before, so ids must come from the caller's own
 * data.
 */
#include "network/commands/store_commands.h"

#include "engine/container/factory.h"
#include "network/protocol/net_protocol_requester.h"
#include "network/protocol/protocol_command_define.h"

namespace GameNetwork {

// The group's commands are compiled here.
template class ProtocolCommand<GetStoreInfoResultPackage>;
// Each purchase has its own result package, so answers for goods, gift packs and pet apparel packs
// are distinct types.
template class ProtocolCommand<PurchaseStoreItemResultPackage>;
template class ProtocolCommand<GetGoodsContentResultPackage>;
template class ProtocolCommand<GetStoreGiftPackInfoResultPackage>;
template class ProtocolCommand<GetPlayerGiftPackPurchaseCountResultPackage>;
template class ProtocolCommand<PurchaseStoreGiftPackItemResultPackage>;
template class ProtocolCommand<GetPlayerGiftPackPetApparelResultPackage>;
template class ProtocolCommand<PurchaseStorePetApparelGiftPackItemResultPackage>;

// Despite the name ending in Command, this is the plain send method and creates no command object.
void GetStoreInfoCommand::SendGetStoreInfoCommand(const std::string& playerId) {
  SendPlayerRequest_<GetStoreInfoPackage>(playerId);
}

// goodsId and payload are copied without checks. Each call builds a fresh package, so calling
// twice makes two purchase requests; preventing a double tap is left to the caller.
void PurchaseStoreItemCommand::SendPurchaseStoreItemProtocol(const std::string& playerId, int goodsId,
                                                             const std::string& payload) {
  auto package = std::make_shared<PurchaseStoreItemPackage>();
  package->PlayerID = playerId;
  package->GoodsID = goodsId;
  package->Payload = payload;
  ProtocolCommandBase::SendPackage(std::move(package));
}

// Uses the same GoodsID field as the purchase but sets no payload, as it only asks what one item
// contains.
void GetGoodsContentCommand::SendGetGoodsContentPackageProtocol(const std::string& playerId, int goodsId) {
  auto package = std::make_shared<GetGoodsContentPackage>();
  package->PlayerID = playerId;
  package->GoodsID = goodsId;
  ProtocolCommandBase::SendPackage(std::move(package));
}

void GetStoreGiftPackInfoCommand::SendGetStoreGiftPackInfoProtocol(const std::string& playerId) {
  SendPlayerRequest_<GetStoreGiftPackInfoPackage>(playerId);
}

void GetPlayerGiftPackPurchaseCountCommand::SendGetPlayerGiftPackPurchaseCountPackage(
    const std::string& playerId) {
  SendPlayerRequest_<GetPlayerGiftPackPurchaseCountPackage>(playerId);
}

// Gift packs are identified by GiftID and not GoodsID. Both are plain ints, so passing a goods id
// here compiles and asks for the wrong thing.
void PurchaseStoreGiftPackItemCommand::SendPurchaseStoreGiftPackItemPackage(const std::string& playerId,
                                                                            int giftId,
                                                                            const std::string& payload) {
  auto package = std::make_shared<PurchaseStoreGiftPackItemPackage>();
  package->PlayerID = playerId;
  package->GiftID = giftId;
  package->Payload = payload;
  ProtocolCommandBase::SendPackage(std::move(package));
}

// Asks about one gift pack for the player; the pet is chosen later, in the purchase request.
void GetPlayerGiftPackPetApparelCommand::SendGetPlayerGiftPackPetApparelPackage(const std::string& playerId,
                                                                                int giftId) {
  auto package = std::make_shared<GetPlayerGiftPackPetApparelPackage>();
  package->PlayerID = playerId;
  package->GiftID = giftId;
  ProtocolCommandBase::SendPackage(std::move(package));
}

// PetID is what this purchase adds to the ordinary gift pack one. giftId and petId are
// neighbouring ints: gift 4 for pet 2 must be passed as 4, 2, and the reverse order compiles as
// well.
void PurchaseStorePetApparelGiftPackItemCommand::SendPurchaseStorePetApparelGiftPackItemPackage(
    const std::string& playerId, int giftId, int petId, const std::string& payload) {
  auto package = std::make_shared<PurchaseStorePetApparelGiftPackItemPackage>();
  package->PlayerID = playerId;
  package->GiftID = giftId;
  package->PetID = petId;
  package->Payload = payload;
  ProtocolCommandBase::SendPackage(std::move(package));
}

// These lines come after the includes because a factory needs the complete class from the header.
ENGINE_DI_FACTORY(GetGoodsContentCommand)
ENGINE_DI_FACTORY(GetPlayerGiftPackPetApparelCommand)
ENGINE_DI_FACTORY(GetPlayerGiftPackPurchaseCountCommand)
ENGINE_DI_FACTORY(GetStoreGiftPackInfoCommand)
ENGINE_DI_FACTORY(GetStoreInfoCommand)
ENGINE_DI_FACTORY(PurchaseStoreGiftPackItemCommand)
ENGINE_DI_FACTORY(PurchaseStoreItemCommand)
ENGINE_DI_FACTORY(PurchaseStorePetApparelGiftPackItemCommand)

}  // namespace GameNetwork
