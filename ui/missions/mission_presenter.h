#pragma once
// The chapter-mission window's model and presenter: which sub-missions are passed and what the window
// shows of a chapter record.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/container/deps.h"

namespace GameNetwork {
struct ChapterQuestReceivePackage;
struct PlayerQuestStatePackage;
struct SubQuest;
}  // namespace GameNetwork

namespace GameLogic::AchievementSystem {
class RecordTableFinder;
}

namespace GameUI {

class MissionInfoView;

class MissionModel {
 public:
  using Inject = Engine::DI::Deps<GameLogic::AchievementSystem::RecordTableFinder>;
  explicit MissionModel(std::shared_ptr<GameLogic::AchievementSystem::RecordTableFinder> recordTableFinder)
      : recordTableFinder_(std::move(recordTableFinder)) {}
  void SetChapterQuestStateContent(GameNetwork::ChapterQuestReceivePackage chapterQuest);
  // Passed or not, per sub-mission in order.
  std::vector<bool> GetChapterMissionStatus() const;
  // Each of these needs a chapter record: a null reference without one.
  const std::string& GetQuestName() const;
  int GetSubQuestsCount() const;
  const std::vector<GameNetwork::SubQuest>& GetSubQuests() const;

 private:
  const GameNetwork::ChapterQuestReceivePackage& Chapter_() const;
  std::shared_ptr<GameLogic::AchievementSystem::RecordTableFinder> recordTableFinder_;
  std::shared_ptr<GameNetwork::ChapterQuestReceivePackage> chapterQuest_;
};
ENGINE_DI_FACTORY_DECL(MissionModel)

class MissionPresenter {
 public:
  using Inject =
      Engine::DI::Deps<MissionInfoView, GameLogic::AchievementSystem::RecordTableFinder, MissionModel>;
  MissionPresenter(std::shared_ptr<MissionInfoView> view,
                   std::shared_ptr<GameLogic::AchievementSystem::RecordTableFinder> recordTableFinder,
                   std::shared_ptr<MissionModel> model)
      : view_(std::move(view)), recordTableFinder_(std::move(recordTableFinder)), model_(std::move(model)) {}
  // The close button hides the window.
  void SetUp();
  // Shows the chapter's name and the sub-missions' descriptions.
  void Display();
  void Close();
  void RegisterOnEnter(std::function<void()> action);
  // The progress text of each sub-mission the states cover.
  void SetMissionState(const GameNetwork::PlayerQuestStatePackage& states);

 private:
  std::shared_ptr<MissionInfoView> view_;
  std::shared_ptr<GameLogic::AchievementSystem::RecordTableFinder> recordTableFinder_;
  std::shared_ptr<MissionModel> model_;
};
ENGINE_DI_FACTORY_DECL(MissionPresenter)

}  // namespace GameUI
