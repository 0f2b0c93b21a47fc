#pragma once
// Decides how many cats a facility takes when one walks into its dock trigger, picks its companions among
// the idle cats of its area and hands the group to the facility.
#include <memory>
#include <optional>
#include <vector>

#include "engine/container/deps.h"

namespace GameLogic::FacilitySystem {
struct FacilityAmountProbability;
}  // namespace GameLogic::FacilitySystem

namespace Engine {
class Random;
}

namespace GameLogic::PetRoomSystem {

class CompositePetViewContainer;
class IdlePetGetter;
class PetDockTriggerView;
class PetPresenter;

class PetDockTriggerHandler {
 public:
  using Inject = Engine::DI::Deps<IdlePetGetter, Engine::Random>;
  PetDockTriggerHandler(std::shared_ptr<IdlePetGetter> idlePetGetter, std::shared_ptr<Engine::Random> random);

  void CheckOnPetEnterTrigger(PetDockTriggerView& interactTrigger, const std::shared_ptr<PetPresenter>& pet);
  // The cat count for n available cats: the entries that n can fill, their weights renormalised, r drawn in
  // [0, 1]; nothing when no entry can be filled.
  std::optional<int> DrawCatAmount(
      const std::vector<FacilitySystem::FacilityAmountProbability>& probabilities, int n);

 private:
  std::shared_ptr<IdlePetGetter> idlePetGetter_;
  std::shared_ptr<Engine::Random> random_;
};
ENGINE_DI_FACTORY_DECL(PetDockTriggerHandler)

// Points every dock trigger at the handler: an entry hands the entering cat's presenter to it.
class PetDockTriggerSetter {
 public:
  PetDockTriggerSetter(std::shared_ptr<CompositePetViewContainer> compositePetViewContainer,
                       std::vector<PetDockTriggerView*> petDockTriggerViews,
                       std::shared_ptr<PetDockTriggerHandler> petDockTriggerHandler);
  void SetUp();

 private:
  std::shared_ptr<CompositePetViewContainer> compositePetViewContainer_;
  std::vector<std::shared_ptr<PetPresenter>> allPetPresenters_;
  std::vector<PetDockTriggerView*> petDockTriggerView_;
  std::shared_ptr<PetDockTriggerHandler> petDockTriggerHandler_;
};

// When two cats running to facilities collide, every facility whose trigger records a cat lets its cats go.
class PetMutualTriggerSetter {
 public:
  PetMutualTriggerSetter(std::shared_ptr<CompositePetViewContainer> compositePetViewContainer,
                         std::vector<PetDockTriggerView*> petDockTriggerViews);
  void SetUp();

 private:
  void ReleaseAll_();
  std::shared_ptr<CompositePetViewContainer> compositePetViewContainer_;
  std::vector<std::shared_ptr<PetPresenter>> allPetPresenters_;
  std::vector<PetDockTriggerView*> petDockTriggerView_;
};

}  // namespace GameLogic::PetRoomSystem
