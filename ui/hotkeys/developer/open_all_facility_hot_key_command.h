/*
 * Declares a command that works as a small state machine driven by end-of-request callbacks.
 * OnExecuteEventTriggeredEvent loads the settings, AddCurrent_ and OnAdded_ alternate until the
 * list is used up, and RefreshOwnedFacilities_ closes the run. Progress is kept in members because
 * each step returns before the next callback needs it, so one object can carry only one run at a
 * time.
 */
#pragma once
// Gives the player one of every facility, one request after the other, then refreshes the facility bag.
#include <memory>
#include <vector>

#include "engine/container/deps.h"
#include "engine/core/subscription.h"
#include "ui/hotkeys/hot_key_commands.h"

namespace GameLogic::FacilitySystem {

// Also the element type of settings_, so code that uses that vector needs the full definition,
// which the .cpp includes.
struct BuildFacilitySetting;
class BuildFacilitySettingTable;
class AddPlayerSceneObjectQueueCommand;
class GetPlayerOwnedFacilityInfoQueueCommand;
class PlayerOwnedFacilityInfoInitializer;
}  // namespace GameLogic::FacilitySystem

namespace GameUI {

class OpenAllFacilityHotKeyCommand : public BaseHotKeyCommand {
 public:
  using Inject = Engine::DI::Deps<GameLogic::FacilitySystem::BuildFacilitySettingTable,
                                  GameLogic::FacilitySystem::AddPlayerSceneObjectQueueCommand,
                                  GameLogic::FacilitySystem::GetPlayerOwnedFacilityInfoQueueCommand,
                                  GameLogic::FacilitySystem::PlayerOwnedFacilityInfoInitializer>;
  OpenAllFacilityHotKeyCommand(
      std::shared_ptr<GameLogic::FacilitySystem::BuildFacilitySettingTable> buildFacilitySettingTable,
      std::shared_ptr<GameLogic::FacilitySystem::AddPlayerSceneObjectQueueCommand>
          addPlayerSceneObjectQueueCommand,
      std::shared_ptr<GameLogic::FacilitySystem::GetPlayerOwnedFacilityInfoQueueCommand>
          ownedFacilityQueueCommand,
      std::shared_ptr<GameLogic::FacilitySystem::PlayerOwnedFacilityInfoInitializer>
          ownedFacilityInitializer);

 protected:
  void OnExecuteEventTriggeredEvent() override;

 private:
  void AddCurrent_();
  // Advances the index and chooses between another add and the final refresh.
  void OnAdded_();
  void RefreshOwnedFacilities_();

  std::shared_ptr<GameLogic::FacilitySystem::BuildFacilitySettingTable> buildFacilitySettingTable_;
  std::shared_ptr<GameLogic::FacilitySystem::AddPlayerSceneObjectQueueCommand>
      addPlayerSceneObjectQueueCommand_;
  std::shared_ptr<GameLogic::FacilitySystem::GetPlayerOwnedFacilityInfoQueueCommand>
      ownedFacilityQueueCommand_;
  std::shared_ptr<GameLogic::FacilitySystem::PlayerOwnedFacilityInfoInitializer> ownedFacilityInitializer_;
  // This command's own list for the run; the index below counts against it, so it must not change
  // between requests.
  std::vector<GameLogic::FacilitySystem::BuildFacilitySetting> settings_;
  // Position of the facility whose request is under way; equal to the list's size once all are
  // done.
  std::size_t currentIndex_ = 0;
  // Held from the first add to the end of the last one, then cleared before the refresh begins.
  Engine::Subscription added_;
  Engine::Subscription refreshed_;
};
ENGINE_DI_FACTORY_DECL(OpenAllFacilityHotKeyCommand)

}  // namespace GameUI
