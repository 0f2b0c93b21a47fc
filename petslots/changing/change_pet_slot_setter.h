/*
 * Declares the object that links the activity menu, the change panel and the room's reactions to a
 * finished swap. It holds its collaborators as shared pointers and reacts through two event
 * registrations, which exist only after SetUp has been called.
 */
#pragma once
// Opens the change panel from the activity menu's switch-pet button and, once a change has been applied,
// restarts the room's bubbles and hints and plays the new cat's join performance.
#include <memory>

#include "engine/container/deps.h"
#include "engine/core/subscription.h"

namespace GameLogic::ApparelSystem {
class OpenSelectPetNewApparelHintHandler;
}
namespace GameLogic::PetBubbleSystem {
class PetBubbleFacade;
}
namespace GameLogic::PetRoomSystem {
class ActivityButtonPresenter;
}

namespace GameLogic::PetSlotSystem {

// Forward declarations suffice here because these types appear only as shared_ptr or Deps
// arguments. The source file calls their methods and so needs the full definitions.
class ChangePetSlotFacade;
class IChangePetSlotEffectFacade;
class SelectVacancySlotHolder;

class ChangePetSlotSetter {
 public:
  using Inject =
      Engine::DI::Deps<ChangePetSlotFacade, PetRoomSystem::ActivityButtonPresenter, SelectVacancySlotHolder,
                       PetBubbleSystem::PetBubbleFacade, ApparelSystem::OpenSelectPetNewApparelHintHandler,
                       IChangePetSlotEffectFacade>;
  // The parameters follow the same order as the Deps list in Inject; change both together.
  ChangePetSlotSetter(std::shared_ptr<ChangePetSlotFacade> changePetSlotFacade,
                      std::shared_ptr<PetRoomSystem::ActivityButtonPresenter> activityButtonPresenter,
                      std::shared_ptr<SelectVacancySlotHolder> selectVacancySlotHolder,
                      std::shared_ptr<PetBubbleSystem::PetBubbleFacade> petBubbleFacade,
                      std::shared_ptr<ApparelSystem::OpenSelectPetNewApparelHintHandler> apparelHintHandler,
                      std::shared_ptr<IChangePetSlotEffectFacade> changePetSlotEffectFacade);
  void SetUp();

 private:
  // Runs from the facade's swap-end event, with the slot that event reports.
  void OnSwapPetEnd_(int slot);
  std::shared_ptr<ChangePetSlotFacade> changePetSlotFacade_;
  std::shared_ptr<PetRoomSystem::ActivityButtonPresenter> activityButtonPresenter_;
  std::shared_ptr<SelectVacancySlotHolder> selectVacancySlotHolder_;
  std::shared_ptr<PetBubbleSystem::PetBubbleFacade> petBubbleFacade_;
  std::shared_ptr<ApparelSystem::OpenSelectPetNewApparelHintHandler> apparelHintHandler_;
  std::shared_ptr<IChangePetSlotEffectFacade> changePetSlotEffectFacade_;
  // Handles of the two registrations made in SetUp. Their callbacks capture this object, so they
  // are kept beside the state they use.
  Engine::Subscription switchPetButton_, swapPetEnd_;
};
ENGINE_DI_FACTORY_DECL(ChangePetSlotSetter)

}  // namespace GameLogic::PetSlotSystem
