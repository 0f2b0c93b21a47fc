/*
 * Declares a command with a single dependency, a shared facade that does the work when the base
 * class's execute hook runs.
 */
#pragma once
// Opens the room-slot change panel (a command no panel lists).
#include <memory>

#include "engine/container/deps.h"
#include "ui/hotkeys/hot_key_commands.h"

namespace GameLogic::PetSlotSystem {
class ChangePetSlotFacade;
}

namespace GameUI {

class OpenChangePetSlotHotKeyCommand : public BaseHotKeyCommand {
 public:
  using Inject = Engine::DI::Deps<GameLogic::PetSlotSystem::ChangePetSlotFacade>;
  // Explicit, so a facade pointer does not silently convert into a command.
  explicit OpenChangePetSlotHotKeyCommand(
      std::shared_ptr<GameLogic::PetSlotSystem::ChangePetSlotFacade> facade)
      : changePetSlotFacade_(std::move(facade)) {}

 protected:
  void OnExecuteEventTriggeredEvent() override;

 private:
  // Shared ownership keeps the facade alive as long as this command exists.
  std::shared_ptr<GameLogic::PetSlotSystem::ChangePetSlotFacade> changePetSlotFacade_;
};
ENGINE_DI_FACTORY_DECL(OpenChangePetSlotHotKeyCommand)

}  // namespace GameUI
