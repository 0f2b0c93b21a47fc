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
}

void AchievementNewHintHandler::SetTab_(AchievementBookmarkType tab, bool open) {
  const int index = static_cast<int>(tab);
  if (index >= 0 && index < static_cast<int>(openTabs_.size())) openTabs_[index] = open;
  if (open) {
    achievementHandler_->OpenNewAchievementHint(tab);
  } else {
    achievementHandler_->CloseNewAchievementHint(tab);
  }
  RefreshButtonHint();
}

void AchievementNewHintHandler::RefreshButtonHint() {
  bool any = false;
  for (bool open : openTabs_) any = any || open;
  functionButtonPresenter_->SetNewAchievementHint(any);
}

void AchievementProgressHandler::UpdateProgressFromServer() {
  checkAchievementStatusCommandTrigger_->RegisterOnEnd([this] {
    achievementStatusChecker_->SetProgress();
    onUpdateEndEvent_.Invoke();
  });
  checkAchievementStatusCommandTrigger_->Request();
}

ENGINE_DI_FACTORY(AchievementNewHintHandler)
ENGINE_DI_FACTORY(AchievementProgressHandler)

}  // namespace GameLogic::AchievementSystem
