/*
 * Collects a game's lamp scores and counts by lamp index and offers them to the objects that send
 * them to the server. The feed recorders hold the running totals; LampScoreRecorder and
 * RecordFeedAwardCountHandler pass those totals to a network command and invoke their listener on
 * the answer. A listener should therefore be registered before the request is made, and the totals
 * refreshed after it. Classes built on RecordingService also log chosen calls by name.
 */
#pragma once
// The slot game's lamp records as its set-up, states and end checks use them. Stand-ins: each records its
// calls.
#include <fmt/format.h>

#include <functional>
#include <memory>
#include <numeric>
#include <vector>

#include "engine/container/deps.h"
#include "engine/core/subscription.h"
#include "framework/bases/recording_services.h"

namespace GameNetwork {
// Forward declarations are enough here because the commands are held through shared pointers; the
// source file that calls them includes their header.
class AddAwardCountRecordCommand;
class AddAwardScoreRecordCommand;
}  // namespace GameNetwork

namespace GameLogic::AchievementSystem {

STAND_IN_RECORDING_SERVICE(ChapterQuestSetter, GameFramework::RecordingLoopService)

class LampCountRecorder : public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit LampCountRecorder(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingService("LampCountRecorder", std::move(recorder)) {}
  // Logs the call and changes no lamp data.
  virtual void Record() { Record_("Record"); }
};
ENGINE_DI_FACTORY_DECL(LampCountRecorder)

// The game's award score per lamp kind (14).
class FeedAwardScoreRecorder {
 public:
  // Also sizes the count array below, so scores and counts keep the same length.
  static constexpr int kLampKinds = 14;
  // Scores add up: 30 and then 20 for one lamp leave 50. at() throws for index 14, and for -1 too,
  // since the cast turns it into a huge number.
  void AddScore(int lampIndex, int score) { scores_.at(static_cast<std::size_t>(lampIndex)) += score; }
  // Returns a reference to the live totals, so a caller that needs them after a refresh has to
  // copy them.
  const std::vector<int>& GetAwardScores() const { return scores_; }
  int GetTotalScore() const { return std::accumulate(scores_.begin(), scores_.end(), 0); }
  // A new game starts from no scores.
  void RefreshAwardScores() { scores_.assign(kLampKinds, 0); }

 private:
  // Parentheses matter: they make 14 zeros, while braces would make the two elements 14 and 0.
  // Scores can be added before the first refresh.
  std::vector<int> scores_ = std::vector<int>(kLampKinds, 0);
};
ENGINE_DI_FACTORY_DECL(FeedAwardScoreRecorder)

// The game's lamp counts (14).
class FeedAwardCountRecorder : public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit FeedAwardCountRecorder(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingService("FeedAwardCountRecorder", std::move(recorder)) {}
  // Not logged, unlike the refresh; the effect shows in the totals instead.
  virtual void AddCount(int lampIndex, int count) {
    counts_.at(static_cast<std::size_t>(lampIndex)) += count;
  }
  virtual const std::vector<int>& GetAwardCounts() const { return counts_; }
  virtual void RefreshAwardAmount() {
    Record_("RefreshAwardAmount");
    counts_.assign(FeedAwardScoreRecorder::kLampKinds, 0);
  }

 private:
  std::vector<int> counts_ = std::vector<int>(FeedAwardScoreRecorder::kLampKinds, 0);
};
ENGINE_DI_FACTORY_DECL(FeedAwardCountRecorder)

// Adds the game's lamp scores to the player's records on the server; the action runs on the answer.
class LampScoreRecorder : public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder, FeedAwardScoreRecorder,
                                  GameNetwork::AddAwardScoreRecordCommand>;
  LampScoreRecorder(std::shared_ptr<GameFramework::CallRecorder> recorder,
                    std::shared_ptr<FeedAwardScoreRecorder> feedAwardScoreRecorder,
                    std::shared_ptr<GameNetwork::AddAwardScoreRecordCommand> addAwardScoreRecordCommand);
  virtual void Record() { Record_("Record"); }
  virtual Engine::Subscription RegisterOnRecordEndEvent(std::function<void()> action) {
    return onRecordEndEvent_.Register(std::move(action));
  }
  virtual void RecordToServer();

 private:
  // Shared with whoever adds the scores; sending reads it and does not clear it.
  std::shared_ptr<FeedAwardScoreRecorder> feedAwardScoreRecorder_;
  std::shared_ptr<GameNetwork::AddAwardScoreRecordCommand> addAwardScoreRecordCommand_;
  Engine::SingleListener<> onRecordEndEvent_;
  // Holds the subscription of the latest request; another RecordToServer call replaces it.
  Engine::Subscription answerSubscription_;
};
ENGINE_DI_FACTORY_DECL(LampScoreRecorder)

// Adds the game's lamp counts to the player's records on the server; the action runs on the answer.
class RecordFeedAwardCountHandler {
 public:
  using Inject = Engine::DI::Deps<FeedAwardCountRecorder, GameNetwork::AddAwardCountRecordCommand>;
  RecordFeedAwardCountHandler(
      std::shared_ptr<FeedAwardCountRecorder> feedAwardCountRecorder,
      std::shared_ptr<GameNetwork::AddAwardCountRecordCommand> addAwardCountRecordCommand)
      : feedAwardCountRecorder_(std::move(feedAwardCountRecorder)),
        addAwardCountRecordCommand_(std::move(addAwardCountRecordCommand)) {}
  Engine::Subscription RegisterOnRecordEnd(std::function<void()> action) {
    return onRecordEnd_.Register(std::move(action));
  }
  void Request();

 private:
  std::shared_ptr<FeedAwardCountRecorder> feedAwardCountRecorder_;
  std::shared_ptr<GameNetwork::AddAwardCountRecordCommand> addAwardCountRecordCommand_;
  Engine::SingleListener<> onRecordEnd_;
  // Replaced by each new Request, in the same way as in LampScoreRecorder.
  Engine::Subscription answerSubscription_;
};
ENGINE_DI_FACTORY_DECL(RecordFeedAwardCountHandler)

}  // namespace GameLogic::AchievementSystem
