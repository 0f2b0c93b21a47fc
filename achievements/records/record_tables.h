#pragma once
// The record tables behind the lamp-count, lamp-score and level-cleared files: a title line kept as read
// and rows of integer records, one record per column.
#include <array>
#include <string>
#include <vector>

#include "slotgame/lamps/lamp_enum.h"

namespace GameLogic::AchievementSystem {

using LittlePirrinGame::LampEnum;

// a + b, held at the int range instead of overflowing.
int SaturatingAdd(int a, int b);

// The lamp at each index of the 14-value arrays exchanged with the server and accumulated per game.
inline constexpr std::array<LampEnum, 14> kAwardRecordOrder = {
    LampEnum::Cherry,     LampEnum::Apple,      LampEnum::Orange,        LampEnum::Lemon,
    LampEnum::Bell,       LampEnum::Watermelon, LampEnum::Star,          LampEnum::Seven,
    LampEnum::SmallBar,   LampEnum::BigBar,     LampEnum::BlackOnceMore, LampEnum::RedOnceMore,
    LampEnum::GoldenCoin, LampEnum::Bonus};
// The lamp's index in kAwardRecordOrder.
int AwardRecordIndexOf(LampEnum lamp);

// The first line of every lamp file: the lamp names in value order.
extern const char* const kLampRecordTitle;
// "LevelIndex 0,LevelIndex 1,..." for that many level columns.
std::string LevelRecordTitle(int levelCounts);

struct LampCountRecord {
  LampEnum lampEnum = LampEnum::GoldenCoin;
  int Counts = 0;
  int& Value() { return Counts; }
  int Value() const { return Counts; }
};
struct LampScoreRecord {
  LampEnum lampEnum = LampEnum::GoldenCoin;
  int Score = 0;
  int& Value() { return Score; }
  int Value() const { return Score; }
};
struct LevelClearedRecord {
  int levelId_ = 0;
  int clearedCounts_ = 0;
  int& Value() { return clearedCounts_; }
  int Value() const { return clearedCounts_; }
};

// One row of a record table.
class BaseRecords {
 public:
  virtual ~BaseRecords() = default;
  // The row's values as decimal texts, in record order.
  virtual std::vector<std::string> GetRecordStrings() const = 0;
};

// A row of records in column order: column k holds the record read from cell k.
template <class Record>
class RecordRow : public BaseRecords {
 public:
  std::vector<std::string> GetRecordStrings() const override;
  // The record of column k, made from a read value.
  static Record Make(int column, int value);
  // The record whose lamp (or level) is `key`, or nullptr.
  Record* Find(int key);
  const Record* Find(int key) const;

  std::vector<Record> records_;
};
using LampCountRecords = RecordRow<LampCountRecord>;
using LampScoreRecords = RecordRow<LampScoreRecord>;
using LevelClearedRecords = RecordRow<LevelClearedRecord>;

class BaseRecordTable {
 public:
  virtual ~BaseRecordTable() = default;
  virtual std::vector<std::string> GetRecordStrings(int rowIndex) const = 0;
  virtual int GetCountsOfRow() const = 0;
  const std::string& GetTitle() const { return title_; }
  void AddTitle(std::string title) { title_ = std::move(title); }

 private:
  std::string title_;
};

// The rows of one table; every value operation of the records works on row 0.
template <class Row>
class RecordTableOf : public BaseRecordTable {
 public:
  using RowType = Row;
  std::vector<std::string> GetRecordStrings(int rowIndex) const override {
    return Get(rowIndex).GetRecordStrings();
  }
  int GetCountsOfRow() const override { return static_cast<int>(records_.size()); }
  void Add(Row row) { records_.push_back(std::move(row)); }
  // Outside the rows "index: {0} out of range: {1}" (IndexOutOfRangeException).
  Row& Get(int index);
  const Row& Get(int index) const;
  // Every value of every row becomes 0.
  void ZeroAll();
  // Every value of row 0 becomes 0 (nothing without a row).
  void ZeroFirstRow();
  // The value of row 0's record for the key; IndexOutOfRangeException when there is none.
  int& ValueOf(int key);
  // The same, 0 when row 0 has no such record.
  int ValueOrZero(int key) const;

 private:
  std::vector<Row> records_;
};

class LampCountRecordTable : public RecordTableOf<LampCountRecords> {
 public:
  void InitRecords() { ZeroAll(); }
};
class LampScoreRecordTable : public RecordTableOf<LampScoreRecords> {
 public:
  void Init() { ZeroAll(); }
};
class LevelClearedRecordTable : public RecordTableOf<LevelClearedRecords> {
 public:
  void Init() { ZeroAll(); }
};

// Row 0 of a lamp table in award-record order (0 for a lamp it lacks).
template <class Table>
std::vector<int> ToAwardRecordOrder(const Table& table) {
  std::vector<int> values;
  values.reserve(kAwardRecordOrder.size());
  for (LampEnum lamp : kAwardRecordOrder) values.push_back(table.ValueOrZero(static_cast<int>(lamp)));
  return values;
}

}  // namespace GameLogic::AchievementSystem
