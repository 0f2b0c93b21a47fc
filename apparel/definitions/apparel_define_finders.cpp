/*
 * Answers apparel lookups from two sources: editor records, split into decoration and cloth
 * tables, and table rows holding currency and rarity. The slot, taken from the caller, the row or
 * the id itself, selects where to look. Display records merge both sources, and an id that neither
 * knows yields a nearly empty record plus an Error line. Awards go through the same lookup: an
 * award carries the apparel id, and that id alone turns it back into a display record.
 */
#include "apparel/definitions/apparel_define_finders.h"

#include <string>
#include <variant>

#include "apparel/apparel_definition_tables.h"
#include "apparel/apparel_type_converter.h"
#include "engine/container/factory.h"
#include "framework/localization/localization_text_handler.h"
#include "framework/logging/game_logger.h"

namespace GameLogic::ApparelSystem {

ApparelDefineTableHolder::ApparelDefineTableHolder(
    std::shared_ptr<const PetDecorationDefineTable> petDecorationDefineTable,
    std::shared_ptr<const PetClothDefineTable> petClothDefineTable,
    std::shared_ptr<const ApparelTypeConverter> apparelTypeConverter)
    : petDecorationDefineTable_(std::move(petDecorationDefineTable)),
      petClothDefineTable_(std::move(petClothDefineTable)),
      apparelTypeConverter_(std::move(apparelTypeConverter)) {}

std::shared_ptr<const IPetApparelDefine> ApparelDefineTableHolder::GetPetApparelDefineById(
    int apparelId) const {
  // The id alone fixes its slot, and the slot decides which of the two tables is searched, so a
  // record filed under a different slot is not found by this lookup.
  const auto kind =
      apparelTypeConverter_->SearchApparelType(apparelTypeConverter_->ConvertApparelIdToType(apparelId));
  if (const auto* decoration = std::get_if<DecorationType>(&kind)) {
    return petDecorationDefineTable_->GetPetDecorationDefineById(apparelId, *decoration);
  }
  return petClothDefineTable_->GetPetClothDefineById(apparelId, std::get<ClothType>(kind));
}

std::vector<std::shared_ptr<const IPetApparelDefine>> ApparelDefineTableHolder::GetPetApparelDefines(
    ApparelType apparelType) const {
  std::vector<std::shared_ptr<const IPetApparelDefine>> defines;
  const auto kind = apparelTypeConverter_->SearchApparelType(apparelType);
  if (const auto* decoration = std::get_if<DecorationType>(&kind)) {
    for (const auto& record : petDecorationDefineTable_->GetPetDecorationDefine(*decoration)) {
      defines.push_back(record);
    }
  } else {
    for (const auto& record : petClothDefineTable_->GetPetClothDefine(std::get<ClothType>(kind))) {
      defines.push_back(record);
    }
  }
  return defines;
}

std::vector<std::shared_ptr<const IPetApparelDefine>> ApparelDefineTableHolder::GetPetAllApparelDefine()
    const {
  std::vector<std::shared_ptr<const IPetApparelDefine>> defines;
  for (int slot = 0; slot < kApparelTypeCount; ++slot) {
    // The inner call returns a fresh vector, so its pointers can be moved out without touching the
    // tables.
    for (auto& record : GetPetApparelDefines(static_cast<ApparelType>(slot)))
      defines.push_back(std::move(record));
  }
  return defines;
}

ApparelDefineFinder::ApparelDefineFinder(
    std::shared_ptr<const IApparelDefineTableHolder> apparelDefineTableHolder,
    std::shared_ptr<const ApparelDefinitionTable> apparelDefinitionTable,
    std::shared_ptr<const GameFramework::LocalizationTextHandler> localizationTextHandler,
    std::shared_ptr<const ApparelTypeConverter> apparelTypeConverter)
    : apparelDefineTableHolder_(std::move(apparelDefineTableHolder)),
      apparelDefinitionTable_(std::move(apparelDefinitionTable)),
      localizationTextHandler_(std::move(localizationTextHandler)),
      apparelTypeConverter_(std::move(apparelTypeConverter)) {}

PetApparelDefine ApparelDefineFinder::FindApparelDefine(ApparelType apparelType, int apparelId) const {
  const auto row = apparelDefinitionTable_->GetApparelDefinitionByTypeId(apparelType, apparelId);
  // A row for this slot and id settles the matter, so the longer IsKnown_ search runs just when
  // there is none. An id with an editor record but no row still passes and gets its name and icon.
  if (!row && !IsKnown_(apparelId)) return Unknown_(apparelType, apparelId);
  const auto record = apparelDefineTableHolder_->GetPetApparelDefineById(apparelId);
  PetApparelDefine define;
  define.apparelId = record->GetApparelId();
  define.apparelType = apparelType;
  define.apparelName = localizationTextHandler_->GetTextByKey(record->GetName());
  define.apparelSprite = record->GetIcon();
  const ApparelDefinition values = row.value_or(ApparelDefinition{});
  define.CurrencyType = values.CurrencyType;
  define.CurrencyAmount = values.CurrencyAmount;
  define.ApparelRarity = values.ApparelRarity;
  return define;
}

// An id no source knows comes back with slot Head, whatever its digits are, so the slot of such a
// record carries no meaning.
PetApparelDefine ApparelDefineFinder::FindApparelDefine(int apparelId) const {
  // Checked first, so that an id no source knows is logged once, not again by the slot conversion.
  if (!IsKnown_(apparelId)) return Unknown_(ApparelType::Head, apparelId);
  return FindApparelDefine(apparelTypeConverter_->ConvertApparelIdToType(apparelId), apparelId);
}

bool ApparelDefineFinder::IsKnown_(int apparelId) const {
  // Without a row the table answers a default one with id 0, so the id has to be compared and 0
  // itself ruled out. If 12345 has no row, the answer holds 0, which differs, and the editor
  // records are searched next.
  if (apparelDefinitionTable_->GetApparelDefinitionByApparelId(apparelId).apparelId == apparelId &&
      apparelId != 0) {
    return true;
  }
  // This gathers the records of all slots into a new list and walks it, so the cost grows with the
  // number of records.
  for (const auto& record : apparelDefineTableHolder_->GetPetAllApparelDefine()) {
    if (record && record->GetApparelId() == apparelId) return true;
  }
  return false;
}

PetApparelDefine ApparelDefineFinder::Unknown_(ApparelType apparelType, int apparelId) {
  Logging::GameLogger::Log(Logging::LogLevelEnum::Error,
                           "Not found apparel id : " + std::to_string(apparelId));
  // Name, sprite, currency and rarity keep their defaults; the caller can still read back the id
  // it asked for.
  PetApparelDefine define;
  define.apparelId = apparelId;
  define.apparelType = apparelType;
  return define;
}

PetApparelInfoFinder::PetApparelInfoFinder(
    std::shared_ptr<const ApparelDefineFinder> apparelDefineFinder,
    std::shared_ptr<const ApparelDefinitionTable> apparelDefinitionTable)
    : apparelDefineFinder_(std::move(apparelDefineFinder)),
      apparelDefinitionTable_(std::move(apparelDefinitionTable)) {}

PetApparelDefine PetApparelInfoFinder::FindApparelDefine(int apparelId) const {
  const ApparelDefinition row = apparelDefinitionTable_->GetApparelDefinitionByApparelId(apparelId);
  // Without a row the default row would name apparel 0: the id itself is looked up instead.
  if (row.apparelId != apparelId || apparelId == 0) return apparelDefineFinder_->FindApparelDefine(apparelId);
  // With a row, the row's own slot is used rather than one derived from the id.
  return apparelDefineFinder_->FindApparelDefine(row.ApparelType, row.apparelId);
}

// Builds the whole display record for one field, so asking for the sprite and then the name of an
// unknown id logs twice.
Engine::Sprite PetApparelInfoFinder::FindApparelSprite(ApparelType apparelType, int dressId) const {
  return FindApparelDefine(apparelType, dressId).apparelSprite;
}

std::string PetApparelInfoFinder::FindApparelName(ApparelType apparelType, int dressId) const {
  return FindApparelDefine(apparelType, dressId).apparelName;
}

PetApparelDefine PetApparelInfoFinder::FindApparelDefine(ApparelType apparelType, int dressId) const {
  return apparelDefineFinder_->FindApparelDefine(apparelType, dressId);
}

std::shared_ptr<ApparelAwardDefine> ApparelDefinitionConverter::Convert(
    const ApparelDefinition& definition) const {
  auto award = std::make_shared<ApparelAwardDefine>();
  award->CurrencyType = definition.CurrencyType;
  award->CurrencyAmount = definition.CurrencyAmount;
  // The way back to a display record relies on this field alone. The type below is plain text: a
  // slot numbered 4 becomes "4".
  award->awardIndex = definition.apparelId;
  award->type = std::to_string(static_cast<int>(definition.ApparelType));
  award->amount = 1;
  return award;
}

PetApparelDefine ApparelDefinitionConverter::Convert(const ApparelAwardDefine& award) const {
  // The award's own currency and amount are not read: the display record takes them from the table
  // row again, so a change made to the award does not show in it.
  return petApparelInfoFinder_->FindApparelDefine(award.awardIndex);
}

ENGINE_DI_FACTORY(ApparelDefineTableHolder)
ENGINE_DI_FACTORY(ApparelDefineFinder)
ENGINE_DI_FACTORY(PetApparelInfoFinder)
ENGINE_DI_FACTORY(ApparelDefinitionConverter)

}  // namespace GameLogic::ApparelSystem
