/*
 * Declares the listener that links the level-up trigger to the tutorial and pet slot services.
 * Construction only takes the services; nothing reacts to the trigger until SetUp registers the
 * private callback.
 */
#pragma once
// What follows a room level-up performance: the pin-ball tutorial when it may start, then the tip of the
// slots the new room level unlocks.
#include <memory>

#include "engine/container/deps.h"
#include "engine/core/subscription.h"

namespace GameLogic::PetSlotSystem {
// The services appear here only as shared_ptr and template arguments, so forward declarations are
// enough and the .cpp file includes the definitions.
class ILockPetSlotFacade;
}
namespace GameLogic::TutorialSystem {
class TutorialChecker;
class TutorialProgressChecker;
}  // namespace GameLogic::TutorialSystem

namespace GameLogic::PetRoomSystem {

class PetRoomLevelUpPerformanceTrigger;

// The registered callback holds this object's address, so the object must not move after SetUp.
class PetRoomLevelUpPerformanceEventSetter {
 public:
  using Inject = Engine::DI::Deps<PetRoomLevelUpPerformanceTrigger, PetSlotSystem::ILockPetSlotFacade,
                                  TutorialSystem::TutorialChecker, TutorialSystem::TutorialProgressChecker>;
  // The parameters follow the order of the Inject list; keep the two in step when a service is
  // added.
  PetRoomLevelUpPerformanceEventSetter(
      std::shared_ptr<PetRoomLevelUpPerformanceTrigger> petRoomLevelUpPerformanceTrigger,
      std::shared_ptr<PetSlotSystem::ILockPetSlotFacade> lockPetSlotFacade,
      std::shared_ptr<TutorialSystem::TutorialChecker> tutorialChecker,
      std::shared_ptr<TutorialSystem::TutorialProgressChecker> tutorialProgressChecker)
      : petRoomLevelUpPerformanceTrigger_(std::move(petRoomLevelUpPerformanceTrigger)),
        lockPetSlotFacade_(std::move(lockPetSlotFacade)),
        tutorialChecker_(std::move(tutorialChecker)),
        tutorialProgressChecker_(std::move(tutorialProgressChecker)) {}
  // The trigger keeps a single listener, so this call replaces one registered there earlier.
  void SetUp();

 private:
  void OnLevelUpPerformanceEnd_();

  std::shared_ptr<PetRoomLevelUpPerformanceTrigger> petRoomLevelUpPerformanceTrigger_;
  std::shared_ptr<PetSlotSystem::ILockPetSlotFacade> lockPetSlotFacade_;
  std::shared_ptr<TutorialSystem::TutorialChecker> tutorialChecker_;
  std::shared_ptr<TutorialSystem::TutorialProgressChecker> tutorialProgressChecker_;
  // Filled by SetUp. Declared last, so it is destroyed before the trigger and the services the
  // callback uses.
  Engine::Subscription onLevelUpPerformanceEnd_;
};
ENGINE_DI_FACTORY_DECL(PetRoomLevelUpPerformanceEventSetter)

}  // namespace GameLogic::PetRoomSystem
