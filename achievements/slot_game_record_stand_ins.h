#pragma once
// The slot game's lamp records as its set-up, states and end checks use them, until they land.
#include <fmt/format.h>

#include <memory>
#include <numeric>
#include <vector>

#include "engine/container/deps.h"
#include "framework/bases/recording_services.h"

namespace GameLogic::AchievementSystem {

STAND_IN_RECORDING_SERVICE(ChapterQuestSetter, GameFramework::RecordingLoopService)

class LampScoreRecorder : public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit LampScoreRecorder(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingService("LampScoreRecorder", std::move(recorder)) {}
  void Record() { Record_("Record"); }
};
ENGINE_DI_FACTORY_DECL(LampScoreRecorder)

class LampCountRecorder : public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit LampCountRecorder(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingService("LampCountRecorder", std::move(recorder)) {}
  void Record() { Record_("Record"); }
};
ENGINE_DI_FACTORY_DECL(LampCountRecorder)

// The game's award score per lamp kind (14).
class FeedAwardScoreRecorder {
 public:
  static constexpr int kLampKinds = 14;
  void AddScore(int lampIndex, int score) { scores_.at(static_cast<std::size_t>(lampIndex)) += score; }
  const std::vector<int>& GetAwardScores() const { return scores_; }
  int GetTotalScore() const { return std::accumulate(scores_.begin(), scores_.end(), 0); }
  // A new game starts from no scores.
  void RefreshAwardScores() { scores_.assign(kLampKinds, 0); }

 private:
  std::vector<int> scores_ = std::vector<int>(kLampKinds, 0);
};
ENGINE_DI_FACTORY_DECL(FeedAwardScoreRecorder)

// The game's lamp counts.
class FeedAwardCountRecorder : public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit FeedAwardCountRecorder(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingService("FeedAwardCountRecorder", std::move(recorder)) {}
  void RefreshAwardAmount() { Record_("RefreshAwardAmount"); }
};
ENGINE_DI_FACTORY_DECL(FeedAwardCountRecorder)

}  // namespace GameLogic::AchievementSystem
