/*
 * Each state is built by the container from its constructor dependencies and driven through the
 * State hooks. SetUp registers what must outlast a single visit, OnEnter starts the work of a
 * visit, and OnUpdate feeds the timers of the two animated states. OnLeave is empty in all five,
 * so closing work such as hiding the touch block sits in the timed callbacks and does not happen
 * merely because a state is left.
 */
#pragma once
// The room machine's five states: the reward performance played when the player comes back to the room.
#include <memory>

#include "engine/container/deps.h"
#include "engine/core/subscription.h"
#include "framework/statemachine/state_machine.h"
#include "framework/timer/time_event.h"
#include "network/records/pet_records.h"
#include "petslots/pet_slot_initializers.h"
#include "petslots/switch_room_facade.h"

namespace GameFramework::Audio {
// Held only through shared_ptr in this header, so a declaration is enough; the .cpp includes the
// definition before using it.
class GameBGMPlayer;
}  // namespace GameFramework::Audio

namespace GameFramework::Timer {
// Two states below hold this type by value, which needs the full definition from time_event.h;
// this declaration alone would not do.
class EventInvoker;
}  // namespace GameFramework::Timer

namespace GameLogic::ApparelSystem {
class OpenSelectPetNewApparelHintHandler;
}  // namespace GameLogic::ApparelSystem

namespace GameLogic::PetRoomSystem {
class IncreasePetRoomLevelHolder;
class IncreasePetStartHolder;
class PetRoomLevelUIPresenter;
class PetRoomLevelUpPerformanceTrigger;
}  // namespace GameLogic::PetRoomSystem

namespace GameLogic::RewardSystem {
class MileStoneFacade;
}  // namespace GameLogic::RewardSystem

namespace GameLogic::TutorialSystem {
class TutorialProgressRecorder;
}  // namespace GameLogic::TutorialSystem

namespace GameUI {
class IPetRoomBlock;
}  // namespace GameUI

namespace Engine {
class Runtime;
}

namespace GameLogic::PetRoomSystem {

using RoomState = GameFramework::StateMachineSystem::State;

// Plays the room music and takes "PetLevelUp" while stars are waiting to fly.
class EnterPetRoomState : public RoomState {
 public:
  using Inject = Engine::DI::Deps<PetSlotSystem::SwitchRoomFacade, GameFramework::Audio::GameBGMPlayer,
                                  ApparelSystem::OpenSelectPetNewApparelHintHandler, IncreasePetStartHolder>;
  // The parameters follow the order of the Inject list, so change the two together.
  EnterPetRoomState(
      std::shared_ptr<PetSlotSystem::SwitchRoomFacade> switchRoomFacade,
      std::shared_ptr<GameFramework::Audio::GameBGMPlayer> gameBgmPlayer,
      std::shared_ptr<ApparelSystem::OpenSelectPetNewApparelHintHandler> openSelectPetNewApparelHintHandler,
      std::shared_ptr<IncreasePetStartHolder> increasePetStartHolder);
  // Only this state overrides SetUp. The feeding mode handler has to work while other states are
  // current, so its registration is not tied to OnEnter.
  void SetUp() override;
  void OnEnter() override;
  void OnUpdate() override {}
  void OnLeave() override {}

 private:
  std::shared_ptr<PetSlotSystem::SwitchRoomFacade> switchRoomFacade_;
  std::shared_ptr<GameFramework::Audio::GameBGMPlayer> gameBgmPlayer_;
  std::shared_ptr<ApparelSystem::OpenSelectPetNewApparelHintHandler> openSelectPetNewApparelHintHandler_;
  // Read here to decide on the transition, then read and reset by PetLevelUpState. That works only
  // if both states are given the same holder.
  std::shared_ptr<IncreasePetStartHolder> increasePetStartHolder_;
  // Kept as a member because the handler captures this. Being declared last, it is destroyed
  // first, while the facade pointer is still held.
  Engine::Subscription enterFeedingModeSubscription_;
};
ENGINE_DI_FACTORY_DECL(EnterPetRoomState)

// Flies the stars to the level bar with touch blocked, then takes "RoomLevelUp" when the room levelled.
class PetLevelUpState : public RoomState {
 public:
  using Inject =
      Engine::DI::Deps<PetRoomLevelUIPresenter, RewardSystem::MileStoneFacade, IncreasePetStartHolder,
                       TutorialSystem::TutorialProgressRecorder, IncreasePetRoomLevelHolder,
                       PetRoomLevelUpPerformanceTrigger, GameUI::IPetRoomBlock, Engine::Runtime>;
  PetLevelUpState(std::shared_ptr<PetRoomLevelUIPresenter> petRoomLevelUiPresenter,
                  std::shared_ptr<RewardSystem::MileStoneFacade> mileStoneFacade,
                  std::shared_ptr<IncreasePetStartHolder> increasePetStartHolder,
                  std::shared_ptr<TutorialSystem::TutorialProgressRecorder> tutorialProgressRecorder,
                  std::shared_ptr<IncreasePetRoomLevelHolder> increasePetRoomLevelHolder,
                  std::shared_ptr<PetRoomLevelUpPerformanceTrigger> petRoomLevelUpPerformanceTrigger,
                  std::shared_ptr<GameUI::IPetRoomBlock> petRoomBlock,
                  std::shared_ptr<Engine::Runtime> runtime);
  void OnEnter() override;
  // Must run every frame while the state is current, since it is the timer's only source of time.
  void OnUpdate() override;
  void OnLeave() override {}

 private:
  // Called by the timer once the star flight is over; decides whether the sequence goes on to
  // RoomLevelUp.
  void OnStarFlyingEnd_();

  std::shared_ptr<PetRoomLevelUIPresenter> petRoomLevelUiPresenter_;
  // Holds the pending end of the star flight; OnEnter schedules it and OnUpdate advances it.
  GameFramework::Timer::EventInvoker eventInvoker_;
  std::shared_ptr<RewardSystem::MileStoneFacade> mileStoneFacade_;
  std::shared_ptr<IncreasePetStartHolder> increasePetStartHolder_;
  std::shared_ptr<TutorialSystem::TutorialProgressRecorder> tutorialProgressRecorder_;
  std::shared_ptr<IncreasePetRoomLevelHolder> increasePetRoomLevelHolder_;
  std::shared_ptr<PetRoomLevelUpPerformanceTrigger> petRoomLevelUpPerformanceTrigger_;
  // Must be the same block that PetRoomLevelUpState receives, because on a level-up that state
  // hides what this one has shown.
  std::shared_ptr<GameUI::IPetRoomBlock> petRoomBlock_;
  std::shared_ptr<Engine::Runtime> runtime_;
  // Built once in the constructor and handed to the timer on each entry. It captures this, so the
  // state must stay at its address while a call is pending.
  GameFramework::Timer::Action onStarFlyingEnd_;
};
ENGINE_DI_FACTORY_DECL(PetLevelUpState)

// Plays the room level-up animation with touch blocked, then takes "Idle".
class PetRoomLevelUpState : public RoomState {
 public:
  using Inject = Engine::DI::Deps<PetRoomLevelUIPresenter, GameUI::IPetRoomBlock, Engine::Runtime>;
  PetRoomLevelUpState(std::shared_ptr<PetRoomLevelUIPresenter> petRoomLevelUiPresenter,
                      std::shared_ptr<GameUI::IPetRoomBlock> petRoomBlock,
                      std::shared_ptr<Engine::Runtime> runtime);
  // Expects the touch block to be up already from PetLevelUpState; it starts the animation and the
  // wait but does not show the block.
  void OnEnter() override;
  void OnUpdate() override;
  void OnLeave() override {}

 private:
  std::shared_ptr<PetRoomLevelUIPresenter> petRoomLevelUiPresenter_;
  GameFramework::Timer::EventInvoker invoker_;
  std::shared_ptr<GameUI::IPetRoomBlock> petRoomBlock_;
  std::shared_ptr<Engine::Runtime> runtime_;
  // Hides the block and requests Idle. It captures this, like the action of PetLevelUpState.
  GameFramework::Timer::Action onLevelUpEnd_;
};
ENGINE_DI_FACTORY_DECL(PetRoomLevelUpState)

class PetRoomIdleState : public RoomState {
 public:
  // Idle does no work and requests no transition, so the machine rests here until something
  // outside the state moves it.
  void OnEnter() override {}
  void OnUpdate() override {}
  void OnLeave() override {}
};
ENGINE_DI_FACTORY_DECL(PetRoomIdleState)

class FacilityState : public RoomState {
 public:
  // Only writes a log line; the state holds no data and requests no transition.
  void OnEnter() override;
  void OnUpdate() override {}
  void OnLeave() override {}
};
ENGINE_DI_FACTORY_DECL(FacilityState)

}  // namespace GameLogic::PetRoomSystem
