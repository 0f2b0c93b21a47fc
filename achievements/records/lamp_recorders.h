#pragma once
// What the feed-room slot game records of its spins: each spin's lamp hits and lamp scores go into the
// lamp tables and into the current game's two accumulators, which the end of the game sends to the server.
// The score accumulator is also the game's running total of intimacy won.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "achievements/localdata/lamp_score_tags.h"
#include "engine/container/deps.h"
#include "engine/core/subscription.h"

namespace GameNetwork {
class AddAwardCountRecordCommand;
class AddAwardScoreRecordCommand;
}  // namespace GameNetwork

namespace GameLogic::LittlePirrinGame {
class AwardDataSetter;
class BaseAwardData;
class CandyExtraIntimacyCalculator;
class PositionIdAndLampEnumConverter;
}  // namespace GameLogic::LittlePirrinGame

namespace GameLogic::AchievementSystem {

class IDailyLampScoreLocalCSVHolder;
class IPersistentLampCountLocalCSVHolder;
class IPersistentLampScoreLocalCSVHolder;

// The current game's lamp counts, in award-record order.
class FeedAwardCountRecorder {
 public:
  // Every accumulated count becomes 0 (nothing before the first increase).
  void RefreshAwardAmount();
  // Adds element by element (held at the int range); the first increase makes the array.
  void IncreaseAwardAmount(const std::vector<int>& amounts);
  // The accumulated counts, or 14 zeros before the first increase.
  std::vector<int> GetAwardAmounts() const;

 private:
  std::optional<std::vector<int>> amounts_;
  int lampAmount_ = 14;
};
ENGINE_DI_FACTORY_DECL(FeedAwardCountRecorder)

// The current game's lamp scores, in award-record order.
class FeedAwardScoreRecorder {
 public:
  void RefreshAwardScores();
  void IncreaseAwardScore(const std::vector<int>& scores);
  std::vector<int> GetAwardScores() const;
  // The sum of the scores: the intimacy won in the current game (0 before the first increase).
  int GetTotalAwardScore() const;

 private:
  std::optional<std::vector<int>> scores_;
  int lampAmount_ = 14;
};
ENGINE_DI_FACTORY_DECL(FeedAwardScoreRecorder)

// Tells normal awards from the others; it holds one action, which Parse runs for every award.
class AwardTypeParser {
 public:
  Engine::Subscription RegisterOnNormalAward(std::function<void()> action) {
    return onNormalAward_.Register(std::move(action));
  }
  void Parse(const LittlePirrinGame::BaseAwardData& awardData) const;

 private:
  Engine::SingleListener<> onNormalAward_;
};
ENGINE_DI_FACTORY_DECL(AwardTypeParser)

// Records a spin's lamp hits: the persistent table holds this spin's counts, today's table and the game's
// accumulator grow by them.
class LampCountRecorder {
 public:
  using Inject =
      Engine::DI::Deps<IPersistentLampCountLocalCSVHolder, LittlePirrinGame::PositionIdAndLampEnumConverter,
                       LittlePirrinGame::AwardDataSetter, FeedAwardCountRecorder>;
  LampCountRecorder(
      std::shared_ptr<IPersistentLampCountLocalCSVHolder> persistentLampCountLocalCsvHolder,
      std::shared_ptr<LittlePirrinGame::PositionIdAndLampEnumConverter> positionIdAndLampEnumConverter,
      std::shared_ptr<LittlePirrinGame::AwardDataSetter> awardDataSetter,
      std::shared_ptr<FeedAwardCountRecorder> feedAwardCountRecorder);
  // The award of the spin just drawn.
  void Record();
  // The same for a given award.
  void Record(std::shared_ptr<LittlePirrinGame::BaseAwardData> awardData);

 private:
  void Add_(int positionId);

  std::shared_ptr<IPersistentLampCountLocalCSVHolder> persistentLampCountLocalCsvHolder_;
  std::shared_ptr<LittlePirrinGame::PositionIdAndLampEnumConverter> positionIdAndLampEnumConverter_;
  std::shared_ptr<LittlePirrinGame::AwardDataSetter> awardDataSetter_;
  std::shared_ptr<FeedAwardCountRecorder> feedAwardCountRecorder_;
  std::shared_ptr<LittlePirrinGame::BaseAwardData> awardData_;
};
ENGINE_DI_FACTORY_DECL(LampCountRecorder)

// Records a spin's lamp scores into the normal-award tables and the game's accumulator (with the candy's
// extra, which only the accumulator gets), and sends the game's scores when it ends.
class LampScoreRecorder {
 public:
  using Inject = Engine::DI::Deps<
      Engine::DI::Tagged<IPersistentLampScoreLocalCSVHolder, NormalAwardScoreDataTableHandlerTag>,
      Engine::DI::Tagged<IDailyLampScoreLocalCSVHolder, NormalAwardScoreDataTableHandlerTag>,
      LittlePirrinGame::PositionIdAndLampEnumConverter, GameNetwork::AddAwardScoreRecordCommand,
      AwardTypeParser, LittlePirrinGame::AwardDataSetter, FeedAwardScoreRecorder,
      LittlePirrinGame::CandyExtraIntimacyCalculator>;
  LampScoreRecorder(
      std::shared_ptr<IPersistentLampScoreLocalCSVHolder> persistentLampScoreLocalCsvHolder,
      std::shared_ptr<IDailyLampScoreLocalCSVHolder> dailyLampScoreLocalCsvHolder,
      std::shared_ptr<LittlePirrinGame::PositionIdAndLampEnumConverter> positionIdAndLampEnumConverter,
      std::shared_ptr<GameNetwork::AddAwardScoreRecordCommand> addAwardScoreRecordCommand,
      std::shared_ptr<AwardTypeParser> awardTypeParser,
      std::shared_ptr<LittlePirrinGame::AwardDataSetter> awardDataSetter,
      std::shared_ptr<FeedAwardScoreRecorder> feedAwardScoreRecorder,
      std::shared_ptr<LittlePirrinGame::CandyExtraIntimacyCalculator> candyExtraIntimacyCalculator);
  // Registers the score recording as the parser's normal-award action.
  void SetUp();
  void Record();
  void Record(std::shared_ptr<LittlePirrinGame::BaseAwardData> awardData);
  // The action run after the scores' answer has been saved; replaces the earlier one.
  Engine::Subscription RegisterOnRecordEndEvent(std::function<void()> action) {
    return onRecordEnd_.Register(std::move(action));
  }
  // Sends the game's scores ("Player/AddAwardScoreRecord"); on the answer saves the normal tables.
  void RecordToServer();

 private:
  void RecordAdditionalAwardScores_();
  void IncreaseBoth_(int positionId, int score);
  int WithCandy_(int score) const;
  void Save_();

  std::shared_ptr<IPersistentLampScoreLocalCSVHolder> persistentLampScoreLocalCsvHolder_;
  std::shared_ptr<IDailyLampScoreLocalCSVHolder> dailyLampScoreLocalCsvHolder_;
  std::shared_ptr<LittlePirrinGame::PositionIdAndLampEnumConverter> positionIdAndLampEnumConverter_;
  std::shared_ptr<GameNetwork::AddAwardScoreRecordCommand> addAwardScoreRecordCommand_;
  std::shared_ptr<AwardTypeParser> awardTypeParser_;
  std::shared_ptr<LittlePirrinGame::AwardDataSetter> awardDataSetter_;
  std::shared_ptr<FeedAwardScoreRecorder> feedAwardScoreRecorder_;
  std::shared_ptr<LittlePirrinGame::CandyExtraIntimacyCalculator> candyExtraIntimacyCalculator_;
  std::shared_ptr<LittlePirrinGame::BaseAwardData> awardData_;
  Engine::SingleListener<> onRecordEnd_;
  Engine::Subscription normalAwardSubscription_;
  Engine::Subscription answerSubscription_;
};
ENGINE_DI_FACTORY_DECL(LampScoreRecorder)

// Sends the game's lamp counts ("Player/AddAwardCountRecord"); its end action runs on the answer. Each
// user has its own.
class RecordFeedAwardCountHandler {
 public:
  using Inject = Engine::DI::Deps<FeedAwardCountRecorder, GameNetwork::AddAwardCountRecordCommand>;
  RecordFeedAwardCountHandler(
      std::shared_ptr<FeedAwardCountRecorder> feedAwardCountRecorder,
      std::shared_ptr<GameNetwork::AddAwardCountRecordCommand> addAwardCountRecordCommand)
      : feedAwardCountRecorder_(std::move(feedAwardCountRecorder)),
        addAwardCountRecordCommand_(std::move(addAwardCountRecordCommand)) {}
  Engine::Subscription RegisterOnRecordEnd(std::function<void()> action) {
    return recordEndEvent_.Register(std::move(action));
  }
  void Request();

 private:
  std::shared_ptr<FeedAwardCountRecorder> feedAwardCountRecorder_;
  std::shared_ptr<GameNetwork::AddAwardCountRecordCommand> addAwardCountRecordCommand_;
  Engine::SingleListener<> recordEndEvent_;
  Engine::Subscription answerSubscription_;
};
ENGINE_DI_FACTORY_DECL(RecordFeedAwardCountHandler)

}  // namespace GameLogic::AchievementSystem
