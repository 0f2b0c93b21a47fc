/*
 * Builds two sets of developer hot-key commands and registers them with a dependency container.
 * Each set receives its command objects through its constructor, keeps them for its lifetime, and
 * gives them their labels and amounts only when GetHotKeyCommands is called, which hands back
 * those same objects as base-class pointers. Commands of one type that must differ, such as the
 * two intimacy commands or the three server versions, have to be separate objects, because the
 * settings are written into the command itself. The two bind functions tie the same
 * IHotKeyCommandSet interface to one set or the other, together with the commands that set takes.
 */
#include "ui/hotkeys/developer/developer_hot_key_commands.h"

#include <string>

#include "engine/container/factory.h"
#include "engine/container/kernel.h"
#include "ui/hotkeys/developer/apparel_hot_key_commands.h"
#include "ui/hotkeys/developer/developer_commands.h"
#include "ui/hotkeys/developer/open_all_facility_hot_key_command.h"
#include "ui/hotkeys/developer/open_all_pet_hot_key_command.h"
#include "ui/hotkeys/developer/print_little_pirrin_score_hot_key_command.h"
#include "ui/hotkeys/developer/timer_hot_key_commands.h"

namespace GameUI {

// Stores the commands and nothing more; this class gives them no label or amount until
// GetHotKeyCommands runs. The first two parameters share a type, so the compiler cannot tell them
// apart and position alone decides which becomes addMoreIntimacyHotKeyCommand_.
DeveloperHotKeyCommands::DeveloperHotKeyCommands(
    std::shared_ptr<AddSelectedPetIntimacyHotKeyCommand> addIntimacy,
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
    std::shared_ptr<ToggleIntroCameraCommand> toggleIntroCamera)
    : addIntimacyHotKeyCommand_(std::move(addIntimacy)),
      addMoreIntimacyHotKeyCommand_(std::move(addMoreIntimacy)),
      getSelectedPetAllApparelHotKeyCommand_(std::move(getAllApparel)),
      addCurrencyHotKeyCommand_(std::move(addCurrency)),
      addSeasonPassExpHotKeyCommand_(std::move(addSeasonPassExp)),
      addOneDayHotKeyCommand_(std::move(addOneDay)),
      printLittlePirrinScoreHotKeyCommand_(std::move(printLittlePirrinScore)),
      openAdsDebugUIHotKeyCommand_(std::move(openAdsDebugUI)),
      showLogFileHotKeyCommand_(std::move(showLogFile)),
      openAllPetHotKeyCommand_(std::move(openAllPet)),
      drawTenApparelsHotKeyCommand_(std::move(drawTenApparels)),
      addOneHourHotKeyCommand_(std::move(addOneHour)),
      openAllFacilityHotKeyCommand_(std::move(openAllFacility)),
      toggleThirdPersonCameraCommand_(std::move(toggleThirdPersonCamera)),
      toggleIntroCameraCommand_(std::move(toggleIntroCamera)) {}

// Configures and lists in one pass. A second call writes the same settings to the same objects and
// returns a new vector, so callers share the commands but not the list. The members are
// dereferenced directly, so each must be non-null.
std::vector<std::shared_ptr<BaseHotKeyCommand>> DeveloperHotKeyCommands::GetHotKeyCommands() {
  addIntimacyHotKeyCommand_->SetHotKeyName("Add intimacy 50000.");
  addIntimacyHotKeyCommand_->SetIncreaseIntimacyAmount(50000);
  // Relies on being a different object from the one above: if both members pointed to one command,
  // these two calls would overwrite its 50000 and both entries would add 5000000.
  addMoreIntimacyHotKeyCommand_->SetHotKeyName("Add intimacy 5000000.");
  addMoreIntimacyHotKeyCommand_->SetIncreaseIntimacyAmount(5000000);
  getSelectedPetAllApparelHotKeyCommand_->SetHotKeyName("Get selected pet all apparel.");
  // The figure is label text only; unlike the intimacy and season-pass commands, this one is
  // passed no amount here.
  addCurrencyHotKeyCommand_->SetHotKeyName("Add currency 100000.");
  addSeasonPassExpHotKeyCommand_->SetHotKeyName("Add SeasonPass exp 1000000.");
  addSeasonPassExpHotKeyCommand_->SetExpAmount(1000000);
  addOneDayHotKeyCommand_->SetHotKeyName("Add one day.");
  // The number of rounds played comes from the command's own totalRound_, so changing this text
  // does not change the run.
  printLittlePirrinScoreHotKeyCommand_->SetHotKeyName("Print 10000 little pirrin game result.");
  openAdsDebugUIHotKeyCommand_->SetHotKeyName("Open Ads debug UI.");
  showLogFileHotKeyCommand_->SetHotKeyName("Open log file.");
  openAllPetHotKeyCommand_->SetHotKeyName("Open all pet.");
  drawTenApparelsHotKeyCommand_->SetHotKeyName("Draw 10 times.");
  addOneHourHotKeyCommand_->SetHotKeyName("Add one hour for pet credit.");
  openAllFacilityHotKeyCommand_->SetHotKeyName("Get all facility one.");
  toggleThirdPersonCameraCommand_->SetHotKeyName("toggle 3rd Camera");
  toggleIntroCameraCommand_->SetHotKeyName("toggle intro Camera");
  // Each element converts to a shared_ptr of the base class, which needs the complete derived
  // types and therefore the command headers included above.
  return {addIntimacyHotKeyCommand_,
          addMoreIntimacyHotKeyCommand_,
          getSelectedPetAllApparelHotKeyCommand_,
          addCurrencyHotKeyCommand_,
          addSeasonPassExpHotKeyCommand_,
          addOneDayHotKeyCommand_,
          printLittlePirrinScoreHotKeyCommand_,
          openAdsDebugUIHotKeyCommand_,
          showLogFileHotKeyCommand_,
          openAllPetHotKeyCommand_,
          drawTenApparelsHotKeyCommand_,
          addOneHourHotKeyCommand_,
          openAllFacilityHotKeyCommand_,
          toggleThirdPersonCameraCommand_,
          toggleIntroCameraCommand_};
}

// Position gives each command its version: version0 lands in slot 0, and GetHotKeyCommands uses
// the slot number as the target.
LoginDeveloperHotKeyCommands::LoginDeveloperHotKeyCommands(
    std::shared_ptr<ChangeServerVersionHotKeyCommand> version0,
    std::shared_ptr<ChangeServerVersionHotKeyCommand> version1,
    std::shared_ptr<ChangeServerVersionHotKeyCommand> version2)
    : versionCommands_{std::move(version0), std::move(version1), std::move(version2)} {}

std::vector<std::shared_ptr<BaseHotKeyCommand>> LoginDeveloperHotKeyCommands::GetHotKeyCommands() {
  std::vector<std::shared_ptr<BaseHotKeyCommand>> commands;
  // The bound equals the length of versionCommands_, and the index serves as slot, label and
  // target at once: slot 2 is labelled "Set server version 2." and gets target 2. A fourth version
  // would need a further constructor parameter and Inject entry, a longer array and a higher
  // bound.
  for (int version = 0; version < 3; ++version) {
    versionCommands_[version]->SetHotKeyName("Set server version " + std::to_string(version) + ".");
    versionCommands_[version]->SetTargetVersion(version);
    commands.push_back(versionCommands_[version]);
  }
  return commands;
}

void BindDeveloperHotKeyCommands(Engine::DI::Kernel& kernel) {
  // Singleton scope makes repeated requests for the set yield one object, and with it the commands
  // it was built with.
  kernel.Bind<IHotKeyCommandSet>().To<DeveloperHotKeyCommands>().InSingletonScope();
  // Two constructor parameters ask for this type, so it must not share the set's singleton scope:
  // the two entries need separate amounts.
  kernel.Bind<AddSelectedPetIntimacyHotKeyCommand>().ToSelf();
  kernel.Bind<GetSelectedPetAllApparelHotKeyCommand>().ToSelf();
  kernel.Bind<AddCurrencyHotKeyCommand>().ToSelf();
  kernel.Bind<AddSeasonPassExpHotKeyCommand>().ToSelf();
  kernel.Bind<AddOneDayHotKeyCommand>().ToSelf();
  kernel.Bind<DrawTenApparelsHotKeyCommand>().ToSelf();
  kernel.Bind<AddOneHourHotKeyCommand>().ToSelf();
  kernel.Bind<OpenAllPetHotKeyCommand>().ToSelf();
  kernel.Bind<OpenAllFacilityHotKeyCommand>().ToSelf();
  kernel.Bind<PrintLittlePirrinScoreHotKeyCommand>().ToSelf();
  kernel.Bind<OpenAdsDebugUIHotKeyCommand>().ToSelf();
  kernel.Bind<ShowLogFileHotKeyCommand>().ToSelf();
  kernel.Bind<ToggleThirdPersonCameraCommand>().ToSelf();
  kernel.Bind<ToggleIntroCameraCommand>().ToSelf();
}

void BindDeveloperLoginHotKeyCommands(Engine::DI::Kernel& kernel) {
  kernel.Bind<IHotKeyCommandSet>().To<LoginDeveloperHotKeyCommands>().InSingletonScope();
  // Three parameters of the login set ask for this type. With one shared object, all three entries
  // would end up with the last label and target written, version 2.
  kernel.Bind<ChangeServerVersionHotKeyCommand>().ToSelf();
}

ENGINE_DI_FACTORY(DeveloperHotKeyCommands)
ENGINE_DI_FACTORY(LoginDeveloperHotKeyCommands)

}  // namespace GameUI
