/*
 * Fills the parallel per-slot lists that hold a room's cats and keeps them in step when a cat gets
 * another model. CreatePet makes the view roots first, then an entry per slot in each list, then
 * gives each slot a model through MakeModel_ and UpdateSlotState_. SetPetRarity runs the same two
 * helpers for one existing slot, passes the model to that slot's presenter and then runs the
 * change callback. Index i means the same cat in all the lists, so CreatePet has to run before a
 * rarity change.
 */
#include "petroom/views/pet_state_factory.h"

#include <fmt/format.h>

#include "apparel/customize/pet_customize.h"
#include "engine/container/factory.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "framework/exceptions.h"
#include "framework/logging/game_logger.h"
#include "petroom/animation/pet_animator_view.h"
#include "petroom/models/pet_status.h"
#include "petroom/pet_info_finder.h"
#include "petroom/views/pet_presenter.h"
#include "petroom/views/pet_view.h"
#include "petroom/views/pet_view_root_table.h"

namespace GameLogic::PetRoomSystem {

PetStateFactory::PetStateFactory(
    std::shared_ptr<PetViewRootTable> petViewRootTable,
    std::shared_ptr<CompositePetPersonality> compositePetPersonality,
    std::shared_ptr<EmptyPetStatusBuilder> emptyPetStatusBuilder,
    std::shared_ptr<PetInfoFinder> petInfoFinder,
    std::shared_ptr<PetRarityTemplateDefinitionTable> petRarityTemplateDefinitionTable,
    std::shared_ptr<Engine::Random> random)
    : petViewRootTable_(std::move(petViewRootTable)),
      compositePetPersonality_(std::move(compositePetPersonality)),
      emptyPetStatusBuilder_(std::move(emptyPetStatusBuilder)),
      petInfoFinder_(std::move(petInfoFinder)),
      petRarityTemplateDefinitionTable_(std::move(petRarityTemplateDefinitionTable)),
      random_(std::move(random)) {}

void PetStateFactory::CreatePet(int amount) {
  const auto n = static_cast<std::size_t>(amount);
  // The root table must make its views first, because Get throws for an index it has no entry for.
  petViewRootTable_->Create(amount);
  petViews_.assign(n, nullptr);
  for (int i = 0; i < amount; ++i) petViews_[static_cast<std::size_t>(i)] = petViewRootTable_->Get(i);

  petPresenters_.clear();
  for (int i = 0; i < amount; ++i) petPresenters_.push_back(emptyPetStatusBuilder_->BuildEmptyPetPresenter());
  // Only sized here: UpdateSlotState_ writes these entries by index, so the list needs its full
  // length before the slot loop.
  petCustomizes_.assign(n, nullptr);
  petAnimatorPresenters_.clear();
  for (int i = 0; i < amount; ++i) petAnimatorPresenters_.push_back(std::make_shared<PetAnimatorPresenter>());

  // The loop reads personalities[slot] without a bounds check and relies on this padding.
  PadPersonalities_(amount);
  const auto& personalities = compositePetPersonality_->PetPersonalities;
  for (int i = 0; i < amount; ++i) {
    const auto slot = static_cast<std::size_t>(i);
    PetView* view = petViews_[slot];
    const PetRarityTemplateSetting model = MakeModel_(PetRarity::Star1);
    UpdateSlotState_(i, model);
    // Gives the view its animator view, which is null until now and is dereferenced two lines
    // below.
    view->ReplacePetTemplate(model);
    view->SetUp();
    view->GetAnimatorView()->SetPetEmotionTable(petInfoFinder_->FindEmotionSettingTable(0));
    auto& presenter = *petPresenters_[slot];
    presenter.SetView(view);
    presenter.SetPersonality(personalities[slot]);
    presenter.SetPetName("Pet" + std::to_string(i));
    presenter.SetPetSlotIndex(i);
    presenter.SetUp();
    // The entry was null until UpdateSlotState_ stored the new model's PetCustomize in it.
    petCustomizes_[slot]->SetPetTexture(petInfoFinder_->FindTexture(0));
  }
}

void PetStateFactory::PadPersonalities_(int amount) {
  auto& personalities = compositePetPersonality_->PetPersonalities;
  // Taken before the list grows, so it stays the upper bound of the draw. With 5 entries and 20
  // slots, slots 0 to 4 keep their entries in order and 15 more are drawn. The padding stays in
  // the shared record, so a later call with the same amount adds nothing.
  const int authored = static_cast<int>(personalities.size());
  if (authored >= amount) return;
  if (authored == 0)
    throw GameFramework::ArgumentException("CompositePetPersonality: no personality to give the room's cats");
  // Copies of the authored entries only, never of earlier copies.
  while (static_cast<int>(personalities.size()) < amount) {
    const PetPersonality drawn = personalities[static_cast<std::size_t>(random_->Range(0, authored))];
    personalities.push_back(drawn);
  }
}

PetRarityTemplateSetting PetStateFactory::MakeModel_(PetRarity rarity) {
  auto definition = petRarityTemplateDefinitionTable_->GetPetTemplateDefinition(rarity);
  // Star1 is not looked up twice, since it is the fallback itself.
  if (!definition && rarity != PetRarity::Star1) {
    // The table has logged the missing rarity; the cat keeps a model.
    definition = petRarityTemplateDefinitionTable_->GetPetTemplateDefinition(PetRarity::Star1);
  }
  // A definition that exists but has no template throws here too; only a missing definition leads
  // to the fallback.
  if (!definition || !definition->petTemplate)
    throw GameFramework::ArgumentException(fmt::format(
        "PetStateFactory: no cat model for rarity {} nor for one star", static_cast<int>(rarity)));
  return petViewRootTable_->CreateNewPet(*definition);
}

void PetStateFactory::UpdateSlotState_(int slot, const PetRarityTemplateSetting& model) {
  auto& object = *model.InstantiatePetTemplate;
  auto* customize = object.GetComponentInChildren<ApparelSystem::PetCustomize>(true);
  auto* animatorView = object.GetComponentInChildren<PetAnimatorView>(true);
  // Checked before anything is stored, so a model lacking either part leaves the slot's entries as
  // they were.
  if (customize == nullptr || animatorView == nullptr)
    throw GameFramework::NullReferenceException(fmt::format(
        "PetStateFactory: the cat model \"{}\" lacks its PetCustomize or PetAnimatorView", object.Name()));
  const auto index = static_cast<std::size_t>(slot);
  petCustomizes_[index] = customize;
  customize->SetUp();
  // The slot's presenter object is kept and given the new animator view, so holders of its shared
  // pointer follow the change. The PetCustomize entry is replaced instead, so read it from the
  // list again after a rarity change.
  auto& animatorPresenter = *petAnimatorPresenters_[index];
  animatorPresenter.SetAnimatorView(animatorView);
  animatorPresenter.SetUp();
  animatorView->SetPetMaterial(customize->GetPetSkinMaterials());
}

void PetStateFactory::CheckSlot_(int slot) const {
  // The presenter list sets the limit: 20 cats accept 0 to 19, and before CreatePet no slot
  // passes.
  if (slot < 0 || slot >= static_cast<int>(petPresenters_.size()))
    throw GameFramework::ArgumentOutOfRangeException(fmt::format(
        "pet slot {} is outside the room's 0..{}", slot, static_cast<int>(petPresenters_.size()) - 1));
}

void PetStateFactory::SetPetRarityTemplate_(int slot, PetRarity rarity) {
  // Comes first so that a bad slot throws before a model is instantiated for it.
  CheckSlot_(slot);
  const PetRarityTemplateSetting model = MakeModel_(rarity);
  UpdateSlotState_(slot, model);
  petPresenters_[static_cast<std::size_t>(slot)]->SetPetRarityTemplate(model);
}

void PetStateFactory::SetPetRarity(int slot, PetRarity rarity) {
  SetPetRarityTemplate_(slot, rarity);
  // Runs after the slot's lists and presenter have the new model, and is skipped if a step above
  // throws. Without a registered callback the default one does nothing.
  onPetTemplateChangeEvent_();
}

ENGINE_DI_FACTORY(PetStateFactory)

}  // namespace GameLogic::PetRoomSystem
