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

// "SwitchPlayerPetApparels".
class SwitchPlayerPetApparelsCommand
    : public PathCommand<SwitchPlayerPetApparelsResultPackage, &WebURL::SwitchPlayerPetApparels> {
 public:
  using PathCommand::PathCommand;
  void SendSwitchPlayerPetApparelsProtocol(const SwitchPlayerPetApparelsPackage& package);
};

// "AddPlayerPetOwnedApparels".
class AddPlayerPetOwnedApparelsCommand
    : public PathCommand<AddPlayerPetOwnedApparelsResultPackage, &WebURL::AddPlayerPetOwnedApparels> {
 public:
  using PathCommand::PathCommand;
  void SendAddPlayerPetOwnedApparelsProtocol(const AddPlayerPetOwnedApparelsPackage& package);
};

// "AddPlayerPetItemsAndCurrency".
class AddPlayerPetItemsAndCurrencyCommand
    : public PathCommand<AddPlayerPetItemsAndCurrencyResultPackage, &WebURL::AddPlayerPetItemsAndCurrency> {
 public:
  using PathCommand::PathCommand;
  void SendAddPlayerPetItemsAndCurrencyProtocol(const AddPlayerPetItemsAndCurrencyPackage& package);
};

// "GetPetsWithSpecificApparel".
class GetPetsWithSpecificApparelCommand
    : public PathCommand<GetPetsWithSpecificApparelResultPackage, &WebURL::GetPetsWithSpecificApparel> {
 public:
  using PathCommand::PathCommand;
  void SendGetPetsWithSpecificApparelProtocol(const std::string& playerId, int apparelId);
};

// "AddTreasureAward".
class AddTreasureAwardCommand : public PathCommand<AddTreasureAwardResultPackage, &WebURL::AddTreasureAward> {
 public:
  using PathCommand::PathCommand;
  void SendAddTreasureAwardProtocol(const std::string& playerId, const TreasureAward& treasureAward);
};

// "GetAdSetting".
class GetAdSettingCommand : public PathCommand<GetAdSettingResultPackage, &WebURL::GetAdSetting> {
 public:
  using PathCommand::PathCommand;
  void SendGetAdSettingProtocol(const std::string& playerId);
};

}  // namespace GameNetwork
