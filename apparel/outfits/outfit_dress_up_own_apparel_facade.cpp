/*
 * Applies an outfit twice, first to the stage cat's current customize and then to the selected
 * cat's record of worn apparel, so that what is shown and what is held agree.
 */
#include "apparel/outfits/outfit_dress_up_own_apparel_facade.h"

#include "apparel/apparel_types.h"
#include "apparel/customize/pet_dress_upper.h"
#include "apparel/definitions/outfit_definition.h"
#include "apparel/pet_apparel_info_temp_holder.h"
#include "apparel/views/apparel_room_pets.h"
#include "engine/container/factory.h"
#include "petslots/select_pet_content.h"

namespace GameLogic::ApparelSystem {

ENGINE_DI_FACTORY(OutfitDressUpOwnApparelFacade)

void OutfitDressUpOwnApparelFacade::DressUpOutfit(const OutfitDefinition& outfitDefinition) {
  petDressUpper_->DressUpOutfitPet(outfitDefinition, apparelRoomPetPresenter_->GetCurrentCustomize());
  const int petId = selectPetContent_->GetSelectPetID();
  // The order has to follow ApparelType's numbering, because the index is cast to the slot below;
  // swapping the first two would store the eyes piece as the head.
  const int pieces[] = {outfitDefinition.outfitHeadId,  outfitDefinition.outfitEyesId,
                        outfitDefinition.outfitMouthId, outfitDefinition.outfitBodyId,
                        outfitDefinition.outfitCoatId,  outfitDefinition.outfitPantsId};
  for (int slot = 0; slot < kApparelTypeCount; ++slot)
    petApparelInfoTempHolder_->SetApparelId(petId, pieces[slot], static_cast<ApparelType>(slot));
}

}  // namespace GameLogic::ApparelSystem
