/*
 * Keeps the chapter record in the model and lets the presenter copy it into the window.
 * SetChapterQuestStateContent has to come before Display and SetMissionState, because both read
 * the sub-missions from that record. Display writes the name and descriptions, and SetMissionState
 * then fills in the progress text by the same index.
 */
#include "ui/missions/mission_presenter.h"

#include <fmt/format.h>

#include "achievements/record_table_finder.h"
#include "engine/container/factory.h"
#include "framework/exceptions.h"
#include "ui/missions/mission_views.h"

namespace GameUI {

void MissionModel::SetChapterQuestStateContent(GameNetwork::ChapterQuestReceivePackage chapterQuest) {
  // The new record replaces the old one, so references handed out earlier by GetQuestName or
  // GetSubQuests must not be used after this.
  chapterQuest_ = std::make_shared<GameNetwork::ChapterQuestReceivePackage>(std::move(chapterQuest));
}

std::vector<bool> MissionModel::GetChapterMissionStatus() const {
  std::vector<bool> passed;
  for (const auto& subQuest : Chapter_().SubQuests) passed.push_back(recordTableFinder_->IsPass(subQuest));
  return passed;
}

const std::string& MissionModel::GetQuestName() const { return Chapter_().QuestName; }

int MissionModel::GetSubQuestsCount() const { return static_cast<int>(Chapter_().SubQuests.size()); }

const std::vector<GameNetwork::SubQuest>& MissionModel::GetSubQuests() const { return Chapter_().SubQuests; }

const GameNetwork::ChapterQuestReceivePackage& MissionModel::Chapter_() const {
  if (!chapterQuest_) throw GameFramework::NullReferenceException("no chapter record was set");
  return *chapterQuest_;
}

void MissionPresenter::SetUp() {
  recordTableFinder_->SetUp();
  view_->RegisterOnCloseEvent([this] { view_->SetActive(false); });
}

void MissionPresenter::Display() {
  // Read before the window is shown, so a missing record throws while the window is still hidden.
  const auto& subQuests = model_->GetSubQuests();
  view_->SetActive(true);
  view_->SetMissionName(model_->GetQuestName());
  // The window needs a line for each sub-mission, as GetMissionContent throws for an index past
  // its last line.
  for (std::size_t i = 0; i < subQuests.size(); ++i)
    view_->GetMissionContent(static_cast<int>(i)).SetDescription(subQuests[i].Description);
}

void MissionPresenter::Close() { view_->SetActive(false); }

void MissionPresenter::RegisterOnEnter(std::function<void()> action) {
  view_->RegisterOnEnterEvent(std::move(action));
}

void MissionPresenter::SetMissionState(const GameNetwork::PlayerQuestStatePackage& states) {
  const auto& subQuests = model_->GetSubQuests();
  for (std::size_t i = 0; i < states.States.size(); ++i) {
    if (i >= subQuests.size())
      throw GameFramework::ArgumentOutOfRangeException(
          fmt::format("state {} of a chapter with {} sub-missions", i, subQuests.size()));
    view_->GetMissionContent(static_cast<int>(i))
        .SetRecord(recordTableFinder_->GetRecord(subQuests[i], states.States[i]));
  }
}

ENGINE_DI_FACTORY(MissionModel)
ENGINE_DI_FACTORY(MissionPresenter)

}  // namespace GameUI
