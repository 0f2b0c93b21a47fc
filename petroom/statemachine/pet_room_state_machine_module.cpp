/*
 * Builds the pet room's state machine and binds it together with its states, status model and
 * holders. Load only declares bindings; the provider assembles the machine when the container asks
 * for it, fetching the states from the same container. Each transition is named after the status
 * it leads to, so the current state and a status name together select the next state.
 */
#include "petroom/statemachine/pet_room_state_machine_module.h"

#include "petroom/increase_pet_room_level_holders.h"
#include "petroom/pet_room_initializers.h"
#include "petroom/roomlevel/pet_room_level_up_performance_trigger.h"
#include "petroom/statemachine/pet_room_states.h"
#include "petroom/statemachine/pet_room_status.h"

namespace GameLogic::PetRoomSystem {

using GameFramework::StateMachineSystem::StateMachine;

std::shared_ptr<StateMachine> PetRoomStateMachineProvider::Create(Engine::DI::Context& context) {
  auto& kernel = context.GetKernel();
  auto machine = std::make_shared<StateMachine>();
  // Held as base State pointers so that all five have one type and fit the braced lists the loops
  // run over. They are the singletons bound in BindStates_, so a state fetched elsewhere is the
  // very object the machine runs.
  std::shared_ptr<GameFramework::StateMachineSystem::State> enter = kernel.Get<EnterPetRoomState>();
  std::shared_ptr<GameFramework::StateMachineSystem::State> petLevelUp = kernel.Get<PetLevelUpState>();
  std::shared_ptr<GameFramework::StateMachineSystem::State> roomLevelUp = kernel.Get<PetRoomLevelUpState>();
  std::shared_ptr<GameFramework::StateMachineSystem::State> idle = kernel.Get<PetRoomIdleState>();
  std::shared_ptr<GameFramework::StateMachineSystem::State> facility = kernel.Get<FacilityState>();
  for (const auto& state : {enter, petLevelUp, roomLevelUp, idle, facility}) machine->AddState(state);
  // The machine begins in idle, not in enter; the Init status leads to enter.
  machine->SetInitState(idle);

  const std::string petLevelUpName = ToString(PetRoomStatusEnum::PetLevelUp);
  const std::string roomLevelUpName = ToString(PetRoomStatusEnum::RoomLevelUp);
  const std::string idleName = ToString(PetRoomStatusEnum::Idle);
  const std::string initName = ToString(PetRoomStatusEnum::Init);
  const std::string facilityName = ToString(PetRoomStatusEnum::Facility);
  // The level-up path runs one way, from enter through petLevelUp and roomLevelUp to idle, and
  // either step can be left out: RoomLevelUp on enter goes straight to roomLevelUp, and Idle ends
  // the path at once.
  machine->AddTransition(enter, petLevelUpName, petLevelUp);
  machine->AddTransition(enter, roomLevelUpName, roomLevelUp);
  machine->AddTransition(enter, idleName, idle);
  machine->AddTransition(petLevelUp, roomLevelUpName, roomLevelUp);
  machine->AddTransition(petLevelUp, idleName, idle);
  machine->AddTransition(roomLevelUp, idleName, idle);
  machine->AddTransition(facility, idleName, idle);
  // Idle is the only state that leads to facility, and Idle or Init leads out of it.
  machine->AddTransition(idle, facilityName, facility);
  // Lets an Idle status that arrives while already idle find a transition.
  machine->AddTransition(idle, idleName, idle);
  // Init leads to enter from all five states, enter itself included, so the room can be entered
  // anew even during a level-up.
  for (const auto& state : {enter, petLevelUp, roomLevelUp, facility, idle}) {
    machine->AddTransition(state, initName, enter);
  }
  return machine;
}

void PetRoomStateMachineModule::Load() {
  auto& kernel = *kernel_;
  kernel.Bind<PetRoomStatusModel>().ToSelf().InSingletonScope();
  // What the states read and drive: the performance's holders and its end event (the level bar is the
  // room level module's).
  kernel.Bind<IncreasePetLevelHolder>().ToSelf().InSingletonScope();
  kernel.Bind<IncreasePetStartHolder>().ToSelf().InSingletonScope();
  kernel.Bind<IncreasePetRoomLevelHolder>().ToSelf().InSingletonScope();
  // One shared trigger is essential: PetRoomLevelUpPerformanceEventSetter listens on it, and an
  // end event invoked on another instance would not reach that listener.
  kernel.Bind<PetRoomLevelUpPerformanceTrigger>().ToSelf().InSingletonScope();
  BindStates_();
}

void PetRoomStateMachineModule::BindStates_() {
  auto& kernel = *kernel_;
  // The condition limits this binding to targets marked PetRoomStateMachine, which leaves
  // StateMachine free to be bound differently for other targets.
  kernel.Bind<StateMachine>()
      .ToProvider(std::make_shared<PetRoomStateMachineProvider>())
      .WhenTargetHas<PetRoomStateMachine>()
      .InSingletonScope();
  kernel.Bind<EnterPetRoomState>().ToSelf().InSingletonScope();
  kernel.Bind<PetLevelUpState>().ToSelf().InSingletonScope();
  kernel.Bind<PetRoomLevelUpState>().ToSelf().InSingletonScope();
  kernel.Bind<PetRoomIdleState>().ToSelf().InSingletonScope();
  kernel.Bind<FacilityState>().ToSelf().InSingletonScope();
}

}  // namespace GameLogic::PetRoomSystem
