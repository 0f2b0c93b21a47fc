/*
 * Carries out the developer hot keys by forwarding each press to a game service or view. Commands
 * whose work is done within the call invoke OnExecuteEnd directly; the intimacy, currency and
 * season-pass commands leave that to a callback from the service. A new command has to follow one
 * of these two patterns, or its end is not reported.
 */
#include "ui/hotkeys/developer/developer_commands.h"

#include "engine/container/factory.h"
#include "engine/core/game_object.h"
#include "framework/application_folders.h"
#include "framework/files/game_file_loader.h"
#include "framework/logging/game_logger.h"
#include "framework/logging/log_file_reader.h"
#include "framework/logging/log_ui_debug_presenter.h"
#include "network/serverdata/server_version.h"
#include "petroom/increase_pet_intimacy_holder.h"
#include "petroom/increase_pet_room_level_holders.h"
#include "petroom/intimacy/pet_room_info_conditional_command_trigger.h"
#include "petroom/intro/intro_cameras.h"
#include "petroom/models/pet_model.h"
#include "petroom/pet_room_model.h"
#include "rewards/add_pass_exp_queue_command.h"
#include "rewards/milestone_facade.h"
#include "ui/currency/add_currency_handler.h"
#include "ui/debug/ui_debug_view.h"

namespace GameUI {

namespace {

// Flips the object's own active flag, so a second press restores the state before the first. No
// state is kept here; the object itself is asked each time.
void ToggleActive(GameFramework::SceneObjectViewBase& view) {
  view.GetGameObject().SetActive(!view.GetGameObject().ActiveSelf());
}

}  // namespace

void ChangeServerVersionHotKeyCommand::OnExecuteEventTriggeredEvent() {
  // Records whatever SetTargetVersion last stored, or 0 if it was not called.
  recordServerVersionTool_->RecordBoundAccount(targetVersion_);
  OnExecuteEnd();
}

AddSelectedPetIntimacyHotKeyCommand::AddSelectedPetIntimacyHotKeyCommand(
    std::shared_ptr<GameLogic::PetRoomSystem::IPetRoomModel> petRoomModel,
    std::shared_ptr<GameLogic::PetRoomSystem::IncreasePetLevelHolder> increasePetLevelHolder,
    std::shared_ptr<GameLogic::PetRoomSystem::IncreasePetIntimacyHolder> increasePetIntimacyHolder,
    std::shared_ptr<GameLogic::PetRoomSystem::PetRoomInfoConditionalCommandTrigger> trigger,
    std::shared_ptr<GameLogic::RewardSystem::MileStoneFacade> mileStoneFacade)
    : petRoomModel_(std::move(petRoomModel)),
      increasePetLevelHolder_(std::move(increasePetLevelHolder)),
      increasePetIntimacyHolder_(std::move(increasePetIntimacyHolder)),
      trigger_(std::move(trigger)),
      mileStoneFacade_(std::move(mileStoneFacade)) {}

void AddSelectedPetIntimacyHotKeyCommand::OnExecuteEventTriggeredEvent() {
  // With no cat selected yet the gain counts from level 0.
  const auto pet = petRoomModel_->GetCurrentPetModel();
  // Stored before the intimacy is added, so that it is the level from before the gain.
  increasePetLevelHolder_->SetBeforePetLevel(pet ? pet->GetLevel() : 0);
  increasePetIntimacyHolder_->AddIntimacy(increaseIntimacyAmount_);
  trigger_->RegisterOnTriggerEndEvent([this] { OnExecuteEnd(); });
  trigger_->Request();
  // Must stay after Request, which needs the amount in place when the chain starts. Clearing it
  // here keeps this run's gain out of the next one.
  increasePetIntimacyHolder_->ResetIntimacyAmount();
  mileStoneFacade_->SetPetRoomInfo();
}

AddCurrencyHotKeyCommand::AddCurrencyHotKeyCommand(std::shared_ptr<AddCurrencyHandler> addCurrencyHandler)
    : addCurrencyHandler_(std::move(addCurrencyHandler)) {
  // Registered once for the command's lifetime, not on each press, so repeated presses do not pile
  // up callbacks.
  addCurrencyHandler_->RegisterOnIncreasedFinished([this] { OnExecuteEnd(); });
}

void AddCurrencyHotKeyCommand::OnExecuteEventTriggeredEvent() {
  // A new object for each press, so a later run cannot alter amounts already handed to the
  // handler.
  auto amounts = std::make_shared<AddCurrencyAmountData>();
  *amounts = {100000, 100000, 100000, 100000};
  addCurrencyHandler_->SendIncreaseCurrencyProtocol(amounts);
}

void AddSeasonPassExpHotKeyCommand::OnExecuteEventTriggeredEvent() {
  addPassExpQueueCommand_->SetAddExpAmount(expAmount_);
  // Assigning replaces the subscription of the previous run. It is in place before Execute, so a
  // step that ends during that call is still noticed.
  stepEnded_ = addPassExpQueueCommand_->RegisterOnEndOfExecuted([this] { OnExecuteEnd(); });
  addPassExpQueueCommand_->Execute();
}

void OpenAdsDebugUIHotKeyCommand::OnExecuteEventTriggeredEvent() {
  adsDebugView_->Show();
  // The command ends as soon as the panel is shown; it does not wait for the panel to be closed.
  OnExecuteEnd();
}

ShowLogFileHotKeyCommand::ShowLogFileHotKeyCommand(
    std::shared_ptr<GameFramework::ApplicationFolders> folders,
    std::shared_ptr<Logging::LogUiDebugPresenter> logUiDebugPresenter)
    : logFileReader_(std::make_shared<Logging::LogFileReader>(
          std::make_shared<GameFramework::GameFileLoader>(std::move(folders)))),
      logUiDebugPresenter_(std::move(logUiDebugPresenter)) {
  // The path is taken once, at construction, so the logger's path has to be settled before this
  // command is created.
  logFileReader_->SetLogFilePath(Logging::GameLogger::LogFilePath());
}

void ShowLogFileHotKeyCommand::OnExecuteEventTriggeredEvent() {
  // Reads the file anew on each press, so the viewer shows the log as it stands at that moment.
  // The text is set before the panel is shown.
  logUiDebugPresenter_->SetDebugMessage(logFileReader_->ReadContent());
  logUiDebugPresenter_->Show();
  OnExecuteEnd();
}

void ToggleThirdPersonCameraCommand::OnExecuteEventTriggeredEvent() {
  // Works on the camera's game object, so anything else attached to that object is switched with
  // it.
  ToggleActive(*roundaboutCamera_);
  OnExecuteEnd();
}

void ToggleIntroCameraCommand::OnExecuteEventTriggeredEvent() {
  // Independent of the third-person toggle: neither command turns the other's camera off.
  ToggleActive(*introVirtualCamera_);
  OnExecuteEnd();
}

ENGINE_DI_FACTORY(ChangeServerVersionHotKeyCommand)
ENGINE_DI_FACTORY(AddSelectedPetIntimacyHotKeyCommand)
ENGINE_DI_FACTORY(AddCurrencyHotKeyCommand)
ENGINE_DI_FACTORY(AddSeasonPassExpHotKeyCommand)
ENGINE_DI_FACTORY(OpenAdsDebugUIHotKeyCommand)
ENGINE_DI_FACTORY(ShowLogFileHotKeyCommand)
ENGINE_DI_FACTORY(ToggleThirdPersonCameraCommand)
ENGINE_DI_FACTORY(ToggleIntroCameraCommand)

}  // namespace GameUI
