/*
 * Walks the facility settings by callback: each finished add request triggers the next, and the
 * last one leads to a refresh of the owned facilities. The command reports its end only after that
 * refresh, so it stays running across all the requests.
 */
#include "ui/hotkeys/developer/open_all_facility_hot_key_command.h"

#include "engine/container/factory.h"
#include "facilities/build_facility_setting_table.h"
#include "facilities/facility_initializers.h"
#include "facilities/facility_queue_commands.h"

namespace GameUI {

OpenAllFacilityHotKeyCommand::OpenAllFacilityHotKeyCommand(
    std::shared_ptr<GameLogic::FacilitySystem::BuildFacilitySettingTable> buildFacilitySettingTable,
    std::shared_ptr<GameLogic::FacilitySystem::AddPlayerSceneObjectQueueCommand>
        addPlayerSceneObjectQueueCommand,
    std::shared_ptr<GameLogic::FacilitySystem::GetPlayerOwnedFacilityInfoQueueCommand>
        ownedFacilityQueueCommand,
    std::shared_ptr<GameLogic::FacilitySystem::PlayerOwnedFacilityInfoInitializer> ownedFacilityInitializer)
    : buildFacilitySettingTable_(std::move(buildFacilitySettingTable)),
      addPlayerSceneObjectQueueCommand_(std::move(addPlayerSceneObjectQueueCommand)),
      ownedFacilityQueueCommand_(std::move(ownedFacilityQueueCommand)),
      ownedFacilityInitializer_(std::move(ownedFacilityInitializer)) {}

// Reloads the settings and resets the index, so every run starts from the first facility.
void OpenAllFacilityHotKeyCommand::OnExecuteEventTriggeredEvent() {
  settings_ = buildFacilitySettingTable_->Get();
  currentIndex_ = 0;
  // With no settings there is nothing to add, only the bag to refresh.
  if (settings_.empty()) {
    RefreshOwnedFacilities_();
    return;
  }
  // One subscription serves all the add requests, as the same queue command is executed again for
  // each.
  added_ = addPlayerSceneObjectQueueCommand_->RegisterOnEndOfExecuted([this] { OnAdded_(); });
  AddCurrent_();
}

void OpenAllFacilityHotKeyCommand::AddCurrent_() {
  // The id sent is the setting's index field, not its position in the vector.
  addPlayerSceneObjectQueueCommand_->SetObjectId(settings_[currentIndex_].index);
  addPlayerSceneObjectQueueCommand_->Execute();
}

void OpenAllFacilityHotKeyCommand::OnAdded_() {
  // With three settings, positions 0, 1 and 2 are sent; the third end raises the index to 3, which
  // fails the test and moves on to the refresh.
  if (++currentIndex_ < settings_.size()) {
    AddCurrent_();
    return;
  }
  added_ = {};
  RefreshOwnedFacilities_();
}

// Reached with or without settings, so both paths finish through the same OnExecuteEnd.
void OpenAllFacilityHotKeyCommand::RefreshOwnedFacilities_() {
  refreshed_ = ownedFacilityQueueCommand_->RegisterOnEndOfExecuted([this] {
    refreshed_ = {};
    ownedFacilityInitializer_->InitializePlayerOwnedFacilityInfo();
    OnExecuteEnd();
  });
  ownedFacilityQueueCommand_->Execute();
}

ENGINE_DI_FACTORY(OpenAllFacilityHotKeyCommand)

}  // namespace GameUI
