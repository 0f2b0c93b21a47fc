/*
 * Takes the player out of the activity menu into the free-move camera, either from the exit button
 * or by a direct call. Both ways share the steps in LeaveMenu_. The button's way also raises a
 * blocker and starts a timer, which OnUpdate has to advance before the blocker comes down.
 */
#include "petroom/activity/activity_button_facade.h"

#include "engine/container/factory.h"
#include "framework/timer/time_event.h"
#include "petroom/activity/activity_button_presenter.h"
#include "petslots/buttons/pet_slot_button_presenter.h"
#include "petslots/select_pet_presenter.h"
#include "petslots/select_pet_room_setters.h"
#include "ui/cameras/camera_switcher.h"
#include "ui/cameras/free_move_camera_facade.h"
#include "ui/network/pet_room_block.h"

namespace GameLogic::PetRoomSystem {

using GameFramework::Timer::Action;

ActivityButtonFacade::ActivityButtonFacade(
    std::shared_ptr<ActivityButtonPresenter> activityButtonPresenter,
    std::shared_ptr<PetSlotSystem::PetSlotButtonPresenter> petSlotButtonPresenter,
    std::shared_ptr<PetSlotSystem::SelectPetPresenter> selectPetPresenter,
    std::shared_ptr<GameUI::CameraSwitcher> cameraSwitcher,
    std::shared_ptr<GameFramework::Timer::EventInvoker> eventInvoker,
    std::shared_ptr<GameUI::IPetRoomBlock> petRoomBlock)
    : activityButtonPresenter_(std::move(activityButtonPresenter)),
      petSlotButtonPresenter_(std::move(petSlotButtonPresenter)),
      selectPetPresenter_(std::move(selectPetPresenter)),
      cameraSwitcher_(std::move(cameraSwitcher)),
      eventInvoker_(std::move(eventInvoker)),
      petRoomBlock_(std::move(petRoomBlock)) {}

void ActivityButtonFacade::SetUp() {
  activityButtonPresenter_->SetUp();
  // Holding the subscription in a member lets it outlive this call.
  exitAction_ =
      activityButtonPresenter_->RegisterOnClickRotatableCameraButton([this] { OnClickExitActivityMenu_(); });
}

void ActivityButtonFacade::OpenFreeMoveCameraMode() {
  LeaveMenu_();
  // The menu is hidden at once here, so there is no closing time for a blocker to cover.
  activityButtonPresenter_->Close();
  cameraSwitcher_->ActiveFreeMoveCamera();
}

void ActivityButtonFacade::OnUpdate(float deltaTime) { eventInvoker_->OnUpdate(deltaTime); }

void ActivityButtonFacade::OnClickExitActivityMenu_() {
  // Raised before the other steps, so the blocker is already up when the menu starts to close.
  petRoomBlock_->Show();
  LeaveMenu_();
  cameraSwitcher_->ActiveFreeMoveCamera();
  // The delay is read from the menu's clip: with the default length of 0.5, the blocker is hidden
  // about half a second of OnUpdate time later.
  eventInvoker_->Invoke(Action::Of<&ActivityButtonFacade::HideBlocker_>(this),
                        activityButtonPresenter_->GetDownAnimationDurationTime());
}

void ActivityButtonFacade::HideBlocker_() { petRoomBlock_->Hide(); }

// This class does not enable the menu buttons again; that takes the presenter's
// EnableAllButtonAction.
void ActivityButtonFacade::LeaveMenu_() {
  selectPetPresenter_->PlayDownAnim();
  activityButtonPresenter_->DisableAllButtonAction();
  petSlotButtonPresenter_->UnSelectAllActivationButtons();
}

ENGINE_DI_FACTORY(ActivityButtonFacade)

}  // namespace GameLogic::PetRoomSystem
