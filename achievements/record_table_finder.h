#pragma once
// Whether a chapter sub-mission is passed and its progress text, read from the all-time lamp tables, with
// the two small parsers it uses.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/container/deps.h"
#include "engine/core/subscription.h"
#include "network/records/quest_records.h"
#include "slotgame/lamps/lamp_enum.h"

namespace GameLogic::AchievementSystem {

class RecordTablesFilesHandler;

class RecordLampEnumParser {
 public:
  // "13_5_3" gives Cherry, Apple, Orange; a piece that is no integer raises FormatException.
  std::vector<LittlePirrinGame::LampEnum> ParseLampEnumsFromString(const std::string& text) const;
};
ENGINE_DI_FACTORY_DECL(RecordLampEnumParser)

// Reads a three-character score source: the third "1" runs the normal action, then the second the
// additional one, then the first the once-more one.
class RecordScoreSourceParser {
 public:
  Engine::Subscription RegisterOnGetNormalAward(std::function<void()> action) {
    return onGetNormalAwardEvent_.Register(std::move(action));
  }
  Engine::Subscription RegisterOnGetAdditionalAward(std::function<void()> action) {
    return onGetAdditionalAwardEvent_.Register(std::move(action));
  }
  Engine::Subscription RegisterOnGetOnceMoreAward(std::function<void()> action) {
    return onGetOnceMoreAwardEvent_.Register(std::move(action));
  }
  // A missing character counts as "0".
  void ParseAwardType(const std::string& source) const;

 private:
  Engine::SingleListener<> onGetNormalAwardEvent_;
  Engine::SingleListener<> onGetAdditionalAwardEvent_;
  Engine::SingleListener<> onGetOnceMoreAwardEvent_;
};
ENGINE_DI_FACTORY_DECL(RecordScoreSourceParser)

class RecordTableFinder {
 public:
  using Inject = Engine::DI::Deps<RecordTablesFilesHandler, RecordScoreSourceParser, RecordLampEnumParser>;
  RecordTableFinder(std::shared_ptr<RecordTablesFilesHandler> recordTablesFilesHandler,
                    std::shared_ptr<RecordScoreSourceParser> recordScoreSourceParser,
                    std::shared_ptr<RecordLampEnumParser> recordLampEnumParser)
      : recordTablesFilesHandler_(std::move(recordTablesFilesHandler)),
        recordScoreSourceParser_(std::move(recordScoreSourceParser)),
        recordLampEnumParser_(std::move(recordLampEnumParser)) {}
  // Registers the score sums of the three award kinds on the score-source parser.
  void SetUp();
  // "Q1" counts the target lamps' hits, "Q2" sums their scores of the source's award kinds; others are 0.
  bool IsPass(const GameNetwork::SubQuest& subQuest);
  // "value/target", the value held at the target when passed or reached.
  std::string GetRecord(const GameNetwork::SubQuest& subQuest, bool isPassed);
  int ClampTargetValue(const GameNetwork::SubQuest& subQuest, int value, bool isPassed) const;

 private:
  void ParseRecord_(const GameNetwork::SubQuest& subQuest);
  std::vector<LittlePirrinGame::LampEnum> TargetLamps_() const;

  std::shared_ptr<RecordTablesFilesHandler> recordTablesFilesHandler_;
  std::shared_ptr<RecordScoreSourceParser> recordScoreSourceParser_;
  std::shared_ptr<RecordLampEnumParser> recordLampEnumParser_;
  int targetValue = 0;
  GameNetwork::SubQuest quest_;
  Engine::Subscription normalSubscription_;
  Engine::Subscription additionalSubscription_;
  Engine::Subscription onceMoreSubscription_;
};
ENGINE_DI_FACTORY_DECL(RecordTableFinder)

}  // namespace GameLogic::AchievementSystem
