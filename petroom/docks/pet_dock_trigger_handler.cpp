/*
 * Turns a cat's entry into a dock trigger into a group for the facility, and a collision between
 * cats into a release. The entry setter finds the presenter whose view the trigger recorded; the
 * handler then draws a group size, fills the group from the idle cats and passes it back through
 * the trigger. Both setters work on the list of presenters taken in SetUp, so the cats must be in
 * the container before it runs.
 */
#include "petroom/docks/pet_dock_trigger_handler.h"

#include "engine/container/factory.h"
#include "engine/core/random.h"
#include "facilities/views/facility_view.h"
#include "petroom/docks/pet_dock_trigger_view.h"
#include "petroom/models/pet_status.h"
#include "petroom/views/composite_pet_view_container.h"
#include "petroom/views/pet_presenter.h"

namespace GameLogic::PetRoomSystem {

PetDockTriggerHandler::PetDockTriggerHandler(std::shared_ptr<IdlePetGetter> idlePetGetter,
                                             std::shared_ptr<Engine::Random> random)
    : idlePetGetter_(std::move(idlePetGetter)), random_(std::move(random)) {}

// Example: amounts 1, 2, 3 weighted 0.5, 0.3, 0.2 with n = 2 leave 1 and 2 with sum 0.8; the
// running share goes 0.625, then 1.0, so r = 0.7 draws 2.
std::optional<int> PetDockTriggerHandler::DrawCatAmount(
    const std::vector<FacilitySystem::FacilityAmountProbability>& probabilities, int n) {
  std::vector<FacilitySystem::FacilityAmountProbability> eligible;
  float sum = 0;
  for (const auto& entry : probabilities) {
    if (entry.pathCatsAmount > n) continue;
    eligible.push_back(entry);
    sum += entry.pathProbability;
  }
  if (eligible.empty()) return std::nullopt;
  const float r = random_->Range(0.0f, 1.0f);
  float running = 0;
  for (const auto& entry : eligible) {
    running += sum > 0 ? entry.pathProbability / sum : 0;
    if (running >= r) return entry.pathCatsAmount;
  }
  // Reached when the eligible weights sum to 0, or when float rounding leaves the running share
  // just below r.
  return eligible.front().pathCatsAmount;
}

void PetDockTriggerHandler::CheckOnPetEnterTrigger(PetDockTriggerView& interactTrigger,
                                                   const std::shared_ptr<PetPresenter>& pet) {
  const auto idle = idlePetGetter_->GetIdlePets(*pet);
  // The entering cat counts too, hence + 1; this cap keeps the companions from outnumbering the
  // idle cats.
  const auto count =
      DrawCatAmount(interactTrigger.GetFacilityDockProbabilities(), static_cast<int>(idle.size()) + 1);
  if (!count) return;
  const std::size_t companions = static_cast<std::size_t>(*count - 1);
  std::vector<std::shared_ptr<PetPresenter>> group{pet};
  if (companions == idle.size()) {
    group.insert(group.end(), idle.begin(), idle.end());
  } else {
    std::vector<std::size_t> indexes;
    for (std::size_t i = 0; i < idle.size(); ++i) indexes.push_back(i);
    for (std::size_t c = 0; c < companions; ++c) {
      // Erasing each drawn index keeps a cat from being picked twice. With 3 idle cats and 2
      // companions, j = 1 takes idle[1] and leaves indexes 0 and 2 for the second draw. The upper
      // bound has to be exclusive, since j is used as a position.
      const int j = random_->Range(0, static_cast<int>(indexes.size()));
      group.push_back(idle[indexes[static_cast<std::size_t>(j)]]);
      indexes.erase(indexes.begin() + j);
    }
  }
  for (const auto& member : group) member->ClosePetColliders();
  interactTrigger.OnMultiPetEnter(group);
}

PetDockTriggerSetter::PetDockTriggerSetter(
    std::shared_ptr<CompositePetViewContainer> compositePetViewContainer,
    std::vector<PetDockTriggerView*> petDockTriggerViews,
    std::shared_ptr<PetDockTriggerHandler> petDockTriggerHandler)
    : compositePetViewContainer_(std::move(compositePetViewContainer)),
      petDockTriggerView_(std::move(petDockTriggerViews)),
      petDockTriggerHandler_(std::move(petDockTriggerHandler)) {}

void PetDockTriggerSetter::SetUp() {
  allPetPresenters_ = compositePetViewContainer_->GetAllPetPresenters();
  for (PetDockTriggerView* trigger : petDockTriggerView_) {
    // The setter, the triggers and the cats live as long as the room.
    trigger->RegisterOnPetEnterEvent([this, trigger] {
      for (const auto& pet : allPetPresenters_) {
        if (pet->GetPetView() != trigger->GetCurrentTriggerPetView()) continue;
        petDockTriggerHandler_->CheckOnPetEnterTrigger(*trigger, pet);
        return;
      }
    });
  }
}

PetMutualTriggerSetter::PetMutualTriggerSetter(
    std::shared_ptr<CompositePetViewContainer> compositePetViewContainer,
    std::vector<PetDockTriggerView*> petDockTriggerViews)
    : compositePetViewContainer_(std::move(compositePetViewContainer)),
      petDockTriggerView_(std::move(petDockTriggerViews)) {}

void PetMutualTriggerSetter::SetUp() {
  allPetPresenters_ = compositePetViewContainer_->GetAllPetPresenters();
  // A report from one cat starts a pass over all cats, not just the ones that collided.
  for (const auto& pet : allPetPresenters_) pet->RegisterOnPetCollisionTriggered([this] { ReleaseAll_(); });
}

void PetMutualTriggerSetter::ReleaseAll_() {
  for (const auto& pet : allPetPresenters_) {
    for (PetDockTriggerView* trigger : petDockTriggerView_) {
      // The break below limits a pass to one release per cat, at the first trigger in list order
      // that records it.
      if (trigger->GetCurrentTriggerPetView() != pet->GetPetView()) continue;
      trigger->OnPetRelease();
      break;
    }
  }
}

ENGINE_DI_FACTORY(PetDockTriggerHandler)

}  // namespace GameLogic::PetRoomSystem
