/*
 * Drives the pet room by calling into features that other subsystems own. Set-up runs once through
 * a fixed list: state machine and lookups first, then the cats and the room presenter, then the
 * remaining features. The frame update walks a second, shorter list in its own order and hands out
 * two kinds of frame time. The lists do not match: some features are only set up, some only
 * ticked, and some get a special call in place of SetUp. The procedure keeps no room state of its
 * own beyond the injected pointers and the area count, so order is the main thing to preserve
 * here.
 */
#include "petroom/pet_room_system_procedure.h"

#include "achievements/achievement_setter.h"
#include "apparel/apparel_room_setters.h"
#include "bubbles/pet_award_credit_event_handler.h"
#include "bubbles/pet_bubble_facade.h"
#include "bubbles/pet_bubble_setters.h"
#include "engine/container/factory.h"
#include "engine/core/runtime.h"
#include "facilities/facility_room_setters.h"
#include "framework/application/exit_game.h"
#include "framework/audio/audio_players.h"
#include "framework/statemachine/state_machine.h"
#include "petroom/activity/activity_button_setter.h"
#include "petroom/awards/apparel_special_award_card_presenter.h"
#include "petroom/definitions/pet_editor_settings.h"
#include "petroom/function/function_button_presenter.h"
#include "petroom/function/function_button_setter.h"
#include "petroom/intro/intro_cameras.h"
#include "petroom/models/pet_model.h"
#include "petroom/models/pet_status.h"
#include "petroom/pet_info_finder.h"
#include "petroom/pet_room_initializers.h"
#include "petroom/roomlevel/pet_room_level_ui.h"
#include "petroom/roomlevel/pet_room_level_up_performance_event_setter.h"
#include "petroom/roomlevel/pet_room_presenter.h"
#include "petroom/touching/touch_ray_cast.h"
#include "petroom/views/composite_pet_view_container.h"
#include "petslots/changing/change_pet_slot_setter.h"
#include "petslots/gateway/select_game_facade.h"
#include "petslots/gateway/select_game_setter.h"
#include "petslots/joining/change_pet_slot_effect_facade.h"
#include "petslots/select_pet_room_setters.h"
#include "petslots/selecting/select_pet_control.h"
#include "petslots/selecting/select_pet_credit_presenter.h"
#include "petslots/selecting/select_pet_setter.h"
#include "petslots/selecting/selected_pet_award_credit_status_timer.h"
#include "petslots/statement/pet_room_activation_setter.h"
#include "rewards/announcements/announcement_board.h"
#include "rewards/daily_reward_facade.h"
#include "rewards/milestone_facade.h"
#include "rewards/new_date_invoker.h"
#include "rewards/new_hour_facade.h"
#include "rewards/reward_initializers.h"
#include "rewards/reward_room_setters.h"
#include "rewards/treasure/treasure_box_buying.h"
#include "rewards/treasure/treasure_box_check_out.h"
#include "rewards/treasure/treasure_box_drawers.h"
#include "shop/gasha_pon_room_services.h"
#include "tutorial/tutorial_room_setters.h"
#include "ui/allocation/allocation_tip_presenter.h"
#include "ui/cameras/free_move_camera_facade.h"
#include "ui/hotkeys/hot_key_presenters.h"
#include "ui/hotkeys/hot_key_views.h"

namespace GameLogic::PetRoomSystem {

// Stores the dependencies and calls none of them, so construction has no effect on the room.
// Parameters, initialisers, fields and the Inject list share one order, which makes a misplaced
// entry easy to spot. Most types differ, so a swap usually fails to compile. Each pointer is used
// later without a null check, so the container has to supply all of them.
PetRoomSystemProcedure::PetRoomSystemProcedure(
    std::shared_ptr<GameUI::FreeMoveCameraFacade> freeMoveCameraFacade,
    std::shared_ptr<IntroVirtualCamera> introVirtualCamera,
    std::shared_ptr<CompositePetViewContainer> compositePetViewContainer,
    std::shared_ptr<CompositePetModel> compositePetModel, std::shared_ptr<PetRoomPresenter> petRoomPresenter,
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
    std::shared_ptr<Engine::Runtime> runtime)
    : freeMoveCameraFacade_(std::move(freeMoveCameraFacade)),
      introVirtualCamera_(std::move(introVirtualCamera)),
      compositePetViewContainer_(std::move(compositePetViewContainer)),
      compositePetModel_(std::move(compositePetModel)),
      petRoomPresenter_(std::move(petRoomPresenter)),
      petRoomStateMachine_(std::move(petRoomStateMachine)),
      facilitySetter_(std::move(facilitySetter)),
      mileStoneAwardWithdrawal_(std::move(mileStoneAwardWithdrawal)),
      selectPetControl_(std::move(selectPetControl)),
      activityButtonSetter_(std::move(activityButtonSetter)),
      functionButtonSetter_(std::move(functionButtonSetter)),
      petRoomLevelUIPresenter_(std::move(petRoomLevelUIPresenter)),
      selectPetSetter_(std::move(selectPetSetter)),
      apparelUiSetter_(std::move(apparelUiSetter)),
      dailyRewardUiSetter_(std::move(dailyRewardUiSetter)),
      hotKeyUiPresenter_(std::move(hotKeyUiPresenter)),
      hotKeyButtonPresenter_(std::move(hotKeyButtonPresenter)),
      treasureBoxPanelPresenter_(std::move(treasureBoxPanelPresenter)),
      announcementSetter_(std::move(announcementSetter)),
      petStatusInitializer_(std::move(petStatusInitializer)),
      gameAudioSetter_(std::move(gameAudioSetter)),
      touchRayCast_(std::move(touchRayCast)),
      petAwardCreditEventHandler_(std::move(petAwardCreditEventHandler)),
      petBubbleFacade_(std::move(petBubbleFacade)),
      enterFacilityModeButtonSetter_(std::move(enterFacilityModeButtonSetter)),
      selectedPetAwardCreditStatusTimer_(std::move(selectedPetAwardCreditStatusTimer)),
      selectPetCreditPresenter_(std::move(selectPetCreditPresenter)),
      changePetSlotEffectHandler_(std::move(changePetSlotEffectHandler)),
      areaUnLocker_(std::move(areaUnLocker)),
      facilityHomePageSetter_(std::move(facilityHomePageSetter)),
      facilityBagSetter_(std::move(facilityBagSetter)),
      facilityPanelFacade_(std::move(facilityPanelFacade)),
      rotateFacilityPresenter_(std::move(rotateFacilityPresenter)),
      achievementSetter_(std::move(achievementSetter)),
      functionButtonPresenter_(std::move(functionButtonPresenter)),
      backgroundBagSetter_(std::move(backgroundBagSetter)),
      buildBgFactory_(std::move(buildBgFactory)),
      backgroundPanelHandler_(std::move(backgroundPanelHandler)),
      newDateInvoker_(std::move(newDateInvoker)),
      newHourFacade_(std::move(newHourFacade)),
      spotLightHintPresenter_(std::move(spotLightHintPresenter)),
      touchUiPresenter_(std::move(touchUiPresenter)),
      treasureBoxGetterSwitchHandler_(std::move(treasureBoxGetterSwitchHandler)),
      runToBgAreaSetter_(std::move(runToBgAreaSetter)),
      treasureAwardAcquiredHandlerSwitcher_(std::move(treasureAwardAcquiredHandlerSwitcher)),
      facilityMarkLockViewer_(std::move(facilityMarkLockViewer)),
      allocationTipPresenter_(std::move(allocationTipPresenter)),
      changePetSlotEffectFacade_(std::move(changePetSlotEffectFacade)),
      switchAreaSetter_(std::move(switchAreaSetter)),
      announcementContentPresenter_(std::move(announcementContentPresenter)),
      outfitUiSetter_(std::move(outfitUiSetter)),
      apparelPanelDressUpHandler_(std::move(apparelPanelDressUpHandler)),
      exitGamePresenter_(std::move(exitGamePresenter)),
      petInfoFinder_(std::move(petInfoFinder)),
      petBubbleSetter_(std::move(petBubbleSetter)),
      tutorialFacade_(std::move(tutorialFacade)),
      changePetSlotEffectSetter_(std::move(changePetSlotEffectSetter)),
      screenShotSetter_(std::move(screenShotSetter)),
      gaShaPonSetter_(std::move(gaShaPonSetter)),
      petInRoomAmountSetting_(std::move(petInRoomAmountSetting)),
      changePetSlotSetter_(std::move(changePetSlotSetter)),
      selectGameSetter_(std::move(selectGameSetter)),
      petRoomActivationSetter_(std::move(petRoomActivationSetter)),
      seasonPassFacade_(std::move(seasonPassFacade)),
      seasonPassCommonAwardSetter_(std::move(seasonPassCommonAwardSetter)),
      petRoomLevelUpPerformanceEventSetter_(std::move(petRoomLevelUpPerformanceEventSetter)),
      specialAwardCardSetter_(std::move(specialAwardCardSetter)),
      petApparelBagSetter_(std::move(petApparelBagSetter)),
      runtime_(std::move(runtime)) {}

// Defined here, where the feature headers are included, so the header can do with forward
// declarations. Members are released in reverse order of declaration: the runtime pointer goes
// first among the dependencies and the camera facade last.
PetRoomSystemProcedure::~PetRoomSystemProcedure() = default;

// The order of the calls is part of the behaviour. Add a new feature after everything its own
// SetUp reads, and add a tick to UpdateHook_ separately if it needs one, since nothing links the
// two lists.
void PetRoomSystemProcedure::SetUpHook_() {
  // Read once, so the views, the models and the presenter all get the same count. With a PetAmount
  // of 3 the calls are Create(3), CreatePets(3) and SetUp(3).
  const int petAmount = petInRoomAmountSetting_->PetAmount;
  // Comes ahead of all other features, so the machine is set up before any of them can use it.
  petRoomStateMachine_->SetUp();
  // The finder and the apparel bag come before the cats are created, so both are ready for code
  // that runs during creation.
  petInfoFinder_->SetUp();
  petApparelBagSetter_->SetUp();
  // The cat views and slot models exist before the room presenter links them and any later step asks.
  compositePetViewContainer_->Create(petAmount);
  // Uses the same count as the views, so there is one model for each view slot.
  compositePetModel_->CreatePets(petAmount);
  // Needs the views and models of the two lines above; moved higher, it would find no cats to
  // link.
  petRoomPresenter_->SetUp(petAmount);
  // The camera facade is set up before the intro camera.
  freeMoveCameraFacade_->SetUp();
  introVirtualCamera_->SetUp();
  // Gives the presenter a starting level of 1 once it is set up. The value is a literal and not
  // the server's level, which arrives through the room-info holder.
  petRoomPresenter_->SetPetRoomLevelWithoutView(1);
  // Takes the area count from the field in the header, which is 10. This is one of two set-up
  // calls here with an argument, the other being the room presenter's.
  facilitySetter_->SetUp(facilityAreaAmount_);
  mileStoneAwardWithdrawal_->SetUp();
  // The control is set up three steps before the select-pet setter.
  selectPetControl_->SetUp();
  functionButtonSetter_->SetUp();
  activityButtonSetter_->SetUp();
  selectPetSetter_->SetUp();
  // The apparel UI is set up here, while its outfit counterpart follows much later in the list.
  apparelUiSetter_->SetUp();
  dailyRewardUiSetter_->SetUp();
  gaShaPonSetter_->SetUp();
  // Both hot-key presenters are set up once and get no tick from this procedure.
  hotKeyUiPresenter_->SetUp();
  hotKeyButtonPresenter_->SetUp();
  // These two switches take the place of a SetUp call for their objects. They stand before the
  // panel presenter's SetUp, so the panel starts with the level treasure box and the network buyer
  // already chosen.
  treasureBoxGetterSwitchHandler_->SwitchToLevelTreasureBox();
  treasureAwardAcquiredHandlerSwitcher_->SwitchToNetworkTreasureBoxBuyer();
  // Depends on the choices made just above; placed earlier, it would be set up before they are
  // made.
  treasureBoxPanelPresenter_->SetUp();
  gameAudioSetter_->SetUp();
  announcementSetter_->SetUp();
  // Runs after the cat models exist, as they were created near the top.
  petStatusInitializer_->SetUp();
  // Part of the bubble feature; the bubble setter is set up separately, further down.
  petBubbleFacade_->SetUp();
  enterFacilityModeButtonSetter_->SetUp();
  selectPetCreditPresenter_->SetUp();
  // Besides this call, the area unlocker receives time each frame through AddTime.
  areaUnLocker_->SetUp();
  facilityHomePageSetter_->SetUp();
  // The facility panel facade is not set up in this list although it is ticked below, so do not
  // expect a matching call beside this one.
  facilityBagSetter_->SetUp();
  rotateFacilityPresenter_->SetUp();
  achievementSetter_->SetUp();
  // The function button setter ran near the top, so the buttons are set up before their presenter.
  functionButtonPresenter_->SetUp();
  backgroundBagSetter_->SetUp();
  buildBgFactory_->SetUp();
  spotLightHintPresenter_->SetUp();
  touchUiPresenter_->SetUp();
  runToBgAreaSetter_->SetUp();
  facilityMarkLockViewer_->SetUp();
  allocationTipPresenter_->SetUp();
  // The slot-change effect is reached through three interfaces. The facade is set up here, the
  // setter a few lines below, and the handler only receives ticks.
  changePetSlotEffectFacade_->SetUp();
  switchAreaSetter_->SetUp();
  exitGamePresenter_->SetUp();
  announcementContentPresenter_->SetUp();
  outfitUiSetter_->SetUp();
  // Follows the bubble facade, which was set up earlier.
  petBubbleSetter_->SetUp();
  // The spotlight hint and touch presenters were set up before the tutorial facade, so it can rely
  // on them.
  tutorialFacade_->SetUp();
  changePetSlotEffectSetter_->SetUp();
  screenShotSetter_->SetUp();
  changePetSlotSetter_->SetUp();
  // Slot changing is set up before game selection, and room activation comes after both.
  selectGameSetter_->SetUp();
  petRoomActivationSetter_->SetUp();
  seasonPassFacade_->SetUp();
  // Follows the season pass facade, so the facade is ready when the common awards are set up.
  seasonPassCommonAwardSetter_->SetUp();
  newHourFacade_->SetUp();
  // The last step: every other feature in this list has been set up by now, so the level-up event
  // setter can refer to them.
  petRoomLevelUpPerformanceEventSetter_->SetUp();
}

// Runs its calls in sequence within one frame, so a later feature sees what an earlier one changed
// in the same frame. None of the calls is conditional; a feature that should rest has to decide
// that itself.
void PetRoomSystemProcedure::UpdateHook_(float deltaTime) {
  // Read from the runtime because the deltaTime argument may follow the game's time scale. Reading
  // it once gives both users below the same value.
  const float unscaledDeltaTime = runtime_->GetTime().UnscaledDeltaTime();
  // The camera moves before the state machine, the cats and the touch ray cast, so they work with
  // this frame's camera.
  freeMoveCameraFacade_->OnUpdate(unscaledDeltaTime);
  screenShotSetter_->OnUpdate(unscaledDeltaTime);
  // Takes no time argument. Its states run before the cat views, so a state change made here
  // reaches the views in the same frame.
  petRoomStateMachine_->OnUpdate();
  // From here the scaled time is used, so the cats follow deltaTime, unlike the camera.
  compositePetViewContainer_->OnUpdate(deltaTime);
  dailyRewardUiSetter_->OnUpdate(deltaTime);
  // Comes after the cat views' update, so the cast sees them as they stand in this frame.
  touchRayCast_->OnUpdate();
  treasureBoxPanelPresenter_->OnUpdate(deltaTime);
  // One of the features that are ticked but have no call in SetUpHook_. The same holds for the
  // status timer on the next line.
  petAwardCreditEventHandler_->OnUpdate(deltaTime);
  selectedPetAwardCreditStatusTimer_->OnUpdate(deltaTime);
  selectPetSetter_->OnUpdate(deltaTime);
  // The handler is ticked ahead of the effect facade, which follows some lines below.
  changePetSlotEffectHandler_->OnUpdate(deltaTime);
  // Elapsed time is added up through AddTime here, not passed to an OnUpdate. Frames of 0.02 and
  // 0.03 seconds add 0.05 in total.
  areaUnLocker_->AddTime(deltaTime);
  // Takes no time, so its work per frame does not depend on the frame's length.
  facilityHomePageSetter_->OnUpdate();
  facilityBagSetter_->OnUpdate(deltaTime);
  // Ticked after the home page and the bag, which belong to the same subsystem.
  facilityPanelFacade_->OnUpdate(deltaTime);
  backgroundPanelHandler_->OnUpdate(deltaTime);
  // The date check runs before the hour check, so at midnight the new date is handled first.
  newDateInvoker_->OnUpdate(deltaTime);
  newHourFacade_->OnUpdate(deltaTime);
  changePetSlotEffectFacade_->OnUpdate(deltaTime);
  // The apparel, outfit and dress-up ticks stay together in this order, so the dress-up handler
  // runs after both UI setters.
  apparelUiSetter_->OnUpdate(deltaTime);
  outfitUiSetter_->OnUpdate(deltaTime);
  apparelPanelDressUpHandler_->OnUpdate(deltaTime);
  petBubbleFacade_->OnUpdate(deltaTime);
  // Runs after most of the features, so the tutorial sees their state for this frame.
  tutorialFacade_->OnUpdate(deltaTime);
  gaShaPonSetter_->OnUpdate(deltaTime);
  petRoomActivationSetter_->OnUpdate(deltaTime);
  seasonPassFacade_->OnUpdate(deltaTime);
  // The level UI gets its ticks here while the room presenter, which receives the level, gets
  // none.
  petRoomLevelUIPresenter_->OnUpdate(deltaTime);
  activityButtonSetter_->OnUpdate(deltaTime);
  // The end of the frame's work; this object, too, has no set-up call in the procedure.
  specialAwardCardSetter_->OnUpdate(deltaTime);
}

// Registers the factory that the header declares. It stands in the cpp because building the object
// needs the full types of the dependencies.
ENGINE_DI_FACTORY(PetRoomSystemProcedure)

}  // namespace GameLogic::PetRoomSystem
