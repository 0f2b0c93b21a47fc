#pragma once
// Builds the room's cats: one view, presenter, dressing and animator presenter per slot, every slot
// starting as a one-star cat dressed as cat 0; swaps a slot's model when its rarity changes.
#include <functional>
#include <memory>
#include <vector>

#include "engine/container/deps.h"
#include "petroom/definitions/pet_editor_settings.h"

namespace GameLogic::PetRoomSystem {
struct PetRarityTemplateSetting;
}  // namespace GameLogic::PetRoomSystem

namespace Engine {
class Random;
}

namespace GameLogic::ApparelSystem {
class PetCustomize;
}

namespace GameLogic::PetRoomSystem {

class EmptyPetStatusBuilder;
class PetAnimatorPresenter;
class PetInfoFinder;
class PetPresenter;
class PetView;
class PetViewRootTable;

class PetStateFactory {
 public:
  using Inject = Engine::DI::Deps<PetViewRootTable, CompositePetPersonality, EmptyPetStatusBuilder,
                                  PetInfoFinder, PetRarityTemplateDefinitionTable, Engine::Random>;
  PetStateFactory(std::shared_ptr<PetViewRootTable> petViewRootTable,
                  std::shared_ptr<CompositePetPersonality> compositePetPersonality,
                  std::shared_ptr<EmptyPetStatusBuilder> emptyPetStatusBuilder,
                  std::shared_ptr<PetInfoFinder> petInfoFinder,
                  std::shared_ptr<PetRarityTemplateDefinitionTable> petRarityTemplateDefinitionTable,
                  std::shared_ptr<Engine::Random> random);

  void CreatePet(int amount);
  // A model of the rarity replaces the slot's, then the template-change callback runs.
  void SetPetRarity(int slot, PetRarity rarity);
  void RegisterOnPetTemplateChangeEvent(std::function<void()> action) {
    onPetTemplateChangeEvent_ = std::move(action);
  }
  const std::vector<PetView*>& GetPetViews() const { return petViews_; }
  const std::vector<std::shared_ptr<PetPresenter>>& GetPetPresenters() const { return petPresenters_; }
  const std::vector<ApparelSystem::PetCustomize*>& GetPetCustomizes() const { return petCustomizes_; }
  const std::vector<std::shared_ptr<PetAnimatorPresenter>>& GetPetAnimatorPresenters() const {
    return petAnimatorPresenters_;
  }

 private:
  void PadPersonalities_(int amount);
  // A rarity without a template falls back to the one-star template.
  PetRarityTemplateSetting MakeModel_(PetRarity rarity);
  void UpdateSlotState_(int slot, const PetRarityTemplateSetting& model);
  void SetPetRarityTemplate_(int slot, PetRarity rarity);
  void CheckSlot_(int slot) const;

  std::shared_ptr<PetViewRootTable> petViewRootTable_;
  std::shared_ptr<CompositePetPersonality> compositePetPersonality_;
  std::shared_ptr<EmptyPetStatusBuilder> emptyPetStatusBuilder_;
  std::shared_ptr<PetInfoFinder> petInfoFinder_;
  std::shared_ptr<PetRarityTemplateDefinitionTable> petRarityTemplateDefinitionTable_;
  std::shared_ptr<Engine::Random> random_;
  std::vector<PetView*> petViews_;
  std::vector<std::shared_ptr<PetPresenter>> petPresenters_;
  std::vector<ApparelSystem::PetCustomize*> petCustomizes_;
  std::vector<std::shared_ptr<PetAnimatorPresenter>> petAnimatorPresenters_;
  std::function<void()> onPetTemplateChangeEvent_ = [] {};
};
ENGINE_DI_FACTORY_DECL(PetStateFactory)

}  // namespace GameLogic::PetRoomSystem
