/*
 * Carries out a selection from a slot number: it stores the pet's id and slot in the shared
 * content, then updates the panel, the activity buttons, the slot buttons and the camera. Two
 * events are raised on the way, one from the content near the start and one from this class at the
 * end.
 */
#include "petslots/selecting/select_pet_handler.h"

#include "engine/container/factory.h"
#include "petroom/activity/activity_button_presenter.h"
#include "petroom/get_player_pet_list_protocol_holder.h"
#include "petroom/views/composite_pet_view_container.h"
#include "petroom/views/pet_presenter.h"
#include "petslots/buttons/pet_slot_button_presenter.h"
#include "petslots/select_pet_content.h"
#include "petslots/select_pet_presenter.h"
#include "ui/cameras/pet_camera.h"

namespace GameLogic::PetSlotSystem {

SelectPetHandler::SelectPetHandler(
    std::shared_ptr<PetRoomSystem::GetPlayerPetListProtocolHolder> petListHolder,
    std::shared_ptr<SelectPetContent> content, std::shared_ptr<SelectPetPresenter> presenter,
    std::shared_ptr<PetRoomSystem::ActivityButtonPresenter> activityButtonPresenter,
    std::shared_ptr<PetSlotButtonPresenter> petSlotButtonPresenter,
    std::shared_ptr<GameUI::PetCamera> petCamera,
    std::shared_ptr<PetRoomSystem::CompositePetViewContainer> pets)
    : getPlayerPetListProtocolHolder_(std::move(petListHolder)),
      selectPetContent_(std::move(content)),
      selectPetPresenter_(std::move(presenter)),
      activityButtonPresenter_(std::move(activityButtonPresenter)),
      petSlotButtonPresenter_(std::move(petSlotButtonPresenter)),
      petCamera_(std::move(petCamera)),
      pets_(std::move(pets)) {}

void SelectPetHandler::SelectPet(int slot) {
  // Comes first so that the panel's data is refreshed through the content's event before the
  // panel's up animation starts.
  SetPetIdInContent_(slot);
  selectPetPresenter_->PlayUpAnim();
  activityButtonPresenter_->EnableAllButtonAction();
  petSlotButtonPresenter_->SetSelectStatus(slot);
  LookAtPet_(slot);
  // Raised last, so listeners find the buttons and the camera already switched to the new slot.
  onSelectAction_.Invoke();
}

void SelectPetHandler::SetPetIdInContent_(int slot) {
  selectPetContent_->SetSelectPetId(getPlayerPetListProtocolHolder_->GetSlotPetId(slot));
  selectPetContent_->SetSelectRoomSlotIndex(slot);
  // Id and index are both stored before this event, or a listener could read a new id with an old
  // slot.
  selectPetContent_->InvokeSelectPetIndexChanged();
}

void SelectPetHandler::LookAtPet_(int slot) {
  petCamera_->Show();
  petCamera_->Initialize();
  // A slot without a cat in the room leaves the camera where it is.
  const auto pet = pets_->GetPetOfSlotIndex(slot);
  // Covers two cases: no pet for the slot, and a pet whose transform is null. In both the camera
  // has still been shown and initialized, and only the target is left out.
  if (Engine::Transform* target = pet ? pet->GetTransform() : nullptr) petCamera_->SetLookAtTarget(*target);
}

ENGINE_DI_FACTORY(SelectPetHandler)
}  // namespace GameLogic::PetSlotSystem
