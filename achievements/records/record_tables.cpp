/*
 * Holds integer records in rows and tables, and finds, reads and zeroes them by lamp or level key.
 * RecordRow makes and finds single records; RecordTableOf adds bounds-checked rows and routes its
 * keyed lookups through the row's Find. KeyOf lets the same templates serve both lamp and level
 * records. The template bodies live here, so the instantiations at the end decide which record
 * types other sources can link against.
 */
#include "achievements/records/record_tables.h"

#include <fmt/format.h>

#include <climits>
#include <cstdint>

#include "framework/exceptions.h"

namespace GameLogic::AchievementSystem {

// The adjacent literals join into one line of fourteen names. This is not the order of
// kAwardRecordOrder: Cherry is last here but has index 0 there.
const char* const kLampRecordTitle =
    "GoldenCoin,Bonus,Bell,Orange,Lemon,Apple,Watermelon,Star,Seven,SmallBar,BigBar,BlackOnceMore,"
    "RedOnceMore,"
    "Cherry";

int SaturatingAdd(int a, int b) {
  // Widening one operand first makes the addition 64-bit, so INT_MAX + 5 is held exactly and then
  // cut back to INT_MAX.
  const std::int64_t sum = static_cast<std::int64_t>(a) + b;
  if (sum > INT_MAX) return INT_MAX;
  if (sum < INT_MIN) return INT_MIN;
  return static_cast<int>(sum);
}

// Linear search, so Star gives 6 and Bonus gives 13; a lamp outside the array throws rather than
// returning a marker index.
int AwardRecordIndexOf(LampEnum lamp) {
  for (std::size_t i = 0; i < kAwardRecordOrder.size(); ++i)
    if (kAwardRecordOrder[i] == lamp) return static_cast<int>(i);
  throw GameFramework::ArgumentOutOfRangeException(
      fmt::format("lamp {} has no award-record index", static_cast<int>(lamp)));
}

std::string LevelRecordTitle(int levelCounts) {
  std::string title;
  // A count of 3 gives "LevelIndex 0,LevelIndex 1,LevelIndex 2"; zero or a negative count gives an
  // empty string.
  for (int level = 0; level < levelCounts; ++level) {
    if (level > 0) title += ',';
    title += "LevelIndex " + std::to_string(level);
  }
  return title;
}

namespace {
int KeyOf(const LampCountRecord& r) { return static_cast<int>(r.lampEnum); }
int KeyOf(const LampScoreRecord& r) { return static_cast<int>(r.lampEnum); }
int KeyOf(const LevelClearedRecord& r) { return r.levelId_; }
}  // namespace

template <class Record>
std::vector<std::string> RecordRow<Record>::GetRecordStrings() const {
  std::vector<std::string> texts;
  texts.reserve(records_.size());
  for (const Record& record : records_) texts.push_back(std::to_string(record.Value()));
  return texts;
}

template <class Record>
Record RecordRow<Record>::Make(int column, int value) {
  Record record;
  if constexpr (std::is_same_v<Record, LevelClearedRecord>) {
    record.levelId_ = column;
  } else {
    record.lampEnum = static_cast<LampEnum>(column);
  }
  record.Value() = value;
  return record;
}

// The first match wins if a key occurs twice. The pointer goes into records_, so growing that
// vector can invalidate it.
template <class Record>
Record* RecordRow<Record>::Find(int key) {
  for (Record& record : records_)
    if (KeyOf(record) == key) return &record;
  return nullptr;
}

template <class Record>
const Record* RecordRow<Record>::Find(int key) const {
  return const_cast<RecordRow*>(this)->Find(key);
}

template <class Row>
Row& RecordTableOf<Row>::Get(int index) {
  // Tested while still signed: a negative index cast to size_t would turn into a huge offset.
  if (index < 0 || index >= GetCountsOfRow()) {
    throw GameFramework::IndexOutOfRangeException(
        fmt::format("index: {} out of range: {}", index, GetCountsOfRow()));
  }
  return records_[static_cast<std::size_t>(index)];
}

template <class Row>
const Row& RecordTableOf<Row>::Get(int index) const {
  return const_cast<RecordTableOf*>(this)->Get(index);
}

template <class Row>
void RecordTableOf<Row>::ZeroAll() {
  for (Row& row : records_)
    for (auto& record : row.records_) record.Value() = 0;
}

template <class Row>
void RecordTableOf<Row>::ZeroFirstRow() {
  if (records_.empty()) return;
  for (auto& record : records_.front().records_) record.Value() = 0;
}

template <class Row>
int& RecordTableOf<Row>::ValueOf(int key) {
  // With no rows at all, Get(0) throws before the lookup starts; the throw below covers a row that
  // lacks the key.
  auto* record = Get(0).Find(key);
  if (record == nullptr) {
    throw GameFramework::IndexOutOfRangeException(fmt::format("row 0 has no record {}", key));
  }
  return record->Value();
}

template <class Row>
int RecordTableOf<Row>::ValueOrZero(int key) const {
  if (records_.empty()) return 0;
  const auto* record = records_.front().Find(key);
  return record == nullptr ? 0 : record->Value();
}

// A new record type needs its row and its table instantiated here, or its users fail to link.
template class RecordRow<LampCountRecord>;
template class RecordRow<LampScoreRecord>;
template class RecordRow<LevelClearedRecord>;
template class RecordTableOf<LampCountRecords>;
template class RecordTableOf<LampScoreRecords>;
template class RecordTableOf<LevelClearedRecords>;

}  // namespace GameLogic::AchievementSystem
