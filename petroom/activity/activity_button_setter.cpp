/*
 * Connects the activity menu to the room: SetUp prepares the facade and ties the select-game
 * button to its panel, and OnUpdate passes the elapsed time down.
 */
#include "petroom/activity/activity_button_setter.h"

#include "engine/container/factory.h"
#include "petroom/activity/activity_button_facade.h"
#include "petroom/activity/activity_button_presenter.h"
#include "petslots/gateway/select_game_facade.h"
#include "petslots/gateway/select_game_setter.h"
#include "petslots/select_pet_room_setters.h"

namespace GameLogic::PetRoomSystem {

ActivityButtonSetter::ActivityButtonSetter(std::shared_ptr<ActivityButtonFacade> activityButtonFacade,
                                           std::shared_ptr<ActivityButtonPresenter> activityButtonPresenter,
                                           std::shared_ptr<PetSlotSystem::SelectGameFacade> selectGameFacade)
    : activityButtonFacade_(std::move(activityButtonFacade)),
      activityButtonPresenter_(std::move(activityButtonPresenter)),
      selectGameFacade_(std::move(selectGameFacade)) {}

void ActivityButtonSetter::SetUp() {
  // This also runs the presenter's SetUp, which routes the view's clicks; the registration below
  // only fills the presenter's select-game event.
  activityButtonFacade_->SetUp();
  selectGame_ =
      activityButtonPresenter_->RegisterOnClickSelectGameButtonEvent([this] { selectGameFacade_->Show(); });
}

// Elapsed time reaches the exit blocker's timer through this call, so it has to keep coming while
// the blocker is up.
void ActivityButtonSetter::OnUpdate(float deltaTime) { activityButtonFacade_->OnUpdate(deltaTime); }

ENGINE_DI_FACTORY(ActivityButtonSetter)

}  // namespace GameLogic::PetRoomSystem
