/*
 * Turns screen events into transitions of the back-key machine and back presses into calls on the
 * screen on top. Handlers registered in SetUp are meant to last, while those registered in OnEnter
 * are renewed with each visit. Most screens that can open the shop raise a flag in the shared
 * holder on entry and lower it on close, and the shop's close reads those flags to find its way
 * back. Flags are changed with care around Transit_, because the next state's OnEnter runs before
 * Transit_ returns.
 */
#include "ui/backkey/escape_states.h"

#include "engine/container/factory.h"
#include "framework/application/exit_game.h"
#include "framework/logging/game_logger.h"
#include "petroom/activity/activity_button_presenter.h"
#include "petslots/switch_room_facade.h"
#include "rewards/announcement_facade.h"
#include "rewards/daily_reward_facade.h"
#include "ui/backkey/escape_observers.h"
#include "ui/backkey/escape_state_temp_holder.h"
#include "ui/backkey/setting_ui_escape_observer.h"
#include "ui/settings/setting_ui.h"

namespace GameUI {

using GameLogic::TutorialSystem::TutorialSection;

// An empty name falls back to the class name, so most states call this with no argument.
void EscapeStateBase::LogEntry_(const std::string& name) const {
  Logging::GameLogger::Log(Logging::LogLevelEnum::Info,
                           "<color=blue> " + (name.empty() ? ClassName() : name) + " </color>");
}

// Builds a handler that fires the named transition when the event comes. The start state is
// whichever one is current at that moment, not the one that registered the handler. The name is
// moved into the closure, so it outlives the caller's string, but the closure holds a bare this
// pointer and must not run after the state is destroyed.
std::function<void()> EscapeStateBase::Fire_(std::string transName) const {
  return [this, transName = std::move(transName)] { Transit_(transName); };
}

// Picks the way back from a panel: the activity menu if it was open beneath, otherwise the room.
// It only reads the flag. A state that calls this needs both a "BackToSelectPet" and a
// "BackToMainScene" row in the transition table, or one of the two closes would leave it current.
void EscapeStateBase::Return_(const EscapeStateTempHolder& holder) const {
  Transit_(holder.GetSelectPetUIStatus() ? "BackToSelectPet" : "BackToMainScene");
}

namespace {

// The open handlers the room and the activity menu install alike.
template <class Keep, class Fire>
void InstallOpenHandlers(const EscapeOpenObservers& open, Keep keep, Fire fire) {
  // Each line builds a handler with fire and passes the resulting subscription to keep, so the
  // calling state decides how long it is held. Every name used here needs a row from the room and
  // another from the activity menu. An event that only one of the two should answer belongs in
  // that state's own OnEnter, as with the season pass.
  keep(open.dailyReward->RegisterOpenDailyRewardPanelFromPetRoomEvent(fire("OpenDailyRewardPanel")));
  keep(open.settingUI->RegisterOpenSettingUIEvent(fire("OpenSettingUI")));
  keep(open.advertising->RegisterOpenAdvertisingEvent(fire("OpenAdvertising")));
  keep(open.store->RegisterOpenStoreEvent(fire("OpenStore")));
  keep(open.mileStone->RegisterOpenMileStone(fire("OpenMileStone")));
  keep(open.bubbleGame->RegisterStartBubbleGameEvent(fire("StartBubbleGame")));
  keep(open.tutorial->RegisterOnTutorialStartEvent(fire("StartTutorial")));
  keep(open.achievement->RegisterOpenAchievementEvent(fire("OpenAchievement")));
  keep(open.facility->RegisterEnterFacilityEvent(fire("OpenFacility")));
  keep(open.gaShaPon->RegisterEnterGaShaPonRoomEvent(fire("OpenGaShaPonRoom")));
  keep(open.announcement->RegisterOpenAnnouncementAfterFirstTimeEvent(fire("OpenAnnouncement")));
  keep(open.takePhoto->RegisterOpenTakePhotoUIEvent(fire("OpenTakePhotoUI")));
  keep(open.changePetSlot->RegisterOpenChangePetSlotDialogEvent(fire("OpenChangePetSlotDialog")));
}

}  // namespace

// The string given to the base is what ClassName returns, and it appears in the entry log and in
// the machine's warning about a failed transition.
NoneEscapeState::NoneEscapeState(std::shared_ptr<DailyRewardEscapeObserver> dailyRewardEscapeObserver,
                                 std::shared_ptr<AnnouncementEscapeObserver> announcementEscapeObserver,
                                 std::shared_ptr<TutorialEscapeObserver> tutorialEscapeObserver)
    : EscapeStateBase("NoneEscapeState"),
      dailyRewardEscapeObserver_(std::move(dailyRewardEscapeObserver)),
      announcementEscapeObserver_(std::move(announcementEscapeObserver)),
      tutorialEscapeObserver_(std::move(tutorialEscapeObserver)) {}

// Covers the ways out of the initial state, one handler for each row the table has from it.
void NoneEscapeState::SetUp() {
  Keep_(dailyRewardEscapeObserver_->RegisterOpenDailyRewardPanelFirstTimeInDayEvent_(
      Fire_("OpenDailyRewardPanel")));
  // With no daily panel to show, the machine goes straight to the room, under the same name that
  // closing a panel uses.
  Keep_(dailyRewardEscapeObserver_->RegisterDoNotNeedOpenDailyAwardPanelEvent(Fire_("BackToMainScene")));
  // On the first showing the announcement returns here through "HideFirstTime", so a later
  // daily-reward event can still be answered from this state. One possible path is none,
  // announcement, none, daily reward, room.
  Keep_(announcementEscapeObserver_->RegisterOpenAnnouncementFirstTime(Fire_("OpenAnnouncement")));
  Keep_(tutorialEscapeObserver_->RegisterOnTutorialStartEvent(Fire_("StartTutorial")));
}

// open_ is filled by position, so these moves must follow the field order of EscapeOpenObservers.
// The season pass observer is kept apart because the activity menu, which uses the same struct,
// does not take one.
MainPetRoomEscapeState::MainPetRoomEscapeState(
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
    std::shared_ptr<SeasonPassEscapeObserver> seasonPassEscapeObserver,
    std::shared_ptr<ChangePetSlotEscapeObserver> changePetSlotEscapeObserver,
    std::shared_ptr<EscapeStateTempHolder> escapeStateTempHolder)
    : EscapeStateBase("MainPetRoomEscapeState"),
      selectPetEscapeObserver_(std::move(selectPetEscapeObserver)),
      open_{std::move(dailyRewardEscapeObserver),  std::move(settingUIEscapeObserver),
            std::move(advertisingEscapeObserver),  std::move(storeEscapeObserver),
            std::move(mileStoneEscapeObserver),    std::move(bubbleGameEscapeObserver),
            std::move(tutorialEscapeObserver),     std::move(achievementEscapeObserver),
            std::move(facilityEscapeObserver),     std::move(gaShaPonEscapeObserver),
            std::move(announcementEscapeObserver), std::move(takePhotoEscapeObserver),
            std::move(changePetSlotEscapeObserver)},
      seasonPassEscapeObserver_(std::move(seasonPassEscapeObserver)),
      escapeStateTempHolder_(std::move(escapeStateTempHolder)) {}

// Registers on every entry, not in SetUp, because other states unregister some of these events
// when they are entered; coming back to the room puts them in place again.
void MainPetRoomEscapeState::OnEnter() {
  LogEntry_();
  BeginEntry_();
  // Only the room listens for this event. SelectPetEscapeState unregisters it on entry, and this
  // line restores it on return.
  KeepOnEntry_(selectPetEscapeObserver_->RegisterSelectPetEvent(Fire_("SelectPet")));
  InstallOpenHandlers(
      open_, [this](Engine::Subscription s) { KeepOnEntry_(std::move(s)); },
      [this](const char* name) { return Fire_(name); });
  KeepOnEntry_(seasonPassEscapeObserver_->RegisterOpenSeasonPassUIEvent(Fire_("OpenSeasonPassUI")));
  // In the room no other screen lies beneath, so leftover flags are dropped. A shop opened from
  // here then finds no flag set and closes with "BackToMainScene".
  escapeStateTempHolder_->Initialize();
}

// Does not quit by itself: the transition enters the exit-game state, whose OnEnter shows the
// dialog.
void MainPetRoomEscapeState::EscapeOnClick() { Transit_("ExitGame"); }

MainSceneExitGameEscapeState::MainSceneExitGameEscapeState(
    std::shared_ptr<GameFramework::ExitGamePresenter> exitGamePresenter)
    : EscapeStateBase("MainSceneExitGameEscapeState"), exitGamePresenter_(std::move(exitGamePresenter)) {}

// The cancel button takes the same transition as a back press on the dialog.
void MainSceneExitGameEscapeState::SetUp() {
  Keep_(exitGamePresenter_->RegisterClickCancelButtonEvent(Fire_("BackToMainScene")));
}

void MainSceneExitGameEscapeState::OnEnter() {
  LogEntry_();
  exitGamePresenter_->Show();
}

// A second back press counts as cancel. Transit_ returns only after the room's OnEnter has run, so
// the room is already current when the dialog is hidden.
void MainSceneExitGameEscapeState::EscapeOnClick() {
  Transit_("BackToMainScene");
  exitGamePresenter_->Hide();
}

AnnouncementEscapeState::AnnouncementEscapeState(
    std::shared_ptr<AnnouncementEscapeObserver> announcementEscapeObserver,
    std::shared_ptr<StoreEscapeObserver> storeEscapeObserver,
    std::shared_ptr<GameLogic::RewardSystem::AnnouncementFacade> announcementFacade,
    std::shared_ptr<EscapeStateTempHolder> escapeStateTempHolder)
    : EscapeStateBase("AnnouncementEscapeState"),
      announcementEscapeObserver_(std::move(announcementEscapeObserver)),
      storeEscapeObserver_(std::move(storeEscapeObserver)),
      announcementFacade_(std::move(announcementFacade)),
      escapeStateTempHolder_(std::move(escapeStateTempHolder)) {}

// The board has two close events because the way back differs: the first-time showing returns to
// the initial state, a later one to the menu or the room.
void AnnouncementEscapeState::SetUp() {
  Keep_(announcementEscapeObserver_->RegisterHideAnnouncementFirstTimeEvent([this] {
    // Lowered before the transition, since the next state is entered inside Transit_ and should
    // not find this board still marked as open.
    escapeStateTempHolder_->SetAnnouncementUIStatus(false);
    Transit_("HideFirstTime");
  }));
  Keep_(announcementEscapeObserver_->RegisterHideAnnouncementAfterFirstTimeEvent([this] {
    escapeStateTempHolder_->SetAnnouncementUIStatus(false);
    Return_(*escapeStateTempHolder_);
  }));
  // Leaves the board's own flag up, so both announcement flags are set while the detail page is
  // open.
  Keep_(announcementEscapeObserver_->RegisterEnterAnnouncementContentEvent(Fire_("OpenAnnouncementContent")));
}

void AnnouncementEscapeState::OnEnter() {
  LogEntry_();
  BeginEntry_();
  // Stays up while the shop is open on top; that is how the shop's close finds the board again.
  escapeStateTempHolder_->SetAnnouncementUIStatus(true);
  // Has to be repeated on each entry, because the shop calls UnRegisterOpenStoreEvent when it is
  // entered. Registered once in SetUp, it would not be renewed after a visit to the shop. The
  // other states that lead to the shop do the same.
  KeepOnEntry_(storeEscapeObserver_->RegisterOpenStoreEvent(Fire_("OpenStore")));
}

// Makes no transition here. The machine moves when one of the hide events registered in SetUp
// arrives, so the close button and the back key share one path.
void AnnouncementEscapeState::EscapeOnClick() { announcementFacade_->OnCloseButtonClickEvent(); }

AnnouncementContentEscapeState::AnnouncementContentEscapeState(
    std::shared_ptr<AnnouncementEscapeContentObserver> announcementEscapeContentObserver,
    std::shared_ptr<StoreEscapeObserver> storeEscapeObserver,
    std::shared_ptr<EscapeStateTempHolder> escapeStateTempHolder)
    : EscapeStateBase("AnnouncementContentEscapeState"),
      announcementEscapeContentObserver_(std::move(announcementEscapeContentObserver)),
      storeEscapeObserver_(std::move(storeEscapeObserver)),
      escapeStateTempHolder_(std::move(escapeStateTempHolder)) {}

// The detail page closes only to the board, so it uses a fixed transition and not Return_.
void AnnouncementContentEscapeState::SetUp() {
  Keep_(announcementEscapeContentObserver_->RegisterBackToAnnouncement([this] {
    // Without this, a shop opened later from the board would close into the detail page, because
    // the shop checks the detail flag before the board's.
    escapeStateTempHolder_->SetAnnouncementContentStatus(false);
    Transit_("BackToAnnouncement");
  }));
}

void AnnouncementContentEscapeState::OnEnter() {
  LogEntry_();
  BeginEntry_();
  KeepOnEntry_(storeEscapeObserver_->RegisterOpenStoreEvent(Fire_("OpenStore")));
  escapeStateTempHolder_->SetAnnouncementContentStatus(true);
}

DailyRewardPanelEscapeState::DailyRewardPanelEscapeState(
    std::shared_ptr<DailyRewardEscapeObserver> dailyRewardEscapeObserver,
    std::shared_ptr<StoreEscapeObserver> storeEscapeObserver,
    std::shared_ptr<GameLogic::RewardSystem::DailyRewardFacade> dailyRewardFacade,
    std::shared_ptr<EscapeStateTempHolder> escapeStateTempHolder)
    : EscapeStateBase("DailyRewardPanelEscapeState"),
      dailyRewardEscapeObserver_(std::move(dailyRewardEscapeObserver)),
      storeEscapeObserver_(std::move(storeEscapeObserver)),
      dailyRewardFacade_(std::move(dailyRewardFacade)),
      escapeStateTempHolder_(std::move(escapeStateTempHolder)) {}

// The way back depends on where the panel was opened. From the activity menu the select-pet flag
// is up and the close fires "BackToSelectPet"; with that flag down it fires "BackToMainScene".
void DailyRewardPanelEscapeState::SetUp() {
  Keep_(dailyRewardEscapeObserver_->RegisterHideDailyRewardPanelEvent([this] {
    escapeStateTempHolder_->SetDailyRewardPanelStatus(false);
    Return_(*escapeStateTempHolder_);
  }));
}

void DailyRewardPanelEscapeState::OnEnter() {
  LogEntry_();
  BeginEntry_();
  KeepOnEntry_(storeEscapeObserver_->RegisterOpenStoreEvent(Fire_("OpenStore")));
  // Tells the shop to come back to this panel. Until the hide event lowers it, the flag survives
  // any number of trips to the shop.
  escapeStateTempHolder_->SetDailyRewardPanelStatus(true);
}

// Passes the press to the panel's own back button; the hide event then moves the machine.
void DailyRewardPanelEscapeState::EscapeOnClick() { dailyRewardFacade_->ClickBackButtonEvent(); }

SettingUIEscapeState::SettingUIEscapeState(std::shared_ptr<SettingUIEscapeObserver> settingUIEscapeObserver,
                                           std::shared_ptr<StoreEscapeObserver> storeEscapeObserver,
                                           std::shared_ptr<SettingUIFacade> settingUIFacade,
                                           std::shared_ptr<EscapeStateTempHolder> escapeStateTempHolder)
    : EscapeStateBase("SettingUIEscapeState"),
      settingUIEscapeObserver_(std::move(settingUIEscapeObserver)),
      storeEscapeObserver_(std::move(storeEscapeObserver)),
      settingUIFacade_(std::move(settingUIFacade)),
      escapeStateTempHolder_(std::move(escapeStateTempHolder)) {}

// Covers both ways of closing, by button and by back key, since the handler hangs on the close
// event itself.
void SettingUIEscapeState::SetUp() {
  Keep_(settingUIEscapeObserver_->RegisterCloseSettingUIEvent([this] { CloseSettingUIEvent_(); }));
}

void SettingUIEscapeState::OnEnter() {
  LogEntry_();
  BeginEntry_();
  // The shop checks this flag first, so while it is up the settings win over any other screen.
  escapeStateTempHolder_->SetSettingUIStatus(true);
  KeepOnEntry_(storeEscapeObserver_->RegisterOpenStoreEvent(Fire_("OpenStore")));
}

// The facade closes the panel and reports the close, which moves the machine inside this call.
void SettingUIEscapeState::EscapeOnClick() { settingUIFacade_->OnExitSettingUI(); }

// Lowers only the settings' own flag. The select-pet flag has to stay as it is, because Return_
// reads it next.
void SettingUIEscapeState::CloseSettingUIEvent_() {
  escapeStateTempHolder_->SetSettingUIStatus(false);
  Return_(*escapeStateTempHolder_);
}

// Fills open_ by position just as the room does, and the same field order applies.
SelectPetEscapeState::SelectPetEscapeState(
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
    std::shared_ptr<EscapeStateTempHolder> escapeStateTempHolder)
    : EscapeStateBase("SelectPetEscapeState"),
      selectPetEscapeObserver_(std::move(selectPetEscapeObserver)),
      open_{std::move(dailyRewardEscapeObserver),  std::move(settingUIEscapeObserver),
            std::move(advertisingEscapeObserver),  std::move(storeEscapeObserver),
            std::move(mileStoneEscapeObserver),    std::move(bubbleGameEscapeObserver),
            std::move(tutorialEscapeObserver),     std::move(achievementEscapeObserver),
            std::move(facilityEscapeObserver),     std::move(gaShaPonEscapeObserver),
            std::move(announcementEscapeObserver), std::move(takePhotoEscapeObserver),
            std::move(changePetSlotEscapeObserver)},
      activityButtonPresenter_(std::move(activityButtonPresenter)),
      escapeStateTempHolder_(std::move(escapeStateTempHolder)) {}

// Holds the clicks that belong to the menu alone; the events it shares with the room are
// registered on entry.
void SelectPetEscapeState::SetUp() {
  Keep_(selectPetEscapeObserver_->RegisterOnClickExitActivityMenuButtonEvent([this] {
    // Leaving for the room means the menu is no longer beneath anything, so later panels must not
    // return to it.
    escapeStateTempHolder_->SetSelectPetUIStatus(false);
    Transit_("BackToMainScene");
  }));
  // The select-pet flag stays up here and in the next line, since the apparel room and the
  // select-game screen both lead back to the menu.
  Keep_(selectPetEscapeObserver_->RegisterOnClickApparelRoomButtonEvent(Fire_("OpenApparelRoom")));
  Keep_(selectPetEscapeObserver_->RegisterOnClickSelectGameEvent(Fire_("OpenSelectGameUI")));
}

void SelectPetEscapeState::OnEnter() {
  LogEntry_();
  BeginEntry_();
  // The menu is already open and the table has no "SelectPet" row from this state, so the event
  // could only produce a warning.
  selectPetEscapeObserver_->UnRegisterSelectPetEvent();
  InstallOpenHandlers(
      open_, [this](Engine::Subscription s) { KeepOnEntry_(std::move(s)); },
      [this](const char* name) { return Fire_(name); });
  // The order matters: clearing after the next line would wipe the menu's own flag as well. After
  // both lines exactly one flag is up, and a panel opened from the menu closes with
  // "BackToSelectPet".
  escapeStateTempHolder_->Initialize();
  escapeStateTempHolder_->SetSelectPetUIStatus(true);
}

// Only asks the menu to close. Lowering the flag and returning to the room are left to the exit
// handler in SetUp.
void SelectPetEscapeState::EscapeOnClick() { activityButtonPresenter_->ExitActivityMenu(); }

ApparelRoomEscapeState::ApparelRoomEscapeState(
    std::shared_ptr<ApparelRoomEscapeObserver> apparelRoomEscapeObserver)
    : EscapeStateBase("ApparelRoomEscapeState"),
      apparelRoomEscapeObserver_(std::move(apparelRoomEscapeObserver)) {}

// The apparel room has a single exit and no way into the shop, so it needs neither a flag nor the
// holder.
void ApparelRoomEscapeState::SetUp() {
  Keep_(apparelRoomEscapeObserver_->RegisterCloseApparelRoomEvent(Fire_("BackToSelectPet")));
}

SelectGameEscapeState::SelectGameEscapeState(
    std::shared_ptr<SelectGameEscapeObserver> selectGameEscapeObserver,
    std::shared_ptr<StoreEscapeObserver> storeEscapeObserver,
    std::shared_ptr<GameLogic::PetSlotSystem::SwitchRoomFacade> switchRoomFacade,
    std::shared_ptr<EscapeStateTempHolder> escapeStateTempHolder)
    : EscapeStateBase("SelectGameEscapeState"),
      selectGameEscapeObserver_(std::move(selectGameEscapeObserver)),
      storeEscapeObserver_(std::move(storeEscapeObserver)),
      switchRoomFacade_(std::move(switchRoomFacade)),
      escapeStateTempHolder_(std::move(escapeStateTempHolder)) {}

void SelectGameEscapeState::SetUp() {
  // Makes a handler that lowers this screen's flag and then fires the given transition. The inner
  // lambda keeps the bare character pointer, so transName must outlive the handler; the string
  // literals below do. It captures this and the pointer by copy, so it does not depend on the
  // local leave.
  auto leave = [this](const char* transName) {
    return [this, transName] {
      // Needed for the two game exits as well as for cancel. If the flag stayed up on the way into
      // the feed room, a shop opened there would find it before the feed room's flag and close
      // with "BackToSelectGameUI".
      escapeStateTempHolder_->SetPetCardUIStatus(false);
      Transit_(transName);
    };
  };
  Keep_(selectGameEscapeObserver_->RegisterOnCancelButtonClick(leave("BackToSelectPet")));
  Keep_(selectGameEscapeObserver_->RegisterEnterFeedRoomEvent(leave("EnterFeedRoom")));
  Keep_(selectGameEscapeObserver_->RegisterEnterPinBallRoomEvent(leave("EnterPinBallGame")));
}

void SelectGameEscapeState::OnEnter() {
  LogEntry_();
  BeginEntry_();
  KeepOnEntry_(storeEscapeObserver_->RegisterOpenStoreEvent(Fire_("OpenStore")));
  // Read by the shop as the sign to return to this screen.
  escapeStateTempHolder_->SetPetCardUIStatus(true);
}

// Starts the screen's own close flow and leaves the transition to the handlers in SetUp.
void SelectGameEscapeState::EscapeOnClick() { switchRoomFacade_->ClosePetCardFlow(); }

FeedRoomEscapeState::FeedRoomEscapeState(std::shared_ptr<FeedRoomEscapeObserver> feedRoomEscapeObserver,
                                         std::shared_ptr<StoreEscapeObserver> storeEscapeObserver,
                                         std::shared_ptr<EscapeStateTempHolder> escapeStateTempHolder)
    : EscapeStateBase("FeedRoomEscapeState"),
      feedRoomEscapeObserver_(std::move(feedRoomEscapeObserver)),
      storeEscapeObserver_(std::move(storeEscapeObserver)),
      escapeStateTempHolder_(std::move(escapeStateTempHolder)) {}

// The feed room is entered only from the select-game screen but closes to the activity menu,
// skipping the screen it came from.
void FeedRoomEscapeState::SetUp() {
  Keep_(feedRoomEscapeObserver_->RegisterCloseFeedRoomEvent([this] {
    escapeStateTempHolder_->SetFeedRoomStatus(false);
    Transit_("BackToSelectPet");
  }));
}

void FeedRoomEscapeState::OnEnter() {
  LogEntry_();
  BeginEntry_();
  KeepOnEntry_(storeEscapeObserver_->RegisterOpenStoreEvent(Fire_("OpenStore")));
  // The select-game flag was lowered on the way in, so of the two only this one is up when the
  // shop is opened from here.
  escapeStateTempHolder_->SetFeedRoomStatus(true);
}

PinBallGameEscapeState::PinBallGameEscapeState(
    std::shared_ptr<PinBallGameEscapeObserver> pinBallGameEscapeObserver)
    : EscapeStateBase("PinBallGameEscapeState"),
      pinBallGameEscapeObserver_(std::move(pinBallGameEscapeObserver)) {}

// The only exit leads to the activity menu. The table has no shop row from this game, so no flag
// is kept.
void PinBallGameEscapeState::SetUp() {
  Keep_(pinBallGameEscapeObserver_->RegisterClosePinBallGameEvent(Fire_("BackToSelectPet")));
}

AdvertisingEscapeState::AdvertisingEscapeState(
    std::shared_ptr<AdvertisingEscapeObserver> advertisingEscapeObserver,
    std::shared_ptr<StoreEscapeObserver> storeEscapeObserver,
    std::shared_ptr<EscapeStateTempHolder> escapeStateTempHolder)
    : EscapeStateBase("AdvertisingEscapeState"),
      advertisingEscapeObserver_(std::move(advertisingEscapeObserver)),
      storeEscapeObserver_(std::move(storeEscapeObserver)),
      escapeStateTempHolder_(std::move(escapeStateTempHolder)) {}

// Closes to the menu or the room by the select-pet flag, which this state leaves untouched.
void AdvertisingEscapeState::SetUp() {
  Keep_(advertisingEscapeObserver_->RegisterExitAdvertisingEvent([this] {
    escapeStateTempHolder_->SetAdvertisingStatus(false);
    Return_(*escapeStateTempHolder_);
  }));
}

void AdvertisingEscapeState::OnEnter() {
  LogEntry_();
  BeginEntry_();
  KeepOnEntry_(storeEscapeObserver_->RegisterOpenStoreEvent(Fire_("OpenStore")));
  // Set on every entry, including the one that follows a return from the shop.
  escapeStateTempHolder_->SetAdvertisingStatus(true);
}

StoreEscapeState::StoreEscapeState(std::shared_ptr<MainPetRoomEscapeObserver> mainPetRoomEscapeObserver,
                                   std::shared_ptr<StoreEscapeObserver> storeEscapeObserver,
                                   std::shared_ptr<EscapeStateTempHolder> escapeStateTempHolder)
    : EscapeStateBase("StoreEscapeState"),
      mainPetRoomEscapeObserver_(std::move(mainPetRoomEscapeObserver)),
      storeEscapeObserver_(std::move(storeEscapeObserver)),
      escapeStateTempHolder_(std::move(escapeStateTempHolder)) {}

// The shop can end in two ways: a gained pet leads straight to the activity menu, whatever screen
// lies beneath, while a plain close looks for that screen.
void StoreEscapeState::SetUp() {
  Keep_(mainPetRoomEscapeObserver_->RegisterGainPetEvent([this] {
    // Marks the menu as open before the move. The menu's OnEnter then clears the other flags and
    // sets this one again, so a screen left open under the shop is forgotten.
    escapeStateTempHolder_->SetSelectPetUIStatus(true);
    Transit_("BackToSelectPet");
  }));
  Keep_(storeEscapeObserver_->RegisterCloseStoreEvent([this] { CloseStoreEvent_(); }));
}

// The table has no "OpenStore" row from the shop, so a further open event could only warn. The
// screen returned to registers its own handler again on entry.
void StoreEscapeState::OnEnter() {
  LogEntry_();
  storeEscapeObserver_->UnRegisterOpenStoreEvent();
}

// Finds the screen the shop was opened from. Each name in the list needs a row from the shop in
// the transition table. Since the flag values are copied when the array is built, changes made
// during the transition do not affect the search.
void StoreEscapeState::CloseStoreEvent_() {
  const EscapeStateTempHolder& flags = *escapeStateTempHolder_;
  // The first screen whose flag is set; the detail page before the board it belongs to.
  const std::pair<bool, const char*> returns[] = {
      {flags.GetSettingUIStatus(), "BackToSettingUI"},
      {flags.GetAnnouncementContentStatus(), "BackToAnnouncementContent"},
      {flags.GetAnnouncementUIStatus(), "BackToAnnouncement"},
      {flags.GetDailyRewardPanelStatus(), "BackToDailyRewardPanel"},
      {flags.GetPetCardUIStatus(), "BackToSelectGameUI"},
      {flags.GetFeedRoomStatus(), "BackToFeedRoom"},
      {flags.GetAdvertisingStatus(), "BackToAdvertising"},
      {flags.GetMileStoneStatus(), "BackToMileStone"},
      {flags.GetAchievementStatus(), "BackToAchievement"},
      {flags.GetFacilityStatus(), "BackToFacility"},
      {flags.GetGaShaPonStatus(), "BackToGaShaPonRoom"},
  };
  // Stops at the first set flag, so one close gives one transition. With the detail page beneath,
  // both announcement flags are up and "BackToAnnouncementContent" is fired. With the GaShaPon
  // room opened from the menu, its flag wins over the select-pet flag, which stays up and later
  // leads from that room to the menu.
  for (const auto& [set, transName] : returns) {
    if (set) {
      Transit_(transName);
      return;
    }
  }
  // Checked last because this flag is also up beneath panels opened from the menu; tested earlier,
  // it would skip the panel and go straight to the menu.
  if (flags.GetSelectPetUIStatus()) {
    // Leaves the menu's flag as the only one set, the same state that the menu's OnEnter
    // establishes.
    escapeStateTempHolder_->Initialize();
    escapeStateTempHolder_->SetSelectPetUIStatus(true);
    Transit_("BackToSelectPet");
    return;
  }
  // With no flag set, the shop was opened from the room, whose OnEnter had cleared them.
  Transit_("BackToMainScene");
}

MilestoneEscapeState::MilestoneEscapeState(std::shared_ptr<MileStoneEscapeObserver> mileStoneEscapeObserver,
                                           std::shared_ptr<StoreEscapeObserver> storeEscapeObserver,
                                           std::shared_ptr<EscapeStateTempHolder> escapeStateTempHolder)
    : EscapeStateBase("MilestoneEscapeState"),
      mileStoneEscapeObserver_(std::move(mileStoneEscapeObserver)),
      storeEscapeObserver_(std::move(storeEscapeObserver)),
      escapeStateTempHolder_(std::move(escapeStateTempHolder)) {}

void MilestoneEscapeState::SetUp() {
  // Lowers its own flag first, so that a shop visited later from another screen does not close
  // into the milestones.
  Keep_(mileStoneEscapeObserver_->RegisterCloseMileStoneEvent([this] {
    escapeStateTempHolder_->SetMileStoneStatus(false);
    Return_(*escapeStateTempHolder_);
  }));
}

void MilestoneEscapeState::OnEnter() {
  // Logs its own spelling, which differs from the class name that the machine prints in its
  // warnings.
  LogEntry_("MileStoneEscapeState");
  BeginEntry_();
  // The open handlers come back when the room or the menu is entered, through InstallOpenHandlers.
  mileStoneEscapeObserver_->UnRegisterOpenMileStone();
  KeepOnEntry_(storeEscapeObserver_->RegisterOpenStoreEvent(Fire_("OpenStore")));
  escapeStateTempHolder_->SetMileStoneStatus(true);
}

BubbleGameEscapeState::BubbleGameEscapeState(
    std::shared_ptr<BubbleGameEscapeObserver> bubbleGameEscapeObserver)
    : EscapeStateBase("BubbleGameEscapeState"),
      bubbleGameEscapeObserver_(std::move(bubbleGameEscapeObserver)) {}

// Registers the end event on each entry rather than in SetUp. The game ends in the activity menu
// even when it was started from the room, since that is its only row in the table.
void BubbleGameEscapeState::OnEnter() {
  LogEntry_();
  BeginEntry_();
  KeepOnEntry_(bubbleGameEscapeObserver_->RegisterEndBubbleGameEvent(Fire_("BackToSelectPet")));
}

TutorialEscapeState::TutorialEscapeState(std::shared_ptr<TutorialEscapeObserver> tutorialEscapeObserver,
                                         std::shared_ptr<EscapeStateTempHolder> escapeStateTempHolder)
    : EscapeStateBase("TutorialEscapeState"),
      tutorialEscapeObserver_(std::move(tutorialEscapeObserver)),
      escapeStateTempHolder_(std::move(escapeStateTempHolder)) {}

// One handler serves the end of every section; EndTutorial_ decides from the section where to go.
void TutorialEscapeState::SetUp() {
  Keep_(tutorialEscapeObserver_->RegisterOnTutorialEndEvent(
      [this](TutorialSection section) { EndTutorial_(section); }));
}

void TutorialEscapeState::OnEnter() {
  LogEntry_();
  // The tutorial has no "StartTutorial" row of its own, so a start event during a tutorial could
  // only warn.
  tutorialEscapeObserver_->UnRegisterTutorialStartEvent();
}

// Each section has its own transition name because each ends on a different screen: the
// announcement board, the room or the initial state.
void TutorialEscapeState::EndTutorial_(TutorialSection section) {
  switch (section) {
    case TutorialSection::LittlePirrinGame:
      // Set after the board's state has entered, so the board returns to the activity menu.
      Transit_("LittlePirrinGameTutorialEnd");
      escapeStateTempHolder_->SetSelectPetUIStatus(true);
      break;
    case TutorialSection::InstallFacility:
      Transit_("InstallFacilityTutorialEnd");
      break;
    case TutorialSection::BubbleGame:
      // Goes back to the initial state, where the handlers for the daily reward and the first
      // announcement have matching rows.
      Transit_("BubbleGameTutorialEnd");
      break;
    case TutorialSection::Milestone:
    case TutorialSection::PinBallGame:
      break;
  }
}

AchievementEscapeState::AchievementEscapeState(
    std::shared_ptr<AchievementEscapeObserver> achievementEscapeObserver,
    std::shared_ptr<StoreEscapeObserver> storeEscapeObserver,
    std::shared_ptr<EscapeStateTempHolder> escapeStateTempHolder)
    : EscapeStateBase("AchievementEscapeState"),
      achievementEscapeObserver_(std::move(achievementEscapeObserver)),
      storeEscapeObserver_(std::move(storeEscapeObserver)),
      escapeStateTempHolder_(std::move(escapeStateTempHolder)) {}

// Both the close and the shop handler belong to the visit and are registered anew on each entry,
// including a return from the shop.
void AchievementEscapeState::OnEnter() {
  LogEntry_();
  BeginEntry_();
  KeepOnEntry_(achievementEscapeObserver_->RegisterCloseAchievement([this] {
    // Only this screen's flag is lowered; the select-pet flag is kept for Return_ to read.
    escapeStateTempHolder_->SetAchievementStatus(false);
    Return_(*escapeStateTempHolder_);
  }));
  KeepOnEntry_(storeEscapeObserver_->RegisterOpenStoreEvent(Fire_("OpenStore")));
  escapeStateTempHolder_->SetAchievementStatus(true);
}

FacilityEscapeState::FacilityEscapeState(std::shared_ptr<FacilityEscapeObserver> facilityEscapeObserver,
                                         std::shared_ptr<StoreEscapeObserver> storeEscapeObserver,
                                         std::shared_ptr<EscapeStateTempHolder> escapeStateTempHolder)
    : EscapeStateBase("FacilityEscapeState"),
      facilityEscapeObserver_(std::move(facilityEscapeObserver)),
      storeEscapeObserver_(std::move(storeEscapeObserver)),
      escapeStateTempHolder_(std::move(escapeStateTempHolder)) {}

// Does not use Return_, because the table has no "BackToSelectPet" row from here. With the
// select-pet flag up, Return_ would only cause a warning and the machine would stay in this state.
void FacilityEscapeState::OnEnter() {
  LogEntry_();
  BeginEntry_();
  // Facility mode always ends in the room, even when the activity menu was open before.
  KeepOnEntry_(facilityEscapeObserver_->RegisterCloseFacilityEvent([this] {
    escapeStateTempHolder_->SetFacilityStatus(false);
    // Drops the memory of the menu too, so that nothing opened afterwards returns to it.
    escapeStateTempHolder_->SetSelectPetUIStatus(false);
    Transit_("BackToMainScene");
  }));
  KeepOnEntry_(storeEscapeObserver_->RegisterOpenStoreEvent(Fire_("OpenStore")));
  // A shop opened in facility mode still returns here first; the move to the room waits for the
  // facility's own close event.
  escapeStateTempHolder_->SetFacilityStatus(true);
}

GaShaPonEscapeState::GaShaPonEscapeState(std::shared_ptr<GaShaPonEscapeObserver> gaShaPonEscapeObserver,
                                         std::shared_ptr<StoreEscapeObserver> storeEscapeObserver,
                                         std::shared_ptr<EscapeStateTempHolder> escapeStateTempHolder)
    : EscapeStateBase("GaShaPonEscapeState"),
      gaShaPonEscapeObserver_(std::move(gaShaPonEscapeObserver)),
      storeEscapeObserver_(std::move(storeEscapeObserver)),
      escapeStateTempHolder_(std::move(escapeStateTempHolder)) {}

// Like the achievements, registers its close handler per visit and returns to the menu or the
// room.
void GaShaPonEscapeState::OnEnter() {
  LogEntry_();
  BeginEntry_();
  KeepOnEntry_(storeEscapeObserver_->RegisterOpenStoreEvent(Fire_("OpenStore")));
  KeepOnEntry_(gaShaPonEscapeObserver_->RegisterCloseGaShaPonRoomEvent([this] {
    escapeStateTempHolder_->SetGaShaPonStatus(false);
    Return_(*escapeStateTempHolder_);
  }));
  // When the room was opened from the menu, this flag and the select-pet flag are both up, and the
  // shop checks this one first.
  escapeStateTempHolder_->SetGaShaPonStatus(true);
}

ChangePetSlotEscapeState::ChangePetSlotEscapeState(
    std::shared_ptr<ChangePetSlotEscapeObserver> changePetSlotEscapeObserver,
    std::shared_ptr<EscapeStateTempHolder> escapeStateTempHolder)
    : EscapeStateBase("ChangePetSlotEscapeState"),
      changePetSlotEscapeObserver_(std::move(changePetSlotEscapeObserver)),
      escapeStateTempHolder_(std::move(escapeStateTempHolder)) {}

// The dialog cannot open the shop, so it raises no flag of its own. It takes the holder only so
// that Return_ can tell the menu from the room.
void ChangePetSlotEscapeState::OnEnter() {
  BeginEntry_();
  KeepOnEntry_(changePetSlotEscapeObserver_->RegisterCloseChangePetSlotDialogEvent(
      [this] { Return_(*escapeStateTempHolder_); }));
  LogEntry_();
}

TakePhotoEscapeState::TakePhotoEscapeState(std::shared_ptr<TakePhotoEscapeObserver> takePhotoEscapeObserver)
    : EscapeStateBase("TakePhotoEscapeState"), takePhotoEscapeObserver_(std::move(takePhotoEscapeObserver)) {}

// Uses a fixed transition to the room, so this state takes no holder.
void TakePhotoEscapeState::SetUp() {
  Keep_(takePhotoEscapeObserver_->RegisterCloseTakePhotoUIEvent(Fire_("BackToMainScene")));
}

SeasonPassEscapeState::SeasonPassEscapeState(
    std::shared_ptr<SeasonPassEscapeObserver> seasonPassEscapeObserver,
    std::shared_ptr<EscapeStateTempHolder> escapeStateTempHolder)
    : EscapeStateBase("SeasonPassEscapeState"),
      seasonPassEscapeObserver_(std::move(seasonPassEscapeObserver)),
      escapeStateTempHolder_(std::move(escapeStateTempHolder)) {}

// The handler lasts, but the select-pet flag is read when the close event comes, so the way back
// follows the flag's value at that moment. There is no shop row from here and no flag to lower.
void SeasonPassEscapeState::SetUp() {
  Keep_(seasonPassEscapeObserver_->RegisterCloseSeasonPassUIEvent(
      [this] { Return_(*escapeStateTempHolder_); }));
}

// One line for each of the 23 state types that EscapeStateMachineProvider::CreateInstance asks the
// kernel for. A new state needs a line here as well as its Get, its AddState entry and its table
// rows.
ENGINE_DI_FACTORY(NoneEscapeState)
ENGINE_DI_FACTORY(MainPetRoomEscapeState)
ENGINE_DI_FACTORY(MainSceneExitGameEscapeState)
ENGINE_DI_FACTORY(AnnouncementEscapeState)
ENGINE_DI_FACTORY(AnnouncementContentEscapeState)
ENGINE_DI_FACTORY(DailyRewardPanelEscapeState)
ENGINE_DI_FACTORY(SettingUIEscapeState)
ENGINE_DI_FACTORY(SelectPetEscapeState)
ENGINE_DI_FACTORY(ApparelRoomEscapeState)
ENGINE_DI_FACTORY(SelectGameEscapeState)
ENGINE_DI_FACTORY(FeedRoomEscapeState)
ENGINE_DI_FACTORY(PinBallGameEscapeState)
ENGINE_DI_FACTORY(AdvertisingEscapeState)
ENGINE_DI_FACTORY(StoreEscapeState)
ENGINE_DI_FACTORY(MilestoneEscapeState)
ENGINE_DI_FACTORY(BubbleGameEscapeState)
ENGINE_DI_FACTORY(TutorialEscapeState)
ENGINE_DI_FACTORY(AchievementEscapeState)
ENGINE_DI_FACTORY(FacilityEscapeState)
ENGINE_DI_FACTORY(GaShaPonEscapeState)
ENGINE_DI_FACTORY(ChangePetSlotEscapeState)
ENGINE_DI_FACTORY(TakePhotoEscapeState)
ENGINE_DI_FACTORY(SeasonPassEscapeState)

}  // namespace GameUI
