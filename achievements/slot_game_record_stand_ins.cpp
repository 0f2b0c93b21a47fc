/*
 * Sends the lamp scores and lamp counts gathered during a game to the server and tells the
 * registered listener when an answer arrives. Both senders read their feed recorder at the moment
 * of the call, so the totals must be complete by then and must not have been refreshed yet.
 */
#include "achievements/slot_game_record_stand_ins.h"

#include "engine/container/factory.h"
#include "network/commands/quest_commands.h"

namespace GameLogic::AchievementSystem {

LampScoreRecorder::LampScoreRecorder(
    std::shared_ptr<GameFramework::CallRecorder> recorder,
    std::shared_ptr<FeedAwardScoreRecorder> feedAwardScoreRecorder,
    std::shared_ptr<GameNetwork::AddAwardScoreRecordCommand> addAwardScoreRecordCommand)
    : RecordingService("LampScoreRecorder", std::move(recorder)),
      feedAwardScoreRecorder_(std::move(feedAwardScoreRecorder)),
      addAwardScoreRecordCommand_(std::move(addAwardScoreRecordCommand)) {}

void LampScoreRecorder::RecordToServer() {
  Record_("RecordToServer");
  // The answer's content is ignored; its arrival is the signal. The callback captures this, so the
  // recorder must still exist when it runs.
  answerSubscription_ = addAwardScoreRecordCommand_->SendPackage(
      feedAwardScoreRecorder_->GetAwardScores(),
      [this](std::shared_ptr<GameNetwork::AddAwardScoreRecordResultPackage>) { onRecordEndEvent_.Invoke(); });
}

void RecordFeedAwardCountHandler::Request() {
  answerSubscription_ = addAwardCountRecordCommand_->SendPackage(
      feedAwardCountRecorder_->GetAwardCounts(),
      [this](std::shared_ptr<GameNetwork::AddAwardCountRecordResultPackage>) { onRecordEnd_.Invoke(); });
}

ENGINE_DI_FACTORY(ChapterQuestSetter)
ENGINE_DI_FACTORY(LampScoreRecorder)
ENGINE_DI_FACTORY(LampCountRecorder)
ENGINE_DI_FACTORY(FeedAwardScoreRecorder)
ENGINE_DI_FACTORY(FeedAwardCountRecorder)
ENGINE_DI_FACTORY(RecordFeedAwardCountHandler)

}  // namespace GameLogic::AchievementSystem
