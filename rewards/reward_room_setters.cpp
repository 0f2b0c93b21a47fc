/*
 * Decides what the announcement board's close button does. The handler starts as the first-time
 * close and is swapped for the plain one once the day's reward has been answered. The claiming
 * flag and the two subscriptions carry that state between clicks.
 */
#include "rewards/reward_room_setters.h"

#include "engine/container/factory.h"
#include "petroom/holders/touch_screen_switcher.h"
#include "rewards/announcement_facade.h"
#include "rewards/daily_reward_facade.h"
#include "tutorial/tutorial_services.h"
#include "ui/backkey/escape_observers.h"

namespace GameLogic::RewardSystem {

void AnnouncementSetter::SetUp() {
  closeSubscription_ = announcementFacade_->RegisterOnCloseButtonClickEvent([this] { FirstTimeClose_(); });
  announcementFacade_->SetUp();
}

void AnnouncementSetter::FirstTimeClose_() {
  if (!tutorialProgressChecker_->IsPlayerCompletedPinBallGameTutorial()) {
    // The subscription is not swapped here, so each later close checks the tutorial again until it
    // is completed.
    PlainClose_();
    return;
  }
  // A second press while the day's claim is on its way would claim again.
  if (claiming_) return;
  claiming_ = true;
  receivedSubscription_ = dailyRewardFacade_->RegisterOnReceivedPlayerDailyAwardEvent([this] {
    claiming_ = false;
    receivedSubscription_.Reset();  // one claim per start
    announcementFacade_->HideAnnouncement();
    announcementEscapeObserver_->HideAnnouncementFirstTime();
    closeSubscription_ = announcementFacade_->RegisterOnCloseButtonClickEvent([this] { PlainClose_(); });
  });
  // Started only after the subscription above exists, so even an immediate answer finds its
  // handler.
  dailyRewardFacade_->StartReceivedPlayerDailyAward();
}

void AnnouncementSetter::PlainClose_() {
  announcementFacade_->HideAnnouncement();
  touchScreenSwitcher_->OpenTouch();
  announcementEscapeObserver_->HideAnnouncementAfterFirstTime();
}

ENGINE_DI_FACTORY(AnnouncementSetter)

}  // namespace GameLogic::RewardSystem
