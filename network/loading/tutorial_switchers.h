#pragma once
// What the loading end switches by how far pet 0 is through the tutorials: the camera mode, touching
// during the first tutorial, the back key's tutorial mode and the announcement replay.
#include <memory>

#include "engine/container/deps.h"
#include "petroom/activity/activity_button_facade.h"
#include "petroom/views/composite_pet_view_container.h"
#include "petroom/views/pet_presenter.h"
#include "petroom/views/pet_view.h"
#include "petslots/pet_slot_initializers.h"
#include "petslots/selecting/select_pet_facade.h"
#include "rewards/reward_initializers.h"
#include "tutorial/tutorial_services.h"
#include "ui/backkey/escape_observers.h"

namespace GameLogic::PetRoomSystem {
class GetPlayerPetListProtocolHolder;
}  // namespace GameLogic::PetRoomSystem

namespace GameNetwork {

using GameLogic::PetRoomSystem::GetPlayerPetListProtocolHolder;
using GameLogic::TutorialSystem::TutorialProgressChecker;

// From level 2 on, the free-move camera; before, the cat of room slot 0 is selected.
class BetweenTutorialCameraSwitcher {
 public:
  using SelectPetFacade = GameLogic::PetSlotSystem::SelectPetFacade;
  using ActivityButtonFacade = GameLogic::PetRoomSystem::ActivityButtonFacade;
  using Inject = Engine::DI::Deps<SelectPetFacade, ActivityButtonFacade, GetPlayerPetListProtocolHolder>;
  BetweenTutorialCameraSwitcher(std::shared_ptr<SelectPetFacade> selectPetFacade,
                                std::shared_ptr<ActivityButtonFacade> activityButtonFacade,
                                std::shared_ptr<GetPlayerPetListProtocolHolder> petList)
      : selectPetFacade_(std::move(selectPetFacade)),
        activityButtonFacade_(std::move(activityButtonFacade)),
        petList_(std::move(petList)) {}
  void CheckSelectPetMode() {
    if (petList_->GetPetStateByPetId(0).Level >= 2) {
      activityButtonFacade_->OpenFreeMoveCameraMode();
    } else {
      selectPetFacade_->SelectPet(0);
    }
  }

 private:
  std::shared_ptr<SelectPetFacade> selectPetFacade_;
  std::shared_ptr<ActivityButtonFacade> activityButtonFacade_;
  std::shared_ptr<GetPlayerPetListProtocolHolder> petList_;
};
ENGINE_DI_FACTORY_DECL(BetweenTutorialCameraSwitcher)

// No touching the cat of room slot 0 during the first tutorial (level 1 or below).
class BetweenTutorialTouchingSwitcher {
 public:
  using CompositePetViewContainer = GameLogic::PetRoomSystem::CompositePetViewContainer;
  using Inject = Engine::DI::Deps<CompositePetViewContainer, GetPlayerPetListProtocolHolder>;
  BetweenTutorialTouchingSwitcher(std::shared_ptr<CompositePetViewContainer> petViewContainer,
                                  std::shared_ptr<GetPlayerPetListProtocolHolder> petList)
      : petViewContainer_(std::move(petViewContainer)), petList_(std::move(petList)) {}
  void CheckInTutorialDuration() {
    if (petList_->GetPetStateByPetId(0).Level <= 1) {
      petViewContainer_->GetPetOfSlotIndex(0)->GetPetView()->ClosePetColliders();
    }
  }

 private:
  std::shared_ptr<CompositePetViewContainer> petViewContainer_;
  std::shared_ptr<GetPlayerPetListProtocolHolder> petList_;
};
ENGINE_DI_FACTORY_DECL(BetweenTutorialTouchingSwitcher)

// The back key follows the tutorial until the pin-ball tutorial is behind the player.
class TutorialDurationEscapeSwitcher {
 public:
  using TutorialEscapeObserver = GameUI::TutorialEscapeObserver;
  using Inject = Engine::DI::Deps<TutorialProgressChecker, TutorialEscapeObserver>;
  TutorialDurationEscapeSwitcher(std::shared_ptr<TutorialProgressChecker> progressChecker,
                                 std::shared_ptr<TutorialEscapeObserver> escapeObserver)
      : progressChecker_(std::move(progressChecker)), escapeObserver_(std::move(escapeObserver)) {}
  void CheckEscapeStateAwake() {
    if (!progressChecker_->IsPlayerCompletedPinBallGameTutorial()) escapeObserver_->StartTutorial();
  }

 private:
  std::shared_ptr<TutorialProgressChecker> progressChecker_;
  std::shared_ptr<TutorialEscapeObserver> escapeObserver_;
};
ENGINE_DI_FACTORY_DECL(TutorialDurationEscapeSwitcher)

// Once the tutorials are behind the player, the announcement board shows again as on a first entry.
class AfterTutorialFinishedActivator {
 public:
  using AnnouncementFacade = GameLogic::RewardSystem::AnnouncementFacade;
  using Inject = Engine::DI::Deps<AnnouncementFacade, TutorialProgressChecker>;
  AfterTutorialFinishedActivator(std::shared_ptr<AnnouncementFacade> announcementFacade,
                                 std::shared_ptr<TutorialProgressChecker> progressChecker)
      : announcementFacade_(std::move(announcementFacade)), progressChecker_(std::move(progressChecker)) {}
  void CheckAnnouncementAppear() {
    if (progressChecker_->IsPlayerCompletedPinBallGameTutorial()) {
      announcementFacade_->ForceReplayShowAnimForFirstTimeEnterGame();
    }
  }

 private:
  std::shared_ptr<AnnouncementFacade> announcementFacade_;
  std::shared_ptr<TutorialProgressChecker> progressChecker_;
};
ENGINE_DI_FACTORY_DECL(AfterTutorialFinishedActivator)

}  // namespace GameNetwork
