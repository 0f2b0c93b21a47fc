/*
 * Declares the commands for pet apparel, treasure awards and ad settings, with a result package
 * and a WebURL member bound to each type at compile time. A request can be sent alone or together
 * with a listener for its answer, and the listening form reuses the sending form. Three of the
 * commands take a ready package from the caller, and the others take loose values or a
 * TreasureAward. The caller's objects are passed by reference through the listening form and
 * copied into the outgoing package by the sending form.
 */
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
  // Both the player and the pet are needed, as the request covers one pet of one player.
  void SendSpecificPetApparels(const std::string& playerId, int petId);
  Engine::Subscription SendSpecificPetApparels(const std::string& playerId, int petId,
                                               AnswerAction onAnswer) {
    // The reference captures are good for this call only, so SendThenListen_ has to run the lambda
    // before it returns and must not store it.
    return SendThenListen_([&] { SendSpecificPetApparels(playerId, petId); }, std::move(onAnswer));
  }
};
ENGINE_DI_FACTORY_DECL(GetSpecificPlayerPetApparelsCommand)

// "SwitchPlayerPetApparels".
class SwitchPlayerPetApparelsCommand
    : public PathCommand<SwitchPlayerPetApparelsResultPackage, &WebURL::SwitchPlayerPetApparels> {
 public:
  using PathCommand::PathCommand;
  // The caller fills the whole package, player included, since no separate player ID is passed.
  void SendSwitchPlayerPetApparelsProtocol(const SwitchPlayerPetApparelsPackage& package);
  // Takes the same package as the plain form and copies it once, inside the inner call; the lambda
  // itself holds a reference.
  Engine::Subscription SendSwitchPlayerPetApparelsProtocol(const SwitchPlayerPetApparelsPackage& package,
                                                           AnswerAction onAnswer) {
    return SendThenListen_([&] { SendSwitchPlayerPetApparelsProtocol(package); }, std::move(onAnswer));
  }
};
ENGINE_DI_FACTORY_DECL(SwitchPlayerPetApparelsCommand)

// "AddPlayerPetOwnedApparels".
class AddPlayerPetOwnedApparelsCommand
    : public PathCommand<AddPlayerPetOwnedApparelsResultPackage, &WebURL::AddPlayerPetOwnedApparels> {
 public:
  using PathCommand::PathCommand;
  // The package type belongs to this command: the similar switch request has its own, and the two
  // can't be mixed up without a compile error.
  void SendAddPlayerPetOwnedApparelsProtocol(const AddPlayerPetOwnedApparelsPackage& package);
  Engine::Subscription SendAddPlayerPetOwnedApparelsProtocol(const AddPlayerPetOwnedApparelsPackage& package,
                                                             AnswerAction onAnswer) {
    return SendThenListen_([&] { SendAddPlayerPetOwnedApparelsProtocol(package); }, std::move(onAnswer));
  }
};
// Without the matching factory definition in the .cpp file this declaration has nothing behind it.
ENGINE_DI_FACTORY_DECL(AddPlayerPetOwnedApparelsCommand)

// "AddPlayerPetItemsAndCurrency".
class AddPlayerPetItemsAndCurrencyCommand
    : public PathCommand<AddPlayerPetItemsAndCurrencyResultPackage, &WebURL::AddPlayerPetItemsAndCurrency> {
 public:
  using PathCommand::PathCommand;
  // Items and currency travel in one package, so a single request and a single answer cover both.
  void SendAddPlayerPetItemsAndCurrencyProtocol(const AddPlayerPetItemsAndCurrencyPackage& package);
  Engine::Subscription SendAddPlayerPetItemsAndCurrencyProtocol(
      const AddPlayerPetItemsAndCurrencyPackage& package, AnswerAction onAnswer) {
    // The listener is moved, not copied, so onAnswer must not be used after this line.
    return SendThenListen_([&] { SendAddPlayerPetItemsAndCurrencyProtocol(package); }, std::move(onAnswer));
  }
};
ENGINE_DI_FACTORY_DECL(AddPlayerPetItemsAndCurrencyCommand)

// "GetPetsWithSpecificApparel".
class GetPetsWithSpecificApparelCommand
    : public PathCommand<GetPetsWithSpecificApparelResultPackage, &WebURL::GetPetsWithSpecificApparel> {
 public:
  using PathCommand::PathCommand;
  // The second argument is an apparel ID, not a pet ID as in the first command of this file; both
  // are int, so a mix-up compiles.
  void SendGetPetsWithSpecificApparelProtocol(const std::string& playerId, int apparelId);
  Engine::Subscription SendGetPetsWithSpecificApparelProtocol(const std::string& playerId, int apparelId,
                                                              AnswerAction onAnswer) {
    return SendThenListen_([&] { SendGetPetsWithSpecificApparelProtocol(playerId, apparelId); },
                           std::move(onAnswer));
  }
};
ENGINE_DI_FACTORY_DECL(GetPetsWithSpecificApparelCommand)

// "AddTreasureAward".
class AddTreasureAwardCommand : public PathCommand<AddTreasureAwardResultPackage, &WebURL::AddTreasureAward> {
 public:
  using PathCommand::PathCommand;
  // The award doesn't supply the player, so it is passed beside it; the two are merged into one
  // flat package in the .cpp file.
  void SendAddTreasureAwardProtocol(const std::string& playerId, const TreasureAward& treasureAward);
  Engine::Subscription SendAddTreasureAwardProtocol(const std::string& playerId,
                                                    const TreasureAward& treasureAward,
                                                    AnswerAction onAnswer) {
    // The award is read while the lambda runs, so a temporary passed by the caller still exists at
    // that point.
    return SendThenListen_([&] { SendAddTreasureAwardProtocol(playerId, treasureAward); },
                           std::move(onAnswer));
  }
};
ENGINE_DI_FACTORY_DECL(AddTreasureAwardCommand)

// "GetAdSetting".
class GetAdSettingCommand : public PathCommand<GetAdSettingResultPackage, &WebURL::GetAdSetting> {
 public:
  using PathCommand::PathCommand;
  void SendGetAdSettingProtocol(const std::string& playerId);
  // The returned subscription is the caller's handle on the listener and is passed straight
  // through from SendThenListen_.
  Engine::Subscription SendGetAdSettingProtocol(const std::string& playerId, AnswerAction onAnswer) {
    return SendThenListen_([&] { SendGetAdSettingProtocol(playerId); }, std::move(onAnswer));
  }
};
ENGINE_DI_FACTORY_DECL(GetAdSettingCommand)

}  // namespace GameNetwork
