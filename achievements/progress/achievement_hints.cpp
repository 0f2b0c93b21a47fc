/*
 * Keeps the achievement marks and the window's progress in step with the status checker. A tab
 * event from the checker sets or clears that tab's mark, and the button's dot is then recomputed
 * from the marks as a whole. A refresh from the server ends by passing the new steps on and then
 * telling the registered listener.
 */
#include "achievements/progress/achievement_hints.h"

#include "achievements/achievement_setter.h"
#include "achievements/achievement_status.h"
#include "engine/container/factory.h"
#include "petroom/function/function_button_presenter.h"

namespace GameLogic::AchievementSystem {

void AchievementNewHintHandler::SetUp() {
  open_ = achievementStatusChecker_->RegisterOnOpenAchievementEvent(
      [this](AchievementBookmarkType tab) { SetTab_(tab, true); });
  close_ = achievementStatusChecker_->RegisterOnCloseAchievementEvent(
      [this](AchievementBookmarkType tab) { SetTab_(tab, false); });
  achievementHandler_->RegisterOnProgressNextFinished([this] { RefreshButtonHint(); });
}

void AchievementNewHintHandler::SetTab_(AchievementBookmarkType tab, bool open) {
  if (open) {
    achievementHandler_->OpenNewAchievementHint(tab);
  } else {
    achievementHandler_->CloseNewAchievementHint(tab);
  }
  // The tab's mark has to change first, because the dot is read back from the marks: closing one
  // of two open marks leaves the dot on.
  RefreshButtonHint();
}

void AchievementNewHintHandler::RefreshButtonHint() {
  functionButtonPresenter_->SetNewAchievementHint(achievementHandler_->HasHint());
}

void AchievementProgressHandler::UpdateProgressFromServer() {
  // The callback is in place before the request starts, so even an answer that comes at once finds
  // it. Inside it the steps are set before the listener is told, so the listener can build its
  // rows from the new ones.
  checkAchievementStatusCommandTrigger_->RegisterOnEnd([this] {
    achievementStatusChecker_->SetProgress();
    onUpdateEndEvent_.Invoke();
  });
  checkAchievementStatusCommandTrigger_->Request();
}

ENGINE_DI_FACTORY(AchievementNewHintHandler)
ENGINE_DI_FACTORY(AchievementProgressHandler)

}  // namespace GameLogic::AchievementSystem
