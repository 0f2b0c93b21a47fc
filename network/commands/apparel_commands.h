#pragma once
// Path commands: Apparel, treasure awards and ad settings.
#include <memory>
#include <string>
#include <vector>

#include "network/commands/path_command.h"
#include "network/records/apparel_records.h"

namespace GameNetwork {

// "GetSpecificPlayerPetApparels".
class GetSpecificPlayerPetApparelsCommand
    : public PathCommand<GetSpecificPlayerPetApparelsResultPackage, &WebURL::GetSpecificPlayerPetApparels> {
 public:
  using PathCommand::PathCommand;
  void SendSpecificPetApparels(const std::string& playerId, int petId);
};
ENGINE_DI_FACTORY_DECL(GetSpecificPlayerPetApparelsCommand)

// "SwitchPlayerPetApparels".
class SwitchPlayerPetApparelsCommand
    : public PathCommand<SwitchPlayerPetApparelsResultPackage, &WebURL::SwitchPlayerPetApparels> {
 public:
  using PathCommand::PathCommand;
  void SendSwitchPlayerPetApparelsProtocol(const SwitchPlayerPetApparelsPackage& package);
};
ENGINE_DI_FACTORY_DECL(SwitchPlayerPetApparelsCommand)

// "AddPlayerPetOwnedApparels".
class AddPlayerPetOwnedApparelsCommand
    : public PathCommand<AddPlayerPetOwnedApparelsResultPackage, &WebURL::AddPlayerPetOwnedApparels> {
 public:
  using PathCommand::PathCommand;
  void SendAddPlayerPetOwnedApparelsProtocol(const AddPlayerPetOwnedApparelsPackage& package);
};
ENGINE_DI_FACTORY_DECL(AddPlayerPetOwnedApparelsCommand)

// "AddPlayerPetItemsAndCurrency".
class AddPlayerPetItemsAndCurrencyCommand
    : public PathCommand<AddPlayerPetItemsAndCurrencyResultPackage, &WebURL::AddPlayerPetItemsAndCurrency> {
 public:
  using PathCommand::PathCommand;
  void SendAddPlayerPetItemsAndCurrencyProtocol(const AddPlayerPetItemsAndCurrencyPackage& package);
};
ENGINE_DI_FACTORY_DECL(AddPlayerPetItemsAndCurrencyCommand)

// "GetPetsWithSpecificApparel".
class GetPetsWithSpecificApparelCommand
    : public PathCommand<GetPetsWithSpecificApparelResultPackage, &WebURL::GetPetsWithSpecificApparel> {
 public:
  using PathCommand::PathCommand;
  void SendGetPetsWithSpecificApparelProtocol(const std::string& playerId, int apparelId);
};
ENGINE_DI_FACTORY_DECL(GetPetsWithSpecificApparelCommand)

// "AddTreasureAward".
class AddTreasureAwardCommand : public PathCommand<AddTreasureAwardResultPackage, &WebURL::AddTreasureAward> {
 public:
  using PathCommand::PathCommand;
  void SendAddTreasureAwardProtocol(const std::string& playerId, const TreasureAward& treasureAward);
};
ENGINE_DI_FACTORY_DECL(AddTreasureAwardCommand)

// "GetAdSetting".
class GetAdSettingCommand : public PathCommand<GetAdSettingResultPackage, &WebURL::GetAdSetting> {
 public:
  using PathCommand::PathCommand;
  void SendGetAdSettingProtocol(const std::string& playerId);
};
ENGINE_DI_FACTORY_DECL(GetAdSettingCommand)

}  // namespace GameNetwork
