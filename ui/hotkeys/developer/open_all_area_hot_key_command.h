#pragma once
// Unlocks the room's areas one after another (a command no panel lists).
#include <memory>

#include "engine/container/deps.h"
#include "engine/core/subscription.h"
#include "ui/hotkeys/hot_key_commands.h"

namespace GameLogic::FacilitySystem {
class AreaUnLocker;
}
namespace GameLogic::PetRoomSystem {
class FunctionButtonPresenter;
}

namespace GameUI {

// Opens the facility button, then unlocks an area on each unlock's answer until ten unlocks have been made
// since the command was made; a later run only ends.
class OpenAllAreaHotKeyCommand : public BaseHotKeyCommand {
 public:
  using Inject = Engine::DI::Deps<GameLogic::PetRoomSystem::FunctionButtonPresenter,
                                  GameLogic::FacilitySystem::AreaUnLocker>;
  OpenAllAreaHotKeyCommand(
      std::shared_ptr<GameLogic::PetRoomSystem::FunctionButtonPresenter> functionButtonPresenter,
      std::shared_ptr<GameLogic::FacilitySystem::AreaUnLocker> areaUnLocker)
      : functionButtonPresenter_(std::move(functionButtonPresenter)),
        areaUnLocker_(std::move(areaUnLocker)) {}

 protected:
  void OnExecuteEventTriggeredEvent() override;

 private:
  void UnlockNext_();

  std::shared_ptr<GameLogic::PetRoomSystem::FunctionButtonPresenter> functionButtonPresenter_;
  std::shared_ptr<GameLogic::FacilitySystem::AreaUnLocker> areaUnLocker_;
  int unlockAreaAmount_ = 10;
  int currentUnlockAmount_ = 0;
  Engine::Subscription unlocked_;
};
ENGINE_DI_FACTORY_DECL(OpenAllAreaHotKeyCommand)

}  // namespace GameUI
