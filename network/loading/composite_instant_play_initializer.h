/*
 * Declares the one entry point that starts the game's features for a loaded player. The class owns
 * no data of its own: it keeps shared pointers to collaborators from several feature namespaces,
 * and Initialize calls them in a fixed order. Only forward declarations are used, so including
 * this header does not pull in the feature headers; the .cpp includes them because it calls their
 * methods. The types appear in the same order in Inject, in the constructor and in the fields, and
 * a new step has to be added to all three as well as to Initialize.
 */
#pragma once
// The feature initialisers run once the player's data is loaded, in four groups: date data, model data,
// holder regulation after an account binding, view data.
#include <memory>

#include "engine/container/deps.h"

namespace GameLogic::AchievementSystem {
// Its Execute call is the only step phrased as a command; the other steps are named start, set-up
// or check methods.
class CheckAchievementStatusCommand;
// Used for a single registration to the new-day event, late in the view group.
class DailyAchievementRecordFacade;
}  // namespace GameLogic::AchievementSystem

namespace GameLogic::AdsSystem {
// The timer and the initialiser are separate objects; the initialiser is called first, then the
// timer is started.
class AdsUIButtonTimer;
class AdsUIInitializer;
}  // namespace GameLogic::AdsSystem

namespace GameLogic::ApparelSystem {
// Only its ClosePetCustomizeCamera is called from here.
class ApparelUIFacade;
// Needed only when an account was bound, yet it is injected every time, because the container
// fills the whole constructor before the binding is known.
class NewApparelHintRegulator;
// Not to be confused with the regulator above: this one sets up the hint status on every run,
// after the regulator has had its turn.
class NewApparelHintStatusHandler;
class PetApparelInitializer;
}  // namespace GameLogic::ApparelSystem

namespace GameLogic::FacilitySystem {
// Opens the view group by setting which function buttons are active.
class AreaButtonInitializer;
class BackgroundStoreSetter;
class FacilityHintViewHandler;
class FacilityStoreSetter;
// The Get at the front is part of the type name, not an accessor; it is called to initialise the
// receiver data for the player's area slots.
class GetPlayerAreaSlotInfoInitializer;
// Three similar hint types are used together: this recorder works in the model group, while
// FacilityHintViewHandler and NewFacilityHintHandler are called in the view group.
class NewFacilityAreaHintRecorder;
class NewFacilityHintHandler;
class PlayerOwnedFacilityInfoInitializer;
}  // namespace GameLogic::FacilitySystem

namespace GameLogic::IAPSystem {
// Also injected into AccountDefaultDataCreator, which writes its defaults, while this class loads
// it from file.
class IPurchaseProductLimitHolder;
class PlayerItemCountInitializer;
}  // namespace GameLogic::IAPSystem

namespace GameLogic::LittlePirrinGame {
// Told through EnterPetRoom that the pet room is being shown, as the second to last step.
class GameCurrencyDisplayer;
}  // namespace GameLogic::LittlePirrinGame

namespace GameLogic::PetRoomSystem {
class PetInformationInitializer;
class PetIntimacyInitializer;
class PetRoomInitializer;
// Called twice in a row, first for the boundary and then for the status of all pets, and that
// order has to be kept.
class PetStatusInitializer;
// The owned background objects belong to PetRoomSystem, whereas the setter for the background
// store is in FacilitySystem.
class PlayerOwnedBgObjectInfoInitializer;
}  // namespace GameLogic::PetRoomSystem

namespace GameLogic::PetSlotSystem {
// The interface is what gets injected; the class alias drops the I, so LockPetSlotFacade in this
// header means ILockPetSlotFacade.
class ILockPetSlotFacade;
// Runs together with NewApparelHintRegulator or not at all, since one branch guards both.
class PetAwardCreditEventRegulator;
class PetAwardCreditStatusInitializer;
}  // namespace GameLogic::PetSlotSystem

namespace GameLogic::RewardSystem {
class AnnouncementInitializer;
class MileStoneFacade;
// Date handling is split between this type, which resets the timer, and NewDateTimeCalculator,
// which writes the file. For the hour, NewHourFacade does both.
class NewDateInvoker;
class NewDateTimeCalculator;
class NewHourFacade;
class SeasonPassFacade;
}  // namespace GameLogic::RewardSystem

namespace GameUI {
// Its Initialize has the same name as the method of this class but is just one of the view steps.
class SettingUIFacade;
}  // namespace GameUI

namespace GameNetwork {

// Declared in GameNetwork like the class below, so neither this type nor the next one needs an
// alias.
class PlayerLoginSaver;
// Answers whether an account was bound and then has its recorder destroyed, so the answer has to
// be taken first.
class RecordLoginChangeAccountTool;

// Keeps no progress or run-once state, so calling Initialize at the right moment, after the
// player's data is loaded, is up to the caller. The aliases shorten the long namespace paths for
// the Inject list, the constructor and the fields.
class CompositeInstantPlayInitializer {
 public:
  using NewDateTimeCalculator = GameLogic::RewardSystem::NewDateTimeCalculator;
  using NewHourFacade = GameLogic::RewardSystem::NewHourFacade;
  using IPurchaseProductLimitHolder = GameLogic::IAPSystem::IPurchaseProductLimitHolder;
  using LockPetSlotFacade = GameLogic::PetSlotSystem::ILockPetSlotFacade;
  using PetInformationInitializer = GameLogic::PetRoomSystem::PetInformationInitializer;
  using PetRoomInitializer = GameLogic::PetRoomSystem::PetRoomInitializer;
  using PetIntimacyInitializer = GameLogic::PetRoomSystem::PetIntimacyInitializer;
  using MileStoneFacade = GameLogic::RewardSystem::MileStoneFacade;
  using PetApparelInitializer = GameLogic::ApparelSystem::PetApparelInitializer;
  using PetAwardCreditStatusInitializer = GameLogic::PetSlotSystem::PetAwardCreditStatusInitializer;
  using PlayerOwnedFacilityInfoInitializer = GameLogic::FacilitySystem::PlayerOwnedFacilityInfoInitializer;
  using GetPlayerAreaSlotInfoInitializer = GameLogic::FacilitySystem::GetPlayerAreaSlotInfoInitializer;
  using NewFacilityAreaHintRecorder = GameLogic::FacilitySystem::NewFacilityAreaHintRecorder;
  using PlayerOwnedBgObjectInfoInitializer = GameLogic::PetRoomSystem::PlayerOwnedBgObjectInfoInitializer;
  using PetStatusInitializer = GameLogic::PetRoomSystem::PetStatusInitializer;
  using AnnouncementInitializer = GameLogic::RewardSystem::AnnouncementInitializer;
  using NewApparelHintRegulator = GameLogic::ApparelSystem::NewApparelHintRegulator;
  using PetAwardCreditEventRegulator = GameLogic::PetSlotSystem::PetAwardCreditEventRegulator;
  using AreaButtonInitializer = GameLogic::FacilitySystem::AreaButtonInitializer;
  using NewApparelHintStatusHandler = GameLogic::ApparelSystem::NewApparelHintStatusHandler;
  using SettingUIFacade = GameUI::SettingUIFacade;
  using FacilityStoreSetter = GameLogic::FacilitySystem::FacilityStoreSetter;
  using BackgroundStoreSetter = GameLogic::FacilitySystem::BackgroundStoreSetter;
  using FacilityHintViewHandler = GameLogic::FacilitySystem::FacilityHintViewHandler;
  using CheckAchievementStatusCommand = GameLogic::AchievementSystem::CheckAchievementStatusCommand;
  using NewDateInvoker = GameLogic::RewardSystem::NewDateInvoker;
  using AdsUIInitializer = GameLogic::AdsSystem::AdsUIInitializer;
  using AdsUIButtonTimer = GameLogic::AdsSystem::AdsUIButtonTimer;
  using ApparelUIFacade = GameLogic::ApparelSystem::ApparelUIFacade;
  using NewFacilityHintHandler = GameLogic::FacilitySystem::NewFacilityHintHandler;
  using DailyAchievementRecordFacade = GameLogic::AchievementSystem::DailyAchievementRecordFacade;
  using PlayerItemCountInitializer = GameLogic::IAPSystem::PlayerItemCountInitializer;
  using SeasonPassFacade = GameLogic::RewardSystem::SeasonPassFacade;
  using GameCurrencyDisplayer = GameLogic::LittlePirrinGame::GameCurrencyDisplayer;
  using Inject = Engine::DI::Deps<
      NewDateTimeCalculator, NewHourFacade, IPurchaseProductLimitHolder, LockPetSlotFacade,
      PetInformationInitializer, PetRoomInitializer, PetIntimacyInitializer, MileStoneFacade,
      PetApparelInitializer, PetAwardCreditStatusInitializer, PlayerOwnedFacilityInfoInitializer,
      GetPlayerAreaSlotInfoInitializer, NewFacilityAreaHintRecorder, PlayerOwnedBgObjectInfoInitializer,
      PetStatusInitializer, AnnouncementInitializer, RecordLoginChangeAccountTool, NewApparelHintRegulator,
      PetAwardCreditEventRegulator, AreaButtonInitializer, NewApparelHintStatusHandler, PlayerLoginSaver,
      SettingUIFacade, FacilityStoreSetter, BackgroundStoreSetter, FacilityHintViewHandler,
      CheckAchievementStatusCommand, NewDateInvoker, AdsUIInitializer, AdsUIButtonTimer, ApparelUIFacade,
      NewFacilityHintHandler, DailyAchievementRecordFacade, PlayerItemCountInitializer, SeasonPassFacade,
      GameCurrencyDisplayer>;
  // Parameter n has the same type as entry n of Inject: the first is NewDateTimeCalculator and the
  // last is GameCurrencyDisplayer in both lists. A type inserted in one list but not in the other
  // shifts every entry after it.
  CompositeInstantPlayInitializer(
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
      std::shared_ptr<GameCurrencyDisplayer> gameCurrencyDisplayer);
  // The single public action. It takes no arguments and returns nothing, so a caller sees neither
  // progress nor a result.
  void Initialize();

 private:
  // From here down the fields repeat the constructor order, which is also the order in which C++
  // initialises them. They are destroyed in reverse, so this object gives up its share of the
  // currency displayer first.
  std::shared_ptr<NewDateTimeCalculator> newDateTimeCalculator_;
  // One pointer serves both the first group and the last step, so the hour file and the hour timer
  // go through the same object.
  std::shared_ptr<NewHourFacade> newHourFacade_;
  std::shared_ptr<IPurchaseProductLimitHolder> purchaseProductLimitHolder_;
  // Declared through the alias, so it points to the interface and can hold any implementation the
  // container supplies.
  std::shared_ptr<LockPetSlotFacade> lockPetSlotFacade_;
  std::shared_ptr<PetInformationInitializer> petInformationInitializer_;
  std::shared_ptr<PetRoomInitializer> petRoomInitializer_;
  std::shared_ptr<PetIntimacyInitializer> petIntimacyInitializer_;
  std::shared_ptr<MileStoneFacade> mileStoneFacade_;
  std::shared_ptr<PetApparelInitializer> petApparelInitializer_;
  std::shared_ptr<PetAwardCreditStatusInitializer> petAwardCreditStatusInitializer_;
  std::shared_ptr<PlayerOwnedFacilityInfoInitializer> playerOwnedFacilityInfoInitializer_;
  std::shared_ptr<GetPlayerAreaSlotInfoInitializer> getPlayerAreaSlotInfoInitializer_;
  std::shared_ptr<NewFacilityAreaHintRecorder> newFacilityAreaHintRecorder_;
  std::shared_ptr<PlayerOwnedBgObjectInfoInitializer> playerOwnedBgObjectInfoInitializer_;
  std::shared_ptr<PetStatusInitializer> petStatusInitializer_;
  std::shared_ptr<AnnouncementInitializer> announcementInitializer_;
  // Its IsBoundAccount answer decides whether the next two fields are used during a run.
  std::shared_ptr<RecordLoginChangeAccountTool> recordLoginChangeAccountTool_;
  std::shared_ptr<NewApparelHintRegulator> newApparelHintRegulator_;
  std::shared_ptr<PetAwardCreditEventRegulator> petAwardCreditEventRegulator_;
  std::shared_ptr<AreaButtonInitializer> areaButtonInitializer_;
  std::shared_ptr<NewApparelHintStatusHandler> newApparelHintStatusHandler_;
  std::shared_ptr<PlayerLoginSaver> playerLoginSaver_;
  std::shared_ptr<SettingUIFacade> settingUIFacade_;
  std::shared_ptr<FacilityStoreSetter> facilityStoreSetter_;
  std::shared_ptr<BackgroundStoreSetter> backgroundStoreSetter_;
  std::shared_ptr<FacilityHintViewHandler> facilityHintViewHandler_;
  std::shared_ptr<CheckAchievementStatusCommand> checkAchievementStatusCommand_;
  // Shared ownership keeps the invoker alive at least as long as this object, whose own pointer is
  // not released after the timer has been reset.
  std::shared_ptr<NewDateInvoker> newDateInvoker_;
  std::shared_ptr<AdsUIInitializer> adsUIInitializer_;
  std::shared_ptr<AdsUIButtonTimer> adsUIButtonTimer_;
  std::shared_ptr<ApparelUIFacade> apparelUIFacade_;
  std::shared_ptr<NewFacilityHintHandler> newFacilityHintHandler_;
  std::shared_ptr<DailyAchievementRecordFacade> dailyAchievementRecordFacade_;
  std::shared_ptr<PlayerItemCountInitializer> playerItemCountInitializer_;
  std::shared_ptr<SeasonPassFacade> seasonPassFacade_;
  // Last in the fields, in the constructor and in Inject; a collaborator added at the end goes
  // after it in all three places.
  std::shared_ptr<GameCurrencyDisplayer> gameCurrencyDisplayer_;
};
// Declares the factory once the class is complete; the defining macro is in the .cpp.
ENGINE_DI_FACTORY_DECL(CompositeInstantPlayInitializer)

}  // namespace GameNetwork
