/*
 * Connects the achievement window with the data behind it. AchievementHandler::SetUp ties each tab
 * button to a finder and each kind of claim to its local record; a tab click then runs BuildTab_,
 * which hands progress and rows to the contents handler. Opening goes through the server first:
 * the window appears only when the progress update has ended. AchievementSetter runs the set-up
 * calls in order, and AchievementFacade closes the window together with its manual page.
 */
#include "achievements/achievement_setter.h"

#include <string>

#include "achievements/claiming/achievement_claims.h"
#include "achievements/definitions/achievement_settings.h"
#include "achievements/localdata/claimed_flag_records.h"
#include "achievements/menu/achievement_menu.h"
#include "achievements/progress/achievement_hints.h"
#include "achievements/progress/achievement_progress.h"
#include "engine/container/factory.h"
#include "framework/exceptions.h"
#include "slotgame/currency/game_currency_displayer.h"
#include "ui/backkey/escape_observers.h"

namespace GameLogic::AchievementSystem {

// The finders and the records come in the same order of four kinds: daily, interactive, pet level
// and bubble game. SetUp pairs them by that order with tabs 0 to 3 and with the claim callbacks.
AchievementHandler::AchievementHandler(
    std::shared_ptr<AchievementMenuPresenter> menuPresenter,
    std::shared_ptr<AchievementContentsHandler> contentsHandler,
    std::shared_ptr<DailyAchievementContentFinder> dailyFinder,
    std::shared_ptr<InterActiveAchievementContentFinder> interactiveFinder,
    std::shared_ptr<PetAchievementContentFinder> petFinder,
    std::shared_ptr<BubbleGameAchievementContentFinder> bubbleGameFinder,
    std::shared_ptr<IDailyAchievementRecordLocalTxtHolder> dailyRecords,
    std::shared_ptr<IInteractiveAchievementRecordLocalTxtHolder> interactiveRecords,
    std::shared_ptr<IPetLevelAchievementRecordLocalTxtHolder> petLevelRecords,
    std::shared_ptr<IBubbleGameAchievementRecordLocalTxtHolder> bubbleGameRecords,
    std::shared_ptr<AchievementSettingGetter> settingGetter,
    std::shared_ptr<AchievementProgressHandler> progressHandler,
    std::shared_ptr<GameUI::AchievementEscapeObserver> escapeObserver,
    std::shared_ptr<LittlePirrinGame::GameCurrencyDisplayer> currencyDisplayer)
    : achievementMenuPresenter_(std::move(menuPresenter)),
      achievementContentsHandler_(std::move(contentsHandler)),
      dailyAchievementContentFinder_(std::move(dailyFinder)),
      interActiveAchievementContentFinder_(std::move(interactiveFinder)),
      petAchievementContentFinder_(std::move(petFinder)),
      bubbleGameAchievementContentFinder_(std::move(bubbleGameFinder)),
      dailyAchievementRecordLocalTxtHolder_(std::move(dailyRecords)),
      interactiveAchievementRecordLocalTxtHolder_(std::move(interactiveRecords)),
      petLevelAchievementRecordLocalTxtHolder_(std::move(petLevelRecords)),
      bubbleGameAchievementRecordLocalTxtHolder_(std::move(bubbleGameRecords)),
      achievementSettingGetter_(std::move(settingGetter)),
      achievementProgressHandler_(std::move(progressHandler)),
      achievementEscapeObserver_(std::move(escapeObserver)),
      gameCurrencyDisplayer_(std::move(currencyDisplayer)) {}

// Meant to run before the window is opened, since the buttons and claims have no actions until
// then. The callbacks capture this, so the handler must outlive the presenters' use of them.
void AchievementHandler::SetUp() {
  achievementMenuPresenter_->Hide();
  // Leaving by the exit button returns the currency display to the pet room, the counterpart of
  // EnterAchievement in OpenAchievementUIAfterReceiveFromServer.
  achievementMenuPresenter_->RegisterOnClickExitButton([this] { gameCurrencyDisplayer_->EnterPetRoom(); });
  // The button numbers 0 to 3 are the range SwitchToAchievementTag accepts after its cast, so the
  // enum values and these numbers must be kept in step. The finder is read from the member at each
  // click, and the tab is rebuilt each time.
  achievementMenuPresenter_->RegisterOnClickOfTabButton(
      0, [this] { BuildTab_(AchievementBookmarkType::Daily, dailyAchievementContentFinder_); });
  achievementMenuPresenter_->RegisterOnClickOfTabButton(
      1, [this] { BuildTab_(AchievementBookmarkType::FeedPet, interActiveAchievementContentFinder_); });
  achievementMenuPresenter_->RegisterOnClickOfTabButton(
      2, [this] { BuildTab_(AchievementBookmarkType::PetLevel, petAchievementContentFinder_); });
  achievementMenuPresenter_->RegisterOnClickOfTabButton(
      3, [this] { BuildTab_(AchievementBookmarkType::BubbleGame, bubbleGameAchievementContentFinder_); });
  // A quest counts as claimed for good only once its last step is.
  auto isLast = [this](const AchievementData& row) {
    // Judged by the progress of the row being claimed. For a quest with three steps, claiming the
    // first or second gives false and claiming the third gives true.
    return achievementSettingGetter_->IsReachLastProgress(row.quest_type, row.quest_id, row.progress);
  };
  // Daily rows skip the last-step test: a claim marks the row's index as gained at once.
  // DailyAchievementRecordFacade starts this record again on a new day.
  achievementContentsHandler_->RegisterOnDailyAchievementProgress([this](const AchievementData& row) {
    dailyAchievementRecordLocalTxtHolder_->SetGainedAchievement(row.index);
  });
  achievementContentsHandler_->RegisterOnInteractiveAchievementProgress(
      [this, isLast](const AchievementData& row) {
        // Called for earlier steps too, and then stores false, so the quest stays open for its
        // next step. The lambda holds its own copy of isLast, because the local one is gone when a
        // claim comes in.
        interactiveAchievementRecordLocalTxtHolder_->SetIsComplete(row.index, isLast(row));
      });
  achievementContentsHandler_->RegisterOnPetLevelAchievementProgress(
      [this, isLast](const AchievementData& row) {
        petLevelAchievementRecordLocalTxtHolder_->SetIsComplete(row.index, isLast(row));
      });
  achievementContentsHandler_->RegisterOnBubbleGameAchievementProgress(
      [this, isLast](const AchievementData& row) {
        bubbleGameAchievementRecordLocalTxtHolder_->SetIsComplete(row.index, isLast(row));
      });
}

// Shared by all four tabs; only the type and the finder differ. The progress and the rebuild
// source are set before the rows are delivered, so the contents handler already has both for the
// new tab when it builds them.
void AchievementHandler::BuildTab_(AchievementBookmarkType type,
                                   const std::shared_ptr<AchievementFinder>& finder) {
  achievementContentsHandler_->SetCurrentProgress(finder->GetProgress());
  // The contents handler gets the finder itself, not only its present rows, so it can ask again
  // when the list has to be rebuilt.
  achievementContentsHandler_->SetRebuildHandler(finder);
  achievementContentsHandler_->UpdateNewAchievementContents(type, finder->FindAchievements());
}

// Returns before the window is visible. The end action is registered before the update is
// requested, so an update that ends at once is still caught. Each call assigns a new registration
// to updateEnd_.
void AchievementHandler::OpenAchievementUIAfterReceiveFromServer() {
  updateEnd_ = achievementProgressHandler_->RegisterOnUpdateEnd([this] {
    gameCurrencyDisplayer_->EnterAchievement();
    achievementMenuPresenter_->Open();
    achievementMenuPresenter_->ShowDailyBookmark();
    achievementEscapeObserver_->OpenAchievement();
    // Raised last, so listeners find the window open, on the daily tab and already known to the
    // escape observer.
    onAchievementPanelAppearedEvent_.Invoke();
  });
  achievementProgressHandler_->UpdateProgressFromServer();
}

// An enum can hold a number without a named value, so the range is tested on the int. A value of 4
// throws with "Actual value was 4." in the text, and the presenter is not touched.
void AchievementHandler::SwitchToAchievementTag(AchievementBookmarkType type) {
  const int index = static_cast<int>(type);
  if (index < 0 || index > 3) {
    throw GameFramework::ArgumentOutOfRangeException(
        "Specified argument was out of the range of valid values. (Parameter 'type' Actual value was " +
        std::to_string(index) + ".)");
  }
  achievementMenuPresenter_->SwitchToBookmark(type);
}

// Closes the menu alone; AchievementFacade's method of the same name also hides the manual page.
void AchievementHandler::HideAchievementPanel() { achievementMenuPresenter_->Close(); }

// Works by tab number, using the same cast as SwitchToAchievementTag, so the mark lands on the
// button registered under that number in SetUp.
void AchievementHandler::OpenNewAchievementHint(AchievementBookmarkType tab) {
  achievementMenuPresenter_->OpenNewAchievementHint(static_cast<int>(tab));
}

void AchievementHandler::CloseNewAchievementHint(AchievementBookmarkType tab) {
  achievementMenuPresenter_->CloseNewAchievementHint(static_cast<int>(tab));
}

// The presenter holds the marks; nothing is cached here, so the answer follows each open or close
// of a hint.
bool AchievementHandler::HasHint() const { return achievementMenuPresenter_->HasHint(); }

// The action goes to the contents handler, which runs the claims, and no copy is kept here.
void AchievementHandler::RegisterOnProgressNextFinished(std::function<void()> action) {
  achievementContentsHandler_->RegisterOnProgressNextFinished(std::move(action));
}

void AchievementHandler::RegisterOnClickManualButton(std::function<void()> action) {
  achievementMenuPresenter_->RegisterOnClickManualButton(std::move(action));
}

// Sets up the handler first, which hides the menu and registers its actions, then the presenters
// and the hint handler. The manual button is connected last, when the manual page it shows has
// been set up.
void AchievementSetter::SetUp() {
  achievementHandler_->SetUp();
  achievementMenuPresenter_->SetUp();
  achievementManualPresenter_->SetUp();
  achievementNewHintHandler_->SetUp();
  achievementHandler_->RegisterOnClickManualButton([this] { achievementManualPresenter_->Show(); });
}

// The manual page has its own presenter, and AchievementHandler closes only the menu, so both are
// called to keep the manual from staying on screen.
void AchievementFacade::HideAchievementPanel() {
  achievementHandler_->HideAchievementPanel();
  achievementManualPresenter_->Hide();
}

ENGINE_DI_FACTORY(AchievementHandler)
ENGINE_DI_FACTORY(AchievementSetter)
ENGINE_DI_FACTORY(AchievementFacade)

}  // namespace GameLogic::AchievementSystem
