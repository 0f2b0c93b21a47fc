/*
 * Declares two command sets that supply developer hot keys, one with a mix of fifteen commands and
 * one with three of a single type. Both implement IHotKeyCommandSet, so a user of a set needs only
 * GetHotKeyCommands and the base command type. Each Inject alias lists its constructor's
 * dependencies in parameter order, repeating a type where several separate commands of it are
 * wanted. The bind functions register a set along with the command types it takes.
 */
#pragma once
// The hot-key panels' commands of developer builds, and their bindings.
#include <memory>
#include <vector>

#include "engine/container/deps.h"
#include "ui/hotkeys/hot_key_commands.h"

namespace Engine::DI {
// Used only by reference in the bind functions, so a declaration is enough.
class Kernel;
}

namespace GameUI {

// These declarations spare includers the command headers: shared_ptr members and parameters accept
// incomplete types, while the .cpp includes the definitions for the setter calls and the
// conversion to BaseHotKeyCommand.
class AddCurrencyHotKeyCommand;
class AddOneDayHotKeyCommand;
class AddOneHourHotKeyCommand;
class AddSelectedPetIntimacyHotKeyCommand;
class AddSeasonPassExpHotKeyCommand;
class ChangeServerVersionHotKeyCommand;
class DrawTenApparelsHotKeyCommand;
class GetSelectedPetAllApparelHotKeyCommand;
class OpenAdsDebugUIHotKeyCommand;
class OpenAllFacilityHotKeyCommand;
class OpenAllPetHotKeyCommand;
class PrintLittlePirrinScoreHotKeyCommand;
class ShowLogFileHotKeyCommand;
class ToggleIntroCameraCommand;
class ToggleThirdPersonCameraCommand;

// The main scene's commands, in button order: player, debug, pet, facility, camera.
class DeveloperHotKeyCommands : public IHotKeyCommandSet {
 public:
  using Inject =
      Engine::DI::Deps<AddSelectedPetIntimacyHotKeyCommand, AddSelectedPetIntimacyHotKeyCommand,
                       GetSelectedPetAllApparelHotKeyCommand, AddCurrencyHotKeyCommand,
                       AddSeasonPassExpHotKeyCommand, AddOneDayHotKeyCommand,
                       PrintLittlePirrinScoreHotKeyCommand, OpenAdsDebugUIHotKeyCommand,
                       ShowLogFileHotKeyCommand, OpenAllPetHotKeyCommand, DrawTenApparelsHotKeyCommand,
                       AddOneHourHotKeyCommand, OpenAllFacilityHotKeyCommand, ToggleThirdPersonCameraCommand,
                       ToggleIntroCameraCommand>;
  // Parameters match Inject entry by entry. A new command has to go into both at the same place,
  // and also into the members, the list in GetHotKeyCommands and, for a new type, the bindings.
  DeveloperHotKeyCommands(std::shared_ptr<AddSelectedPetIntimacyHotKeyCommand> addIntimacy,
                          std::shared_ptr<AddSelectedPetIntimacyHotKeyCommand> addMoreIntimacy,
                          std::shared_ptr<GetSelectedPetAllApparelHotKeyCommand> getAllApparel,
                          std::shared_ptr<AddCurrencyHotKeyCommand> addCurrency,
                          std::shared_ptr<AddSeasonPassExpHotKeyCommand> addSeasonPassExp,
                          std::shared_ptr<AddOneDayHotKeyCommand> addOneDay,
                          std::shared_ptr<PrintLittlePirrinScoreHotKeyCommand> printLittlePirrinScore,
                          std::shared_ptr<OpenAdsDebugUIHotKeyCommand> openAdsDebugUI,
                          std::shared_ptr<ShowLogFileHotKeyCommand> showLogFile,
                          std::shared_ptr<OpenAllPetHotKeyCommand> openAllPet,
                          std::shared_ptr<DrawTenApparelsHotKeyCommand> drawTenApparels,
                          std::shared_ptr<AddOneHourHotKeyCommand> addOneHour,
                          std::shared_ptr<OpenAllFacilityHotKeyCommand> openAllFacility,
                          std::shared_ptr<ToggleThirdPersonCameraCommand> toggleThirdPersonCamera,
                          std::shared_ptr<ToggleIntroCameraCommand> toggleIntroCamera);
  // Writes labels and amounts into the members before returning them, so a command used before the
  // first call has none of these settings yet.
  std::vector<std::shared_ptr<BaseHotKeyCommand>> GetHotKeyCommands() override;

 private:
  // Same type as the next member but a separate object: this one is set to 50000, the next to
  // 5000000.
  std::shared_ptr<AddSelectedPetIntimacyHotKeyCommand> addIntimacyHotKeyCommand_;
  std::shared_ptr<AddSelectedPetIntimacyHotKeyCommand> addMoreIntimacyHotKeyCommand_;
  std::shared_ptr<GetSelectedPetAllApparelHotKeyCommand> getSelectedPetAllApparelHotKeyCommand_;
  std::shared_ptr<AddCurrencyHotKeyCommand> addCurrencyHotKeyCommand_;
  std::shared_ptr<AddSeasonPassExpHotKeyCommand> addSeasonPassExpHotKeyCommand_;
  std::shared_ptr<AddOneDayHotKeyCommand> addOneDayHotKeyCommand_;
  std::shared_ptr<PrintLittlePirrinScoreHotKeyCommand> printLittlePirrinScoreHotKeyCommand_;
  std::shared_ptr<OpenAdsDebugUIHotKeyCommand> openAdsDebugUIHotKeyCommand_;
  std::shared_ptr<ShowLogFileHotKeyCommand> showLogFileHotKeyCommand_;
  std::shared_ptr<OpenAllPetHotKeyCommand> openAllPetHotKeyCommand_;
  std::shared_ptr<DrawTenApparelsHotKeyCommand> drawTenApparelsHotKeyCommand_;
  std::shared_ptr<AddOneHourHotKeyCommand> addOneHourHotKeyCommand_;
  std::shared_ptr<OpenAllFacilityHotKeyCommand> openAllFacilityHotKeyCommand_;
  std::shared_ptr<ToggleThirdPersonCameraCommand> toggleThirdPersonCameraCommand_;
  std::shared_ptr<ToggleIntroCameraCommand> toggleIntroCameraCommand_;
};
// Each class here with an Inject alias has this declaration and a matching ENGINE_DI_FACTORY line
// in the .cpp.
ENGINE_DI_FACTORY_DECL(DeveloperHotKeyCommands)

// The login scene's three server-version commands (0, 1, 2).
class LoginDeveloperHotKeyCommands : public IHotKeyCommandSet {
 public:
  using Inject = Engine::DI::Deps<ChangeServerVersionHotKeyCommand, ChangeServerVersionHotKeyCommand,
                                  ChangeServerVersionHotKeyCommand>;
  // The three arguments have one type and differ only by position, which becomes the server
  // version each command is set to.
  LoginDeveloperHotKeyCommands(std::shared_ptr<ChangeServerVersionHotKeyCommand> version0,
                               std::shared_ptr<ChangeServerVersionHotKeyCommand> version1,
                               std::shared_ptr<ChangeServerVersionHotKeyCommand> version2);
  // Writes the slot number into each command as label and target, then returns them in the order
  // 0, 1, 2.
  std::vector<std::shared_ptr<BaseHotKeyCommand>> GetHotKeyCommands() override;

 private:
  // The index is the server version, and the loop in GetHotKeyCommands covers exactly these three
  // slots.
  std::shared_ptr<ChangeServerVersionHotKeyCommand> versionCommands_[3];
};
ENGINE_DI_FACTORY_DECL(LoginDeveloperHotKeyCommands)

// The command set and its commands (a new command for each user, so two uses are two commands).
void BindDeveloperHotKeyCommands(Engine::DI::Kernel& kernel);
// Binds the same interface as BindDeveloperHotKeyCommands, but to the login set and with a single
// command type.
void BindDeveloperLoginHotKeyCommands(Engine::DI::Kernel& kernel);

}  // namespace GameUI
