/*
 * Declares one class per tutorial section behind a single entry point, CheckToStart, which returns
 * without starting when the section is not due. A section receives what it uses through its
 * constructor as shared pointers, and its Inject alias names the same types in the same order for
 * the container. All five play their steps through TutorialPresenter and write to
 * TutorialProgressRecorder, where one section may read what stands under another's name, as the
 * bubble game does with Milestone. The bubble-game section also holds the pin-ball section and has
 * it checked once its own end has been followed by a refresh of the cat list.
 */
#pragma once
// The tutorial's sections: each decides on the first cat whether it starts, prepares the room, records that
// it runs, plays its step list and gives the room back at its end. The game starts the bubble-game and the
// pin-ball sections; the other three are built to be started the same way.
#include <memory>

#include "engine/container/deps.h"
#include "engine/core/subscription.h"
#include "tutorial/steps/step_data.h"

namespace Engine {
// These classes appear in this header only as template arguments and behind shared pointers, so
// declarations are enough; the .cpp includes the full types because it calls them.
class IAnalyticsService;
}
namespace GameLogic::AchievementSystem {
class CheckAchievementStatusCommandTrigger;
}
namespace GameUI {
class CameraSwitcher;
class IPetRoomBlock;
class PetCamera;
class TutorialEscapeObserver;
}  // namespace GameUI
namespace GameLogic::PetBubbleSystem {
class PetBubbleFacade;
}
namespace GameLogic::PetRoomSystem {
class ActivityButtonPresenter;
class CompositePetViewContainer;
class FunctionButtonPresenter;
class GetPlayerPetListProtocolHolder;
class IntroVirtualCamera;
class PetRoomUISwitcher;
class TouchScreenSwitcher;
}  // namespace GameLogic::PetRoomSystem
namespace GameLogic::PetSlotSystem {
class PetSlotButtonPresenter;
class SelectPetFacade;
class SelectPetHandler;
class SelectPetPresenter;
class SelectedPetAwardCreditStatusTimer;
}  // namespace GameLogic::PetSlotSystem
namespace GameLogic::RewardSystem {
class AnnouncementFacade;
class GetMilestoneStateTempHolder;
}  // namespace GameLogic::RewardSystem

namespace GameLogic::TutorialSystem {

class ITutorialSectionRecordSender;
// Declared ahead because the bubble-game section, defined first, names it in its Inject list and
// constructor.
class PinBallGameTutorialSection;
class TutorialPresenter;
class TutorialProgressChecker;
class TutorialProgressRecorder;
struct TutorialPinBallGameSetting;

// Marker tags of the sections' step containers.
struct MilestoneTutorialTag {};
// The tags carry no data and matter only at compile time. The five sections all ask for a
// TeachingStepsContainer, and the tag beside it in the Inject list is what tells one request from
// another.
struct LittlePirrinGameTutorialTag {};
// Used by InstallFacilityTutorialSection, although the two names differ.
struct EquipFacilityTutorialTag {};
struct BubbleGameTutorialTag {};
struct PinBallGameTutorialTag {};

// Common base through which a section can be started without knowing which one it is.
class TutorialSectionBase {
 public:
  // Virtual, so that deleting a section through a pointer to this base runs the section's own
  // destructor.
  virtual ~TutorialSectionBase() = default;
  // Decides and starts in one call and returns nothing, so a caller cannot tell from it whether
  // the section began. Its return does not mean the steps are over either; their end comes through
  // the presenter's event.
  virtual void CheckToStart() = 0;
};

// The first tutorial a new player meets: its first cat at level 1 without intimacy.
class BubbleGameTutorialSection : public TutorialSectionBase {
 public:
  using Inject =
      Engine::DI::Deps<Engine::DI::Tagged<TeachingStepsContainer, BubbleGameTutorialTag>,
                       PetRoomSystem::GetPlayerPetListProtocolHolder, TutorialProgressRecorder,
                       TutorialPresenter, ITutorialSectionRecordSender, Engine::IAnalyticsService,
                       PetBubbleSystem::PetBubbleFacade, PetSlotSystem::SelectedPetAwardCreditStatusTimer,
                       GameUI::IPetRoomBlock, GameUI::CameraSwitcher, PetRoomSystem::IntroVirtualCamera,
                       PetRoomSystem::CompositePetViewContainer, PetRoomSystem::ActivityButtonPresenter,
                       PetRoomSystem::PetRoomUISwitcher, PetSlotSystem::SelectPetPresenter,
                       PetSlotSystem::PetSlotButtonPresenter, RewardSystem::AnnouncementFacade,
                       PetRoomSystem::FunctionButtonPresenter, PetRoomSystem::TouchScreenSwitcher,
                       PetSlotSystem::SelectPetFacade,
                       AchievementSystem::CheckAchievementStatusCommandTrigger, PinBallGameTutorialSection>;
  // The parameters follow the Inject list, step container first and pin-ball section last; a
  // dependency added to one has to be added at the same place in the other. Constructing the
  // section also connects it to the intro camera's end event.
  BubbleGameTutorialSection(
      std::shared_ptr<TeachingStepsContainer> container,
      std::shared_ptr<PetRoomSystem::GetPlayerPetListProtocolHolder> petList,
      std::shared_ptr<TutorialProgressRecorder> progressRecorder,
      std::shared_ptr<TutorialPresenter> tutorialPresenter,
      std::shared_ptr<ITutorialSectionRecordSender> recordSender,
      std::shared_ptr<Engine::IAnalyticsService> analytics,
      std::shared_ptr<PetBubbleSystem::PetBubbleFacade> petBubbleFacade,
      std::shared_ptr<PetSlotSystem::SelectedPetAwardCreditStatusTimer> awardCreditStatusTimer,
      std::shared_ptr<GameUI::IPetRoomBlock> petRoomBlock,
      std::shared_ptr<GameUI::CameraSwitcher> cameraSwitcher,
      std::shared_ptr<PetRoomSystem::IntroVirtualCamera> introVirtualCamera,
      std::shared_ptr<PetRoomSystem::CompositePetViewContainer> petViews,
      std::shared_ptr<PetRoomSystem::ActivityButtonPresenter> activityButtonPresenter,
      std::shared_ptr<PetRoomSystem::PetRoomUISwitcher> petRoomUISwitcher,
      std::shared_ptr<PetSlotSystem::SelectPetPresenter> selectPetPresenter,
      std::shared_ptr<PetSlotSystem::PetSlotButtonPresenter> petSlotButtonPresenter,
      std::shared_ptr<RewardSystem::AnnouncementFacade> announcementFacade,
      std::shared_ptr<PetRoomSystem::FunctionButtonPresenter> functionButtonPresenter,
      std::shared_ptr<PetRoomSystem::TouchScreenSwitcher> touchScreenSwitcher,
      std::shared_ptr<PetSlotSystem::SelectPetFacade> selectPetFacade,
      std::shared_ptr<AchievementSystem::CheckAchievementStatusCommandTrigger> achievementRefresh,
      std::shared_ptr<PinBallGameTutorialSection> pinBallGameTutorialSection);
  // First of four stages. For a player past the tutorial it only starts the two timers; for a new
  // one with a filled step list it clears the room and brings up the intro.
  void CheckToStart() override;

 private:
  // Second stage, called by the intro camera's event: frees the room from the block and starts the
  // steps.
  void OnIntroAnimEnd_();
  // Third stage, called by the presenter's event: reports the completion, gives the room back and
  // requests the refresh.
  void OnFinished_();
  // Last stage, called when the refresh has ended: hands over to the pin-ball section.
  void OnCatListRefreshed_();

  // The step list chosen by BubbleGameTutorialTag. Its total length must be above 0 for the
  // section to start.
  std::shared_ptr<TeachingStepsContainer> container_;
  // Read in CheckToStart for the level and intimacy of cat 0.
  std::shared_ptr<PetRoomSystem::GetPlayerPetListProtocolHolder> petList_;
  // Gets Milestone as completed for a player with progress, and BubbleGame as started once the
  // steps have been handed over.
  std::shared_ptr<TutorialProgressRecorder> progressRecorder_;
  std::shared_ptr<TutorialPresenter> tutorialPresenter_;
  // Told of the start before the intro and of the completion at the end; analytics_ below hears of
  // the completion only.
  std::shared_ptr<ITutorialSectionRecordSender> recordSender_;
  std::shared_ptr<Engine::IAnalyticsService> analytics_;
  // Used together with the award timer below, and only when the tutorial is not to run.
  std::shared_ptr<PetBubbleSystem::PetBubbleFacade> petBubbleFacade_;
  std::shared_ptr<PetSlotSystem::SelectedPetAwardCreditStatusTimer> awardCreditStatusTimer_;
  // Shown from the start of the section until the intro animation ends.
  std::shared_ptr<GameUI::IPetRoomBlock> petRoomBlock_;
  std::shared_ptr<GameUI::CameraSwitcher> cameraSwitcher_;
  // Used in the constructor alone, for its end event. Bringing the intro camera up and hiding it
  // again goes through cameraSwitcher_.
  std::shared_ptr<PetRoomSystem::IntroVirtualCamera> introVirtualCamera_;
  // Hides all the cats at the start; at the end it shows slot 0 and gives access to that cat.
  std::shared_ptr<PetRoomSystem::CompositePetViewContainer> petViews_;
  std::shared_ptr<PetRoomSystem::ActivityButtonPresenter> activityButtonPresenter_;
  std::shared_ptr<PetRoomSystem::PetRoomUISwitcher> petRoomUISwitcher_;
  std::shared_ptr<PetSlotSystem::SelectPetPresenter> selectPetPresenter_;
  std::shared_ptr<PetSlotSystem::PetSlotButtonPresenter> petSlotButtonPresenter_;
  // Used only to hide the announcement at the start; the pin-ball section shows one at its own
  // end.
  std::shared_ptr<RewardSystem::AnnouncementFacade> announcementFacade_;
  std::shared_ptr<PetRoomSystem::FunctionButtonPresenter> functionButtonPresenter_;
  // Closes touch twice, at the start and again in OnFinished_ after the cat has been selected.
  std::shared_ptr<PetRoomSystem::TouchScreenSwitcher> touchScreenSwitcher_;
  std::shared_ptr<PetSlotSystem::SelectPetFacade> selectPetFacade_;
  // Asked for one refresh at the end of the section; its end event leads to OnCatListRefreshed_.
  std::shared_ptr<AchievementSystem::CheckAchievementStatusCommandTrigger> achievementRefresh_;
  // Makes this section depend on the pin-ball one, so the pin-ball section must not hold a shared
  // pointer back: the two would keep each other alive.
  std::shared_ptr<PinBallGameTutorialSection> pinBallGameTutorialSection_;
  // Guards the callback given to achievementRefresh_. Declared last, so it is destroyed first,
  // while the pointers that callback uses still exist.
  Engine::Subscription lifetime_;
};
ENGINE_DI_FACTORY_DECL(BubbleGameTutorialSection)

// The pin-ball tutorial: its first cat at level 2 with less than 1000 intimacy.
class PinBallGameTutorialSection : public TutorialSectionBase {
 public:
  using Inject = Engine::DI::Deps<Engine::DI::Tagged<TeachingStepsContainer, PinBallGameTutorialTag>,
                                  TutorialProgressChecker, TutorialPinBallGameSetting,
                                  TutorialProgressRecorder, TutorialPresenter, PetSlotSystem::SelectPetFacade,
                                  PetSlotSystem::SelectPetPresenter, PetRoomSystem::TouchScreenSwitcher,
                                  PetRoomSystem::PetRoomUISwitcher, GameUI::PetCamera, GameUI::CameraSwitcher,
                                  PetBubbleSystem::PetBubbleFacade, PetRoomSystem::CompositePetViewContainer,
                                  GameUI::TutorialEscapeObserver, RewardSystem::AnnouncementFacade>;
  // Only stores its arguments, in the order of the Inject list.
  PinBallGameTutorialSection(std::shared_ptr<TeachingStepsContainer> container,
                             std::shared_ptr<TutorialProgressChecker> progressChecker,
                             std::shared_ptr<TutorialPinBallGameSetting> setting,
                             std::shared_ptr<TutorialProgressRecorder> progressRecorder,
                             std::shared_ptr<TutorialPresenter> tutorialPresenter,
                             std::shared_ptr<PetSlotSystem::SelectPetFacade> selectPetFacade,
                             std::shared_ptr<PetSlotSystem::SelectPetPresenter> selectPetPresenter,
                             std::shared_ptr<PetRoomSystem::TouchScreenSwitcher> touchScreenSwitcher,
                             std::shared_ptr<PetRoomSystem::PetRoomUISwitcher> petRoomUISwitcher,
                             std::shared_ptr<GameUI::PetCamera> petCamera,
                             std::shared_ptr<GameUI::CameraSwitcher> cameraSwitcher,
                             std::shared_ptr<PetBubbleSystem::PetBubbleFacade> petBubbleFacade,
                             std::shared_ptr<PetRoomSystem::CompositePetViewContainer> petViews,
                             std::shared_ptr<GameUI::TutorialEscapeObserver> escapeObserver,
                             std::shared_ptr<RewardSystem::AnnouncementFacade> announcementFacade);
  // Goes on only if the progress checker allows the tutorial and does not report it completed, the
  // list has steps and GameRound is at least 1. With GameRound 0 it returns before touching the
  // room.
  void CheckToStart() override;

 private:
  // Called by the presenter's event: records the completion, then opens the cat's colliders, tells
  // the back key's observer and shows the announcement.
  void OnFinished_();

  std::shared_ptr<TeachingStepsContainer> container_;
  // Answers both progress questions, so this class holds no level or intimacy limit of its own; a
  // change to those limits belongs in the checker.
  std::shared_ptr<TutorialProgressChecker> progressChecker_;
  // Only GameRound is read here, to refuse a game without rounds.
  std::shared_ptr<TutorialPinBallGameSetting> setting_;
  std::shared_ptr<TutorialProgressRecorder> progressRecorder_;
  std::shared_ptr<TutorialPresenter> tutorialPresenter_;
  std::shared_ptr<PetSlotSystem::SelectPetFacade> selectPetFacade_;
  std::shared_ptr<PetSlotSystem::SelectPetPresenter> selectPetPresenter_;
  std::shared_ptr<PetRoomSystem::TouchScreenSwitcher> touchScreenSwitcher_;
  std::shared_ptr<PetRoomSystem::PetRoomUISwitcher> petRoomUISwitcher_;
  std::shared_ptr<GameUI::PetCamera> petCamera_;
  std::shared_ptr<GameUI::CameraSwitcher> cameraSwitcher_;
  std::shared_ptr<PetBubbleSystem::PetBubbleFacade> petBubbleFacade_;
  std::shared_ptr<PetRoomSystem::CompositePetViewContainer> petViews_;
  std::shared_ptr<GameUI::TutorialEscapeObserver> escapeObserver_;
  // Used at the end alone, after the completion has been recorded.
  std::shared_ptr<RewardSystem::AnnouncementFacade> announcementFacade_;
};
ENGINE_DI_FACTORY_DECL(PinBallGameTutorialSection)

// At the first cat's level 2 while the first milestone is not reached; no caller starts it.
class MilestoneTutorialSection : public TutorialSectionBase {
 public:
  using Inject =
      Engine::DI::Deps<Engine::DI::Tagged<TeachingStepsContainer, MilestoneTutorialTag>,
                       PetRoomSystem::GetPlayerPetListProtocolHolder,
                       RewardSystem::GetMilestoneStateTempHolder, TutorialProgressRecorder, TutorialPresenter,
                       GameUI::TutorialEscapeObserver, PetBubbleSystem::PetBubbleFacade,
                       PetRoomSystem::FunctionButtonPresenter, PetRoomSystem::CompositePetViewContainer,
                       PetSlotSystem::SelectPetHandler, GameUI::CameraSwitcher>;
  // Can stand in the header although most of the types are only declared: it moves shared pointers
  // and calls nothing on them.
  MilestoneTutorialSection(std::shared_ptr<TeachingStepsContainer> container,
                           std::shared_ptr<PetRoomSystem::GetPlayerPetListProtocolHolder> petList,
                           std::shared_ptr<RewardSystem::GetMilestoneStateTempHolder> milestoneState,
                           std::shared_ptr<TutorialProgressRecorder> progressRecorder,
                           std::shared_ptr<TutorialPresenter> tutorialPresenter,
                           std::shared_ptr<GameUI::TutorialEscapeObserver> escapeObserver,
                           std::shared_ptr<PetBubbleSystem::PetBubbleFacade> petBubbleFacade,
                           std::shared_ptr<PetRoomSystem::FunctionButtonPresenter> functionButtonPresenter,
                           std::shared_ptr<PetRoomSystem::CompositePetViewContainer> petViews,
                           std::shared_ptr<PetSlotSystem::SelectPetHandler> selectPetHandler,
                           std::shared_ptr<GameUI::CameraSwitcher> cameraSwitcher)
      : container_(std::move(container)),
        petList_(std::move(petList)),
        milestoneState_(std::move(milestoneState)),
        progressRecorder_(std::move(progressRecorder)),
        tutorialPresenter_(std::move(tutorialPresenter)),
        escapeObserver_(std::move(escapeObserver)),
        petBubbleFacade_(std::move(petBubbleFacade)),
        functionButtonPresenter_(std::move(functionButtonPresenter)),
        petViews_(std::move(petViews)),
        selectPetHandler_(std::move(selectPetHandler)),
        cameraSwitcher_(std::move(cameraSwitcher)) {}
  // Does not ask the recorder whether the section was completed; the cat's level and milestone
  // index 0 decide on each call.
  void CheckToStart() override;

 private:
  // Called by the presenter's event, on the plain this captured in CheckToStart, so the section
  // has to outlive its steps.
  void OnFinished_();

  // Compared for equality: 2 starts the section, 1 and 3 do not. It is a fixed default and not
  // injected, so changing it means changing this line.
  int tutorialStartLevel_ = 2;
  std::shared_ptr<TeachingStepsContainer> container_;
  std::shared_ptr<PetRoomSystem::GetPlayerPetListProtocolHolder> petList_;
  // Asked for index 0 here and for index 4 by the install section.
  std::shared_ptr<RewardSystem::GetMilestoneStateTempHolder> milestoneState_;
  std::shared_ptr<TutorialProgressRecorder> progressRecorder_;
  std::shared_ptr<TutorialPresenter> tutorialPresenter_;
  std::shared_ptr<GameUI::TutorialEscapeObserver> escapeObserver_;
  std::shared_ptr<PetBubbleSystem::PetBubbleFacade> petBubbleFacade_;
  std::shared_ptr<PetRoomSystem::FunctionButtonPresenter> functionButtonPresenter_;
  std::shared_ptr<PetRoomSystem::CompositePetViewContainer> petViews_;
  // Selects slot 0 at the end, where the other sections that select a cat go through
  // SelectPetFacade.
  std::shared_ptr<PetSlotSystem::SelectPetHandler> selectPetHandler_;
  std::shared_ptr<GameUI::CameraSwitcher> cameraSwitcher_;
};
ENGINE_DI_FACTORY_DECL(MilestoneTutorialSection)

// At the first cat's level 2 until its completion is recorded; no caller starts it.
class LittlePirrinGameTutorialSection : public TutorialSectionBase {
 public:
  using Inject = Engine::DI::Deps<Engine::DI::Tagged<TeachingStepsContainer, LittlePirrinGameTutorialTag>,
                                  PetRoomSystem::GetPlayerPetListProtocolHolder, TutorialProgressRecorder,
                                  TutorialPresenter, PetSlotSystem::SelectPetPresenter,
                                  PetSlotSystem::PetSlotButtonPresenter, PetRoomSystem::TouchScreenSwitcher,
                                  GameUI::TutorialEscapeObserver, PetSlotSystem::SelectPetFacade,
                                  GameUI::PetCamera, GameUI::CameraSwitcher, PetBubbleSystem::PetBubbleFacade,
                                  PetRoomSystem::CompositePetViewContainer>;
  // Takes its dependencies in the Inject list's order and only stores them.
  LittlePirrinGameTutorialSection(
      std::shared_ptr<TeachingStepsContainer> container,
      std::shared_ptr<PetRoomSystem::GetPlayerPetListProtocolHolder> petList,
      std::shared_ptr<TutorialProgressRecorder> progressRecorder,
      std::shared_ptr<TutorialPresenter> tutorialPresenter,
      std::shared_ptr<PetSlotSystem::SelectPetPresenter> selectPetPresenter,
      std::shared_ptr<PetSlotSystem::PetSlotButtonPresenter> petSlotButtonPresenter,
      std::shared_ptr<PetRoomSystem::TouchScreenSwitcher> touchScreenSwitcher,
      std::shared_ptr<GameUI::TutorialEscapeObserver> escapeObserver,
      std::shared_ptr<PetSlotSystem::SelectPetFacade> selectPetFacade,
      std::shared_ptr<GameUI::PetCamera> petCamera, std::shared_ptr<GameUI::CameraSwitcher> cameraSwitcher,
      std::shared_ptr<PetBubbleSystem::PetBubbleFacade> petBubbleFacade,
      std::shared_ptr<PetRoomSystem::CompositePetViewContainer> petViews)
      : container_(std::move(container)),
        petList_(std::move(petList)),
        progressRecorder_(std::move(progressRecorder)),
        tutorialPresenter_(std::move(tutorialPresenter)),
        selectPetPresenter_(std::move(selectPetPresenter)),
        petSlotButtonPresenter_(std::move(petSlotButtonPresenter)),
        touchScreenSwitcher_(std::move(touchScreenSwitcher)),
        escapeObserver_(std::move(escapeObserver)),
        selectPetFacade_(std::move(selectPetFacade)),
        petCamera_(std::move(petCamera)),
        cameraSwitcher_(std::move(cameraSwitcher)),
        petBubbleFacade_(std::move(petBubbleFacade)),
        petViews_(std::move(petViews)) {}
  // Needs the exact level, no recorded completion and a filled list. It then puts the selection
  // away, starts the steps and turns the camera to the cat last.
  void CheckToStart() override;

 private:
  // Called by the presenter's event; it leaves the selection and the camera as the steps left
  // them.
  void OnFinished_();

  // Also compared for equality. It is separate from the milestone section's tutorialStartLevel_,
  // so changing one leaves the other at 2.
  int startTutorialLevel_ = 2;
  std::shared_ptr<TeachingStepsContainer> container_;
  std::shared_ptr<PetRoomSystem::GetPlayerPetListProtocolHolder> petList_;
  // Read for this section's completion before anything else happens, and told of the start once
  // the steps have been handed over.
  std::shared_ptr<TutorialProgressRecorder> progressRecorder_;
  std::shared_ptr<TutorialPresenter> tutorialPresenter_;
  std::shared_ptr<PetSlotSystem::SelectPetPresenter> selectPetPresenter_;
  std::shared_ptr<PetSlotSystem::PetSlotButtonPresenter> petSlotButtonPresenter_;
  std::shared_ptr<PetRoomSystem::TouchScreenSwitcher> touchScreenSwitcher_;
  // Told of the start before the steps begin and of the end in OnFinished_, so the two calls frame
  // the section.
  std::shared_ptr<GameUI::TutorialEscapeObserver> escapeObserver_;
  std::shared_ptr<PetSlotSystem::SelectPetFacade> selectPetFacade_;
  std::shared_ptr<GameUI::PetCamera> petCamera_;
  std::shared_ptr<GameUI::CameraSwitcher> cameraSwitcher_;
  std::shared_ptr<PetBubbleSystem::PetBubbleFacade> petBubbleFacade_;
  std::shared_ptr<PetRoomSystem::CompositePetViewContainer> petViews_;
};
ENGINE_DI_FACTORY_DECL(LittlePirrinGameTutorialSection)

// While the fifth milestone is reached and its award not taken; no caller starts it.
class InstallFacilityTutorialSection : public TutorialSectionBase {
 public:
  using Inject =
      Engine::DI::Deps<Engine::DI::Tagged<TeachingStepsContainer, EquipFacilityTutorialTag>,
                       RewardSystem::GetMilestoneStateTempHolder, TutorialProgressRecorder, TutorialPresenter,
                       PetRoomSystem::TouchScreenSwitcher, GameUI::TutorialEscapeObserver>;
  // The shortest dependency list of the five: no cat list, camera or cat views, because this
  // section changes nothing in the room but touch.
  InstallFacilityTutorialSection(std::shared_ptr<TeachingStepsContainer> container,
                                 std::shared_ptr<RewardSystem::GetMilestoneStateTempHolder> milestoneState,
                                 std::shared_ptr<TutorialProgressRecorder> progressRecorder,
                                 std::shared_ptr<TutorialPresenter> tutorialPresenter,
                                 std::shared_ptr<PetRoomSystem::TouchScreenSwitcher> touchScreenSwitcher,
                                 std::shared_ptr<GameUI::TutorialEscapeObserver> escapeObserver)
      : container_(std::move(container)),
        milestoneState_(std::move(milestoneState)),
        progressRecorder_(std::move(progressRecorder)),
        tutorialPresenter_(std::move(tutorialPresenter)),
        touchScreenSwitcher_(std::move(touchScreenSwitcher)),
        escapeObserver_(std::move(escapeObserver)) {}
  // Looks at no cat: milestone index 4, the current award index and the record decide. The check
  // can itself write to the record, since it marks the section completed when the milestone is
  // reached and another award is the current one.
  void CheckToStart() override;

 private:
  std::shared_ptr<TeachingStepsContainer> container_;
  // Supplies both halves of that test, whether index 4 is reached and which award is current.
  std::shared_ptr<RewardSystem::GetMilestoneStateTempHolder> milestoneState_;
  std::shared_ptr<TutorialProgressRecorder> progressRecorder_;
  std::shared_ptr<TutorialPresenter> tutorialPresenter_;
  std::shared_ptr<PetRoomSystem::TouchScreenSwitcher> touchScreenSwitcher_;
  // Reached through this by the end callback registered in CheckToStart, so the section has to be
  // alive when the steps end.
  std::shared_ptr<GameUI::TutorialEscapeObserver> escapeObserver_;
};
ENGINE_DI_FACTORY_DECL(InstallFacilityTutorialSection)

}  // namespace GameLogic::TutorialSystem
