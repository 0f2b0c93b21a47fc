/*
 * Opens and closes the room's root together with its cats, and brings the whole room back in one
 * call. The root handler pairs the root view with the cat container and asks the pet list holder
 * which slots are filled. The facade calls that handler first, then resets facilities and cats,
 * opens touch, refreshes the experience, and shows the canvas before the bubble event starts. It
 * keeps no state of its own beyond the shared services it drives.
 */
#include "petroom/pet_room_display.h"

#include "bubbles/pet_award_credit_event_handler.h"
#include "bubbles/pet_bubble_setters.h"
#include "engine/container/factory.h"
#include "facilities/facility_room_setters.h"
#include "petroom/builders/pet_room_builders.h"
#include "petroom/get_player_pet_list_protocol_holder.h"
#include "petroom/holders/touch_screen_switcher.h"
#include "petroom/models/pet_status.h"
#include "petroom/pet_room_initializers.h"
#include "petroom/views/composite_pet_view_container.h"
#include "petslots/select_pet_room_setters.h"
#include "petslots/selecting/select_pet_control.h"
#include "ui/canvases/canvas_tags.h"
#include "ui/canvases/game_canvas.h"

namespace GameLogic::PetRoomSystem {

PetRoomRootHandler::PetRoomRootHandler(
    std::shared_ptr<PetRoomRoot> rootView,
    std::shared_ptr<CompositePetViewContainer> compositePetViewContainer,
    std::shared_ptr<GetPlayerPetListProtocolHolder> getPlayerPetListProtocolHolder)
    : rootView_(std::move(rootView)),
      compositePetViewContainer_(std::move(compositePetViewContainer)),
      getPlayerPetListProtocolHolder_(std::move(getPlayerPetListProtocolHolder)) {}

void PetRoomRootHandler::Open() {
  rootView_->Show();
  // The filled slots are asked for at every opening and not remembered from the last one, so a
  // change made while the room was closed is picked up.
  compositePetViewContainer_->SetActivePetBySlotIds(
      getPlayerPetListProtocolHolder_->GetActivationSlotIndex());
}

void PetRoomRootHandler::Close() {
  rootView_->Hide();
  // The cats are hidden through their container as well as with the root, which is why Open has to
  // name the active slots again.
  compositePetViewContainer_->HideAllPets();
}

DisplayPetRoomFacade::DisplayPetRoomFacade(
    std::shared_ptr<PetRoomRootHandler> petRoomRootHandler,
    std::shared_ptr<FacilitySystem::FacilityStatusInitializer> facilityStatusInitializer,
    std::shared_ptr<PetStatusInitializer> petStatusInitializer,
    std::shared_ptr<TouchScreenSwitcher> touchScreenSwitcher,
    std::shared_ptr<PetBubbleSystem::PetAwardCreditEventHandler> petAwardCreditEventHandler,
    std::shared_ptr<PetSlotSystem::SelectPetControl> selectPetControl,
    std::shared_ptr<GameUI::GameCanvas> petRoomCanvas)
    : petRoomRootHandler_(std::move(petRoomRootHandler)),
      facilityStatusInitializer_(std::move(facilityStatusInitializer)),
      petStatusInitializer_(std::move(petStatusInitializer)),
      touchScreenSwitcher_(std::move(touchScreenSwitcher)),
      petAwardCreditEventHandler_(std::move(petAwardCreditEventHandler)),
      selectPetControl_(std::move(selectPetControl)),
      petRoomCanvas_(std::move(petRoomCanvas)) {}

void DisplayPetRoomFacade::ShowPetRoom() {
  petRoomRootHandler_->Open();
  facilityStatusInitializer_->InitializeAllFacilityStatus();
  // The boundary goes back to area 0 before the statuses are initialized, so that the status step
  // already runs with the reset boundary.
  petStatusInitializer_->InitializePetBoundaryToArea0();
  petStatusInitializer_->InitializeAllPetStatus();
  touchScreenSwitcher_->OpenTouch();
  // The experience is set while the canvas has yet to be shown by this call, so the panel does not
  // appear first and change afterwards.
  selectPetControl_->SetCurrentPetExp();
  petRoomCanvas_->Show();
  // Comes last, once the cats, their statuses and the canvas are in place for the bubbles.
  petAwardCreditEventHandler_->StartInvokeOpenBubbleEvent();
}

ENGINE_DI_FACTORY(PetRoomRootHandler)
ENGINE_DI_FACTORY(DisplayPetRoomFacade)

}  // namespace GameLogic::PetRoomSystem
