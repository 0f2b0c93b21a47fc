/*
 * Keeps one worn-apparel record per cat in a list and checks ids against the apparel table, both
 * when one is stored and when a cat's full set is read. AddPet has to come first: for a cat
 * without a record a write stores nothing and a read gives -1. Writing the coat or pants slot also
 * settles the clash between the two, so readers need no check of their own.
 */
#include "apparel/pet_apparel_info_temp_holder.h"

#include "apparel/apparel_type_converter.h"
#include "apparel/definitions/apparel_define_finders.h"
#include "engine/container/factory.h"
#include "framework/logging/game_logger.h"

namespace GameLogic::ApparelSystem {

std::vector<int> PetApparelInfoTempHolder::GetPetApparelsId(int petId) const {
  const PetApparelInfo* info = Find_(petId);
  if (info == nullptr) return std::vector<int>(kApparelTypeCount, undressId_);
  // One unknown id empties the whole answer, not just its slot, while the stored record stays as
  // it was.
  for (int id : info->petApparelIndexIds) {
    if (id != undressId_ && !IsKnown_(id)) {
      Logging::GameLogger::Log(Logging::LogLevelEnum::Fatal,
                               "There has not existing apparel id in petApparelInfos_");
      return std::vector<int>(kApparelTypeCount, undressId_);
    }
  }
  return info->petApparelIndexIds;
}

void PetApparelInfoTempHolder::AddPet(int petId) {
  if (Find_(petId) == nullptr) petApparelInfos_.push_back(PetApparelInfo{petId});
}

void PetApparelInfoTempHolder::SetApparelId(int petId, int apparelId, ApparelType apparelType) {
  if (apparelId != undressId_ &&
      (!IsKnown_(apparelId) || apparelTypeConverter_->ConvertApparelIdToType(apparelId) != apparelType)) {
    Logging::GameLogger::Log(Logging::LogLevelEnum::Fatal,
                             "It try to Set not existing apparel id to PetApparelInfoTempHolder");
    // The write goes on with -1, so a refused id takes off what the slot held instead of leaving
    // it on.
    apparelId = undressId_;
  }
  PetApparelInfo* info = Find_(petId);
  if (info == nullptr) return;
  auto& ids = info->petApparelIndexIds;
  ids[static_cast<int>(apparelType)] = apparelId;
  if (apparelType != ApparelType::Coat && apparelType != ApparelType::Pants) return;
  const int coat = ids[static_cast<int>(ApparelType::Coat)];
  // The coat is read after the store, so taking it off ends here too. With whole-body coat 12
  // worn, putting on pants 30 leaves coat -1 and pants 30, while setting pants to -1 keeps coat
  // 12.
  if (coat == undressId_ || !IsWholeBodyCoat_(coat)) return;
  if (apparelType == ApparelType::Pants && apparelId != undressId_) {
    ids[static_cast<int>(ApparelType::Coat)] = undressId_;
  } else if (apparelType == ApparelType::Coat) {
    ids[static_cast<int>(ApparelType::Pants)] = undressId_;
  }
}

int PetApparelInfoTempHolder::GetApparelId(int petId, ApparelType apparelType) const {
  const PetApparelInfo* info = Find_(petId);
  return info == nullptr ? undressId_ : info->petApparelIndexIds[static_cast<int>(apparelType)];
}

bool PetApparelInfoTempHolder::IsWholeCoat(int petId) const {
  const int coat = GetApparelId(petId, ApparelType::Coat);
  return coat == undressId_ || IsWholeBodyCoat_(coat);
}

bool PetApparelInfoTempHolder::IsKnown_(int apparelId) const {
  for (const auto& record : apparelDefineTableHolder_->GetPetAllApparelDefine()) {
    if (record->GetApparelId() == apparelId) return true;
  }
  return false;
}

bool PetApparelInfoTempHolder::IsWholeBodyCoat_(int coatId) const {
  const auto coat = std::dynamic_pointer_cast<const PetCoatDefine>(
      apparelDefineTableHolder_->GetPetApparelDefineById(coatId));
  return coat != nullptr && coat->coatInBody == CoatBody::WholeBody;
}

// The pointer leads into petApparelInfos_, so an AddPet that grows the list can leave it dangling;
// use it at once and do not keep it.
PetApparelInfo* PetApparelInfoTempHolder::Find_(int petId) {
  for (auto& info : petApparelInfos_) {
    if (info.petId == petId) return &info;
  }
  return nullptr;
}

const PetApparelInfo* PetApparelInfoTempHolder::Find_(int petId) const {
  return const_cast<PetApparelInfoTempHolder*>(this)->Find_(petId);
}

ENGINE_DI_FACTORY(PetApparelInfoTempHolder)

}  // namespace GameLogic::ApparelSystem
