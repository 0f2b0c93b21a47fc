/*
 * Connects the announcement board's tabs and close button to their actions and offers several ways
 * to open it. Each opening lists all posts, shows the board, then tells the back-key observer
 * which kind of opening it was.
 */
#include "rewards/announcement_facade.h"

#include "engine/container/factory.h"
#include "rewards/announcements/announcement_board.h"
#include "rewards/announcements/announcement_definitions.h"
#include "ui/backkey/escape_observers.h"

namespace GameLogic::RewardSystem {

void AnnouncementFacade::SetUp() {
  announcementPresenter_->SetUp();
  // Drops the subscriptions of an earlier SetUp, so the list holds four however often this runs.
  presenterSubscriptions_.clear();
  presenterSubscriptions_.push_back(announcementPresenter_->RegisterOnAllAnnouncementTagClickEvent(
      [this] { announcementUiHandler_->OpenPanel(AnnouncementType::All); }));
  presenterSubscriptions_.push_back(announcementPresenter_->RegisterOnActivityTagClickEvent(
      [this] { announcementUiHandler_->OpenPanel(AnnouncementType::Activity); }));
  presenterSubscriptions_.push_back(announcementPresenter_->RegisterOnSystemTagClickEvent(
      [this] { announcementUiHandler_->OpenPanel(AnnouncementType::System); }));
  // Goes through the virtual method, so the button and other callers share one close path.
  presenterSubscriptions_.push_back(
      announcementPresenter_->RegisterOnCloseButtonClickEvent([this] { OnCloseButtonClickEvent(); }));
}

void AnnouncementFacade::ShowAnnouncePanel_() {
  announcementUiHandler_->OpenPanel(AnnouncementType::All);
  announcementPresenter_->Show();
}

void AnnouncementFacade::ShowAnnouncement() {
  ShowAnnouncePanel_();
  announcementEscapeObserver_->OpenAnnouncementAfterFirstTime();
}

void AnnouncementFacade::ShowAnnouncementAfterTutorial() {
  ShowAnnouncePanel_();
  // Differs from ShowAnnouncement only in what the observer is told.
  announcementEscapeObserver_->OpenAnnouncementFirstTime();
}

void AnnouncementFacade::ForceReplayShowAnimForFirstTimeEnterGame() {
  // Hidden first, so that a board already open is shown again from the start.
  announcementPresenter_->Hide();
  ShowAnnouncePanel_();
  announcementEscapeObserver_->OpenAnnouncementFirstTime();
}

// The close action does not run here.
void AnnouncementFacade::HideAnnouncement() { announcementUiHandler_->HideAnnouncementUI(); }

ENGINE_DI_FACTORY(AnnouncementFacade)

}  // namespace GameLogic::RewardSystem
