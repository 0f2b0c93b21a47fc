/*
 * Fills and sends the requests for pet apparel, treasure awards and ad settings. Small requests
 * are assembled here from separate arguments, while those with a larger body arrive as finished
 * packages and are copied. Either way the result is a shared package passed to
 * ProtocolCommandBase. The seven instantiations above the methods and the seven factories below
 * them have to stay in step with the command classes.
 */
#include "network/commands/apparel_commands.h"

#include "engine/container/factory.h"
#include "network/protocol/net_protocol_requester.h"
#include "network/protocol/protocol_command_define.h"

namespace GameNetwork {

// The group's commands are compiled here.
template class ProtocolCommand<GetSpecificPlayerPetApparelsResultPackage>;
// A result type may be explicitly instantiated once in the whole program, so a type listed here
// must not be repeated in another group's .cpp file.
template class ProtocolCommand<SwitchPlayerPetApparelsResultPackage>;
template class ProtocolCommand<AddPlayerPetOwnedApparelsResultPackage>;
template class ProtocolCommand<AddPlayerPetItemsAndCurrencyResultPackage>;
template class ProtocolCommand<GetPetsWithSpecificApparelResultPackage>;
template class ProtocolCommand<AddTreasureAwardResultPackage>;
template class ProtocolCommand<GetAdSettingResultPackage>;

void GetSpecificPlayerPetApparelsCommand::SendSpecificPetApparels(const std::string& playerId, int petId) {
  auto package = std::make_shared<GetSpecificPlayerPetApparelsPackage>();
  package->PlayerID = playerId;
  package->PetID = petId;
  // Naming the base class in the call selects its SendPackage directly, without virtual dispatch.
  ProtocolCommandBase::SendPackage(std::move(package));
}

void SwitchPlayerPetApparelsCommand::SendSwitchPlayerPetApparelsProtocol(
    const SwitchPlayerPetApparelsPackage& package) {
  // The package is copied into a new shared object, so the caller keeps its own and may change or
  // reuse it afterwards without affecting this request.
  ProtocolCommandBase::SendPackage(std::make_shared<SwitchPlayerPetApparelsPackage>(package));
}

void AddPlayerPetOwnedApparelsCommand::SendAddPlayerPetOwnedApparelsProtocol(
    const AddPlayerPetOwnedApparelsPackage& package) {
  // What the caller set is sent as it stands; nothing is filled in or checked on the way, the
  // player included.
  ProtocolCommandBase::SendPackage(std::make_shared<AddPlayerPetOwnedApparelsPackage>(package));
}

void AddPlayerPetItemsAndCurrencyCommand::SendAddPlayerPetItemsAndCurrencyProtocol(
    const AddPlayerPetItemsAndCurrencyPackage& package) {
  ProtocolCommandBase::SendPackage(std::make_shared<AddPlayerPetItemsAndCurrencyPackage>(package));
}

// This is the reverse lookup of the pet apparel request: it goes in with an apparel ID and asks
// for pets.
void GetPetsWithSpecificApparelCommand::SendGetPetsWithSpecificApparelProtocol(const std::string& playerId,
                                                                               int apparelId) {
  auto package = std::make_shared<GetPetsWithSpecificApparelPackage>();
  package->PlayerID = playerId;
  package->ApparelID = apparelId;
  ProtocolCommandBase::SendPackage(std::move(package));
}

void AddTreasureAwardCommand::SendAddTreasureAwardProtocol(const std::string& playerId,
                                                           const TreasureAward& treasureAward) {
  // The player comes from the separate argument and the rest from the award. Note the change of
  // name: SelectPetId in the award becomes PetID in the request. A field added to TreasureAward
  // isn't sent until it is copied here as well.
  auto package = std::make_shared<AddTreasureAwardPackage>();
  package->PlayerID = playerId;
  package->TreasureItemType = treasureAward.TreasureItemType;
  package->PetID = treasureAward.SelectPetId;
  package->ItemType = treasureAward.ItemType;
  package->ItemID = treasureAward.ItemID;
  package->TreasureItemCount = treasureAward.TreasureItemCount;
  ProtocolCommandBase::SendPackage(std::move(package));
}

// No ad-specific input exists, so the generic player request is enough.
void GetAdSettingCommand::SendGetAdSettingProtocol(const std::string& playerId) {
  SendPlayerRequest_<GetAdSettingPackage>(playerId);
}

ENGINE_DI_FACTORY(AddPlayerPetItemsAndCurrencyCommand)
ENGINE_DI_FACTORY(AddPlayerPetOwnedApparelsCommand)
ENGINE_DI_FACTORY(AddTreasureAwardCommand)
ENGINE_DI_FACTORY(GetAdSettingCommand)
ENGINE_DI_FACTORY(GetPetsWithSpecificApparelCommand)
ENGINE_DI_FACTORY(GetSpecificPlayerPetApparelsCommand)
ENGINE_DI_FACTORY(SwitchPlayerPetApparelsCommand)

}  // namespace GameNetwork
