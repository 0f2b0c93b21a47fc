/*
 * Gathers the steps for moving between the pet room, the feed room and the pin-ball room behind
 * single calls. Two private helpers hold the shared sequences, and the public variants differ in
 * what they do around them: telling the escape observer of the move, or closing the card manual as
 * well.
 */
#include "petslots/switch_room_facade.h"

#include "engine/container/factory.h"
#include "framework/localization/localization_text_handler.h"
#include "petroom/holders/touch_screen_switcher.h"
#include "petslots/pet_card_presenter.h"
#include "petslots/select_pet_presenter.h"
#include "slotgame/menu/pet_card_manual.h"
#include "slotgame/menu/switch_room_handler.h"
#include "ui/backkey/escape_observers.h"
#include "ui/tips/tip_presenters.h"

namespace GameLogic::PetSlotSystem {

SwitchRoomFacade::SwitchRoomFacade(
    std::shared_ptr<PetCardPresenter> petCardPresenter,
    std::shared_ptr<LittlePirrinGame::PetCardManualPresenter> petCardManualPresenter,
    std::shared_ptr<SelectPetPresenter> selectPetPresenter,
    std::shared_ptr<LittlePirrinGame::SwitchRoomHandler> switchRoomHandler,
    std::shared_ptr<GameFramework::LocalizationTextHandler> localizationTextHandler,
    std::shared_ptr<GameUI::SimpleTipViewPresenter> simpleTipViewPresenter,
    std::shared_ptr<PetRoomSystem::TouchScreenSwitcher> touchScreenSwitcher,
    std::shared_ptr<GameUI::SelectGameEscapeObserver> selectGameEscapeObserver)
    : petCardPresenter_(std::move(petCardPresenter)),
      petCardManualPresenter_(std::move(petCardManualPresenter)),
      selectPetPresenter_(std::move(selectPetPresenter)),
      switchRoomHandler_(std::move(switchRoomHandler)),
      localizationTextHandler_(std::move(localizationTextHandler)),
      simpleTipViewPresenter_(std::move(simpleTipViewPresenter)),
      touchScreenSwitcher_(std::move(touchScreenSwitcher)),
      selectGameEscapeObserver_(std::move(selectGameEscapeObserver)) {}

// Leaves the card manual untouched, unlike the variant below.
void SwitchRoomFacade::ClosePetCardFlow() { ReopenPetRoom_(); }

void SwitchRoomFacade::ClosePetCardWithoutStateMachine() {
  // The manual is closed first, before the selection panel opens and touch comes back.
  petCardManualPresenter_->Close();
  ReopenPetRoom_();
}

void SwitchRoomFacade::EnterFeedRoom() {
  LeavePetRoomForFeedRoom_();
  // The observer is told only after the calls that switch the room have been made.
  selectGameEscapeObserver_->EnterFeedRoom();
}

// Makes the same move, but the observer is not told here, so a caller that needs it informed has
// to do so itself.
void SwitchRoomFacade::EnterFeedRoomWithoutEscapeObserver() { LeavePetRoomForFeedRoom_(); }

void SwitchRoomFacade::EnterPinBallRoom() {
  // One handler call covers this move, whereas the feed room takes separate calls for leaving and
  // entering.
  switchRoomHandler_->LeavePetRoomToPinBallRoom();
  selectGameEscapeObserver_->EnterPinBallRoom();
}

Engine::Subscription SwitchRoomFacade::RegisterOnEnterFeedingMode(std::function<void()> action) {
  // The registration lives in the switch handler; the facade keeps no handle, so the caller has to
  // hold the returned one.
  return switchRoomHandler_->RegisterOnEnterFeedingMode(std::move(action));
}

// The order is fixed: the card closes while still in the pet room, then the room is left, and only
// then is the feed room entered.
void SwitchRoomFacade::LeavePetRoomForFeedRoom_() {
  petCardPresenter_->Close();
  switchRoomHandler_->LeavePetRoomToEnterFeedRoom();
  switchRoomHandler_->EnterFeedRoom();
}

void SwitchRoomFacade::ReopenPetRoom_() {
  petCardPresenter_->Close();
  selectPetPresenter_->Open();
  // Touch is opened last, once the card has been told to close and the selection panel to open.
  touchScreenSwitcher_->OpenTouch();
}

ENGINE_DI_FACTORY(SwitchRoomFacade)

}  // namespace GameLogic::PetSlotSystem
