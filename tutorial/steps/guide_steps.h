/*
 * Declares the tutorial steps whose main job is to show guides and wait. Most derive from
 * PressTeachingStep and choose between the touch button and the full-screen mask by the Press
 * value and by which of the two presenters they pass; the other one is null. The base then calls
 * back into BeforeShow_ and OnPress_, where a step adds its own work. Whether OnPress_ calls
 * Close_ decides if the guides vanish with the step or remain for its successor.
 * DelayInfoTeachingStep derives from BaseTeachingStep instead and does its own display and timing.
 */
#pragma once
// The steps that only guide: a press of the mask or the touch button ends them, some after one call into
// the room (select the first cat, the milestone's award, the free camera, the facility mode, the end of the
// first tutorial). "Delay" ends at the next frame.
#include <memory>

#include "engine/container/deps.h"
#include "framework/timer/time_event.h"
#include "tutorial/steps/press_teaching_step.h"

namespace Engine {
// Forward declarations keep the service headers out of this one; the members below are shared
// pointers, for which an incomplete type is enough.
class Console;
}
namespace GameUI {
class CameraSwitcher;
class PetCamera;
}  // namespace GameUI
namespace GameLogic::LittlePirrinGame {
class GameCurrencyDisplayer;
}
namespace GameLogic::PetBubbleSystem {
class PetBubbleFacade;
}
namespace GameLogic::PetRoomSystem {
class ActivityButtonFacade;
class ActivityButtonPresenter;
class TouchScreenSwitcher;
}  // namespace GameLogic::PetRoomSystem
namespace GameLogic::PetSlotSystem {
class PetCardPresenter;
class RollingPetPresenter;
class SelectPetFacade;
class SelectedPetAwardCreditStatusTimer;
}  // namespace GameLogic::PetSlotSystem
namespace GameLogic::RewardSystem {
class AnnouncementFacade;
class MileStoneAwardWithdrawal;
class MileStoneFacade;
}  // namespace GameLogic::RewardSystem

namespace GameLogic::TutorialSystem {

// Used by OpenFacilityModeTeachingStep to mark its section as completed.
class TutorialProgressRecorder;

// "Info": a line on the console, then the mask ends it.
class InfoTeachingStep : public PressTeachingStep {
 public:
  using Inject = Engine::DI::Deps<TeachingElementDisplayHandler, SpotLightHintPresenter, Engine::Console>;
  // A mask step: the touch presenter is null and the SpotLightHintPresenter takes the last place.
  // Steps waiting for the touch button pass these two the other way round.
  InfoTeachingStep(std::shared_ptr<TeachingElementDisplayHandler> displayHandler,
                   std::shared_ptr<SpotLightHintPresenter> spotLightHintPresenter,
                   std::shared_ptr<Engine::Console> console)
      : PressTeachingStep(Press::Mask, std::move(displayHandler), nullptr, std::move(spotLightHintPresenter)),
        console_(std::move(console)) {}

 protected:
  // Writes the console line before the guides are shown, so it appears even if the player never
  // presses.
  void BeforeShow_() override;
  // Closes the guides and ends; there is no call into the room.
  void OnPress_() override;

 private:
  std::shared_ptr<Engine::Console> console_;
};
ENGINE_DI_FACTORY_DECL(InfoTeachingStep)

// A touch that closes the guides and ends.
class PressAchievementButtonStep : public PressTeachingStep {
 public:
  using Inject = Engine::DI::Deps<TeachingElementDisplayHandler, TouchUIPresenter>;
  // Constructor parameters and the Inject list share one order, here and in the other steps of
  // this header. Keep them in step when adding a service.
  PressAchievementButtonStep(std::shared_ptr<TeachingElementDisplayHandler> displayHandler,
                             std::shared_ptr<TouchUIPresenter> touchUIPresenter)
      : PressTeachingStep(Press::Touch, std::move(displayHandler), std::move(touchUIPresenter), nullptr) {}

 protected:
  // The guides are closed before the end, so the next step starts with none of them on screen.
  // This is the difference from KeepGuidesTeachingStep.
  void OnPress_() override {
    Close_();
    End_();
  }
};
ENGINE_DI_FACTORY_DECL(PressAchievementButtonStep)

// A touch that ends with the guides still shown, for the next step to replace.
class KeepGuidesTeachingStep : public PressTeachingStep {
 public:
  using Inject = Engine::DI::Deps<TouchUIPresenter, TeachingElementDisplayHandler>;
  // Takes the touch presenter first, in its Inject order, and passes it second, as the base class
  // expects. The two subclasses inherit this constructor and the Inject list, so a change here
  // reaches both.
  KeepGuidesTeachingStep(std::shared_ptr<TouchUIPresenter> touchUIPresenter,
                         std::shared_ptr<TeachingElementDisplayHandler> displayHandler)
      : PressTeachingStep(Press::Touch, std::move(displayHandler), std::move(touchUIPresenter), nullptr) {}

 protected:
  // Leaving out Close_ is the point of this class: between this step and the next there is no
  // moment without guides.
  void OnPress_() override { End_(); }
};

// Adds no behaviour to its base. It exists as a type of its own so that it can have its own
// factory and be created separately from CloseTargetUITeachingStep.
class PressInteractiveTeachingStep : public KeepGuidesTeachingStep {
 public:
  using KeepGuidesTeachingStep::KeepGuidesTeachingStep;
};
ENGINE_DI_FACTORY_DECL(PressInteractiveTeachingStep)

class CloseTargetUITeachingStep : public KeepGuidesTeachingStep {
 public:
  using KeepGuidesTeachingStep::KeepGuidesTeachingStep;
};
// Declared for the subclass, since the factory belongs to the concrete type and is not inherited
// along with the constructor.
ENGINE_DI_FACTORY_DECL(CloseTargetUITeachingStep)

// "OpenPet": the touch selects the first slot's cat; the guides stay.
class OpenPetTeachingStep : public PressTeachingStep {
 public:
  using Inject =
      Engine::DI::Deps<TouchUIPresenter, TeachingElementDisplayHandler, PetSlotSystem::SelectPetFacade>;
  // The presenters arrive in the opposite order to the base constructor's parameters, so they are
  // passed on by name and not by position.
  OpenPetTeachingStep(std::shared_ptr<TouchUIPresenter> touchUIPresenter,
                      std::shared_ptr<TeachingElementDisplayHandler> displayHandler,
                      std::shared_ptr<PetSlotSystem::SelectPetFacade> selectPetFacade)
      : PressTeachingStep(Press::Touch, std::move(displayHandler), std::move(touchUIPresenter), nullptr),
        selectPetFacade_(std::move(selectPetFacade)) {}

 protected:
  // Selects slot index 0 and ends. The selection comes first, so the next step begins with a cat
  // already selected.
  void OnPress_() override;

 private:
  std::shared_ptr<PetSlotSystem::SelectPetFacade> selectPetFacade_;
};
ENGINE_DI_FACTORY_DECL(OpenPetTeachingStep)

// "ExitMileStoneTutorial": the touch takes the milestone's tutorial award.
class ExitMileStoneTutorialTeachingStep : public PressTeachingStep {
 public:
  using Inject = Engine::DI::Deps<TeachingElementDisplayHandler, TouchUIPresenter,
                                  RewardSystem::MileStoneAwardWithdrawal>;
  ExitMileStoneTutorialTeachingStep(std::shared_ptr<TeachingElementDisplayHandler> displayHandler,
                                    std::shared_ptr<TouchUIPresenter> touchUIPresenter,
                                    std::shared_ptr<RewardSystem::MileStoneAwardWithdrawal> withdrawal)
      : PressTeachingStep(Press::Touch, std::move(displayHandler), std::move(touchUIPresenter), nullptr),
        mileStoneAwardWithdrawal_(std::move(withdrawal)) {}

 protected:
  // Takes the award first, then closes the guides and ends.
  void OnPress_() override;

 private:
  std::shared_ptr<RewardSystem::MileStoneAwardWithdrawal> mileStoneAwardWithdrawal_;
};
ENGINE_DI_FACTORY_DECL(ExitMileStoneTutorialTeachingStep)

// "OpenMileStone": the milestone window (which opens nothing) and the room's free camera.
class OpenMileStoneTeachingStep : public PressTeachingStep {
 public:
  using Inject = Engine::DI::Deps<RewardSystem::MileStoneFacade, TouchUIPresenter,
                                  TeachingElementDisplayHandler, PetRoomSystem::ActivityButtonFacade>;
  // The touch presenter goes to the base class, and BeforeShow_ reaches it there as
  // touchUIPresenter_; no second copy is kept here.
  OpenMileStoneTeachingStep(std::shared_ptr<RewardSystem::MileStoneFacade> mileStoneFacade,
                            std::shared_ptr<TouchUIPresenter> touchUIPresenter,
                            std::shared_ptr<TeachingElementDisplayHandler> displayHandler,
                            std::shared_ptr<PetRoomSystem::ActivityButtonFacade> activityButtonFacade)
      : PressTeachingStep(Press::Touch, std::move(displayHandler), std::move(touchUIPresenter), nullptr),
        mileStoneFacade_(std::move(mileStoneFacade)),
        activityButtonFacade_(std::move(activityButtonFacade)) {}

 protected:
  // Removes the click event registered on the touch button before this step starts waiting for its
  // own press.
  void BeforeShow_() override;
  // Calls the milestone facade, then switches the room to the free camera, and closes the guides
  // after both.
  void OnPress_() override;

 private:
  std::shared_ptr<RewardSystem::MileStoneFacade> mileStoneFacade_;
  std::shared_ptr<PetRoomSystem::ActivityButtonFacade> activityButtonFacade_;
};
ENGINE_DI_FACTORY_DECL(OpenMileStoneTeachingStep)

// "OpenFacilityMode": the room goes into facility mode and the facility section counts as completed.
class OpenFacilityModeTeachingStep : public PressTeachingStep {
 public:
  using Inject =
      Engine::DI::Deps<TeachingElementDisplayHandler, TouchUIPresenter,
                       PetRoomSystem::ActivityButtonPresenter, PetSlotSystem::PetCardPresenter,
                       TutorialProgressRecorder, PetRoomSystem::TouchScreenSwitcher,
                       PetSlotSystem::RollingPetPresenter, LittlePirrinGame::GameCurrencyDisplayer>;
  // Six services besides the two for the guides, since the press changes the room's whole mode:
  // currency, activity buttons, pet card, touch, progress and rolling.
  OpenFacilityModeTeachingStep(
      std::shared_ptr<TeachingElementDisplayHandler> displayHandler,
      std::shared_ptr<TouchUIPresenter> touchUIPresenter,
      std::shared_ptr<PetRoomSystem::ActivityButtonPresenter> activityButtonPresenter,
      std::shared_ptr<PetSlotSystem::PetCardPresenter> petCardPresenter,
      std::shared_ptr<TutorialProgressRecorder> tutorialProgressRecorder,
      std::shared_ptr<PetRoomSystem::TouchScreenSwitcher> touchScreenSwitcher,
      std::shared_ptr<PetSlotSystem::RollingPetPresenter> rollingPetPresenter,
      std::shared_ptr<LittlePirrinGame::GameCurrencyDisplayer> gameCurrencyDisplayer)
      : PressTeachingStep(Press::Touch, std::move(displayHandler), std::move(touchUIPresenter), nullptr),
        activityButtonPresenter_(std::move(activityButtonPresenter)),
        petCardPresenter_(std::move(petCardPresenter)),
        tutorialProgressRecorder_(std::move(tutorialProgressRecorder)),
        touchScreenSwitcher_(std::move(touchScreenSwitcher)),
        rollingPetPresenter_(std::move(rollingPetPresenter)),
        gameCurrencyDisplayer_(std::move(gameCurrencyDisplayer)) {}

 protected:
  // Hides the currency, enters facility mode, closes the card and the touch, records the section
  // and unlocks rolling, in that order, before the guides close and the step ends.
  void OnPress_() override;

 private:
  std::shared_ptr<PetRoomSystem::ActivityButtonPresenter> activityButtonPresenter_;
  std::shared_ptr<PetSlotSystem::PetCardPresenter> petCardPresenter_;
  std::shared_ptr<TutorialProgressRecorder> tutorialProgressRecorder_;
  std::shared_ptr<PetRoomSystem::TouchScreenSwitcher> touchScreenSwitcher_;
  // Rolling is unlocked at the end of the press, so it must have been usable again before the next
  // step takes over.
  std::shared_ptr<PetSlotSystem::RollingPetPresenter> rollingPetPresenter_;
  std::shared_ptr<LittlePirrinGame::GameCurrencyDisplayer> gameCurrencyDisplayer_;
};
ENGINE_DI_FACTORY_DECL(OpenFacilityModeTeachingStep)

// "FinishFirstTutorial": the camera back to the player, the announcements and the room's timers.
class FinishFirstTutorialTeachingStep : public PressTeachingStep {
 public:
  using Inject = Engine::DI::Deps<RewardSystem::AnnouncementFacade, SpotLightHintPresenter,
                                  TeachingElementDisplayHandler, PetBubbleSystem::PetBubbleFacade,
                                  PetSlotSystem::SelectedPetAwardCreditStatusTimer, GameUI::CameraSwitcher,
                                  GameUI::PetCamera>;
  // A mask step, so a press anywhere on the mask finishes it. The spotlight presenter is passed to
  // the base class and used from there in BeforeShow_.
  FinishFirstTutorialTeachingStep(
      std::shared_ptr<RewardSystem::AnnouncementFacade> announcementFacade,
      std::shared_ptr<SpotLightHintPresenter> spotLightHintPresenter,
      std::shared_ptr<TeachingElementDisplayHandler> displayHandler,
      std::shared_ptr<PetBubbleSystem::PetBubbleFacade> petBubbleFacade,
      std::shared_ptr<PetSlotSystem::SelectedPetAwardCreditStatusTimer> creditTimer,
      std::shared_ptr<GameUI::CameraSwitcher> cameraSwitcher, std::shared_ptr<GameUI::PetCamera> petCamera)
      : PressTeachingStep(Press::Mask, std::move(displayHandler), nullptr, std::move(spotLightHintPresenter)),
        announcementFacade_(std::move(announcementFacade)),
        petBubbleFacade_(std::move(petBubbleFacade)),
        selectedPetAwardCreditStatusTimer_(std::move(creditTimer)),
        cameraSwitcher_(std::move(cameraSwitcher)),
        petCamera_(std::move(petCamera)) {}

 protected:
  // Drops the click event an earlier step left on the mask, so that it does not remain when this
  // step waits.
  void BeforeShow_() override;
  // Gives the camera back first and starts the announcements and timers afterwards, with the
  // guides already closed.
  void OnPress_() override;

 private:
  std::shared_ptr<RewardSystem::AnnouncementFacade> announcementFacade_;
  std::shared_ptr<PetBubbleSystem::PetBubbleFacade> petBubbleFacade_;
  // Started when the tutorial's last press comes, together with the bubble timer, and not while
  // this step is still waiting.
  std::shared_ptr<PetSlotSystem::SelectedPetAwardCreditStatusTimer> selectedPetAwardCreditStatusTimer_;
  // Works together with petCamera_: this one releases the focus on the pet's head, the other then
  // gives control back to the player.
  std::shared_ptr<GameUI::CameraSwitcher> cameraSwitcher_;
  std::shared_ptr<GameUI::PetCamera> petCamera_;
};
ENGINE_DI_FACTORY_DECL(FinishFirstTutorialTeachingStep)

// The facility section's closing guide: the mask, reset before the guides show, ends it. No step name
// plays it; it is there to end that section once one does.
class ExitInstallFacilityTutorialTeachingStep : public PressTeachingStep {
 public:
  using Inject = Engine::DI::Deps<TeachingElementDisplayHandler, SpotLightHintPresenter>;
  // Needs nothing beyond the guides and the mask, so both arguments go straight to the base class
  // and no field is added.
  ExitInstallFacilityTutorialTeachingStep(std::shared_ptr<TeachingElementDisplayHandler> displayHandler,
                                          std::shared_ptr<SpotLightHintPresenter> spotLightHintPresenter)
      : PressTeachingStep(Press::Mask, std::move(displayHandler), nullptr,
                          std::move(spotLightHintPresenter)) {}

 protected:
  // The same reset of the mask's previous click event as in FinishFirstTutorialTeachingStep.
  void BeforeShow_() override;
  // Closes the guides and ends, without recording any progress; CompleteSection is called by
  // OpenFacilityModeTeachingStep.
  void OnPress_() override {
    Close_();
    End_();
  }
};
ENGINE_DI_FACTORY_DECL(ExitInstallFacilityTutorialTeachingStep)

// "Delay": shows its guides for one frame and ends at the next frame update; the mask does nothing.
class DelayInfoTeachingStep : public BaseTeachingStep {
 public:
  using Inject = Engine::DI::Deps<GameFramework::Timer::EventInvoker, TeachingElementDisplayHandler,
                                  SpotLightHintPresenter>;
  // Stores all three services itself, because BaseTeachingStep, unlike the press steps' base, is
  // given none of them.
  DelayInfoTeachingStep(std::shared_ptr<GameFramework::Timer::EventInvoker> eventInvoker,
                        std::shared_ptr<TeachingElementDisplayHandler> displayHandler,
                        std::shared_ptr<SpotLightHintPresenter> spotLightHintPresenter)
      : eventInvoker_(std::move(eventInvoker)),
        displayHandler_(std::move(displayHandler)),
        spotLightHintPresenter_(std::move(spotLightHintPresenter)) {}
  // Queues the end, shows the guides from data_ and gives the mask an empty handler, so a press
  // during the wait does not end the step.
  void Active() override;

 protected:
  // Moves the timer on by the frame time. With a delay of 0 any frame length is enough: a frame of
  // 0.016 seconds already reaches the queued end.
  void OnUpdateHook_(float deltaTime) override;

 private:
  // Gives the timer a member of this class to bind to. It does not close the guides, so they are
  // left for whatever step comes next.
  void End_() { ExecuteEnd_(); }

  // Both queues the end in Active and is advanced in OnUpdateHook_; the two must use the same
  // invoker or the end would not be reached from here.
  std::shared_ptr<GameFramework::Timer::EventInvoker> eventInvoker_;
  std::shared_ptr<TeachingElementDisplayHandler> displayHandler_;
  std::shared_ptr<SpotLightHintPresenter> spotLightHintPresenter_;
};
ENGINE_DI_FACTORY_DECL(DelayInfoTeachingStep)

}  // namespace GameLogic::TutorialSystem
