#pragma once
// The room's presenter: fills the room model with the slot models, shows the cats of the filled slots and
// keeps the level bar in step with the room's level and experience.
#include <memory>
#include <vector>

#include "engine/container/deps.h"

namespace GameNetwork {
struct PetState;
}  // namespace GameNetwork

namespace GameLogic::PetSlotSystem {
class PetSlotButtonPresenter;
}

namespace GameLogic::PetRoomSystem {

class IPetRoomModel;
class CompositePetViewContainer;
class CompositePetModel;
class PetRoomLevelUIPresenter;

class PetRoomPresenter {
 public:
  using Inject = Engine::DI::Deps<IPetRoomModel, CompositePetViewContainer, PetRoomLevelUIPresenter,
                                  PetSlotSystem::PetSlotButtonPresenter, CompositePetModel>;
  PetRoomPresenter(std::shared_ptr<IPetRoomModel> petRoomModel,
                   std::shared_ptr<CompositePetViewContainer> compositePetViewContainer,
                   std::shared_ptr<PetRoomLevelUIPresenter> petRoomLevelUiPresenter,
                   std::shared_ptr<PetSlotSystem::PetSlotButtonPresenter> petSlotButtonPresenter,
                   std::shared_ptr<CompositePetModel> compositePetModel)
      : petRoomModel_(std::move(petRoomModel)),
        compositePetViewContainer_(std::move(compositePetViewContainer)),
        petRoomLevelUiPresenter_(std::move(petRoomLevelUiPresenter)),
        petSlotButtonPresenter_(std::move(petSlotButtonPresenter)),
        compositePetModel_(std::move(compositePetModel)) {}
  // The first petViewAmount slot models into the room, then every cat hidden.
  void SetUp(int petViewAmount);
  // Each record's cat into its slot model, its slot button activated and its cat shown, in array order.
  void DisplayPetByPetState(const std::vector<GameNetwork::PetState>& pets);
  void SetPetRoomLevelWithoutView(int level);
  void SetPetRoomLevel(int level);
  int GetCurrentLevel() const;
  int GetCurrentExp() const { return roomExp_; }
  // Keeps exp and shows it against the current level's target.
  void SetRoomExp(int exp);
  // Redraws the bar against the target of the model's current level.
  void UpgradeRoomLevel() { SetRoomExp(roomExp_); }

 private:
  std::shared_ptr<IPetRoomModel> petRoomModel_;
  std::shared_ptr<CompositePetViewContainer> compositePetViewContainer_;
  std::shared_ptr<PetRoomLevelUIPresenter> petRoomLevelUiPresenter_;
  std::shared_ptr<PetSlotSystem::PetSlotButtonPresenter> petSlotButtonPresenter_;
  std::shared_ptr<CompositePetModel> compositePetModel_;
  int roomExp_ = 0;
};
ENGINE_DI_FACTORY_DECL(PetRoomPresenter)

}  // namespace GameLogic::PetRoomSystem
