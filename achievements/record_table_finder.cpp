/*
 * Measures a chapter sub-quest against the lamp tables. Each check clears targetValue and refills
 * it: "Q1" reads a hit count directly, while "Q2" goes through the score-source parser, whose
 * events call back into the actions from SetUp to add up scores. SetUp therefore has to run before
 * any "Q2" check.
 */
#include "achievements/record_table_finder.h"

#include "achievements/records/record_tables.h"
#include "achievements/records/record_tables_files_handler.h"
#include "engine/container/factory.h"
#include "framework/files/int_parser.h"
#include "framework/files/text_split.h"

namespace GameLogic::AchievementSystem {

// The cast does not check that the number is a declared lamp.
std::vector<LittlePirrinGame::LampEnum> RecordLampEnumParser::ParseLampEnumsFromString(
    const std::string& text) const {
  std::vector<LittlePirrinGame::LampEnum> lamps;
  for (const std::string& piece : GameFramework::SplitAt(text, '_'))
    lamps.push_back(static_cast<LittlePirrinGame::LampEnum>(GameFramework::ParseIntCell(piece)));
  return lamps;
}

void RecordScoreSourceParser::ParseAwardType(const std::string& source) const {
  // The bounds test lets a short source through: "1" runs only the once-more action, "101" the
  // normal one and then the once-more one.
  auto is = [&source](std::size_t index) { return index < source.size() && source[index] == '1'; };
  if (is(2)) onGetNormalAwardEvent_.Invoke();
  if (is(1)) onGetAdditionalAwardEvent_.Invoke();
  if (is(0)) onGetOnceMoreAwardEvent_.Invoke();
}

// The actions capture this, and the subscriptions are kept as members to tie them to the finder.
void RecordTableFinder::SetUp() {
  additionalSubscription_ = recordScoreSourceParser_->RegisterOnGetAdditionalAward([this] {
    targetValue =
        SaturatingAdd(targetValue, recordTablesFilesHandler_->GetLampScoreOfAdditionalAward(TargetLamps_()));
  });
  normalSubscription_ = recordScoreSourceParser_->RegisterOnGetNormalAward([this] {
    targetValue =
        SaturatingAdd(targetValue, recordTablesFilesHandler_->GetLampScoreOfNormalAward(TargetLamps_()));
  });
  onceMoreSubscription_ = recordScoreSourceParser_->RegisterOnGetOnceMoreAward([this] {
    targetValue =
        SaturatingAdd(targetValue, recordTablesFilesHandler_->GetLampScoreOfOnceMoreAward(TargetLamps_()));
  });
}

std::vector<LittlePirrinGame::LampEnum> RecordTableFinder::TargetLamps_() const {
  return recordLampEnumParser_->ParseLampEnumsFromString(quest_.TargetAwardID);
}

// The sub-quest is stored first because the actions take no arguments and find their lamps through
// quest_. For source "011", a normal score of 40 and an additional one of 25 give 65.
void RecordTableFinder::ParseRecord_(const GameNetwork::SubQuest& subQuest) {
  quest_ = subQuest;
  if (quest_.Type == "Q2") {
    recordScoreSourceParser_->ParseAwardType(quest_.ScoreSource);
  } else if (quest_.Type == "Q1") {
    targetValue = recordTablesFilesHandler_->GetCountRecord(TargetLamps_());
  }
}

// The reset matters because "Q2" adds to targetValue. An unknown type stays at 0 and passes only
// if TargetCount is 0 or less.
bool RecordTableFinder::IsPass(const GameNetwork::SubQuest& subQuest) {
  targetValue = 0;
  ParseRecord_(subQuest);
  return targetValue >= subQuest.TargetCount;
}

std::string RecordTableFinder::GetRecord(const GameNetwork::SubQuest& subQuest, bool isPassed) {
  targetValue = 0;
  ParseRecord_(subQuest);
  targetValue = ClampTargetValue(subQuest, targetValue, isPassed);
  return std::to_string(targetValue) + "/" + std::to_string(subQuest.TargetCount);
}

// With a target of 10, 7 stays 7 and 12 becomes 10; once passed, 7 also becomes 10.
int RecordTableFinder::ClampTargetValue(const GameNetwork::SubQuest& subQuest, int value,
                                        bool isPassed) const {
  return value < subQuest.TargetCount && !isPassed ? value : subQuest.TargetCount;
}

ENGINE_DI_FACTORY(RecordLampEnumParser)
ENGINE_DI_FACTORY(RecordScoreSourceParser)
ENGINE_DI_FACTORY(RecordTableFinder)

}  // namespace GameLogic::AchievementSystem
