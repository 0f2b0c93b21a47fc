#pragma once
// Keeps the selected cat's panel in step with the selection: level, intimacy bar and name.
#include <memory>

#include "engine/container/deps.h"
#include "engine/core/subscription.h"

namespace GameLogic::PetRoomSystem {
class IPetRoomModel;
class PetInfoFinder;
}  // namespace GameLogic::PetRoomSystem

namespace GameLogic::PetSlotSystem {

class SelectPetContent;
class SelectPetPresenter;
class SelectVacancySlotHolder;

class SelectPetControl {
 public:
  using Inject = Engine::DI::Deps<SelectPetContent, PetRoomSystem::IPetRoomModel, SelectPetPresenter,
                                  PetRoomSystem::PetInfoFinder, SelectVacancySlotHolder>;
  SelectPetControl(std::shared_ptr<SelectPetContent> content,
                   std::shared_ptr<PetRoomSystem::IPetRoomModel> petRoomModel,
                   std::shared_ptr<SelectPetPresenter> presenter,
                   std::shared_ptr<PetRoomSystem::PetInfoFinder> petInfoFinder,
                   std::shared_ptr<SelectVacancySlotHolder> vacancySlotHolder);
  virtual ~SelectPetControl() = default;
  // Refreshes the panel on every selection.
  virtual void SetUp();
  // Refreshes the panel now, e.g. when the room comes back after a game.
  virtual void SetCurrentPetExp();

 private:
  void SetSelectedPetStatus_();

  std::shared_ptr<SelectPetContent> selectPetContent_;
  std::shared_ptr<PetRoomSystem::IPetRoomModel> petRoomModel_;
  std::shared_ptr<SelectPetPresenter> selectPetPresenter_;
  std::shared_ptr<PetRoomSystem::PetInfoFinder> petInfoFinder_;
  std::shared_ptr<SelectVacancySlotHolder> selectVacancySlotHolder_;
  Engine::Subscription onSelectIndexChanged_;
};
ENGINE_DI_FACTORY_DECL(SelectPetControl)

}  // namespace GameLogic::PetSlotSystem
