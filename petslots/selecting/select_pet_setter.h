#pragma once
// Sets up the strip and gives its clicks their room actions: a locked slot offers its unlock, an empty one
// opens the change panel for that slot.
#include <memory>

#include "engine/container/deps.h"
#include "engine/core/subscription.h"

namespace GameLogic::PetSlotSystem {

class ChangePetSlotFacade;
class ILockPetSlotFacade;
class SelectPetFacade;
class SelectVacancySlotHolder;

class SelectPetSetter {
 public:
  using Inject =
      Engine::DI::Deps<SelectPetFacade, ILockPetSlotFacade, ChangePetSlotFacade, SelectVacancySlotHolder>;
  SelectPetSetter(std::shared_ptr<SelectPetFacade> selectPetFacade,
                  std::shared_ptr<ILockPetSlotFacade> lockPetSlotFacade,
                  std::shared_ptr<ChangePetSlotFacade> changePetSlotFacade,
                  std::shared_ptr<SelectVacancySlotHolder> selectVacancySlotHolder);
  virtual ~SelectPetSetter() = default;
  virtual void SetUp();
  // The strip, then the unlocking.
  virtual void OnUpdate(float deltaTime);

 private:
  std::shared_ptr<SelectPetFacade> selectPetFacade_;
  std::shared_ptr<ILockPetSlotFacade> lockPetSlotFacade_;
  std::shared_ptr<ChangePetSlotFacade> changePetSlotFacade_;
  std::shared_ptr<SelectVacancySlotHolder> selectVacancySlotHolder_;
  Engine::Subscription onNotRich_, onLock_, onVacancy_;
};
ENGINE_DI_FACTORY_DECL(SelectPetSetter)

}  // namespace GameLogic::PetSlotSystem
