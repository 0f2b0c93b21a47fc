/*
 * Brings the room's screen layer up or down by forwarding one call to seven presenters, in the
 * same order both ways.
 */
#include "petroom/holders/pet_room_ui_switcher.h"

#include "bubbles/pet_bubble_presenter.h"
#include "engine/container/factory.h"
#include "petroom/activity/activity_button_presenter.h"
#include "petroom/function/function_button_presenter.h"
#include "petroom/roomlevel/pet_room_level_ui.h"
#include "petslots/select_pet_presenter.h"
#include "slotgame/currency/game_currency_presenter.h"

namespace GameLogic::PetRoomSystem {

// No open state is kept here, so a second call goes out to the presenters again.
void PetRoomUISwitcher::OpenPetRoomUI() {
  activityButtonPresenter_->Open();
  functionButtonPresenter_->Show();
  coinPresenter_->Show();
  diamondPresenter_->Show();
  petRoomLevelUiPresenter_->Open();
  selectPetPresenter_->Open();
  petBubblePresenter_->Show();
}

// A presenter added to OpenPetRoomUI needs its counterpart here, or nothing in this class takes it
// down again.
void PetRoomUISwitcher::ClosePetRoomUI() {
  activityButtonPresenter_->Close();
  functionButtonPresenter_->Hide();
  coinPresenter_->Hide();
  diamondPresenter_->Hide();
  petRoomLevelUiPresenter_->Close();
  selectPetPresenter_->Close();
  petBubblePresenter_->Hide();
}

ENGINE_DI_FACTORY(PetRoomUISwitcher)

}  // namespace GameLogic::PetRoomSystem
