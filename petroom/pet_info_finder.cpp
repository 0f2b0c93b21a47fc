/*
 * Answers lookups about one cat from two tables and builds ordered id lists of the owned cats.
 * Rarity and exchange amount come from the info table, with defaults for a missing cat, while the
 * name and the icons come from the external settings. Both list methods go through one sort that
 * refills two member buffers, so calls on one sorter must not overlap.
 */
#include "petroom/pet_info_finder.h"

#include <algorithm>

#include "engine/container/factory.h"
#include "framework/localization/localization_text_handler.h"
#include "petroom/get_player_pet_list_protocol_holder.h"

namespace GameLogic::PetRoomSystem {

std::string PetInfoFinder::FindName(int petId) const {
  return texts_->GetTextByKey(externalSettingTable_->GetPetSetting(petId).Name);
}

PetRarity PetInfoFinder::GetPetRarity(int petId) const {
  const auto info = petInfoTable_->Get(petId);
  return info ? info->Rarity : PetRarity::Star1;
}

PetAwardInformation PetInfoFinder::GetPetAwardInformation(int petId) const {
  const auto info = petInfoTable_->Get(petId);
  return PetAwardInformation{FindName(petId), FindSittingIcon(petId),
                             info ? info->ExchangedSilverVineAmount : 0,
                             info ? info->Rarity : PetRarity::Star1};
}

std::vector<int> PetInfoSorter::GetPetSortIdBySlot() { return Sort_(true); }

std::vector<int> PetInfoSorter::GetPetSortIdByRarity() { return Sort_(false); }

std::vector<int> PetInfoSorter::Sort_(bool slotsFirst) {
  // The buffers outlive a call: uncleared, a rarity list asked for after a slot list would still
  // start with the slotted cats.
  slotPart_.clear();
  rest_.clear();
  if (slotsFirst) slotPart_ = petListHolder_->GetPetIdInSlot();
  for (int petId : petListHolder_->GetActivationPetId()) {
    if (std::find(slotPart_.begin(), slotPart_.end(), petId) != slotPart_.end()) continue;
    // An id without a table row drops out here, whereas slotted ids are kept unchecked.
    if (auto info = petInfoTable_->Get(petId)) rest_.push_back(*info);
  }
  // Ascending rarity over ascending ids, reversed: the highest rarity and id come first.
  std::stable_sort(
      rest_.begin(), rest_.end(),
      [](const PetSettingInformation& a, const PetSettingInformation& b) { return a.Rarity < b.Rarity; });
  std::vector<int> ids = slotPart_;
  // Reading backwards flips ties too: ids 1, 2, 3 with rarities 2, 3, 2 sort to 1, 3, 2 and come
  // out as 2, 3, 1.
  for (auto it = rest_.rbegin(); it != rest_.rend(); ++it) ids.push_back(it->Id);
  return ids;
}

ENGINE_DI_FACTORY(PetInfoFinder)
ENGINE_DI_FACTORY(PetInfoSorter)

}  // namespace GameLogic::PetRoomSystem
