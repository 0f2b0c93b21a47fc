/*
 * Brings the game's features up for a player by calling one start method after another in a single
 * pass. The constructor only stores the collaborators; Initialize does the work, going from date
 * data to model data, then to an optional correction of two holders, then to views and timers.
 * Later groups run on the state the earlier ones left behind, so a step should not be moved across
 * a group without checking what it reads. Three collaborators are called twice: the new-hour
 * facade, the pet status initialiser and the account-binding tool.
 */
#include "network/loading/composite_instant_play_initializer.h"

#include "achievements/achievement_initializers.h"
#include "achievements/achievement_queue_commands.h"
#include "ads/ads_initializers.h"
#include "apparel/apparel_initializers.h"
#include "engine/container/factory.h"
#include "facilities/facility_initializers.h"
#include "network/account/application_pause_focus.h"
#include "network/binding/record_login_change_account_tool.h"
#include "petroom/login/pet_login_initializers.h"
#include "petroom/models/pet_status.h"
#include "petroom/pet_room_initializers.h"
#include "petslots/awardcredit/pet_award_credit_initializers.h"
#include "petslots/pet_slot_initializers.h"
#include "petslots/unlocking/lock_pet_slot_facade.h"
#include "rewards/milestone_facade.h"
#include "rewards/new_date_invoker.h"
#include "rewards/new_hour_facade.h"
#include "rewards/reward_initializers.h"
#include "shop/localdata/shop_records.h"
#include "shop/shop_initializers.h"
#include "slotgame/currency/game_currency_displayer.h"
#include "ui/settings/setting_ui.h"

namespace GameNetwork {

// Moves 36 shared pointers into fields and calls none of them, so building the object starts no
// feature. The parameters are listed in the order of their first use in Initialize, which makes it
// easy to check one against the other.
CompositeInstantPlayInitializer::CompositeInstantPlayInitializer(
    std::shared_ptr<NewDateTimeCalculator> newDateTimeCalculator,
    std::shared_ptr<NewHourFacade> newHourFacade,
    std::shared_ptr<IPurchaseProductLimitHolder> purchaseProductLimitHolder,
    std::shared_ptr<LockPetSlotFacade> lockPetSlotFacade,
    std::shared_ptr<PetInformationInitializer> petInformationInitializer,
    std::shared_ptr<PetRoomInitializer> petRoomInitializer,
    std::shared_ptr<PetIntimacyInitializer> petIntimacyInitializer,
    std::shared_ptr<MileStoneFacade> mileStoneFacade,
    std::shared_ptr<PetApparelInitializer> petApparelInitializer,
    std::shared_ptr<PetAwardCreditStatusInitializer> petAwardCreditStatusInitializer,
    std::shared_ptr<PlayerOwnedFacilityInfoInitializer> playerOwnedFacilityInfoInitializer,
    std::shared_ptr<GetPlayerAreaSlotInfoInitializer> getPlayerAreaSlotInfoInitializer,
    std::shared_ptr<NewFacilityAreaHintRecorder> newFacilityAreaHintRecorder,
    std::shared_ptr<PlayerOwnedBgObjectInfoInitializer> playerOwnedBgObjectInfoInitializer,
    std::shared_ptr<PetStatusInitializer> petStatusInitializer,
    std::shared_ptr<AnnouncementInitializer> announcementInitializer,
    std::shared_ptr<RecordLoginChangeAccountTool> recordLoginChangeAccountTool,
    std::shared_ptr<NewApparelHintRegulator> newApparelHintRegulator,
    std::shared_ptr<PetAwardCreditEventRegulator> petAwardCreditEventRegulator,
    std::shared_ptr<AreaButtonInitializer> areaButtonInitializer,
    std::shared_ptr<NewApparelHintStatusHandler> newApparelHintStatusHandler,
    std::shared_ptr<PlayerLoginSaver> playerLoginSaver, std::shared_ptr<SettingUIFacade> settingUIFacade,
    std::shared_ptr<FacilityStoreSetter> facilityStoreSetter,
    std::shared_ptr<BackgroundStoreSetter> backgroundStoreSetter,
    std::shared_ptr<FacilityHintViewHandler> facilityHintViewHandler,
    std::shared_ptr<CheckAchievementStatusCommand> checkAchievementStatusCommand,
    std::shared_ptr<NewDateInvoker> newDateInvoker, std::shared_ptr<AdsUIInitializer> adsUIInitializer,
    std::shared_ptr<AdsUIButtonTimer> adsUIButtonTimer, std::shared_ptr<ApparelUIFacade> apparelUIFacade,
    std::shared_ptr<NewFacilityHintHandler> newFacilityHintHandler,
    std::shared_ptr<DailyAchievementRecordFacade> dailyAchievementRecordFacade,
    std::shared_ptr<PlayerItemCountInitializer> playerItemCountInitializer,
    std::shared_ptr<SeasonPassFacade> seasonPassFacade,
    std::shared_ptr<GameCurrencyDisplayer> gameCurrencyDisplayer)
    : newDateTimeCalculator_(std::move(newDateTimeCalculator)),
      newHourFacade_(std::move(newHourFacade)),
      purchaseProductLimitHolder_(std::move(purchaseProductLimitHolder)),
      lockPetSlotFacade_(std::move(lockPetSlotFacade)),
      petInformationInitializer_(std::move(petInformationInitializer)),
      petRoomInitializer_(std::move(petRoomInitializer)),
      petIntimacyInitializer_(std::move(petIntimacyInitializer)),
      mileStoneFacade_(std::move(mileStoneFacade)),
      petApparelInitializer_(std::move(petApparelInitializer)),
      petAwardCreditStatusInitializer_(std::move(petAwardCreditStatusInitializer)),
      playerOwnedFacilityInfoInitializer_(std::move(playerOwnedFacilityInfoInitializer)),
      getPlayerAreaSlotInfoInitializer_(std::move(getPlayerAreaSlotInfoInitializer)),
      newFacilityAreaHintRecorder_(std::move(newFacilityAreaHintRecorder)),
      playerOwnedBgObjectInfoInitializer_(std::move(playerOwnedBgObjectInfoInitializer)),
      petStatusInitializer_(std::move(petStatusInitializer)),
      announcementInitializer_(std::move(announcementInitializer)),
      recordLoginChangeAccountTool_(std::move(recordLoginChangeAccountTool)),
      newApparelHintRegulator_(std::move(newApparelHintRegulator)),
      petAwardCreditEventRegulator_(std::move(petAwardCreditEventRegulator)),
      areaButtonInitializer_(std::move(areaButtonInitializer)),
      newApparelHintStatusHandler_(std::move(newApparelHintStatusHandler)),
      playerLoginSaver_(std::move(playerLoginSaver)),
      settingUIFacade_(std::move(settingUIFacade)),
      facilityStoreSetter_(std::move(facilityStoreSetter)),
      backgroundStoreSetter_(std::move(backgroundStoreSetter)),
      facilityHintViewHandler_(std::move(facilityHintViewHandler)),
      checkAchievementStatusCommand_(std::move(checkAchievementStatusCommand)),
      newDateInvoker_(std::move(newDateInvoker)),
      adsUIInitializer_(std::move(adsUIInitializer)),
      adsUIButtonTimer_(std::move(adsUIButtonTimer)),
      apparelUIFacade_(std::move(apparelUIFacade)),
      newFacilityHintHandler_(std::move(newFacilityHintHandler)),
      dailyAchievementRecordFacade_(std::move(dailyAchievementRecordFacade)),
      playerItemCountInitializer_(std::move(playerItemCountInitializer)),
      seasonPassFacade_(std::move(seasonPassFacade)),
      gameCurrencyDisplayer_(std::move(gameCurrencyDisplayer)) {}

// Has no return value and no check between steps: a step that throws stops the pass, and the
// features after it stay uninitialised. Nothing here remembers an earlier run, so calling it again
// repeats every step, including the timers and the event registration.
void CompositeInstantPlayInitializer::Initialize() {
  // Date data.
  newDateTimeCalculator_->WriteNewDateFileAfterCheck();
  // First of two uses of this facade: the file is handled here with the date data, while the timer
  // is reset as the very last step of the method.
  newHourFacade_->WriteNewHourFileAfterCheck();
  // Loads the limits before any model or view step, so the store set-up further down runs with
  // them already read.
  purchaseProductLimitHolder_->LoadDataFromFile();
  // Model data.
  lockPetSlotFacade_->InitializeSelectPetSlotStatus();
  // Comes after the selected slot status has been set up in the step above, and before the pet
  // room data.
  petInformationInitializer_->InitializeSelectPetInformation();
  petRoomInitializer_->InitializePetRoomData();
  petIntimacyInitializer_->InitializePetIntimacyData();
  // Runs with the model data although its name speaks of UI, so it is done before the holder
  // correction and before the view steps.
  mileStoneFacade_->InitializeMileStoneUI();
  petApparelInitializer_->InitializePetApparelData();
  petAwardCreditStatusInitializer_->InitializePetAwardCreditStatusData();
  playerOwnedFacilityInfoInitializer_->InitializePlayerOwnedFacilityInfo();
  getPlayerAreaSlotInfoInitializer_->InitializeGetPlayerAreaSlotInfoReceiverData();
  // Called on the area hint recorder, although the method name mentions only the facility hint.
  // The view group works with two other objects, facilityHintViewHandler_ and
  // newFacilityHintHandler_.
  newFacilityAreaHintRecorder_->InitializeNewFacilityHintStatusData();
  playerOwnedBgObjectInfoInitializer_->InitializePlayerOwnedBgObjectInfo();
  // The pet boundary is set to area 0 before the next call on the same object goes through all
  // pets, so their status is set up with the boundary already in place.
  petStatusInitializer_->InitializePetBoundaryToArea0();
  petStatusInitializer_->InitializeAllPetStatus();
  // Closes the model group; from here on the steps may count on the model data calls having been
  // made.
  announcementInitializer_->InitializeAnnouncementInfoData();
  // Holder regulation, only after an account was bound in the login scene.
  const bool isBoundAccount = recordLoginChangeAccountTool_->IsBoundAccount();
  // The answer was copied into isBoundAccount first, so the branch below does not depend on the
  // recorder that is destroyed here. The destruction happens on both paths, whether or not an
  // account was bound.
  recordLoginChangeAccountTool_->DestroyBindAccountRecorder();
  // With true both regulators run; with false both are skipped and the holders keep what the model
  // group gave them.
  if (isBoundAccount) {
    // Must stay ahead of the apparel hint status step in the view group, so that after a binding
    // the hint is set up from holder data that has already been regulated.
    newApparelHintRegulator_->RegulateHolderData();
    petAwardCreditEventRegulator_->RegulateHolderData();
  }
  // View data.
  areaButtonInitializer_->SetFunctionButtonActive();
  // Uses the status handler, a different object from the apparel hint regulator above, and runs
  // whether or not an account was bound.
  newApparelHintStatusHandler_->InitializeNewApparelHintStatusData();
  // The login time is saved only at this point, so a pass that stops in an earlier group does not
  // record it.
  playerLoginSaver_->SaveLoginTime();
  settingUIFacade_->Initialize();
  // Both store setters run after the owned facility and background object data were initialised in
  // the model group.
  facilityStoreSetter_->SetUp();
  backgroundStoreSetter_->SetUp();
  facilityHintViewHandler_->CheckFacilityButtonHintActive();
  // Runs as a command in the middle of the view group, after the model data and any holder
  // regulation.
  checkAchievementStatusCommand_->Execute();
  // Counterpart of the date file step at the top, but on another object: the calculator writes the
  // file, the invoker owns the timer.
  newDateInvoker_->ResetNewDateTimer();
  adsUIInitializer_->InitializeAdButtonActive();
  // The ad button's active state is set in the step before, so the timer starts on a button that
  // has been prepared.
  adsUIButtonTimer_->StartTimer();
  apparelUIFacade_->ClosePetCustomizeCamera();
  newFacilityHintHandler_->CheckNewFacilityHintActivation();
  // Registers for the arrival of a new day; each call of Initialize registers once more, so the
  // method is meant to run once per loaded player.
  dailyAchievementRecordFacade_->RegisterOnNewDayArriveEvent();
  playerItemCountInitializer_->InitializePlayerItemCount();
  seasonPassFacade_->InitializeSeasonPassInfoHint();
  gameCurrencyDisplayer_->EnterPetRoom();
  // The hour timer is reset last, after every other feature has been set up and long after the
  // hour file was handled at the top.
  newHourFacade_->ResetNewHourTimer();
}

// Matches the ENGINE_DI_FACTORY_DECL line in the header and comes after the constructor
// definition.
ENGINE_DI_FACTORY(CompositeInstantPlayInitializer)

}  // namespace GameNetwork
