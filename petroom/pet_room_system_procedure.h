/*
 * Declares the loop object that owns the pet room's start and frame update. The container fills it
 * through one long dependency list, and the framework's loop base reaches it through two protected
 * hooks, one for set-up and one for each frame. Set-up has to come first, since the update uses
 * features that it prepares. The fields are shared pointers to features of many subsystems, and
 * the notes on them tell which hook uses each one, because many are used in just one of the two.
 */
#pragma once
// The pet room's procedure: sets up the room features of nearly every subsystem in one fixed order,
// then ticks them every frame in another.
#include <memory>

#include "engine/container/deps.h"
#include "framework/procedures/loop_base.h"

namespace Engine {
// Forward declarations suffice for this and the groups below, because the class holds its
// dependencies only through shared_ptr. Code that includes this header is thus not rebuilt when a
// feature's header changes. The cpp includes the real headers, as it calls their methods.
class Runtime;
}
namespace GameUI {
class AllocationTipPresenter;
class FreeMoveCameraFacade;
class HotKeyButtonPresenter;
class HotKeyUIPresenter;
}  // namespace GameUI
namespace GameFramework::StateMachineSystem {
class StateMachine;
}  // namespace GameFramework::StateMachineSystem
namespace GameLogic::FacilitySystem {
class AreaUnLocker;
class BackgroundBagSetter;
class BackgroundPanelHandler;
class BuildBgFactory;
class EnterFacilityModeButtonSetter;
class FacilityBagSetter;
class FacilityHomePageSetter;
class FacilityMarkLockViewer;
class FacilityPanelFacade;
class FacilitySetter;
class RotateFacilityPresenter;
class RunToBgAreaSetter;
class SwitchAreaSetter;
}  // namespace GameLogic::FacilitySystem
namespace GameLogic::RewardSystem {
class AnnouncementContentPresenter;
class AnnouncementSetter;
class DailyRewardUISetter;
class MileStoneAwardWithdrawal;
class NewDateInvoker;
class NewHourFacade;
class SeasonPassCommonAwardSetter;
class SeasonPassFacade;
class TreasureAwardAcquiredHandlerSwitcher;
class TreasureBoxGetterSwitchHandler;
class TreasureBoxPanelPresenter;
}  // namespace GameLogic::RewardSystem
namespace GameLogic::PetSlotSystem {
// Three separate interfaces cover the slot-change effect. Each is injected on its own and used
// differently: the facade in both hooks, the handler only in the update, the setter only in
// set-up.
class IChangePetSlotEffectFacade;
class IChangePetSlotEffectHandler;
class IChangePetSlotEffectSetter;
class ChangePetSlotSetter;
class PetRoomActivationSetter;
class SelectGameSetter;
class SelectPetControl;
class SelectPetCreditPresenter;
class SelectPetSetter;
class SelectedPetAwardCreditStatusTimer;
}  // namespace GameLogic::PetSlotSystem
namespace GameLogic::ApparelSystem {
class ApparelPanelDressUpHandler;
class ApparelUISetter;
class OutfitUISetter;
class PetApparelBagSetter;
class ScreenShotSetter;
}  // namespace GameLogic::ApparelSystem
namespace GameFramework::Audio {
class GameAudioSetter;
}  // namespace GameFramework::Audio
namespace GameLogic::PetBubbleSystem {
class PetAwardCreditEventHandler;
class PetBubbleFacade;
class PetBubbleSetter;
}  // namespace GameLogic::PetBubbleSystem
namespace GameLogic::AchievementSystem {
class AchievementSetter;
}  // namespace GameLogic::AchievementSystem
namespace GameLogic::TutorialSystem {
class SpotLightHintPresenter;
class TouchUIPresenter;
class TutorialFacade;
}  // namespace GameLogic::TutorialSystem
namespace GameFramework {
class ExitGamePresenter;
}  // namespace GameFramework
namespace GameLogic::IAPSystem {
class GaShaPonSetter;
}  // namespace GameLogic::IAPSystem

namespace GameLogic::PetRoomSystem {

class ActivityButtonSetter;
class CompositePetModel;
class CompositePetViewContainer;
class FunctionButtonPresenter;
class FunctionButtonSetter;
class IntroVirtualCamera;
// A settings struct, not a feature: its PetAmount is read at set-up and nothing is called on it.
struct PetInRoomAmountSetting;
class PetInfoFinder;
class PetRoomLevelUIPresenter;
class PetRoomLevelUpPerformanceEventSetter;
class PetRoomPresenter;
// Serves only as a tag in the Inject list. It tells the container which of the general
// StateMachine bindings is the pet room's; the constructor parameter has the plain StateMachine
// type.
struct PetRoomStateMachine;
class PetStatusInitializer;
class SpecialAwardCardSetter;
class TouchRayCast;

// Overrides the two hooks and adds no public operations of its own. To add a feature, extend the
// Inject list, the constructor and the fields at the same position, then call it from the hook or
// hooks it needs. The hooks do not discover features by themselves.
class PetRoomSystemProcedure : public GameFramework::LoopBase {
 public:
  using Inject = Engine::DI::Deps<
      GameUI::FreeMoveCameraFacade, IntroVirtualCamera, CompositePetViewContainer, CompositePetModel,
      PetRoomPresenter,
      Engine::DI::Tagged<GameFramework::StateMachineSystem::StateMachine, PetRoomStateMachine>,
      GameLogic::FacilitySystem::FacilitySetter, GameLogic::RewardSystem::MileStoneAwardWithdrawal,
      GameLogic::PetSlotSystem::SelectPetControl, ActivityButtonSetter, FunctionButtonSetter,
      PetRoomLevelUIPresenter, GameLogic::PetSlotSystem::SelectPetSetter,
      GameLogic::ApparelSystem::ApparelUISetter, GameLogic::RewardSystem::DailyRewardUISetter,
      GameUI::HotKeyUIPresenter, GameUI::HotKeyButtonPresenter,
      GameLogic::RewardSystem::TreasureBoxPanelPresenter, GameLogic::RewardSystem::AnnouncementSetter,
      PetStatusInitializer, GameFramework::Audio::GameAudioSetter, TouchRayCast,
      GameLogic::PetBubbleSystem::PetAwardCreditEventHandler, GameLogic::PetBubbleSystem::PetBubbleFacade,
      GameLogic::FacilitySystem::EnterFacilityModeButtonSetter,
      GameLogic::PetSlotSystem::SelectedPetAwardCreditStatusTimer,
      GameLogic::PetSlotSystem::SelectPetCreditPresenter,
      GameLogic::PetSlotSystem::IChangePetSlotEffectHandler, GameLogic::FacilitySystem::AreaUnLocker,
      GameLogic::FacilitySystem::FacilityHomePageSetter, GameLogic::FacilitySystem::FacilityBagSetter,
      GameLogic::FacilitySystem::FacilityPanelFacade, GameLogic::FacilitySystem::RotateFacilityPresenter,
      GameLogic::AchievementSystem::AchievementSetter, FunctionButtonPresenter,
      GameLogic::FacilitySystem::BackgroundBagSetter, GameLogic::FacilitySystem::BuildBgFactory,
      GameLogic::FacilitySystem::BackgroundPanelHandler, GameLogic::RewardSystem::NewDateInvoker,
      GameLogic::RewardSystem::NewHourFacade, GameLogic::TutorialSystem::SpotLightHintPresenter,
      GameLogic::TutorialSystem::TouchUIPresenter, GameLogic::RewardSystem::TreasureBoxGetterSwitchHandler,
      GameLogic::FacilitySystem::RunToBgAreaSetter,
      GameLogic::RewardSystem::TreasureAwardAcquiredHandlerSwitcher,
      GameLogic::FacilitySystem::FacilityMarkLockViewer, GameUI::AllocationTipPresenter,
      GameLogic::PetSlotSystem::IChangePetSlotEffectFacade, GameLogic::FacilitySystem::SwitchAreaSetter,
      GameLogic::RewardSystem::AnnouncementContentPresenter, GameLogic::ApparelSystem::OutfitUISetter,
      GameLogic::ApparelSystem::ApparelPanelDressUpHandler, GameFramework::ExitGamePresenter, PetInfoFinder,
      GameLogic::PetBubbleSystem::PetBubbleSetter, GameLogic::TutorialSystem::TutorialFacade,
      GameLogic::PetSlotSystem::IChangePetSlotEffectSetter, GameLogic::ApparelSystem::ScreenShotSetter,
      GameLogic::IAPSystem::GaShaPonSetter, PetInRoomAmountSetting,
      GameLogic::PetSlotSystem::ChangePetSlotSetter, GameLogic::PetSlotSystem::SelectGameSetter,
      GameLogic::PetSlotSystem::PetRoomActivationSetter, GameLogic::RewardSystem::SeasonPassFacade,
      GameLogic::RewardSystem::SeasonPassCommonAwardSetter, PetRoomLevelUpPerformanceEventSetter,
      SpecialAwardCardSetter, GameLogic::ApparelSystem::PetApparelBagSetter, Engine::Runtime>;
  // The order equals that of the Inject list. The tagged state machine there appears here as an
  // ordinary shared_ptr, so the tag is the only thing that keeps the room's machine from being
  // mistaken for another one.
  PetRoomSystemProcedure(
      std::shared_ptr<GameUI::FreeMoveCameraFacade> freeMoveCameraFacade,
      std::shared_ptr<IntroVirtualCamera> introVirtualCamera,
      std::shared_ptr<CompositePetViewContainer> compositePetViewContainer,
      std::shared_ptr<CompositePetModel> compositePetModel,
      std::shared_ptr<PetRoomPresenter> petRoomPresenter,
      std::shared_ptr<GameFramework::StateMachineSystem::StateMachine> petRoomStateMachine,
      std::shared_ptr<GameLogic::FacilitySystem::FacilitySetter> facilitySetter,
      std::shared_ptr<GameLogic::RewardSystem::MileStoneAwardWithdrawal> mileStoneAwardWithdrawal,
      std::shared_ptr<GameLogic::PetSlotSystem::SelectPetControl> selectPetControl,
      std::shared_ptr<ActivityButtonSetter> activityButtonSetter,
      std::shared_ptr<FunctionButtonSetter> functionButtonSetter,
      std::shared_ptr<PetRoomLevelUIPresenter> petRoomLevelUIPresenter,
      std::shared_ptr<GameLogic::PetSlotSystem::SelectPetSetter> selectPetSetter,
      std::shared_ptr<GameLogic::ApparelSystem::ApparelUISetter> apparelUiSetter,
      std::shared_ptr<GameLogic::RewardSystem::DailyRewardUISetter> dailyRewardUiSetter,
      std::shared_ptr<GameUI::HotKeyUIPresenter> hotKeyUiPresenter,
      std::shared_ptr<GameUI::HotKeyButtonPresenter> hotKeyButtonPresenter,
      std::shared_ptr<GameLogic::RewardSystem::TreasureBoxPanelPresenter> treasureBoxPanelPresenter,
      std::shared_ptr<GameLogic::RewardSystem::AnnouncementSetter> announcementSetter,
      std::shared_ptr<PetStatusInitializer> petStatusInitializer,
      std::shared_ptr<GameFramework::Audio::GameAudioSetter> gameAudioSetter,
      std::shared_ptr<TouchRayCast> touchRayCast,
      std::shared_ptr<GameLogic::PetBubbleSystem::PetAwardCreditEventHandler> petAwardCreditEventHandler,
      std::shared_ptr<GameLogic::PetBubbleSystem::PetBubbleFacade> petBubbleFacade,
      std::shared_ptr<GameLogic::FacilitySystem::EnterFacilityModeButtonSetter> enterFacilityModeButtonSetter,
      std::shared_ptr<GameLogic::PetSlotSystem::SelectedPetAwardCreditStatusTimer>
          selectedPetAwardCreditStatusTimer,
      std::shared_ptr<GameLogic::PetSlotSystem::SelectPetCreditPresenter> selectPetCreditPresenter,
      std::shared_ptr<GameLogic::PetSlotSystem::IChangePetSlotEffectHandler> changePetSlotEffectHandler,
      std::shared_ptr<GameLogic::FacilitySystem::AreaUnLocker> areaUnLocker,
      std::shared_ptr<GameLogic::FacilitySystem::FacilityHomePageSetter> facilityHomePageSetter,
      std::shared_ptr<GameLogic::FacilitySystem::FacilityBagSetter> facilityBagSetter,
      std::shared_ptr<GameLogic::FacilitySystem::FacilityPanelFacade> facilityPanelFacade,
      std::shared_ptr<GameLogic::FacilitySystem::RotateFacilityPresenter> rotateFacilityPresenter,
      std::shared_ptr<GameLogic::AchievementSystem::AchievementSetter> achievementSetter,
      std::shared_ptr<FunctionButtonPresenter> functionButtonPresenter,
      std::shared_ptr<GameLogic::FacilitySystem::BackgroundBagSetter> backgroundBagSetter,
      std::shared_ptr<GameLogic::FacilitySystem::BuildBgFactory> buildBgFactory,
      std::shared_ptr<GameLogic::FacilitySystem::BackgroundPanelHandler> backgroundPanelHandler,
      std::shared_ptr<GameLogic::RewardSystem::NewDateInvoker> newDateInvoker,
      std::shared_ptr<GameLogic::RewardSystem::NewHourFacade> newHourFacade,
      std::shared_ptr<GameLogic::TutorialSystem::SpotLightHintPresenter> spotLightHintPresenter,
      std::shared_ptr<GameLogic::TutorialSystem::TouchUIPresenter> touchUiPresenter,
      std::shared_ptr<GameLogic::RewardSystem::TreasureBoxGetterSwitchHandler> treasureBoxGetterSwitchHandler,
      std::shared_ptr<GameLogic::FacilitySystem::RunToBgAreaSetter> runToBgAreaSetter,
      std::shared_ptr<GameLogic::RewardSystem::TreasureAwardAcquiredHandlerSwitcher>
          treasureAwardAcquiredHandlerSwitcher,
      std::shared_ptr<GameLogic::FacilitySystem::FacilityMarkLockViewer> facilityMarkLockViewer,
      std::shared_ptr<GameUI::AllocationTipPresenter> allocationTipPresenter,
      std::shared_ptr<GameLogic::PetSlotSystem::IChangePetSlotEffectFacade> changePetSlotEffectFacade,
      std::shared_ptr<GameLogic::FacilitySystem::SwitchAreaSetter> switchAreaSetter,
      std::shared_ptr<GameLogic::RewardSystem::AnnouncementContentPresenter> announcementContentPresenter,
      std::shared_ptr<GameLogic::ApparelSystem::OutfitUISetter> outfitUiSetter,
      std::shared_ptr<GameLogic::ApparelSystem::ApparelPanelDressUpHandler> apparelPanelDressUpHandler,
      std::shared_ptr<GameFramework::ExitGamePresenter> exitGamePresenter,
      std::shared_ptr<PetInfoFinder> petInfoFinder,
      std::shared_ptr<GameLogic::PetBubbleSystem::PetBubbleSetter> petBubbleSetter,
      std::shared_ptr<GameLogic::TutorialSystem::TutorialFacade> tutorialFacade,
      std::shared_ptr<GameLogic::PetSlotSystem::IChangePetSlotEffectSetter> changePetSlotEffectSetter,
      std::shared_ptr<GameLogic::ApparelSystem::ScreenShotSetter> screenShotSetter,
      std::shared_ptr<GameLogic::IAPSystem::GaShaPonSetter> gaShaPonSetter,
      std::shared_ptr<PetInRoomAmountSetting> petInRoomAmountSetting,
      std::shared_ptr<GameLogic::PetSlotSystem::ChangePetSlotSetter> changePetSlotSetter,
      std::shared_ptr<GameLogic::PetSlotSystem::SelectGameSetter> selectGameSetter,
      std::shared_ptr<GameLogic::PetSlotSystem::PetRoomActivationSetter> petRoomActivationSetter,
      std::shared_ptr<GameLogic::RewardSystem::SeasonPassFacade> seasonPassFacade,
      std::shared_ptr<GameLogic::RewardSystem::SeasonPassCommonAwardSetter> seasonPassCommonAwardSetter,
      std::shared_ptr<PetRoomLevelUpPerformanceEventSetter> petRoomLevelUpPerformanceEventSetter,
      std::shared_ptr<SpecialAwardCardSetter> specialAwardCardSetter,
      std::shared_ptr<GameLogic::ApparelSystem::PetApparelBagSetter> petApparelBagSetter,
      std::shared_ptr<Engine::Runtime> runtime);
  // Declared here and defaulted in the cpp, next to the full feature types.
  ~PetRoomSystemProcedure() override;

 protected:
  // Creates the cats before linking them, and sets up the treasure panel only after its sources
  // are chosen. It reads the cat count only here, so a later change to the setting does not reach
  // cats already created.
  void SetUpHook_() override;
  // The camera and the photo mode take the unscaled frame time; the rest deltaTime.
  void UpdateHook_(float deltaTime) override;

 private:
  // Set up after the cats are linked, and the first object ticked in each frame.
  std::shared_ptr<GameUI::FreeMoveCameraFacade> freeMoveCameraFacade_;
  // Used in set-up only; the procedure does not tick it.
  std::shared_ptr<IntroVirtualCamera> introVirtualCamera_;
  // Owns the cat views' creation, which takes the place of SetUp, and passes on the frame time to
  // them.
  std::shared_ptr<CompositePetViewContainer> compositePetViewContainer_;
  // Receives the cat count once, right after the views, and is not ticked.
  std::shared_ptr<CompositePetModel> compositePetModel_;
  // Set up with the cat count and then given level 1. Later level changes do not pass through this
  // class.
  std::shared_ptr<PetRoomPresenter> petRoomPresenter_;
  // The pet room's own machine, picked by tag. It is set up first and updated without a time
  // argument.
  std::shared_ptr<GameFramework::StateMachineSystem::StateMachine> petRoomStateMachine_;
  // Gets the area count at set-up and no tick.
  std::shared_ptr<GameLogic::FacilitySystem::FacilitySetter> facilitySetter_;
  std::shared_ptr<GameLogic::RewardSystem::MileStoneAwardWithdrawal> mileStoneAwardWithdrawal_;
  // Set up ahead of selectPetSetter_; of the two, only the setter is ticked.
  std::shared_ptr<GameLogic::PetSlotSystem::SelectPetControl> selectPetControl_;
  // Used in both hooks, while the similar functionButtonSetter_ below is set up only.
  std::shared_ptr<ActivityButtonSetter> activityButtonSetter_;
  std::shared_ptr<FunctionButtonSetter> functionButtonSetter_;
  // Ticked only, near the end of the frame. Anything it needs beforehand has to be prepared
  // elsewhere.
  std::shared_ptr<PetRoomLevelUIPresenter> petRoomLevelUIPresenter_;
  std::shared_ptr<GameLogic::PetSlotSystem::SelectPetSetter> selectPetSetter_;
  std::shared_ptr<GameLogic::ApparelSystem::ApparelUISetter> apparelUiSetter_;
  // Set up once and then ticked early in the frame, right after the cat views.
  std::shared_ptr<GameLogic::RewardSystem::DailyRewardUISetter> dailyRewardUiSetter_;
  std::shared_ptr<GameUI::HotKeyUIPresenter> hotKeyUiPresenter_;
  std::shared_ptr<GameUI::HotKeyButtonPresenter> hotKeyButtonPresenter_;
  // Its set-up must follow the calls on the two treasure switch objects declared further down.
  std::shared_ptr<GameLogic::RewardSystem::TreasureBoxPanelPresenter> treasureBoxPanelPresenter_;
  std::shared_ptr<GameLogic::RewardSystem::AnnouncementSetter> announcementSetter_;
  // Set up after the cat models have been created; it has no part in the frame update.
  std::shared_ptr<PetStatusInitializer> petStatusInitializer_;
  std::shared_ptr<GameFramework::Audio::GameAudioSetter> gameAudioSetter_;
  // Ticked only and without a time argument, after the cat views have moved.
  std::shared_ptr<TouchRayCast> touchRayCast_;
  // Ticked only. The bubble facade and the bubble setter are the parts of that subsystem which are
  // set up here.
  std::shared_ptr<GameLogic::PetBubbleSystem::PetAwardCreditEventHandler> petAwardCreditEventHandler_;
  std::shared_ptr<GameLogic::PetBubbleSystem::PetBubbleFacade> petBubbleFacade_;
  std::shared_ptr<GameLogic::FacilitySystem::EnterFacilityModeButtonSetter> enterFacilityModeButtonSetter_;
  // Receives deltaTime each frame and has no set-up call, so its counting starts with the first
  // update.
  std::shared_ptr<GameLogic::PetSlotSystem::SelectedPetAwardCreditStatusTimer>
      selectedPetAwardCreditStatusTimer_;
  std::shared_ptr<GameLogic::PetSlotSystem::SelectPetCreditPresenter> selectPetCreditPresenter_;
  // Ticked only; it is the update side of the slot-change effect.
  std::shared_ptr<GameLogic::PetSlotSystem::IChangePetSlotEffectHandler> changePetSlotEffectHandler_;
  // Set up like the others but fed through AddTime, so it works on accumulated time.
  std::shared_ptr<GameLogic::FacilitySystem::AreaUnLocker> areaUnLocker_;
  // Used in both hooks, with no time argument in the update.
  std::shared_ptr<GameLogic::FacilitySystem::FacilityHomePageSetter> facilityHomePageSetter_;
  std::shared_ptr<GameLogic::FacilitySystem::FacilityBagSetter> facilityBagSetter_;
  // Ticked only, after the home page and the bag.
  std::shared_ptr<GameLogic::FacilitySystem::FacilityPanelFacade> facilityPanelFacade_;
  std::shared_ptr<GameLogic::FacilitySystem::RotateFacilityPresenter> rotateFacilityPresenter_;
  std::shared_ptr<GameLogic::AchievementSystem::AchievementSetter> achievementSetter_;
  // Set up well after functionButtonSetter_, so it finds the buttons ready.
  std::shared_ptr<FunctionButtonPresenter> functionButtonPresenter_;
  std::shared_ptr<GameLogic::FacilitySystem::BackgroundBagSetter> backgroundBagSetter_;
  std::shared_ptr<GameLogic::FacilitySystem::BuildBgFactory> buildBgFactory_;
  // Ticked only, directly after the facility panel facade.
  std::shared_ptr<GameLogic::FacilitySystem::BackgroundPanelHandler> backgroundPanelHandler_;
  // Ticked only and placed before the hour facade, so a date change is noticed before an hour
  // change in the same frame.
  std::shared_ptr<GameLogic::RewardSystem::NewDateInvoker> newDateInvoker_;
  // Set up second to last and then ticked each frame.
  std::shared_ptr<GameLogic::RewardSystem::NewHourFacade> newHourFacade_;
  std::shared_ptr<GameLogic::TutorialSystem::SpotLightHintPresenter> spotLightHintPresenter_;
  std::shared_ptr<GameLogic::TutorialSystem::TouchUIPresenter> touchUiPresenter_;
  // Gets one call, which selects the level treasure box, and nothing afterwards. Another source
  // would have to be chosen by other code.
  std::shared_ptr<GameLogic::RewardSystem::TreasureBoxGetterSwitchHandler> treasureBoxGetterSwitchHandler_;
  std::shared_ptr<GameLogic::FacilitySystem::RunToBgAreaSetter> runToBgAreaSetter_;
  // Gets one call, which selects the network buyer, before the treasure panel is set up.
  std::shared_ptr<GameLogic::RewardSystem::TreasureAwardAcquiredHandlerSwitcher>
      treasureAwardAcquiredHandlerSwitcher_;
  std::shared_ptr<GameLogic::FacilitySystem::FacilityMarkLockViewer> facilityMarkLockViewer_;
  std::shared_ptr<GameUI::AllocationTipPresenter> allocationTipPresenter_;
  // The one interface of the slot-change effect that is used in both hooks.
  std::shared_ptr<GameLogic::PetSlotSystem::IChangePetSlotEffectFacade> changePetSlotEffectFacade_;
  std::shared_ptr<GameLogic::FacilitySystem::SwitchAreaSetter> switchAreaSetter_;
  std::shared_ptr<GameLogic::RewardSystem::AnnouncementContentPresenter> announcementContentPresenter_;
  // Ticked right after apparelUiSetter_ although it is set up much later.
  std::shared_ptr<GameLogic::ApparelSystem::OutfitUISetter> outfitUiSetter_;
  // Ticked only, after both clothing UI setters.
  std::shared_ptr<GameLogic::ApparelSystem::ApparelPanelDressUpHandler> apparelPanelDressUpHandler_;
  std::shared_ptr<GameFramework::ExitGamePresenter> exitGamePresenter_;
  // Set up directly after the state machine, so lookups work before any cat exists.
  std::shared_ptr<PetInfoFinder> petInfoFinder_;
  std::shared_ptr<GameLogic::PetBubbleSystem::PetBubbleSetter> petBubbleSetter_;
  // Set up after the two tutorial presenters above and ticked late in the frame.
  std::shared_ptr<GameLogic::TutorialSystem::TutorialFacade> tutorialFacade_;
  // The set-up side of the slot-change effect; it gets no tick.
  std::shared_ptr<GameLogic::PetSlotSystem::IChangePetSlotEffectSetter> changePetSlotEffectSetter_;
  // Shares the unscaled frame time with the camera facade, so photo mode keeps its pace when game
  // time is slowed.
  std::shared_ptr<GameLogic::ApparelSystem::ScreenShotSetter> screenShotSetter_;
  std::shared_ptr<GameLogic::IAPSystem::GaShaPonSetter> gaShaPonSetter_;
  // Its PetAmount fixes the number of views and models, and must be final before set-up runs.
  std::shared_ptr<PetInRoomAmountSetting> petInRoomAmountSetting_;
  std::shared_ptr<GameLogic::PetSlotSystem::ChangePetSlotSetter> changePetSlotSetter_;
  std::shared_ptr<GameLogic::PetSlotSystem::SelectGameSetter> selectGameSetter_;
  // Set up after slot changing and game selection, and ticked each frame.
  std::shared_ptr<GameLogic::PetSlotSystem::PetRoomActivationSetter> petRoomActivationSetter_;
  // Used in both hooks and set up just before the common award setter, which is not ticked.
  std::shared_ptr<GameLogic::RewardSystem::SeasonPassFacade> seasonPassFacade_;
  std::shared_ptr<GameLogic::RewardSystem::SeasonPassCommonAwardSetter> seasonPassCommonAwardSetter_;
  // The last feature set up, so all the others in the list are ready by then.
  std::shared_ptr<PetRoomLevelUpPerformanceEventSetter> petRoomLevelUpPerformanceEventSetter_;
  // Ticked only, as the last call of the frame.
  std::shared_ptr<SpecialAwardCardSetter> specialAwardCardSetter_;
  // Set up third, before the cats are created, and not ticked.
  std::shared_ptr<GameLogic::ApparelSystem::PetApparelBagSetter> petApparelBagSetter_;
  // Used only as the source of the unscaled frame time, which the update hook's argument does not
  // provide.
  std::shared_ptr<Engine::Runtime> runtime_;
  // The number of facility areas the facility set-up gets.
  int facilityAreaAmount_ = 10;
};
// Needs the ENGINE_DI_FACTORY line for the same class in the cpp; the two go together.
ENGINE_DI_FACTORY_DECL(PetRoomSystemProcedure)

}  // namespace GameLogic::PetRoomSystem
