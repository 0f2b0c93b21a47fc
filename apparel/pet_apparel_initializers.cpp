/*
 * Carries the worn ids from the server's pet list into the temp holder, then starts the customize
 * update for the views of cats that have a room slot. The initializer drives both steps through
 * the index changer, and the holder has to be filled before the views are touched. The scanner
 * stands apart from that path: it lists the selected cat's owned apparel of one type, less what
 * the setting table disables.
 */
#include "apparel/pet_apparel_initializers.h"

#include <algorithm>

#include "apparel/apparel_bag.h"
#include "apparel/apparel_definition_tables.h"
#include "apparel/customize/pet_customize_apparel_updater.h"
#include "apparel/definitions/apparel_define_finders.h"
#include "apparel/pet_apparel_info_temp_holder.h"
#include "engine/container/factory.h"
#include "petroom/get_player_pet_list_protocol_holder.h"
#include "petroom/models/pet_model.h"
#include "petroom/pet_room_model.h"
#include "petroom/views/composite_pet_view_container.h"
#include "petslots/select_pet_content.h"

namespace GameLogic::ApparelSystem {

FindPetApparelIndexChanger::FindPetApparelIndexChanger(
    std::shared_ptr<IPetApparelInfoTempHolder> petApparelInfoTempHolder,
    std::shared_ptr<PetRoomSystem::CompositePetViewContainer> compositePetViewContainer,
    std::shared_ptr<PetCustomizeApparelUpdater> petCustomizeApparelUpdater,
    std::shared_ptr<const PetRoomSystem::GetPlayerPetListProtocolHolder> getPlayerPetListProtocolHolder)
    : petApparelInfoTempHolder_(std::move(petApparelInfoTempHolder)),
      compositePetViewContainer_(std::move(compositePetViewContainer)),
      petCustomizeApparelUpdater_(std::move(petCustomizeApparelUpdater)),
      getPlayerPetListProtocolHolder_(std::move(getPlayerPetListProtocolHolder)) {}

// No record is made here, so the cat needs one in the holder beforehand or its ids are dropped. A
// cat that is not among the given models keeps what the holder has for it.
void FindPetApparelIndexChanger::CheckPetID(
    const std::vector<std::shared_ptr<PetRoomSystem::PetModel>>& allPet, const GameNetwork::PetState& state) {
  const bool inRoom = std::any_of(allPet.begin(), allPet.end(), [&](const auto& model) {
    return model && model->GetPetId() == state.PetID;
  });
  if (!inRoom) return;
  // Empty slots are written too, so ids from an earlier call do not linger: a list of four ids
  // sets slots 4 and 5 to -1. If a whole-body coat and pants arrive together, the one with the
  // higher slot number stays, as its later write takes the other off.
  for (int slot = 0; slot < kApparelTypeCount; ++slot) {
    // A short list from the server leaves the rest empty.
    const int id = slot < static_cast<int>(state.Apparels.size()) ? state.Apparels[slot] : kNoneApparelId;
    petApparelInfoTempHolder_->SetApparelId(state.PetID, id, static_cast<ApparelType>(slot));
  }
}

void FindPetApparelIndexChanger::InitializePetsApparel() {
  for (const auto& state : getPlayerPetListProtocolHolder_->GetPetStates()) {
    // The slot number picks the view below, so a cat with a negative one is skipped.
    if (state.RoomSlot < 0) continue;
    petCustomizeApparelUpdater_->InitializePetCustomizeFromClient(
        compositePetViewContainer_->GetPetCustomize(state.RoomSlot), state.RoomSlot);
  }
}

PetApparelInitializer::PetApparelInitializer(
    std::shared_ptr<const PetRoomSystem::GetPlayerPetListProtocolHolder> getPlayerPetListProtocolHolder,
    std::shared_ptr<const PetRoomSystem::IPetRoomModel> petRoomModel,
    std::shared_ptr<FindPetApparelIndexChanger> findPetApparelIndexChanger)
    : getPlayerPetListProtocolHolder_(std::move(getPlayerPetListProtocolHolder)),
      petRoomModel_(std::move(petRoomModel)),
      findPetApparelIndexChanger_(std::move(findPetApparelIndexChanger)) {}

// The customize update is handed a view and a slot but no apparel ids, so any it takes from the
// holder must be stored by the first loop.
void PetApparelInitializer::InitializePetApparelData() {
  const auto models = petRoomModel_->GetPetModels();
  for (const auto& state : getPlayerPetListProtocolHolder_->GetPetStates()) {
    findPetApparelIndexChanger_->CheckPetID(models, state);
  }
  findPetApparelIndexChanger_->InitializePetsApparel();
}

PetApparelScanner::PetApparelScanner(
    std::shared_ptr<const ApparelRoomSettingTable> apparelRoomSettingTable,
    std::shared_ptr<const IApparelDefineTableHolder> apparelDefineTableHolder,
    std::shared_ptr<PetSlotSystem::ISelectPetContent> selectPetContent,
    std::shared_ptr<PetApparelBagProtocolHolder> petApparelBagProtocolHolder)
    : apparelRoomSettingTable_(std::move(apparelRoomSettingTable)),
      apparelDefineTableHolder_(std::move(apparelDefineTableHolder)),
      selectPetContent_(std::move(selectPetContent)),
      petApparelBagProtocolHolder_(std::move(petApparelBagProtocolHolder)) {}

// The selection is read on each call, so the result follows the cat selected at that moment. Bag
// order is kept: ids 5, 9, 7 with 9 disabled for this cat give the records of 5 and 7, and an
// empty bag gives an empty list.
std::vector<std::shared_ptr<const IPetApparelDefine>> PetApparelScanner::GetCurrentPetApparelDefine(
    ApparelType apparelType) const {
  const int petId = selectPetContent_->GetSelectPetID();
  std::vector<std::shared_ptr<const IPetApparelDefine>> defines;
  for (int id : petApparelBagProtocolHolder_->GetApparelBag(petId, apparelType)) {
    if (apparelRoomSettingTable_->IsApparelDisable(petId, id)) continue;
    defines.push_back(apparelDefineTableHolder_->GetPetApparelDefineById(id));
  }
  return defines;
}

ENGINE_DI_FACTORY(FindPetApparelIndexChanger)
ENGINE_DI_FACTORY(PetApparelInitializer)
ENGINE_DI_FACTORY(PetApparelScanner)

}  // namespace GameLogic::ApparelSystem
