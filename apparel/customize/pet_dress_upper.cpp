/*
 * Turns an apparel id into a piece on the cat model. The slot comes from the id for a single piece
 * and from the outfit's column for an outfit. Both then meet in one routine that fetches the
 * editor record, checks that its kind fits the slot and passes it to the decoration or cloth
 * customizer. A failed check logs an Error line and skips that piece, so the remaining pieces of
 * an outfit still get their turn.
 */
#include "apparel/customize/pet_dress_upper.h"

#include <fmt/format.h>

#include "apparel/apparel_type_converter.h"
#include "apparel/customize/pet_customize.h"
#include "apparel/customize/pet_customizers.h"
#include "apparel/definitions/apparel_define_finders.h"
#include "apparel/definitions/outfit_definition.h"
#include "engine/container/factory.h"
#include "framework/logging/game_logger.h"
#include "framework/toolkit/object_checker.h"

namespace GameLogic::ApparelSystem {

ENGINE_DI_FACTORY(PetDressUpper)

PetDressUpper::PetDressUpper(std::shared_ptr<const PetDecorationCustomizer> petDecorationCustomizer,
                             std::shared_ptr<const PetClothCustomizer> petClothCustomizer,
                             std::shared_ptr<const IApparelDefineTableHolder> apparelDefineTableHolder,
                             std::shared_ptr<const ApparelTypeConverter> apparelTypeConverter)
    : petDecorationCustomizer_(std::move(petDecorationCustomizer)),
      petClothCustomizer_(std::move(petClothCustomizer)),
      apparelDefineTableHolder_(std::move(apparelDefineTableHolder)),
      apparelTypeConverter_(std::move(apparelTypeConverter)) {}

void PetDressUpper::DressUpApparel(int apparelId, PetCustomize* petCustomize, bool isWholeCoat) {
  // Tested before the slot conversion, so the none id ends here without a log line. Both bounds
  // are accepted: 10000 and 99999 go on, 9999 and 100000 do not.
  if (apparelId < 10000 || apparelId > 99999) return;
  PutOn_(apparelId, static_cast<int>(apparelTypeConverter_->ConvertApparelIdToType(apparelId)), petCustomize,
         isWholeCoat);
}

void PetDressUpper::DressUpOutfitPet(const OutfitDefinition& outfitDefinition, PetCustomize* petCustomize) {
  GameFramework::ObjectChecker::CheckNull(petCustomize);
  petCustomize->ResetCustomize();
  // The order must match the numbers of ApparelType, since PutOn_ casts the index to a slot.
  // Swapping two entries would send pieces to the wrong slots.
  const int pieces[] = {outfitDefinition.outfitHeadId,  outfitDefinition.outfitEyesId,
                        outfitDefinition.outfitMouthId, outfitDefinition.outfitBodyId,
                        outfitDefinition.outfitCoatId,  outfitDefinition.outfitPantsId};
  for (int slot = 0; slot < kApparelTypeCount; ++slot) {
    if (pieces[slot] != noneApparelId_) PutOn_(pieces[slot], slot, petCustomize, false);
  }
}

void PetDressUpper::PutOn_(int apparelId, int slot, PetCustomize* petCustomize, bool isWholeCoat) {
  const auto record = apparelDefineTableHolder_->GetPetApparelDefineById(apparelId);
  // The holder answers a default record (another id) when the editor tables lack this one.
  if (record == nullptr || record->GetApparelId() != apparelId) {
    Logging::GameLogger::Log(Logging::LogLevelEnum::Error,
                             fmt::format("No apparel record for id {}: nothing is put on", apparelId));
    return;
  }
  const auto type = static_cast<ApparelType>(slot);
  const auto kind = apparelTypeConverter_->SearchApparelType(type);
  if (const auto* decorationType = std::get_if<DecorationType>(&kind)) {
    // The slot sets the expected kind and the record has to agree: a cloth id in an outfit's head
    // column is refused here.
    const auto* decoration = dynamic_cast<const PetDecorationDefine*>(record.get());
    if (decoration == nullptr) {
      Logging::GameLogger::Log(Logging::LogLevelEnum::Error,
                               fmt::format("Apparel {} is no decoration: nothing is put on", apparelId));
      return;
    }
    petDecorationCustomizer_->SwitchDecoration(petCustomize, *decoration, *decorationType);
    return;
  }
  const auto* cloth = dynamic_cast<const PetClothDefine*>(record.get());
  if (cloth == nullptr) {
    Logging::GameLogger::Log(Logging::LogLevelEnum::Error,
                             fmt::format("Apparel {} is no cloth: nothing is put on", apparelId));
    return;
  }
  // The decoration case has returned by now, so the variant is read as a ClothType. The whole-coat
  // flag matters for cloths alone and is not passed on the decoration path.
  petClothCustomizer_->SwitchCloth(petCustomize, *cloth, std::get<ClothType>(kind), isWholeCoat);
}

}  // namespace GameLogic::ApparelSystem
