/*
 * Instantiates the pet roots, keeps their views by slot for the state factory, and makes the
 * models that go onto them. Create must run before Get can return a view.
 */
#include "petroom/views/pet_view_root_table.h"

#include <fmt/format.h>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "framework/exceptions.h"
#include "petroom/views/pet_view.h"

namespace GameLogic::PetRoomSystem {

void PetViewRootTable::Create(int petAmount) {
  // Sets Count at once; if a root without a PetView throws at slot 2, slots 0 and 1 are filled and
  // the rest stay null.
  gamePetViews_.assign(static_cast<std::size_t>(petAmount), nullptr);
  auto& runtime = GetGameObject().GetRuntime();
  for (int i = 0; i < petAmount; ++i) {
    auto& pet = petObject_.Instantiate(runtime);
    auto* view = pet.GetComponent<PetView>();
    if (view == nullptr)
      throw GameFramework::NullReferenceException(
          fmt::format("PetViewRootTable: the pet root \"{}\" has no PetView", petObject_.Name()));
    view->SetUp();
    // The view returns to this parent when SetDockParent gets null.
    view->SetSlotPetParent(&GetTransform());
    pet.SetParent(&GetGameObject(), true);
    gamePetViews_[static_cast<std::size_t>(i)] = view;
  }
}

PetView* PetViewRootTable::Get(int index) const {
  if (index < 0 || index >= Count())
    throw GameFramework::ArgumentOutOfRangeException(
        fmt::format("pet slot {} is outside the room's 0..{}", index, Count() - 1));
  return gamePetViews_[static_cast<std::size_t>(index)];
}

PetRarityTemplateSetting PetViewRootTable::CreateNewPet(const PetTemplateDefinition& definition) {
  // The template is dereferenced unchecked; MakeModel_ tests it beforehand.
  return {&definition.petTemplate.Instantiate(GetGameObject())};
}

}  // namespace GameLogic::PetRoomSystem
