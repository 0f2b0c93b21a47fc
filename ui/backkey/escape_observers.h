/*
 * Lets features and back-key states work together without calling each other: the feature raises,
 * the state listens. Each slot holds one handler, so a second registration displaces the first,
 * and a raise that finds the slot empty is dropped, not kept for later. The slots are members, so
 * both sides must hold the same observer object. Nothing here remembers which screen is open; that
 * is left to the states.
 */
#pragma once
// The back-key machine's observers: features report a screen opened or closed, the handler a state
// installed in that slot fires the transition.
#include "engine/container/deps.h"
#include "tutorial/tutorial_section.h"
#include "ui/backkey/escape_observer_slots.h"

namespace GameUI {

class AchievementEscapeObserver {
  // Each slot line adds a public raise and register pair and a private field, and leaves the
  // access at private. Members written after it need their own access label.
  ESCAPE_OBSERVER_SLOT(openAchievementEvent_, OpenAchievement, RegisterOpenAchievementEvent)
  ESCAPE_OBSERVER_SLOT(closeAchievement_, CloseAchievement, RegisterCloseAchievement)
};
ENGINE_DI_FACTORY_DECL(AchievementEscapeObserver)

class AdvertisingEscapeObserver {
  // The two names differ here: CancelAdvertising runs what RegisterExitAdvertisingEvent installed.
  // One handler therefore covers a cancelled, a finished and an unfinished ad, and cannot tell
  // them apart.
  ESCAPE_OBSERVER_SLOT(openAdvertisingEvent_, OpenAdvertising, RegisterOpenAdvertisingEvent)
  ESCAPE_OBSERVER_SLOT(cancelAdvertisingEvent_, CancelAdvertising, RegisterExitAdvertisingEvent)

 public:
  // A finished or unfinished ad leaves the panel as its cancel does.
  void FinishedAds() { CancelAdvertising(); }
  void NotFinishedAds() { CancelAdvertising(); }
};
ENGINE_DI_FACTORY_DECL(AdvertisingEscapeObserver)

class AnnouncementEscapeContentObserver {
  // OnExitButtonClickEvent is the raise, despite its handler-like name; RegisterBackToAnnouncement
  // installs what it runs.
  ESCAPE_OBSERVER_SLOT(onExitButtonClickEvent_, OnExitButtonClickEvent, RegisterBackToAnnouncement)
};
ENGINE_DI_FACTORY_DECL(AnnouncementEscapeContentObserver)

class AnnouncementEscapeObserver {
  // The first opening and later ones have separate slots, as do the two ways of hiding. The caller
  // must choose the right raise, since the observer does not track whether the announcement was
  // shown before.
  ESCAPE_OBSERVER_SLOT(hideAnnouncementFirstTimeEvent_, HideAnnouncementFirstTime,
                       RegisterHideAnnouncementFirstTimeEvent)
  ESCAPE_OBSERVER_SLOT(hideAnnouncementAfterFirstTimeEvent_, HideAnnouncementAfterFirstTime,
                       RegisterHideAnnouncementAfterFirstTimeEvent)
  ESCAPE_OBSERVER_SLOT(openAnnouncementFirstTimeEvent_, OpenAnnouncementFirstTime,
                       RegisterOpenAnnouncementFirstTime)
  ESCAPE_OBSERVER_SLOT(openAnnouncementAfterFirstTimeEvent_, OpenAnnouncementAfterFirstTime,
                       RegisterOpenAnnouncementAfterFirstTimeEvent)
  ESCAPE_OBSERVER_SLOT(enterAnnouncementContentEvent_, EnterAnnouncementContentButtonClickEvent,
                       RegisterEnterAnnouncementContentEvent)
};
ENGINE_DI_FACTORY_DECL(AnnouncementEscapeObserver)

class ApparelRoomEscapeObserver {
  // Only the closing has a slot here; the way in is EnterApparelRoom on SelectPetEscapeObserver.
  ESCAPE_OBSERVER_SLOT(closeApparelRoomEvent_, CloseApparelRoom, RegisterCloseApparelRoomEvent)
};
ENGINE_DI_FACTORY_DECL(ApparelRoomEscapeObserver)

class BubbleGameEscapeObserver {
  ESCAPE_OBSERVER_SLOT(startBubbleGameEvent_, StartBubbleGame, RegisterStartBubbleGameEvent)
  ESCAPE_OBSERVER_SLOT(endBubbleGameEvent_, EndBubbleGameEvent, RegisterEndBubbleGameEvent)
};
ENGINE_DI_FACTORY_DECL(BubbleGameEscapeObserver)

class ChangePetSlotEscapeObserver {
  // Opening and closing are independent slots, so replacing one handler leaves the other in place.
  ESCAPE_OBSERVER_SLOT(openChangePetSlotDialogEvent_, OpenChangePetSlotDialog,
                       RegisterOpenChangePetSlotDialogEvent)
  ESCAPE_OBSERVER_SLOT(closeChangePetSlotDialogEvent_, CloseChangePetSlotDialog,
                       RegisterCloseChangePetSlotDialogEvent)
};
ENGINE_DI_FACTORY_DECL(ChangePetSlotEscapeObserver)

class DailyRewardEscapeObserver {
  // The two ways of opening have their own slots but share one hide slot, so the hide handler is
  // not told how the panel was opened. DoNotNeedOpenDailyAwardPanel gives the case without a panel
  // its own raise; otherwise a listener would get no call at all.
  ESCAPE_OBSERVER_SLOT(openDailyRewardPanelFirstTimeInDayEvent_, OpenDailyRewardPanelFirstTimeInDay,
                       RegisterOpenDailyRewardPanelFirstTimeInDayEvent_)
  ESCAPE_OBSERVER_SLOT(hideDailyRewardPanelEvent_, HideDailyRewardPanelEvent,
                       RegisterHideDailyRewardPanelEvent)
  ESCAPE_OBSERVER_SLOT(openDailyRewardPanelFromPetRoomEvent_, OpenDailyRewardPanelFromPetRoom,
                       RegisterOpenDailyRewardPanelFromPetRoomEvent)
  ESCAPE_OBSERVER_SLOT(doNotNeedOpenDailyAwardPanelEvent_, DoNotNeedOpenDailyAwardPanel,
                       RegisterDoNotNeedOpenDailyAwardPanelEvent)
};
ENGINE_DI_FACTORY_DECL(DailyRewardEscapeObserver)

class FacilityEscapeObserver {
  ESCAPE_OBSERVER_SLOT(enterFacilityEvent_, EnterFacilityMode, RegisterEnterFacilityEvent)
  ESCAPE_OBSERVER_SLOT(closeFacilityEvent_, CloseFacility, RegisterCloseFacilityEvent)
};
ENGINE_DI_FACTORY_DECL(FacilityEscapeObserver)

class FeedRoomEscapeObserver {
  // LeaveLittlePirrinGame is the raise for the handler set by RegisterCloseFeedRoomEvent. The way
  // in is EnterFeedRoom on SelectGameEscapeObserver.
  ESCAPE_OBSERVER_SLOT(closeFeedRoomEvent_, LeaveLittlePirrinGame, RegisterCloseFeedRoomEvent)
};
ENGINE_DI_FACTORY_DECL(FeedRoomEscapeObserver)

class GaShaPonEscapeObserver {
  ESCAPE_OBSERVER_SLOT(enterGaShaPonRoomEvent_, OpenGaShaPonRoom, RegisterEnterGaShaPonRoomEvent)
  ESCAPE_OBSERVER_SLOT(closeGaShaPonRoomEvent_, CloseGaShaPonRoom, RegisterCloseGaShaPonRoomEvent)
};
ENGINE_DI_FACTORY_DECL(GaShaPonEscapeObserver)

class MainPetRoomEscapeObserver {
  ESCAPE_OBSERVER_SLOT(gainPetEvent_, GainPetEvent, RegisterGainPetEvent)
};
ENGINE_DI_FACTORY_DECL(MainPetRoomEscapeObserver)

class MileStoneEscapeObserver {
  // UnRegisterOpenMileStone registers a null handler and resets the subscription at once, so the
  // caller needs no subscription of its own to empty the slot. The close slot is not touched.
  ESCAPE_OBSERVER_SLOT(openMileStone_, OpenMileStoneUI, RegisterOpenMileStone)
  ESCAPE_OBSERVER_UNREGISTER(openMileStone_, UnRegisterOpenMileStone)
  ESCAPE_OBSERVER_SLOT(closeMileStoneEvent_, CloseMilestoneUI, RegisterCloseMileStoneEvent)
};
ENGINE_DI_FACTORY_DECL(MileStoneEscapeObserver)

class PinBallGameEscapeObserver {
  // The way in is EnterPinBallRoom on SelectGameEscapeObserver; this slot reports only the
  // leaving.
  ESCAPE_OBSERVER_SLOT(closePinBallGameEvent_, LeavePinBallGame, RegisterClosePinBallGameEvent)
};
ENGINE_DI_FACTORY_DECL(PinBallGameEscapeObserver)

class SeasonPassEscapeObserver {
  ESCAPE_OBSERVER_SLOT(openSeasonPassUiEvent_, OpenSeasonPassUI, RegisterOpenSeasonPassUIEvent)
  ESCAPE_OBSERVER_SLOT(closeSeasonPassUiEvent_, CloseSeasonPassUI, RegisterCloseSeasonPassUIEvent)
};
ENGINE_DI_FACTORY_DECL(SeasonPassEscapeObserver)

class SelectGameEscapeObserver {
  // Three ways out of the same screen, each with its own slot, so a listener has to register for
  // all three to follow every exit.
  ESCAPE_OBSERVER_SLOT(onCancelButtonClick_, CloseSelectGameUI, RegisterOnCancelButtonClick)
  ESCAPE_OBSERVER_SLOT(enterFeedRoomEvent_, EnterFeedRoom, RegisterEnterFeedRoomEvent)
  ESCAPE_OBSERVER_SLOT(enterPinBallRoomEvent_, EnterPinBallRoom, RegisterEnterPinBallRoomEvent)
};
ENGINE_DI_FACTORY_DECL(SelectGameEscapeObserver)

class SelectPetEscapeObserver {
  // UnRegisterSelectPetEvent empties only the pet button's slot. Handlers for leaving the menu,
  // the apparel room and the game choice stay until they are replaced or released.
  ESCAPE_OBSERVER_SLOT(onClickPetButtonEvent_, OnSelectPetEvent, RegisterSelectPetEvent)
  ESCAPE_OBSERVER_UNREGISTER(onClickPetButtonEvent_, UnRegisterSelectPetEvent)
  ESCAPE_OBSERVER_SLOT(onClickExitActivityMenuButtonEvent_, ExitActivityMenuEvent,
                       RegisterOnClickExitActivityMenuButtonEvent)
  ESCAPE_OBSERVER_SLOT(onClickApparelRoomButtonEvent_, EnterApparelRoom,
                       RegisterOnClickApparelRoomButtonEvent)
  ESCAPE_OBSERVER_SLOT(onClickSelectGameEvent_, OnClickSelectGameEvent, RegisterOnClickSelectGameEvent)
};
ENGINE_DI_FACTORY_DECL(SelectPetEscapeObserver)

class StoreEscapeObserver {
  // Only the open slot can be emptied by name; the close handler is managed through its
  // subscription.
  ESCAPE_OBSERVER_SLOT(openStoreEvent_, OpenStoreEvent, RegisterOpenStoreEvent)
  ESCAPE_OBSERVER_UNREGISTER(openStoreEvent_, UnRegisterOpenStoreEvent)
  ESCAPE_OBSERVER_SLOT(closeStoreEvent_, CloseStoreEvent, RegisterCloseStoreEvent)
};
ENGINE_DI_FACTORY_DECL(StoreEscapeObserver)

class TakePhotoEscapeObserver {
  ESCAPE_OBSERVER_SLOT(openTakePhotoUiEvent_, OpenTakePhotoUi, RegisterOpenTakePhotoUIEvent)
  ESCAPE_OBSERVER_SLOT(closeTakePhotoUiEvent_, CloseTakePhotoUi, RegisterCloseTakePhotoUIEvent)
};
ENGINE_DI_FACTORY_DECL(TakePhotoEscapeObserver)

class TutorialEscapeObserver {
  // The start carries no data and uses the slot macro. The end is written out below because its
  // handler takes the section, which the macro's argument-free slot cannot pass.
  ESCAPE_OBSERVER_SLOT(onStartTutorialEvent_, StartTutorial, RegisterOnTutorialStartEvent)
  ESCAPE_OBSERVER_UNREGISTER(onStartTutorialEvent_, UnRegisterTutorialStartEvent)

 public:
  using TutorialSection = GameLogic::TutorialSystem::TutorialSection;
  // The section goes to the handler unchanged, so choosing what follows is up to the listener.
  void EndTutorial(TutorialSection section) { onTutorialEndEvent_.Invoke(section); }
  Engine::Subscription RegisterOnTutorialEndEvent(std::function<void(TutorialSection)> action) {
    return onTutorialEndEvent_.Register(std::move(action));
  }

 private:
  // Separate from the start slot, so UnRegisterTutorialStartEvent leaves the end handler in place.
  Engine::SingleListener<TutorialSection> onTutorialEndEvent_;
};
ENGINE_DI_FACTORY_DECL(TutorialEscapeObserver)

}  // namespace GameUI
