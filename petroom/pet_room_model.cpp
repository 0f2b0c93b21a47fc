/*
 * Keeps the room's level, its upgrade row and the list of slot models, and finds a model by cat id
 * or by slot index. Cats move between slots by rewriting the ids and locks of these models; the
 * list itself only grows, through AddRoomPet. The models are shared pointers, so a change made
 * here is seen by everyone holding one.
 */
#include "petroom/pet_room_model.h"

#include <algorithm>

#include "engine/container/factory.h"
#include "petroom/models/pet_model.h"
#include "petslots/select_pet_content.h"

namespace GameLogic::PetRoomSystem {

int PetRoomModel::GetUpgradeAmount() const {
  const auto& amounts = upgradeSetting_.upgradeAmounts;
  if (amounts.empty() || petRoomLevel < 1) return 0;
  // Levels count from 1 and indexes from 0: with three amounts, level 2 reads index 1 and level 5
  // is held at index 2. The empty check above keeps size() - 1 from wrapping around.
  const auto index = std::min(static_cast<std::size_t>(petRoomLevel - 1), amounts.size() - 1);
  return amounts[index];
}

void PetRoomModel::AddRoomPet(std::shared_ptr<PetModel> model) {
  // Compares pointers, not cat ids or slots, so only the very same model is refused a second time.
  if (std::find(models_.begin(), models_.end(), model) == models_.end()) models_.push_back(std::move(model));
}

// Leaves any other model holding this cat untouched; SwitchPetModel is the one that releases it
// first.
void PetRoomModel::SetPetModelState(int petId, int slot) {
  auto model = GetPetModelBySlotIndex(slot);
  if (!model) return;
  model->UnlockPetModel();
  model->SetPetId(petId);
}

void PetRoomModel::SwitchPetModel(int petId, int slot) {
  // The old holder is emptied before the target is filled, so the cat is not in two slots at once.
  // Moving cat 7 from slot 0 to slot 2 leaves slot 0 locked with id -1. If the cat is already in
  // the target slot, that model is locked and then unlocked with the same id.
  if (auto holding = GetPetModel(petId)) {
    holding->SetPetId(-1);
    holding->LockPetModel();
  }
  auto model = GetPetModelBySlotIndex(slot);
  if (!model) return;
  model->SetPetId(petId);
  model->UnlockPetModel();
}

std::shared_ptr<PetModel> PetRoomModel::GetCurrentPetModel() const {
  return GetPetModelBySlotIndex(selectPetContent_->GetSelectRoomSlotIndex());
}

// The first match in the order of adding wins. An emptied slot carries -1, so that value does not
// identify a cat.
std::shared_ptr<PetModel> PetRoomModel::GetPetModel(int petId) const {
  for (const auto& model : models_) {
    if (model->GetPetId() == petId) return model;
  }
  return nullptr;
}

std::shared_ptr<PetModel> PetRoomModel::GetPetModelBySlotIndex(int slot) const {
  for (const auto& model : models_) {
    if (model->GetPetSlotIndex() == slot) return model;
  }
  return nullptr;
}

int PetRoomModel::GetPetLevel(int petId) const {
  const auto model = GetPetModel(petId);
  return model ? model->GetLevel() : 0;
}

std::vector<std::shared_ptr<PetModel>> PetRoomModel::GetActivationModels() const {
  std::vector<std::shared_ptr<PetModel>> active;
  for (const auto& model : models_) {
    if (model->IsPetActive()) active.push_back(model);
  }
  return active;
}

void PetRoomModel::SetPetIntimacy(int petId, int level, int intimacy) {
  if (auto model = GetPetModel(petId)) model->SetPetIntimacy(level, intimacy);
}

void PetRoomModel::SetPetIntimacyWithPetSlotIndex(int slot, int level, int intimacy) {
  if (auto model = GetPetModelBySlotIndex(slot)) model->SetPetIntimacy(level, intimacy);
}

ENGINE_DI_FACTORY(PetRoomModel)

}  // namespace GameLogic::PetRoomSystem
