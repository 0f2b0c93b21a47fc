/*
 * Stands between the menu view's buttons and the features that react to them. SetUp routes view
 * clicks into single-listener events, which other classes fill through the Register methods, and
 * the back-key observer is told after the listener has run. The switch-pet button bypasses these
 * events, and facility mode is started by a call to EnterFacilityMode instead of a click routed
 * here.
 */
#include "petroom/activity/activity_button_presenter.h"

#include "engine/container/factory.h"
#include "network/records/pet_records.h"
#include "petroom/activity/activity_menu_view.h"
#include "petroom/get_player_pet_list_protocol_holder.h"
#include "ui/backkey/escape_observers.h"

namespace GameLogic::PetRoomSystem {

namespace {
// The cat whose level opens the menu, and that level.
constexpr int kGuidePetId = 0;
constexpr int kMenuOpeningLevel = 2;
}  // namespace

ActivityButtonPresenter::ActivityButtonPresenter(
    std::shared_ptr<IActivityMenuView> activityMenuView,
    std::shared_ptr<GetPlayerPetListProtocolHolder> getPlayerPetListProtocolHolder,
    std::shared_ptr<GameUI::SelectPetEscapeObserver> selectPetEscapeObserver)
    : activityMenuView_(std::move(activityMenuView)),
      getPlayerPetListProtocolHolder_(std::move(getPlayerPetListProtocolHolder)),
      selectPetEscapeObserver_(std::move(selectPetEscapeObserver)) {}

void ActivityButtonPresenter::SetUp() {
  // Drops the subscriptions of an earlier SetUp, so the list holds three entries however often
  // this runs.
  viewClicks_.clear();
  // The lambda raises the event at click time, so a feature may register its action before or
  // after SetUp.
  viewClicks_.push_back(activityMenuView_->RegisterOnClickSelectGameButtonEvent([this] {
    onClickSelectGameButton_();
    selectPetEscapeObserver_->OnClickSelectGameEvent();
  }));
  viewClicks_.push_back(activityMenuView_->RegisterOnClickEnterApparelRoomButtonEvent([this] {
    onClickEnterApparelRoomButtonEvent_();
    selectPetEscapeObserver_->EnterApparelRoom();
  }));
  // The button goes through the public method, so a direct call to ExitActivityMenu gives the same
  // sound, action and report as a click.
  viewClicks_.push_back(
      activityMenuView_->RegisterOnClickExitActivityMenuButtonEvent([this] { ExitActivityMenu(); }));
}

Engine::Subscription ActivityButtonPresenter::RegisterOnClickSelectGameButtonEvent(Action action) {
  return onClickSelectGameButton_.Register(std::move(action));
}
// This action runs on both ExitActivityMenu and EnterFacilityMode, since both raise the exit
// event.
Engine::Subscription ActivityButtonPresenter::RegisterOnClickRotatableCameraButton(Action action) {
  return onClickExitActivityMenuButtonEvent_.Register(std::move(action));
}
Engine::Subscription ActivityButtonPresenter::RegisterOnClickEnterApparelRoomButtonEvent(Action action) {
  return onClickEnterApparelRoomButtonEvent_.Register(std::move(action));
}
Engine::Subscription ActivityButtonPresenter::RegisterOnClickEnterFacilityModeButton(Action action) {
  return onClickEnterFacilityModeButton_.Register(std::move(action));
}
// The view calls this action without passing through the presenter, so no back-key report goes
// with it.
Engine::Subscription ActivityButtonPresenter::RegisterOnClickSwitchPetButtonEvent(Action action) {
  return activityMenuView_->RegisterOnClickSwitchPetButtonEvent(std::move(action));
}

// The level is read again on each call, so a change counts from the next Open. The bound is
// inclusive: level 1 hides the menu, levels 2 and 3 show it.
void ActivityButtonPresenter::Open() {
  // A player without that cat gets an empty record, level 0.
  if (getPlayerPetListProtocolHolder_->GetPetStateByPetId(kGuidePetId).Level >= kMenuOpeningLevel)
    activityMenuView_->Show();
  else
    activityMenuView_->Hide();
}

void ActivityButtonPresenter::Close() { activityMenuView_->Hide(); }

void ActivityButtonPresenter::ExitActivityMenu() {
  activityMenuView_->PlayExitButtonSound();
  onClickExitActivityMenuButtonEvent_();
  selectPetEscapeObserver_->ExitActivityMenuEvent();
}

// Unlike ExitActivityMenu, this plays no exit sound and makes no back-key report. The menu is
// hidden last, after both listeners have run.
void ActivityButtonPresenter::EnterFacilityMode() {
  onClickExitActivityMenuButtonEvent_();
  onClickEnterFacilityModeButton_();
  activityMenuView_->Hide();
}

void ActivityButtonPresenter::EnableAllButtonAction() { activityMenuView_->EnableAllButtonAction(); }
void ActivityButtonPresenter::DisableAllButtonAction() { activityMenuView_->DisableAllButtonAction(); }
// ActivityButtonFacade uses this as the delay before it hides its blocker.
float ActivityButtonPresenter::GetDownAnimationDurationTime() const {
  return activityMenuView_->GetDownAnimationDurationTime();
}
void ActivityButtonPresenter::OpenNewApparelHint() { activityMenuView_->OpenNewApparelHint(); }
void ActivityButtonPresenter::CloseNewApparelHint() { activityMenuView_->CloseNewApparelHint(); }

ENGINE_DI_FACTORY(ActivityButtonPresenter)

}  // namespace GameLogic::PetRoomSystem
