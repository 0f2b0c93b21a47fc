/*
 * Maps the screen on top to the effect of the back key, as small state classes over one shared
 * base. An observer reports that a screen opened or closed, a handler that a state registered with
 * it fires a named transition, and the machine enters the next state, whose OnEnter may register a
 * fresh set. A press arrives through EscapeOnClick: seven states override it, and the other
 * sixteen inherit a version that does nothing. States hold no pointers to one another; they meet
 * through the observers they have in common and through EscapeStateTempHolder, which tells a
 * closing screen where to go back to.
 */
#pragma once
// The back-key machine's 23 states, one per screen that can be on top in the main scene. Each installs
// handlers in the observers (once at set-up or on every entry) and decides what a back press does.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/container/deps.h"
#include "engine/core/subscription.h"
#include "tutorial/tutorial_section.h"
#include "ui/backkey/escape_state_machine.h"

namespace GameFramework {
class ExitGamePresenter;
}
namespace GameLogic::RewardSystem {
class AnnouncementFacade;
class DailyRewardFacade;
}  // namespace GameLogic::RewardSystem
namespace GameLogic::PetRoomSystem {
class ActivityButtonPresenter;
}
namespace GameLogic::PetSlotSystem {
class SwitchRoomFacade;
}

namespace GameUI {

// Forward declarations are enough here because these types appear only as template arguments,
// shared_ptr targets and references. Code that calls into an observer, the facade or the holder
// needs the full definition.
class AchievementEscapeObserver;
class AdvertisingEscapeObserver;
class AnnouncementEscapeContentObserver;
class AnnouncementEscapeObserver;
class ApparelRoomEscapeObserver;
class BubbleGameEscapeObserver;
class ChangePetSlotEscapeObserver;
class DailyRewardEscapeObserver;
class EscapeStateTempHolder;
class FacilityEscapeObserver;
class FeedRoomEscapeObserver;
class GaShaPonEscapeObserver;
class MainPetRoomEscapeObserver;
class MileStoneEscapeObserver;
class PinBallGameEscapeObserver;
class SeasonPassEscapeObserver;
class SelectGameEscapeObserver;
class SelectPetEscapeObserver;
class SettingUIEscapeObserver;
class SettingUIFacade;
class StoreEscapeObserver;
class TakePhotoEscapeObserver;
class TutorialEscapeObserver;

// What the states share: the entry log line, handlers that fire a transition, kept registrations.
class EscapeStateBase : public EscapeState, public IEscapeState {
 public:
  // The default only logs, so an override replaces the log line too and has to call LogEntry_
  // itself to keep it. States that register everything in SetUp, such as ApparelRoomEscapeState,
  // inherit it as it is.
  void OnEnter() override { LogEntry_(); }
  void OnUpdate() override {}
  // Leaving releases nothing, and no state here overrides this. Subscriptions kept on entry
  // therefore stay in the list after the state is left, until its next BeginEntry_ or its
  // destruction.
  void OnLeave() override {}
  // A press is ignored by default. A state that inherits this, such as FeedRoomEscapeState, moves
  // on when an observer reports and not because of the key, so a new screen that the key should
  // close needs its own override.
  void EscapeOnClick() override {}

 protected:
  // Protected, so the base can only be built as part of a concrete state, which passes its own
  // name up to EscapeState.
  explicit EscapeStateBase(std::string className) : EscapeState(std::move(className)) {}
  void LogEntry_(const std::string& name = "") const;
  // Returns a callable and fires nothing itself, so the result can be handed to an observer at
  // registration and run when the event comes. The target is fixed at that moment; a return that
  // depends on what is open at closing time needs a method such as CloseStoreEvent_ instead. The
  // transition name is a plain string, so a misspelt one still compiles.
  std::function<void()> Fire_(std::string transName) const;
  // Registrations made at set-up, kept for the scene.
  void Keep_(Engine::Subscription subscription) { setUpSubscriptions_.push_back(std::move(subscription)); }
  // Registrations made on entry: each entry makes the same set again, replacing the last one.
  void BeginEntry_() { entrySubscriptions_.clear(); }
  // Appends without looking for duplicates, so BeginEntry_ has to come first in an OnEnter that
  // uses this. With two registrations per entry, the list holds two after every entry; without the
  // clear it would hold four after the second entry and six after the third, with the old handlers
  // still kept.
  void KeepOnEntry_(Engine::Subscription subscription) {
    entrySubscriptions_.push_back(std::move(subscription));
  }
  // The common return: to the activity menu when it was open, else to the room.
  void Return_(const EscapeStateTempHolder& holder) const;

 private:
  // Only ever grows: no method clears it. SetUp is therefore meant to run once per state, since a
  // second run would keep a second set beside the first.
  std::vector<Engine::Subscription> setUpSubscriptions_;
  // Both lists are base members, so they are destroyed after the derived state has released its
  // observer pointers. A subscription can thus outlive this state's own share in the observer it
  // was made with.
  std::vector<Engine::Subscription> entrySubscriptions_;
};

// The state with no screen of its own to close. It registers in SetUp alone and inherits the empty
// EscapeOnClick, so a back press does nothing here; the daily reward, the announcement board and
// the tutorial are the three sources that can move the machine on.
class NoneEscapeState : public EscapeStateBase {
 public:
  using Inject =
      Engine::DI::Deps<DailyRewardEscapeObserver, AnnouncementEscapeObserver, TutorialEscapeObserver>;
  // The parameters follow the Inject list type for type and in the same order, as in all the
  // states below. Add, remove or reorder a dependency in both places together.
  NoneEscapeState(std::shared_ptr<DailyRewardEscapeObserver> dailyRewardEscapeObserver,
                  std::shared_ptr<AnnouncementEscapeObserver> announcementEscapeObserver,
                  std::shared_ptr<TutorialEscapeObserver> tutorialEscapeObserver);
  void SetUp() override;

 private:
  std::shared_ptr<DailyRewardEscapeObserver> dailyRewardEscapeObserver_;
  std::shared_ptr<AnnouncementEscapeObserver> announcementEscapeObserver_;
  std::shared_ptr<TutorialEscapeObserver> tutorialEscapeObserver_;
};
// Stands after the complete class and inside its namespace, once for each concrete state.
// EscapeStateBase has no such line because it is not built on its own.
ENGINE_DI_FACTORY_DECL(NoneEscapeState)

// The observers whose open slots the room and the activity menu install on entry.
struct EscapeOpenObservers {
  // Grouping these lets the room and the activity menu share one list instead of repeating
  // thirteen members. Default construction leaves all the pointers empty, so the owning state has
  // to fill every one in its constructor before the first entry.
  std::shared_ptr<DailyRewardEscapeObserver> dailyReward;
  std::shared_ptr<SettingUIEscapeObserver> settingUI;
  std::shared_ptr<AdvertisingEscapeObserver> advertising;
  std::shared_ptr<StoreEscapeObserver> store;
  std::shared_ptr<MileStoneEscapeObserver> mileStone;
  std::shared_ptr<BubbleGameEscapeObserver> bubbleGame;
  std::shared_ptr<TutorialEscapeObserver> tutorial;
  std::shared_ptr<AchievementEscapeObserver> achievement;
  std::shared_ptr<FacilityEscapeObserver> facility;
  std::shared_ptr<GaShaPonEscapeObserver> gaShaPon;
  std::shared_ptr<AnnouncementEscapeObserver> announcement;
  std::shared_ptr<TakePhotoEscapeObserver> takePhoto;
  // Comes right after takePhoto here, while the room's constructor has the season pass observer
  // between the two. Filling the struct by position has to skip that parameter.
  std::shared_ptr<ChangePetSlotEscapeObserver> changePetSlot;
};

// The room, where closing screens end up when the activity menu was not open. It has no SetUp: its
// registrations belong to OnEnter, because the activity menu installs handlers in the same open
// slots and the room has to put its own back each time it is on top.
class MainPetRoomEscapeState : public EscapeStateBase {
 public:
  using Inject = Engine::DI::Deps<
      SelectPetEscapeObserver, DailyRewardEscapeObserver, SettingUIEscapeObserver, AdvertisingEscapeObserver,
      StoreEscapeObserver, MileStoneEscapeObserver, BubbleGameEscapeObserver, TutorialEscapeObserver,
      AchievementEscapeObserver, FacilityEscapeObserver, GaShaPonEscapeObserver, AnnouncementEscapeObserver,
      TakePhotoEscapeObserver, SeasonPassEscapeObserver, ChangePetSlotEscapeObserver, EscapeStateTempHolder>;
  MainPetRoomEscapeState(std::shared_ptr<SelectPetEscapeObserver> selectPetEscapeObserver,
                         std::shared_ptr<DailyRewardEscapeObserver> dailyRewardEscapeObserver,
                         std::shared_ptr<SettingUIEscapeObserver> settingUIEscapeObserver,
                         std::shared_ptr<AdvertisingEscapeObserver> advertisingEscapeObserver,
                         std::shared_ptr<StoreEscapeObserver> storeEscapeObserver,
                         std::shared_ptr<MileStoneEscapeObserver> mileStoneEscapeObserver,
                         std::shared_ptr<BubbleGameEscapeObserver> bubbleGameEscapeObserver,
                         std::shared_ptr<TutorialEscapeObserver> tutorialEscapeObserver,
                         std::shared_ptr<AchievementEscapeObserver> achievementEscapeObserver,
                         std::shared_ptr<FacilityEscapeObserver> facilityEscapeObserver,
                         std::shared_ptr<GaShaPonEscapeObserver> gaShaPonEscapeObserver,
                         std::shared_ptr<AnnouncementEscapeObserver> announcementEscapeObserver,
                         std::shared_ptr<TakePhotoEscapeObserver> takePhotoEscapeObserver,
                         std::shared_ptr<SeasonPassEscapeObserver> seasonPassEscapeObserver,
                         std::shared_ptr<ChangePetSlotEscapeObserver> changePetSlotEscapeObserver,
                         std::shared_ptr<EscapeStateTempHolder> escapeStateTempHolder);
  void OnEnter() override;
  // Asks whether to quit.
  void EscapeOnClick() override;

 private:
  // Watched separately from open_ because this is the way into the activity menu, which the menu
  // state cannot share as an opening.
  std::shared_ptr<SelectPetEscapeObserver> selectPetEscapeObserver_;
  EscapeOpenObservers open_;
  // Kept outside open_ because the activity menu takes no season pass observer. Moving it into the
  // struct would leave the menu with a pointer it has nothing to fill with.
  std::shared_ptr<SeasonPassEscapeObserver> seasonPassEscapeObserver_;
  std::shared_ptr<EscapeStateTempHolder> escapeStateTempHolder_;
};
ENGINE_DI_FACTORY_DECL(MainPetRoomEscapeState)

class MainSceneExitGameEscapeState : public EscapeStateBase {
 public:
  using Inject = Engine::DI::Deps<GameFramework::ExitGamePresenter>;
  // Takes neither an observer nor the holder, so the way back does not depend on what was open. A
  // first press in the room leads here and OnEnter shows the dialog; a second press returns to the
  // room and hides it.
  explicit MainSceneExitGameEscapeState(std::shared_ptr<GameFramework::ExitGamePresenter> exitGamePresenter);
  // Registration happens once here, while showing the dialog is left to OnEnter because it has to
  // happen again on every visit.
  void SetUp() override;
  // Shows the quit dialog.
  void OnEnter() override;
  // Back to the room, then the dialog hides.
  void EscapeOnClick() override;

 private:
  std::shared_ptr<GameFramework::ExitGamePresenter> exitGamePresenter_;
};
ENGINE_DI_FACTORY_DECL(MainSceneExitGameEscapeState)

class AnnouncementEscapeState : public EscapeStateBase {
 public:
  using Inject = Engine::DI::Deps<AnnouncementEscapeObserver, StoreEscapeObserver,
                                  GameLogic::RewardSystem::AnnouncementFacade, EscapeStateTempHolder>;
  // The store observer and the holder come with the board's own observer because the shop can be
  // opened from here and the board has more than one screen to return to.
  AnnouncementEscapeState(std::shared_ptr<AnnouncementEscapeObserver> announcementEscapeObserver,
                          std::shared_ptr<StoreEscapeObserver> storeEscapeObserver,
                          std::shared_ptr<GameLogic::RewardSystem::AnnouncementFacade> announcementFacade,
                          std::shared_ptr<EscapeStateTempHolder> escapeStateTempHolder);
  // Takes the registrations that stay the same for the whole scene; those that another state may
  // replace in the meantime belong in OnEnter. The same split holds for the other states that
  // declare both methods.
  void SetUp() override;
  void OnEnter() override;
  // Closes the board as its close button does.
  void EscapeOnClick() override;

 private:
  std::shared_ptr<AnnouncementEscapeObserver> announcementEscapeObserver_;
  std::shared_ptr<StoreEscapeObserver> storeEscapeObserver_;
  // Lets the back key close the board by the same route as its button, so the board's own closing
  // work is not skipped.
  std::shared_ptr<GameLogic::RewardSystem::AnnouncementFacade> announcementFacade_;
  std::shared_ptr<EscapeStateTempHolder> escapeStateTempHolder_;
};
ENGINE_DI_FACTORY_DECL(AnnouncementEscapeState)

class AnnouncementContentEscapeState : public EscapeStateBase {
 public:
  using Inject =
      Engine::DI::Deps<AnnouncementEscapeContentObserver, StoreEscapeObserver, EscapeStateTempHolder>;
  // Covers an opened announcement as a state apart from the board, with an observer of its own. It
  // takes no facade and does not override EscapeOnClick, so the back key does nothing here, unlike
  // on the board itself.
  AnnouncementContentEscapeState(
      std::shared_ptr<AnnouncementEscapeContentObserver> announcementEscapeContentObserver,
      std::shared_ptr<StoreEscapeObserver> storeEscapeObserver,
      std::shared_ptr<EscapeStateTempHolder> escapeStateTempHolder);
  void SetUp() override;
  void OnEnter() override;

 private:
  std::shared_ptr<AnnouncementEscapeContentObserver> announcementEscapeContentObserver_;
  std::shared_ptr<StoreEscapeObserver> storeEscapeObserver_;
  std::shared_ptr<EscapeStateTempHolder> escapeStateTempHolder_;
};
ENGINE_DI_FACTORY_DECL(AnnouncementContentEscapeState)

class DailyRewardPanelEscapeState : public EscapeStateBase {
 public:
  using Inject = Engine::DI::Deps<DailyRewardEscapeObserver, StoreEscapeObserver,
                                  GameLogic::RewardSystem::DailyRewardFacade, EscapeStateTempHolder>;
  // Pairs with DailyRewardEscapeObserver, which NoneEscapeState, the room and the activity menu
  // also hold: they use it to learn that the panel opened, this state to learn that it closed.
  DailyRewardPanelEscapeState(std::shared_ptr<DailyRewardEscapeObserver> dailyRewardEscapeObserver,
                              std::shared_ptr<StoreEscapeObserver> storeEscapeObserver,
                              std::shared_ptr<GameLogic::RewardSystem::DailyRewardFacade> dailyRewardFacade,
                              std::shared_ptr<EscapeStateTempHolder> escapeStateTempHolder);
  void SetUp() override;
  void OnEnter() override;
  // Closes the panel as its back button does.
  void EscapeOnClick() override;

 private:
  std::shared_ptr<DailyRewardEscapeObserver> dailyRewardEscapeObserver_;
  std::shared_ptr<StoreEscapeObserver> storeEscapeObserver_;
  // The key goes through this instead of firing a transition directly. Moving the machine alone
  // would leave the panel on screen with the state of another screen behind it.
  std::shared_ptr<GameLogic::RewardSystem::DailyRewardFacade> dailyRewardFacade_;
  std::shared_ptr<EscapeStateTempHolder> escapeStateTempHolder_;
};
ENGINE_DI_FACTORY_DECL(DailyRewardPanelEscapeState)

class SettingUIEscapeState : public EscapeStateBase {
 public:
  using Inject =
      Engine::DI::Deps<SettingUIEscapeObserver, StoreEscapeObserver, SettingUIFacade, EscapeStateTempHolder>;
  // Takes both the observer, through which the panel's events arrive, and the facade, through
  // which the key acts on the panel.
  SettingUIEscapeState(std::shared_ptr<SettingUIEscapeObserver> settingUIEscapeObserver,
                       std::shared_ptr<StoreEscapeObserver> storeEscapeObserver,
                       std::shared_ptr<SettingUIFacade> settingUIFacade,
                       std::shared_ptr<EscapeStateTempHolder> escapeStateTempHolder);
  void SetUp() override;
  void OnEnter() override;
  // Closes the settings panel as its own close button does.
  void EscapeOnClick() override;

 private:
  // Takes no arguments and returns nothing, the same shape as the handlers Fire_ makes, so it can
  // be registered in their place. Being a member, it can read the holder when the panel closes and
  // not when the handler was registered.
  void CloseSettingUIEvent_();
  std::shared_ptr<SettingUIEscapeObserver> settingUIEscapeObserver_;
  std::shared_ptr<StoreEscapeObserver> storeEscapeObserver_;
  std::shared_ptr<SettingUIFacade> settingUIFacade_;
  std::shared_ptr<EscapeStateTempHolder> escapeStateTempHolder_;
};
ENGINE_DI_FACTORY_DECL(SettingUIEscapeState)

class SelectPetEscapeState : public EscapeStateBase {
 public:
  using Inject = Engine::DI::Deps<SelectPetEscapeObserver, DailyRewardEscapeObserver, SettingUIEscapeObserver,
                                  AdvertisingEscapeObserver, StoreEscapeObserver, MileStoneEscapeObserver,
                                  BubbleGameEscapeObserver, TutorialEscapeObserver, AchievementEscapeObserver,
                                  FacilityEscapeObserver, GaShaPonEscapeObserver, AnnouncementEscapeObserver,
                                  TakePhotoEscapeObserver, ChangePetSlotEscapeObserver,
                                  GameLogic::PetRoomSystem::ActivityButtonPresenter, EscapeStateTempHolder>;
  // The activity menu's state. Its dependencies match the room's except that it has no season pass
  // observer and adds the presenter that EscapeOnClick needs; a screen that should open from both
  // places has to be added to both constructors and to EscapeOpenObservers.
  SelectPetEscapeState(
      std::shared_ptr<SelectPetEscapeObserver> selectPetEscapeObserver,
      std::shared_ptr<DailyRewardEscapeObserver> dailyRewardEscapeObserver,
      std::shared_ptr<SettingUIEscapeObserver> settingUIEscapeObserver,
      std::shared_ptr<AdvertisingEscapeObserver> advertisingEscapeObserver,
      std::shared_ptr<StoreEscapeObserver> storeEscapeObserver,
      std::shared_ptr<MileStoneEscapeObserver> mileStoneEscapeObserver,
      std::shared_ptr<BubbleGameEscapeObserver> bubbleGameEscapeObserver,
      std::shared_ptr<TutorialEscapeObserver> tutorialEscapeObserver,
      std::shared_ptr<AchievementEscapeObserver> achievementEscapeObserver,
      std::shared_ptr<FacilityEscapeObserver> facilityEscapeObserver,
      std::shared_ptr<GaShaPonEscapeObserver> gaShaPonEscapeObserver,
      std::shared_ptr<AnnouncementEscapeObserver> announcementEscapeObserver,
      std::shared_ptr<TakePhotoEscapeObserver> takePhotoEscapeObserver,
      std::shared_ptr<ChangePetSlotEscapeObserver> changePetSlotEscapeObserver,
      std::shared_ptr<GameLogic::PetRoomSystem::ActivityButtonPresenter> activityButtonPresenter,
      std::shared_ptr<EscapeStateTempHolder> escapeStateTempHolder);
  // Unlike the room, the menu also registers once at set-up. Handlers for the open slots do not
  // belong here, since the room's next entry would replace them.
  void SetUp() override;
  // Installs the open slots again on every entry, because the room may have been on top since the
  // last one and put its own handlers there.
  void OnEnter() override;
  // Leaves the activity menu through the menu.
  void EscapeOnClick() override;

 private:
  std::shared_ptr<SelectPetEscapeObserver> selectPetEscapeObserver_;
  EscapeOpenObservers open_;
  // The key asks the menu to close and does not move the machine itself, so the menu and the state
  // change together.
  std::shared_ptr<GameLogic::PetRoomSystem::ActivityButtonPresenter> activityButtonPresenter_;
  std::shared_ptr<EscapeStateTempHolder> escapeStateTempHolder_;
};
ENGINE_DI_FACTORY_DECL(SelectPetEscapeState)

class ApparelRoomEscapeState : public EscapeStateBase {
 public:
  using Inject = Engine::DI::Deps<ApparelRoomEscapeObserver>;
  // With a single observer and no holder, this state cannot use Return_, so its transitions are
  // settled at set-up. The back key is ignored while it is on top.
  explicit ApparelRoomEscapeState(std::shared_ptr<ApparelRoomEscapeObserver> apparelRoomEscapeObserver);
  void SetUp() override;

 private:
  std::shared_ptr<ApparelRoomEscapeObserver> apparelRoomEscapeObserver_;
};
ENGINE_DI_FACTORY_DECL(ApparelRoomEscapeState)

class SelectGameEscapeState : public EscapeStateBase {
 public:
  using Inject = Engine::DI::Deps<SelectGameEscapeObserver, StoreEscapeObserver,
                                  GameLogic::PetSlotSystem::SwitchRoomFacade, EscapeStateTempHolder>;
  // The pet card's state. The holder supplies the return, and the store observer covers a shop
  // opened from the card.
  SelectGameEscapeState(std::shared_ptr<SelectGameEscapeObserver> selectGameEscapeObserver,
                        std::shared_ptr<StoreEscapeObserver> storeEscapeObserver,
                        std::shared_ptr<GameLogic::PetSlotSystem::SwitchRoomFacade> switchRoomFacade,
                        std::shared_ptr<EscapeStateTempHolder> escapeStateTempHolder);
  void SetUp() override;
  void OnEnter() override;
  // Closes the pet card; the machine moves when the select-game observer reports.
  void EscapeOnClick() override;

 private:
  std::shared_ptr<SelectGameEscapeObserver> selectGameEscapeObserver_;
  std::shared_ptr<StoreEscapeObserver> storeEscapeObserver_;
  // A press only starts the close through this. Firing a transition in EscapeOnClick as well would
  // move the machine twice for one press, once at once and once when the observer reports.
  std::shared_ptr<GameLogic::PetSlotSystem::SwitchRoomFacade> switchRoomFacade_;
  std::shared_ptr<EscapeStateTempHolder> escapeStateTempHolder_;
};
ENGINE_DI_FACTORY_DECL(SelectGameEscapeState)

class FeedRoomEscapeState : public EscapeStateBase {
 public:
  using Inject = Engine::DI::Deps<FeedRoomEscapeObserver, StoreEscapeObserver, EscapeStateTempHolder>;
  // Needs the holder for the way back and the store observer for the shop, but has no facade: the
  // key closes nothing here, and the room's own observer has to report the end.
  FeedRoomEscapeState(std::shared_ptr<FeedRoomEscapeObserver> feedRoomEscapeObserver,
                      std::shared_ptr<StoreEscapeObserver> storeEscapeObserver,
                      std::shared_ptr<EscapeStateTempHolder> escapeStateTempHolder);
  void SetUp() override;
  void OnEnter() override;

 private:
  std::shared_ptr<FeedRoomEscapeObserver> feedRoomEscapeObserver_;
  std::shared_ptr<StoreEscapeObserver> storeEscapeObserver_;
  std::shared_ptr<EscapeStateTempHolder> escapeStateTempHolder_;
};
ENGINE_DI_FACTORY_DECL(FeedRoomEscapeState)

class PinBallGameEscapeState : public EscapeStateBase {
 public:
  using Inject = Engine::DI::Deps<PinBallGameEscapeObserver>;
  // Set up once like ApparelRoomEscapeState: one observer, no holder, and a back press without
  // effect, so a game in progress is not ended by the key.
  explicit PinBallGameEscapeState(std::shared_ptr<PinBallGameEscapeObserver> pinBallGameEscapeObserver);
  void SetUp() override;

 private:
  std::shared_ptr<PinBallGameEscapeObserver> pinBallGameEscapeObserver_;
};
ENGINE_DI_FACTORY_DECL(PinBallGameEscapeState)

class AdvertisingEscapeState : public EscapeStateBase {
 public:
  using Inject = Engine::DI::Deps<AdvertisingEscapeObserver, StoreEscapeObserver, EscapeStateTempHolder>;
  // Opened from the room or the activity menu, both of which watch the same observer through
  // EscapeOpenObservers. The holder is what tells the two origins apart on the way back.
  AdvertisingEscapeState(std::shared_ptr<AdvertisingEscapeObserver> advertisingEscapeObserver,
                         std::shared_ptr<StoreEscapeObserver> storeEscapeObserver,
                         std::shared_ptr<EscapeStateTempHolder> escapeStateTempHolder);
  void SetUp() override;
  void OnEnter() override;

 private:
  std::shared_ptr<AdvertisingEscapeObserver> advertisingEscapeObserver_;
  std::shared_ptr<StoreEscapeObserver> storeEscapeObserver_;
  std::shared_ptr<EscapeStateTempHolder> escapeStateTempHolder_;
};
ENGINE_DI_FACTORY_DECL(AdvertisingEscapeState)

class StoreEscapeState : public EscapeStateBase {
 public:
  using Inject = Engine::DI::Deps<MainPetRoomEscapeObserver, StoreEscapeObserver, EscapeStateTempHolder>;
  // The only state that takes MainPetRoomEscapeObserver; the room's own state does not, in spite
  // of the matching name.
  StoreEscapeState(std::shared_ptr<MainPetRoomEscapeObserver> mainPetRoomEscapeObserver,
                   std::shared_ptr<StoreEscapeObserver> storeEscapeObserver,
                   std::shared_ptr<EscapeStateTempHolder> escapeStateTempHolder);
  void SetUp() override;
  void OnEnter() override;

 private:
  // Back to the screen the shop was opened from, by the flags in a fixed order.
  void CloseStoreEvent_();
  // The order in which the flags are tested is part of the behaviour, because several screens can
  // be open at once. If the shop was opened from a panel that itself lies over the activity menu,
  // the panel has to be tested before the menu, or closing the shop would skip it.
  std::shared_ptr<MainPetRoomEscapeObserver> mainPetRoomEscapeObserver_;
  std::shared_ptr<StoreEscapeObserver> storeEscapeObserver_;
  std::shared_ptr<EscapeStateTempHolder> escapeStateTempHolder_;
};
ENGINE_DI_FACTORY_DECL(StoreEscapeState)

class MilestoneEscapeState : public EscapeStateBase {
 public:
  using Inject = Engine::DI::Deps<MileStoneEscapeObserver, StoreEscapeObserver, EscapeStateTempHolder>;
  // The state is spelled Milestone but its observer MileStone, so a case-sensitive search for one
  // misses the other.
  MilestoneEscapeState(std::shared_ptr<MileStoneEscapeObserver> mileStoneEscapeObserver,
                       std::shared_ptr<StoreEscapeObserver> storeEscapeObserver,
                       std::shared_ptr<EscapeStateTempHolder> escapeStateTempHolder);
  void SetUp() override;
  void OnEnter() override;

 private:
  std::shared_ptr<MileStoneEscapeObserver> mileStoneEscapeObserver_;
  std::shared_ptr<StoreEscapeObserver> storeEscapeObserver_;
  std::shared_ptr<EscapeStateTempHolder> escapeStateTempHolder_;
};
ENGINE_DI_FACTORY_DECL(MilestoneEscapeState)

class BubbleGameEscapeState : public EscapeStateBase {
 public:
  using Inject = Engine::DI::Deps<BubbleGameEscapeObserver>;
  // Registers on entry and not at set-up, and has no holder to choose a return by. As OnEnter is
  // overridden, the log line depends on that override calling LogEntry_.
  explicit BubbleGameEscapeState(std::shared_ptr<BubbleGameEscapeObserver> bubbleGameEscapeObserver);
  void OnEnter() override;

 private:
  std::shared_ptr<BubbleGameEscapeObserver> bubbleGameEscapeObserver_;
};
ENGINE_DI_FACTORY_DECL(BubbleGameEscapeState)

class TutorialEscapeState : public EscapeStateBase {
 public:
  using Inject = Engine::DI::Deps<TutorialEscapeObserver, EscapeStateTempHolder>;
  // Reached from NoneEscapeState as well as from the room and the activity menu, since all three
  // hold the tutorial observer. There is no store observer, so the shop is not a way out of this
  // state.
  TutorialEscapeState(std::shared_ptr<TutorialEscapeObserver> tutorialEscapeObserver,
                      std::shared_ptr<EscapeStateTempHolder> escapeStateTempHolder);
  void SetUp() override;
  void OnEnter() override;

 private:
  // Takes the section as an argument, so the next state can depend on which one ended. The
  // handlers from Fire_ take none and carry one fixed transition, and so cannot make that choice.
  void EndTutorial_(GameLogic::TutorialSystem::TutorialSection section);
  std::shared_ptr<TutorialEscapeObserver> tutorialEscapeObserver_;
  std::shared_ptr<EscapeStateTempHolder> escapeStateTempHolder_;
};
ENGINE_DI_FACTORY_DECL(TutorialEscapeState)

class AchievementEscapeState : public EscapeStateBase {
 public:
  using Inject = Engine::DI::Deps<AchievementEscapeObserver, StoreEscapeObserver, EscapeStateTempHolder>;
  // This state and the two after it have the same form: no SetUp, with all registrations made in
  // OnEnter through the state's own observer, the store observer and the holder. A change to how
  // one of them returns probably concerns the others too.
  AchievementEscapeState(std::shared_ptr<AchievementEscapeObserver> achievementEscapeObserver,
                         std::shared_ptr<StoreEscapeObserver> storeEscapeObserver,
                         std::shared_ptr<EscapeStateTempHolder> escapeStateTempHolder);
  void OnEnter() override;

 private:
  std::shared_ptr<AchievementEscapeObserver> achievementEscapeObserver_;
  std::shared_ptr<StoreEscapeObserver> storeEscapeObserver_;
  std::shared_ptr<EscapeStateTempHolder> escapeStateTempHolder_;
};
ENGINE_DI_FACTORY_DECL(AchievementEscapeState)

class FacilityEscapeState : public EscapeStateBase {
 public:
  using Inject = Engine::DI::Deps<FacilityEscapeObserver, StoreEscapeObserver, EscapeStateTempHolder>;
  FacilityEscapeState(std::shared_ptr<FacilityEscapeObserver> facilityEscapeObserver,
                      std::shared_ptr<StoreEscapeObserver> storeEscapeObserver,
                      std::shared_ptr<EscapeStateTempHolder> escapeStateTempHolder);
  // Without a SetUp, nothing is registered until the first entry, so an event reported before then
  // finds no handler from this state.
  void OnEnter() override;

 private:
  std::shared_ptr<FacilityEscapeObserver> facilityEscapeObserver_;
  std::shared_ptr<StoreEscapeObserver> storeEscapeObserver_;
  std::shared_ptr<EscapeStateTempHolder> escapeStateTempHolder_;
};
ENGINE_DI_FACTORY_DECL(FacilityEscapeState)

class GaShaPonEscapeState : public EscapeStateBase {
 public:
  using Inject = Engine::DI::Deps<GaShaPonEscapeObserver, StoreEscapeObserver, EscapeStateTempHolder>;
  // The back key is ignored here, so the state is left only when one of its two observers reports.
  GaShaPonEscapeState(std::shared_ptr<GaShaPonEscapeObserver> gaShaPonEscapeObserver,
                      std::shared_ptr<StoreEscapeObserver> storeEscapeObserver,
                      std::shared_ptr<EscapeStateTempHolder> escapeStateTempHolder);
  void OnEnter() override;

 private:
  std::shared_ptr<GaShaPonEscapeObserver> gaShaPonEscapeObserver_;
  std::shared_ptr<StoreEscapeObserver> storeEscapeObserver_;
  std::shared_ptr<EscapeStateTempHolder> escapeStateTempHolder_;
};
ENGINE_DI_FACTORY_DECL(GaShaPonEscapeState)

class ChangePetSlotEscapeState : public EscapeStateBase {
 public:
  using Inject = Engine::DI::Deps<ChangePetSlotEscapeObserver, EscapeStateTempHolder>;
  // Like the three states above it registers on entry, but it takes no store observer, so the
  // holder serves the return alone.
  ChangePetSlotEscapeState(std::shared_ptr<ChangePetSlotEscapeObserver> changePetSlotEscapeObserver,
                           std::shared_ptr<EscapeStateTempHolder> escapeStateTempHolder);
  void OnEnter() override;

 private:
  std::shared_ptr<ChangePetSlotEscapeObserver> changePetSlotEscapeObserver_;
  std::shared_ptr<EscapeStateTempHolder> escapeStateTempHolder_;
};
ENGINE_DI_FACTORY_DECL(ChangePetSlotEscapeState)

class TakePhotoEscapeState : public EscapeStateBase {
 public:
  using Inject = Engine::DI::Deps<TakePhotoEscapeObserver>;
  // Has no holder, although both the room and the activity menu can open this screen, so Return_
  // is not available and the transitions are settled in SetUp.
  explicit TakePhotoEscapeState(std::shared_ptr<TakePhotoEscapeObserver> takePhotoEscapeObserver);
  void SetUp() override;

 private:
  std::shared_ptr<TakePhotoEscapeObserver> takePhotoEscapeObserver_;
};
ENGINE_DI_FACTORY_DECL(TakePhotoEscapeState)

class SeasonPassEscapeState : public EscapeStateBase {
 public:
  using Inject = Engine::DI::Deps<SeasonPassEscapeObserver, EscapeStateTempHolder>;
  // Of the states that can open other screens, only the room holds this observer, so the season
  // pass is entered from there. It registers once in SetUp and inherits the logging OnEnter and
  // the empty EscapeOnClick.
  SeasonPassEscapeState(std::shared_ptr<SeasonPassEscapeObserver> seasonPassEscapeObserver,
                        std::shared_ptr<EscapeStateTempHolder> escapeStateTempHolder);
  void SetUp() override;

 private:
  std::shared_ptr<SeasonPassEscapeObserver> seasonPassEscapeObserver_;
  std::shared_ptr<EscapeStateTempHolder> escapeStateTempHolder_;
};
ENGINE_DI_FACTORY_DECL(SeasonPassEscapeState)

}  // namespace GameUI
