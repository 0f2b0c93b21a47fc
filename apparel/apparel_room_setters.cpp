/*
 * Gives the bag holder an entry for each row of the pet settings table, and defines the container
 * factories of this folder's set-up services.
 */
#include "apparel/apparel_room_setters.h"

#include "apparel/apparel_bag.h"
#include "engine/container/factory.h"
#include "petroom/definitions/pet_editor_settings.h"

namespace GameLogic::ApparelSystem {

void PetApparelBagSetter::SetUp() {
  for (const auto& setting : petExternalSettingTable_->GetAllSettings()) {
    petApparelBagProtocolHolder_->AddPet(setting.petId);
  }
}

ENGINE_DI_FACTORY(OutfitUISetter)
ENGINE_DI_FACTORY(ScreenShotSetter)
ENGINE_DI_FACTORY(PetApparelBagSetter)
ENGINE_DI_FACTORY(ScreenShotFacade)

}  // namespace GameLogic::ApparelSystem
