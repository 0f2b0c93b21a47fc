#pragma once
// What the loading end switches by how far pet 0 is through the tutorials: the camera mode, touching
// during the first tutorial, the back key's tutorial mode and the announcement replay.
#include <memory>

#include "engine/container/deps.h"

namespace GameLogic::PetRoomSystem {
class ActivityButtonFacade;
class CompositePetViewContainer;
class GetPlayerPetListProtocolHolder;
}  // namespace GameLogic::PetRoomSystem

namespace GameLogic::PetSlotSystem {
class SelectPetFacade;
}  // namespace GameLogic::PetSlotSystem

namespace GameLogic::RewardSystem {
class AnnouncementFacade;
}  // namespace GameLogic::RewardSystem

namespace GameLogic::TutorialSystem {
class TutorialProgressChecker;
}  // namespace GameLogic::TutorialSystem

namespace GameUI {
class TutorialEscapeObserver;
}  // namespace GameUI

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
  void CheckSelectPetMode();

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
  void CheckInTutorialDuration();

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
  void CheckEscapeStateAwake();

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
  void CheckAnnouncementAppear();

 private:
  std::shared_ptr<AnnouncementFacade> announcementFacade_;
  std::shared_ptr<TutorialProgressChecker> progressChecker_;
};
ENGINE_DI_FACTORY_DECL(AfterTutorialFinishedActivator)

}  // namespace GameNetwork
