#pragma once
// The tutorial's end of its scripted feed-room game: the game's score for the check-out, the daily record,
// the lamp records to the server one after the other, the cat's gain to the server, then the check-out.
#include <memory>

#include "engine/container/deps.h"
#include "slotgame/shell/feed_game_records.h"

namespace GameLogic::AchievementSystem {
class IDailyLevelClearedRecordLocalCSVHolder;
class FeedAwardScoreRecorder;
class LampScoreRecorder;
class RecordFeedAwardCountHandler;
}  // namespace GameLogic::AchievementSystem
namespace GameLogic::PetRoomSystem {
class PetRoomInfoConditionalCommandTrigger;
}
namespace GameLogic::RewardSystem {
class BeforeStatementPetStateHolder;
class StatementPresenter;
}  // namespace GameLogic::RewardSystem

namespace GameLogic::LittlePirrinGame {

class TutorialStatementRecorder {
 public:
  using Inject =
      Engine::DI::Deps<AchievementSystem::FeedAwardScoreRecorder, RewardSystem::BeforeStatementPetStateHolder,
                       AchievementSystem::IDailyLevelClearedRecordLocalCSVHolder,
                       AchievementSystem::RecordFeedAwardCountHandler, AchievementSystem::LampScoreRecorder,
                       PetRoomSystem::PetRoomInfoConditionalCommandTrigger, RewardSystem::StatementPresenter>;
  TutorialStatementRecorder(
      std::shared_ptr<AchievementSystem::FeedAwardScoreRecorder> feedAwardScoreRecorder,
      std::shared_ptr<RewardSystem::BeforeStatementPetStateHolder> beforeStatementPetStateHolder,
      std::shared_ptr<AchievementSystem::IDailyLevelClearedRecordLocalCSVHolder> dailyLevelClearedRecord,
      std::shared_ptr<AchievementSystem::RecordFeedAwardCountHandler> recordFeedAwardCountHandler,
      std::shared_ptr<AchievementSystem::LampScoreRecorder> lampScoreRecorder,
      std::shared_ptr<PetRoomSystem::PetRoomInfoConditionalCommandTrigger> petRoomInfoTrigger,
      std::shared_ptr<RewardSystem::StatementPresenter> statementPresenter);
  virtual ~TutorialStatementRecorder() = default;

  // Records the tutorial's game once; the check-out opens when the lamp records are on the server.
  virtual void RecordStatement();
  bool IsRecording() const { return recording_; }

 private:
  void OnAwardScoreRecorded_();

  std::shared_ptr<AchievementSystem::FeedAwardScoreRecorder> feedAwardScoreRecorder_;
  std::shared_ptr<PetRoomSystem::PetRoomInfoConditionalCommandTrigger> petRoomInfoTrigger_;
  std::shared_ptr<RewardSystem::StatementPresenter> statementPresenter_;
  FeedGameRecords records_;
  // One recording at a time: a second end while the answers are awaited starts nothing.
  bool recording_ = false;
};
ENGINE_DI_FACTORY_DECL(TutorialStatementRecorder)

}  // namespace GameLogic::LittlePirrinGame
