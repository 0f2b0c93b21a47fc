#pragma once
// The room machine: its status list, its five states and the machine given to targets tagged
// PetRoomStateMachine.
#include <memory>

#include "engine/container/kernel.h"
#include "framework/kernel/scene_module.h"

namespace GameFramework::StateMachineSystem {
class StateMachine;
}  // namespace GameFramework::StateMachineSystem

namespace GameLogic::PetRoomSystem {

class PetRoomStateMachineProvider
    : public Engine::DI::IProvider<GameFramework::StateMachineSystem::StateMachine> {
 public:
  // Starts in Idle without entering it.
  std::shared_ptr<GameFramework::StateMachineSystem::StateMachine> Create(
      Engine::DI::Context& context) override;
};

class PetRoomStateMachineModule : public GameFramework::SceneModule {
 public:
  void Load() override;

 private:
  void BindStates_();
};

}  // namespace GameLogic::PetRoomSystem
