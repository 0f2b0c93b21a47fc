/*
 * Runs the timed entrance of a cat in a room slot. PerformanceChangePetSlotFlow prepares the
 * hidden cat and closes the panels through the handler, then a timer leads to ShowPet_ and a
 * second one to EndPerformance_, which gives touch, camera and panels back. Time advances only
 * through OnUpdate, so the facade must be updated for the entrance to move on. The setter ties the
 * facade's start and end events to the room interface's switcher.
 */
#include "petslots/joining/change_pet_slot_effect_facade.h"

#include "engine/container/factory.h"
#include "petroom/activity/activity_button_presenter.h"
#include "petroom/animation/pet_animator_view.h"
#include "petroom/function/function_button_presenter.h"
#include "petroom/holders/pet_room_ui_switcher.h"
#include "petroom/holders/touch_screen_switcher.h"
#include "petroom/views/composite_pet_view_container.h"
#include "petroom/views/pet_presenter.h"
#include "petroom/widgets/new_pet_presenter.h"
#include "petslots/joining/change_pet_slot_effect_views.h"
#include "petslots/rolling_pet_presenter.h"
#include "petslots/select_pet_presenter.h"
#include "petslots/selecting/select_pet_handler.h"
#include "ui/backkey/escape_observers.h"
#include "ui/cameras/camera_switcher.h"
#include "ui/cameras/pet_camera.h"
#include "ui/network/pet_room_block.h"

namespace GameLogic::PetSlotSystem {

using GameFramework::Timer::Action;

ChangePetSlotEffectHandler::ChangePetSlotEffectHandler(
    std::shared_ptr<PetRoomSystem::NewPetPresenter> newPetPresenter,
    std::shared_ptr<SelectPetHandler> selectPetHandler,
    std::shared_ptr<SelectPetPresenter> selectPetPresenter,
    std::shared_ptr<PetRoomSystem::FunctionButtonPresenter> functionButtonPresenter,
    std::shared_ptr<PetRoomSystem::ActivityButtonPresenter> activityButtonPresenter,
    std::shared_ptr<GameUI::IPetRoomBlock> petRoomBlock,
    std::shared_ptr<RollingPetPresenter> rollingPetPresenter)
    : newPetPresenter_(std::move(newPetPresenter)),
      selectPetHandler_(std::move(selectPetHandler)),
      selectPetPresenter_(std::move(selectPetPresenter)),
      functionButtonPresenter_(std::move(functionButtonPresenter)),
      activityButtonPresenter_(std::move(activityButtonPresenter)),
      petRoomBlock_(std::move(petRoomBlock)),
      rollingPetPresenter_(std::move(rollingPetPresenter)) {}

// ShowPetRoomUIInformation undoes the block and the three hidden or closed panels, but not the
// selection or the rolling page, so the cat is still selected after the entrance.
void ChangePetSlotEffectHandler::ClosePetRoomUI(int slot) {
  selectPetHandler_->SelectPet(slot);
  petRoomBlock_->Show();
  rollingPetPresenter_->SetRollingPage(slot);
  functionButtonPresenter_->Hide();
  selectPetPresenter_->Close();
  activityButtonPresenter_->Close();
}

// The new-pet presenter is closed only here, at the end; ClosePetRoomUI leaves it alone.
void ChangePetSlotEffectHandler::ShowPetRoomUIInformation() {
  newPetPresenter_->Close();
  petRoomBlock_->Hide();
  functionButtonPresenter_->Show();
  selectPetPresenter_->Open();
  activityButtonPresenter_->Open();
}

ChangePetSlotEffectFacade::ChangePetSlotEffectFacade(
    std::shared_ptr<ChangePetSlotParentView> parentView, std::shared_ptr<ChangePetSlotEffectView> effectView,
    std::shared_ptr<PetRoomSystem::CompositePetViewContainer> pets,
    std::shared_ptr<PetRoomSystem::TouchScreenSwitcher> touchScreenSwitcher,
    std::shared_ptr<IChangePetSlotEffectHandler> handler, std::shared_ptr<GameUI::PetCamera> petCamera,
    std::shared_ptr<GameUI::CameraSwitcher> cameraSwitcher,
    std::shared_ptr<GameUI::MainPetRoomEscapeObserver> escapeObserver)
    : parentView_(std::move(parentView)),
      effectView_(std::move(effectView)),
      pets_(std::move(pets)),
      touchScreenSwitcher_(std::move(touchScreenSwitcher)),
      handler_(std::move(handler)),
      petCamera_(std::move(petCamera)),
      cameraSwitcher_(std::move(cameraSwitcher)),
      escapeObserver_(std::move(escapeObserver)) {}

void ChangePetSlotEffectFacade::SetUp() {
  parentView_->SetEffectToChild(*effectView_);
  effectView_->SetUp();
}

// Everything taken here, touch and camera lock included, is given back in EndPerformance_.
void ChangePetSlotEffectFacade::PerformanceChangePetSlotFlow(int slot) {
  petSlotIndex_ = slot;
  touchScreenSwitcher_->CloseTouch();
  // Kept in a member because the timed steps and OnUpdate use it after this call returns. It is
  // dereferenced at once, so the slot must already have its cat.
  changeSlotPetPresenter_ = pets_->GetPetOfSlotIndex(slot);
  changeSlotPetPresenter_->SetWorldPosition(parentView_->GetChangePetSlotPivotPosition());
  changeSlotPetPresenter_->SetAreaData(0);
  changeSlotPetPresenter_->ForceStop();
  // The cat is moved and stopped out of sight, and stays hidden until ShowPet_.
  changeSlotPetPresenter_->Hide();
  cameraSwitcher_->LockCamera();
  // Set only after the presenter is assigned, since OnUpdate dereferences it whenever this flag is
  // true.
  letPetFaceToCamera_ = true;
  handler_->ClosePetRoomUI(slot);
  eventInvoker_.Invoke(Action::Of<&ChangePetSlotEffectFacade::ShowPet_>(this), kPrepareTime);
}

void ChangePetSlotEffectFacade::ShowPet_() {
  changeSlotPetPresenter_->Show();
  changeSlotPetPresenter_->GetAnimatorView()->PlayChangePetSlotAnim();
  effectView_->Show();
  parentView_->PlayChangePetSlotSound();
  // Armed from this step and not from the start of the flow, so the delays add up: 0.1 s + 3.9 s =
  // 4 s.
  eventInvoker_.Invoke(Action::Of<&ChangePetSlotEffectFacade::EndPerformance_>(this), kShowTime);
  onPerformanceStartEvent_.Invoke();
}

void ChangePetSlotEffectFacade::EndPerformance_() {
  // Facing ends before the cat walks off; otherwise OnUpdate would keep turning it to the camera
  // on its way.
  letPetFaceToCamera_ = false;
  changeSlotPetPresenter_->PetGoAway();
  touchScreenSwitcher_->OpenTouch();
  cameraSwitcher_->UnLockCamera();
  escapeObserver_->GainPetEvent();
  // Listeners run while the effect is still showing and the handler's panels are still closed;
  // both change just after.
  onPerformanceEndEvent_.Invoke();
  effectView_->Hide();
  handler_->ShowPetRoomUIInformation();
}

// The timers run before the facing. When EndPerformance_ fires in this update the flag is already
// false, so the cat is not turned once more. The flag also keeps the presenter from being used
// before the first flow.
void ChangePetSlotEffectFacade::OnUpdate(float deltaTime) {
  eventInvoker_.OnUpdate(deltaTime);
  if (letPetFaceToCamera_) changeSlotPetPresenter_->Face(petCamera_->GetCameraWorldPosition());
}

// Both handlers capture this, and the subscriptions are kept as members beside the objects the
// handlers use.
void ChangePetSlotEffectSetter::SetUp() {
  startSubscription_ =
      facade_->RegisterOnPerformanceStartEvent([this] { petRoomUISwitcher_->ClosePetRoomUI(); });
  endSubscription_ = facade_->RegisterOnPerformanceEndEvent([this] { petRoomUISwitcher_->OpenPetRoomUI(); });
}

ENGINE_DI_FACTORY(ChangePetSlotEffectHandler)
ENGINE_DI_FACTORY(ChangePetSlotEffectFacade)
ENGINE_DI_FACTORY(ChangePetSlotEffectSetter)

}  // namespace GameLogic::PetSlotSystem
