/*
 * Keeps one borrowed cat model in step with the apparel worn. A load call picks the model, strips
 * it and dresses it either from the locally held worn set or from the server's pet state. Later
 * edits act on that same remembered model, so a load has to come first. Putting a piece on changes
 * the model in place, while taking off or clearing rewrites the worn set and then strips and
 * dresses the model again.
 */
#include "apparel/customize/pet_customize_apparel_updater.h"

#include "apparel/customize/pet_customize.h"
#include "apparel/customize/pet_dress_upper.h"
#include "apparel/definitions/pet_apparel_records.h"
#include "apparel/pet_apparel_info_temp_holder.h"
#include "apparel/views/apparel_room_pets.h"
#include "engine/container/factory.h"
#include "framework/toolkit/object_checker.h"
#include "network/records/pet_records.h"
#include "petroom/get_player_pet_list_protocol_holder.h"
#include "petslots/select_pet_content.h"

namespace GameLogic::ApparelSystem {

ENGINE_DI_FACTORY(PetCustomizeApparelUpdater)

PetCustomizeApparelUpdater::PetCustomizeApparelUpdater(
    std::shared_ptr<IPetApparelInfoTempHolder> petApparelInfoTempHolder,
    std::shared_ptr<const PetSlotSystem::ISelectPetContent> selectPetContent,
    std::shared_ptr<const PetRoomSystem::GetPlayerPetListProtocolHolder> getPlayerPetListProtocolHolder,
    std::shared_ptr<PetDressUpper> petDressUpper,
    std::shared_ptr<ApparelRoomPetPresenter> apparelRoomPetPresenter)
    : petApparelInfoTempHolder_(std::move(petApparelInfoTempHolder)),
      selectPetContent_(std::move(selectPetContent)),
      getPlayerPetListProtocolHolder_(std::move(getPlayerPetListProtocolHolder)),
      petDressUpper_(std::move(petDressUpper)),
      apparelRoomPetPresenter_(std::move(apparelRoomPetPresenter)) {}

void PetCustomizeApparelUpdater::InitializePetCustomizeFromClient(PetCustomize* customize, int petSlotIndex) {
  // Stored before dressing, because DressFromClient_ works on the remembered model. The pointer is
  // not owned, so the model has to outlive later edits.
  modifyingPetCustomize_ = customize;
  DressFromClient_(petSlotIndex);
}

void PetCustomizeApparelUpdater::InitializeApparelCatCustomizeFromServer() {
  GameFramework::ObjectChecker::CheckNull(apparelRoomPetPresenter_.get());
  DressFromServer_(apparelRoomPetPresenter_->GetCurrentCustomize());
}

void PetCustomizeApparelUpdater::DressFromServer_(PetCustomize* customize) {
  GameFramework::ObjectChecker::CheckNull(customize);
  modifyingPetCustomize_ = customize;
  customize->ResetCustomize();
  const auto state = getPlayerPetListProtocolHolder_->GetPetStateByPetId(selectPetContent_->GetSelectPetID());
  for (int apparelId : state.Apparels) {
    // False for the whole-coat flag lets a coat and pants from the same list stay side by side;
    // with true, the second cloth would clear the first one's slot.
    if (apparelId != undressId_) petDressUpper_->DressUpApparel(apparelId, customize, false);
  }
}

void PetCustomizeApparelUpdater::DressFromClient_(int petSlotIndex) {
  GameFramework::ObjectChecker::CheckNull(modifyingPetCustomize_);
  modifyingPetCustomize_->ResetCustomize();
  // The worn set is keyed by pet id, so the room slot is first turned into the id of its cat.
  const int petId = getPlayerPetListProtocolHolder_->GetPetStateByPetSlotIndex(petSlotIndex).PetID;
  for (int slot = 0; slot < kApparelTypeCount; ++slot) {
    const int apparelId = petApparelInfoTempHolder_->GetApparelId(petId, static_cast<ApparelType>(slot));
    if (apparelId != undressId_) petDressUpper_->DressUpApparel(apparelId, modifyingPetCustomize_, false);
  }
}

void PetCustomizeApparelUpdater::Redress_() { DressFromClient_(selectPetContent_->GetSelectRoomSlotIndex()); }

void PetCustomizeApparelUpdater::SetPetApparel(const IPetApparelDefine& apparelDefine,
                                               ApparelType apparelType) {
  const int petId = selectPetContent_->GetSelectPetID();
  // Stored before IsWholeCoat is asked, so that the answer can take the new piece into account.
  petApparelInfoTempHolder_->SetApparelId(petId, apparelDefine.GetApparelId(), apparelType);
  petDressUpper_->DressUpApparel(apparelDefine.GetApparelId(), modifyingPetCustomize_,
                                 petApparelInfoTempHolder_->IsWholeCoat(petId));
}

void PetCustomizeApparelUpdater::TakeOffCurrentPetApparel(ApparelType apparelType) {
  // No piece is removed from the model directly: the slot gets the none id, which the redress
  // skips.
  petApparelInfoTempHolder_->SetApparelId(selectPetContent_->GetSelectPetID(), undressId_, apparelType);
  Redress_();
}

void PetCustomizeApparelUpdater::ResetPetApparel(int petId) {
  for (int slot = 0; slot < kApparelTypeCount; ++slot)
    petApparelInfoTempHolder_->SetApparelId(petId, undressId_, static_cast<ApparelType>(slot));
  // The redress reads the selected room slot, not petId, so the model shows the clearing when
  // petId is the cat in that slot.
  Redress_();
}

}  // namespace GameLogic::ApparelSystem
