/*
 * Keeps lamp counts and scores in tables behind three layers: a holder forwards to a reader
 * interface, and the reader works on a table that it loads and saves or keeps in memory. Callers
 * set the path and the row total first, then load, then read or change values. Changes stay in
 * memory until a save. The persistent count holder also drives the daily one, whereas the score
 * holders stand alone. Each holder reaches its reader through a pointer that can be swapped, and
 * the values go with the reader.
 */
#pragma once
// The lamp-count and lamp-score records of the feed-room slot game: their reader interfaces, the file
// readers (record tables under "/AccountData/Achievement/"), the in-memory twins and the holders the game
// calls. Every value operation works on row 0; the lamp files are in LampEnum order, the arrays handed in
// and out in award-record order.
#include <memory>
#include <string>
#include <vector>

#include "achievements/localdata/lamp_score_tags.h"
#include "achievements/records/record_files.h"
#include "achievements/records/record_tables.h"
#include "engine/container/deps.h"

namespace GameLogic::AchievementSystem {

class ILampCountRecordLocalCSVReader {
 public:
  virtual ~ILampCountRecordLocalCSVReader() = default;
  // Keeps the file's path (the file reader makes its folder at once).
  virtual void SetFilePath(const std::string& path) = 0;
  // Creates a missing file, then reads it into the table (a further row per load).
  virtual void Load() = 0;
  // Rewrites the file whole from the table.
  virtual void Save() = 0;
  // Data rows a new file gets.
  virtual void SetTotalRowsOfData(int rows) = 0;
  // Row 0's counts become 0.
  virtual void ClearRecords() = 0;
  // Every count of every row becomes 0 (written by the next Save).
  virtual void InitializeTable() = 0;
  // Adds to the lamp's count, held at 2147483647.
  virtual void IncreaseCountsOfLamp(LampEnum lamp, int amount) = 0;
  // Replaces the count instead of adding to it; the server's totals arrive this way.
  virtual void SetCountsOfLamp(LampEnum lamp, int counts) = 0;
  // The 14 counts in award-record order.
  virtual std::vector<int> GetTotalCounts() = 0;
  // The sum of the listed lamps' counts, each entry counted.
  virtual int GetLampsTotalCounts(const std::vector<LampEnum>& lamps) = 0;
};
// Adds no members: the separate type lets an injection list ask for the persistent or the daily
// reader, and the two cannot be mixed up when passed as shared_ptr.
class IPersistentLampCountRecordLocalCSVReader : public ILampCountRecordLocalCSVReader {};
class IDailyLampCountRecordLocalCSVReader : public ILampCountRecordLocalCSVReader {};

class ILampScoreRecordLocalCSVReader {
 public:
  virtual ~ILampScoreRecordLocalCSVReader() = default;
  // The in-memory score reader also zeroes its scores here, so setting a path after values were
  // added loses them.
  virtual void SetFilePath(const std::string& path) = 0;
  virtual void SetTotalRowsOfData(int rows) = 0;
  // Appends a row on the in-memory reader, and value operations work on row 0, so a second Load
  // does not reset what they see.
  virtual void Load() = 0;
  virtual void Save() = 0;
  // 0 when row 0 has no record of the lamp.
  virtual int GetLampScore(LampEnum lamp) = 0;
  virtual void InitializeTable() = 0;
  // Sums the listed lamps' scores, held at 2147483647; a lamp listed twice counts twice and an
  // empty list gives 0.
  virtual int GetLampEnumScores(const std::vector<LampEnum>& lamps) = 0;
  // Adds to the lamp's score, held at 2147483647.
  virtual void IncreaseScoreOfLamp(LampEnum lamp, int score) = 0;
  // Element i becomes the score of the lamp at award-record index i.
  virtual void SetScoresFromServer(const std::vector<int>& scores) = 0;
  // The 14 scores in award-record order.
  virtual std::vector<int> GetLampScores() = 0;
};
class IPersistentLampScoreLocalCSVReader : public ILampScoreRecordLocalCSVReader {};
class IDailyLampScoreLocalCSVReader : public ILampScoreRecordLocalCSVReader {};

// The value operations both lamp-count readers share, on their table.
template <class IReader>
class LampCountRecordValues : public IReader {
 public:
  void ClearRecords() override { table_->ZeroFirstRow(); }
  void InitializeTable() override { table_->InitRecords(); }
  void IncreaseCountsOfLamp(LampEnum lamp, int amount) override {
    // A reference into the table, so the assignment below changes the stored count. At 2147483640,
    // adding 10 stores 2147483647 instead of overflowing.
    int& counts = table_->ValueOf(static_cast<int>(lamp));
    counts = SaturatingAdd(counts, amount);
  }
  void SetCountsOfLamp(LampEnum lamp, int counts) override {
    table_->ValueOf(static_cast<int>(lamp)) = counts;
  }
  // The table runs in LampEnum order; the conversion puts each count at its award-record index,
  // the same order SetLampCountsFromServer takes in, so the two agree on positions.
  std::vector<int> GetTotalCounts() override { return ToAwardRecordOrder(*table_); }
  int GetLampsTotalCounts(const std::vector<LampEnum>& lamps) override {
    int total = 0;
    // Saturates at every step, so a long list cannot overflow: 2000000000 and 2000000000 give
    // 2147483647. A lamp with count 3 that is listed twice adds 6.
    for (LampEnum lamp : lamps) total = SaturatingAdd(total, table_->ValueOf(static_cast<int>(lamp)));
    return total;
  }
  const std::shared_ptr<LampCountRecordTable>& GetTable() const { return table_; }

 protected:
  // The table may be null at first: the file reader passes nullptr and sets table_ in its own
  // constructor body. No value operation may run before that, as each one dereferences table_.
  explicit LampCountRecordValues(std::shared_ptr<LampCountRecordTable> table) : table_(std::move(table)) {}
  std::shared_ptr<LampCountRecordTable> table_;
};

// The score counterpart of LampCountRecordValues: the value operations for persistent and daily
// scores, written once and bound to an interface through IReader. Both the file and the in-memory
// readers inherit them, so they differ in where the table comes from and in loading and saving.
template <class IReader>
class LampScoreRecordValues : public IReader {
 public:
  // Uses the lookup that tolerates a lamp without a record, as a pure read needs no slot to write
  // to; the summing and changing operations go through ValueOf.
  int GetLampScore(LampEnum lamp) override { return table_->ValueOrZero(static_cast<int>(lamp)); }
  void InitializeTable() override { table_->Init(); }
  int GetLampEnumScores(const std::vector<LampEnum>& lamps) override {
    int total = 0;
    for (LampEnum lamp : lamps) total = SaturatingAdd(total, table_->ValueOf(static_cast<int>(lamp)));
    return total;
  }
  void IncreaseScoreOfLamp(LampEnum lamp, int score) override {
    int& value = table_->ValueOf(static_cast<int>(lamp));
    value = SaturatingAdd(value, score);
  }
  // Overwrites, and stops at the shorter list: with scores {10, 20} the lamps at award-record
  // indexes 0 and 1 become 10 and 20 and the others keep their scores.
  void SetScoresFromServer(const std::vector<int>& scores) override {
    for (std::size_t i = 0; i < scores.size() && i < kAwardRecordOrder.size(); ++i)
      table_->ValueOf(static_cast<int>(kAwardRecordOrder[i])) = scores[i];
  }
  std::vector<int> GetLampScores() override { return ToAwardRecordOrder(*table_); }
  const std::shared_ptr<LampScoreRecordTable>& GetTable() const { return table_; }

 protected:
  explicit LampScoreRecordValues(std::shared_ptr<LampScoreRecordTable> table) : table_(std::move(table)) {}
  std::shared_ptr<LampScoreRecordTable> table_;
};

// A lamp file reader over the value operations of its family: its own loading handler and saver; its
// table is its loader's.
template <class Values, class Table>
class LampRecordLocalCSVReader : public Values {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CsvTableLoader, GameFramework::LocalDataSaver,
                                  GameFramework::LocalDataSaver, Engine::Runtime>;
  // The two LocalDataSaver arguments have the same type and differ by position alone: the first
  // writes newly created files, the second serves Save. Inject lists the dependencies in this same
  // order.
  LampRecordLocalCSVReader(std::shared_ptr<GameFramework::CsvTableLoader> csvTableLoader,
                           std::shared_ptr<GameFramework::LocalDataSaver> initializerWriter,
                           std::shared_ptr<GameFramework::LocalDataSaver> saverWriter,
                           std::shared_ptr<Engine::Runtime> runtime);
  void SetFilePath(const std::string& path) override;
  // Matters for a Load that has to create the file, so it must be called before that Load; the
  // saver is not told.
  void SetTotalRowsOfData(int rows) override { loadingHandler_->SetTotalRowsOfData(rows); }
  void Load() override { loadingHandler_->Load(filePath_); }
  // The path is not passed here: the saver got it in SetFilePath, so that call has to come first.
  void Save() override { saver_->Save(this->table_); }
  const std::string& FilePath() const { return filePath_; }

 private:
  std::string filePath_;
  std::shared_ptr<LampRecordTableLoadingHandler<Table>> loadingHandler_;
  std::shared_ptr<RecordTableSaver> saver_;
};
template <class IReader>
using LampCountRecordLocalCSVReaderBase =
    LampRecordLocalCSVReader<LampCountRecordValues<IReader>, LampCountRecordTable>;
template <class IReader>
using LampScoreRecordLocalCSVReaderBase =
    LampRecordLocalCSVReader<LampScoreRecordValues<IReader>, LampScoreRecordTable>;

// In memory only: no file is touched; each Load appends a row of 14 zeros.
template <class IReader>
class LampCountRecordLocalTempReaderBase : public LampCountRecordValues<IReader> {
 public:
  // Each reader makes a table of its own and there is no file behind it, so the values last only
  // as long as the table does.
  LampCountRecordLocalTempReaderBase()
      : LampCountRecordValues<IReader>(std::make_shared<LampCountRecordTable>()) {}
  // The empty file calls let a holder run the same path, load and save sequence with this reader
  // as with a file reader.
  void SetFilePath(const std::string&) override {}
  void Load() override;
  void Save() override {}
  void SetTotalRowsOfData(int) override {}
};

// In memory only; SetFilePath zeroes every score.
template <class IReader>
class LampScoreRecordLocalTempReaderBase : public LampScoreRecordValues<IReader> {
 public:
  LampScoreRecordLocalTempReaderBase()
      : LampScoreRecordValues<IReader>(std::make_shared<LampScoreRecordTable>()) {}
  void SetFilePath(const std::string&) override { this->table_->Init(); }
  void SetTotalRowsOfData(int) override {}
  void Load() override;
  void Save() override {}
};

// Makes a named class from a reader base and an interface, then declares its factory. The using
// line names the base's constructors: the file readers take on the four-argument one, while the
// in-memory ones get their usual default constructor. The factories themselves stand in the .cpp,
// so a name added here needs an ENGINE_DI_FACTORY line there.
#define CATGAME_LAMP_READER_(Name, Base, Interface) \
  class Name : public Base<Interface> {             \
   public:                                          \
    using Base<Interface>::Base;                    \
  };                                                \
  ENGINE_DI_FACTORY_DECL(Name)

// Each of the four interfaces gets a file reader and an in-memory reader, so a holder's SetReader
// can be given either kind without the holder changing.
CATGAME_LAMP_READER_(PersistentLampCountRecordLocalCSVReader, LampCountRecordLocalCSVReaderBase,
                     IPersistentLampCountRecordLocalCSVReader)
CATGAME_LAMP_READER_(DailyLampCountRecordLocalCSVReader, LampCountRecordLocalCSVReaderBase,
                     IDailyLampCountRecordLocalCSVReader)
CATGAME_LAMP_READER_(PersistentLampCountRecordLocalTempReader, LampCountRecordLocalTempReaderBase,
                     IPersistentLampCountRecordLocalCSVReader)
CATGAME_LAMP_READER_(DailyLampCountRecordLocalTempReader, LampCountRecordLocalTempReaderBase,
                     IDailyLampCountRecordLocalCSVReader)
CATGAME_LAMP_READER_(PersistentLampScoreLocalCSVReader, LampScoreRecordLocalCSVReaderBase,
                     IPersistentLampScoreLocalCSVReader)
CATGAME_LAMP_READER_(DailyLampScoreLocalCSVReader, LampScoreRecordLocalCSVReaderBase,
                     IDailyLampScoreLocalCSVReader)
CATGAME_LAMP_READER_(PersistentLampScoreLocalTempReader, LampScoreRecordLocalTempReaderBase,
                     IPersistentLampScoreLocalCSVReader)
CATGAME_LAMP_READER_(DailyLampScoreLocalTempReader, LampScoreRecordLocalTempReaderBase,
                     IDailyLampScoreLocalCSVReader)
#undef CATGAME_LAMP_READER_

// Today's lamp counts.
class IDailyLampCountLocalCSVHolder {
 public:
  virtual ~IDailyLampCountLocalCSVHolder() = default;
  // Replaces the reader, and with it the counts, path and row total, which live behind the reader.
  // Nothing is carried over, so the new one needs its own path and Load.
  virtual void SetReader(std::shared_ptr<IDailyLampCountRecordLocalCSVReader> reader) = 0;
  virtual void SetFilePath(const std::string& path) = 0;
  virtual void Load() = 0;
  virtual void Save() = 0;
  virtual void SetTotalRowsOfData(int rows) = 0;
  virtual void IncreaseCountsOfLamp(LampEnum lamp, int amount) = 0;
  virtual std::vector<int> GetTotalCounts() = 0;
  virtual int GetLampsTotalCounts(const std::vector<LampEnum>& lamps) = 0;
  // Zeroes the table and saves it.
  virtual void InitAndSave() = 0;
};

// Keeps no counts of its own: each value call goes to the current reader, so it needs one that is
// not null.
class DailyLampCountLocalCSVHolder : public IDailyLampCountLocalCSVHolder {
 public:
  using Inject = Engine::DI::Deps<IDailyLampCountRecordLocalCSVReader>;
  explicit DailyLampCountLocalCSVHolder(std::shared_ptr<IDailyLampCountRecordLocalCSVReader> reader)
      : dailyLampCountRecordLocalCsvReader_(std::move(reader)) {}
  void SetReader(std::shared_ptr<IDailyLampCountRecordLocalCSVReader> reader) override {
    dailyLampCountRecordLocalCsvReader_ = std::move(reader);
  }
  void SetFilePath(const std::string& path) override {
    dailyLampCountRecordLocalCsvReader_->SetFilePath(path);
  }
  void Load() override { dailyLampCountRecordLocalCsvReader_->Load(); }
  void Save() override { dailyLampCountRecordLocalCsvReader_->Save(); }
  void SetTotalRowsOfData(int rows) override {
    dailyLampCountRecordLocalCsvReader_->SetTotalRowsOfData(rows);
  }
  void IncreaseCountsOfLamp(LampEnum lamp, int amount) override {
    dailyLampCountRecordLocalCsvReader_->IncreaseCountsOfLamp(lamp, amount);
  }
  std::vector<int> GetTotalCounts() override { return dailyLampCountRecordLocalCsvReader_->GetTotalCounts(); }
  int GetLampsTotalCounts(const std::vector<LampEnum>& lamps) override {
    return dailyLampCountRecordLocalCsvReader_->GetLampsTotalCounts(lamps);
  }
  // Zeroing comes before the save, so the file ends up with zeros rather than the old counts; the
  // persistent holder has no part in it.
  void InitAndSave() override;
  // Refers to the member itself, so a caller that keeps the reference sees a later SetReader;
  // copying the shared_ptr keeps the present reader alive instead.
  const std::shared_ptr<IDailyLampCountRecordLocalCSVReader>& Reader() const {
    return dailyLampCountRecordLocalCsvReader_;
  }

 private:
  std::shared_ptr<IDailyLampCountRecordLocalCSVReader> dailyLampCountRecordLocalCsvReader_;
};
ENGINE_DI_FACTORY_DECL(DailyLampCountLocalCSVHolder)

// The lamp counts of the spin being recorded, or the server's all-time counts after a refresh. Its
// loads, saves and increases also reach today's counts.
class IPersistentLampCountLocalCSVHolder {
 public:
  virtual ~IPersistentLampCountLocalCSVHolder() = default;
  virtual void SetReader(std::shared_ptr<IPersistentLampCountRecordLocalCSVReader> reader) = 0;
  // Sets this holder's own file alone; today's holder needs its path set separately, before Load
  // here reaches it.
  virtual void SetFilePath(const std::string& path) = 0;
  virtual void Load() = 0;
  virtual void Save() = 0;
  virtual void SetTotalRowsOfData(int rows) = 0;
  virtual void IncreaseCountsOfLamp(LampEnum lamp, int amount) = 0;
  // Element i becomes the count of the lamp at award-record index i.
  virtual void SetLampCountsFromServer(const std::vector<int>& counts) = 0;
  // Clears row 0 here and leaves today's counts alone, so the daily table keeps adding up while
  // this one starts over.
  virtual void ClearRecords() = 0;
  virtual std::vector<int> GetTotalCounts() = 0;
  virtual int GetLampsTotalCounts(const std::vector<LampEnum>& lamps) = 0;
};

class PersistentLampCountLocalCSVHolder : public IPersistentLampCountLocalCSVHolder {
 public:
  using Inject = Engine::DI::Deps<IDailyLampCountLocalCSVHolder, IPersistentLampCountRecordLocalCSVReader>;
  // Takes the daily side as a holder and not as a reader, so a reader swapped in there through
  // SetReader is used by the next call from here.
  PersistentLampCountLocalCSVHolder(
      std::shared_ptr<IDailyLampCountLocalCSVHolder> dailyLampCountLocalCsvHolder,
      std::shared_ptr<IPersistentLampCountRecordLocalCSVReader> reader)
      : dailyLampCountLocalCsvHolder_(std::move(dailyLampCountLocalCsvHolder)),
        persistentLampCountRecordLocalCsvReader_(std::move(reader)) {}
  void SetReader(std::shared_ptr<IPersistentLampCountRecordLocalCSVReader> reader) override {
    persistentLampCountRecordLocalCsvReader_ = std::move(reader);
  }
  void SetFilePath(const std::string& path) override {
    persistentLampCountRecordLocalCsvReader_->SetFilePath(path);
  }
  void Load() override;
  void Save() override;
  void SetTotalRowsOfData(int rows) override;
  void IncreaseCountsOfLamp(LampEnum lamp, int amount) override;
  void SetLampCountsFromServer(const std::vector<int>& counts) override;
  void ClearRecords() override { persistentLampCountRecordLocalCsvReader_->ClearRecords(); }
  // Answers from this holder's reader and never mixes in today's counts, which have to be asked
  // from the daily holder.
  std::vector<int> GetTotalCounts() override {
    return persistentLampCountRecordLocalCsvReader_->GetTotalCounts();
  }
  int GetLampsTotalCounts(const std::vector<LampEnum>& lamps) override {
    return persistentLampCountRecordLocalCsvReader_->GetLampsTotalCounts(lamps);
  }
  const std::shared_ptr<IPersistentLampCountRecordLocalCSVReader>& Reader() const {
    return persistentLampCountRecordLocalCsvReader_;
  }

 private:
  std::shared_ptr<IDailyLampCountLocalCSVHolder> dailyLampCountLocalCsvHolder_;
  std::shared_ptr<IPersistentLampCountRecordLocalCSVReader> persistentLampCountRecordLocalCsvReader_;
};
ENGINE_DI_FACTORY_DECL(PersistentLampCountLocalCSVHolder)

// One of the three all-time lamp-score tables (normal, once-more, additional award).
class IPersistentLampScoreLocalCSVHolder {
 public:
  virtual ~IPersistentLampScoreLocalCSVHolder() = default;
  virtual void SetReader(std::shared_ptr<IPersistentLampScoreLocalCSVReader> reader) = 0;
  virtual void SetFilePath(const std::string& path) = 0;
  virtual void SetTotalRowsOfData(int rows) = 0;
  virtual void Load() = 0;
  virtual void Save() = 0;
  virtual int GetLampScore(LampEnum lamp) = 0;
  virtual int GetLampEnumScores(const std::vector<LampEnum>& lamps) = 0;
  // Unlike on the count holder, an increase here goes no further; today's scores need a call on
  // their own holder.
  virtual void IncreaseScoreOfLamp(LampEnum lamp, int score) = 0;
  virtual void SetScoresFromServer(const std::vector<int>& scores) = 0;
  // Zeroes the table in memory.
  virtual void ClearRecords() = 0;
  virtual std::vector<int> GetLampScores() = 0;
};

class PersistentLampScoreLocalCSVHolder : public IPersistentLampScoreLocalCSVHolder {
 public:
  using Inject = Engine::DI::Deps<IPersistentLampScoreLocalCSVReader>;
  explicit PersistentLampScoreLocalCSVHolder(std::shared_ptr<IPersistentLampScoreLocalCSVReader> reader)
      : persistentLampScoreLocalCsvReader_(std::move(reader)) {}
  void SetReader(std::shared_ptr<IPersistentLampScoreLocalCSVReader> reader) override {
    persistentLampScoreLocalCsvReader_ = std::move(reader);
  }
  void SetFilePath(const std::string& path) override {
    persistentLampScoreLocalCsvReader_->SetFilePath(path);
  }
  void SetTotalRowsOfData(int rows) override { persistentLampScoreLocalCsvReader_->SetTotalRowsOfData(rows); }
  void Load() override { persistentLampScoreLocalCsvReader_->Load(); }
  void Save() override { persistentLampScoreLocalCsvReader_->Save(); }
  int GetLampScore(LampEnum lamp) override { return persistentLampScoreLocalCsvReader_->GetLampScore(lamp); }
  int GetLampEnumScores(const std::vector<LampEnum>& lamps) override {
    return persistentLampScoreLocalCsvReader_->GetLampEnumScores(lamps);
  }
  void IncreaseScoreOfLamp(LampEnum lamp, int score) override {
    persistentLampScoreLocalCsvReader_->IncreaseScoreOfLamp(lamp, score);
  }
  void SetScoresFromServer(const std::vector<int>& scores) override {
    persistentLampScoreLocalCsvReader_->SetScoresFromServer(scores);
  }
  // Goes through InitializeTable, since the score reader interface has no ClearRecords; unlike the
  // daily InitAndSave it writes nothing, so a Save must follow for the file to change.
  void ClearRecords() override { persistentLampScoreLocalCsvReader_->InitializeTable(); }
  std::vector<int> GetLampScores() override { return persistentLampScoreLocalCsvReader_->GetLampScores(); }
  const std::shared_ptr<IPersistentLampScoreLocalCSVReader>& Reader() const {
    return persistentLampScoreLocalCsvReader_;
  }

 private:
  std::shared_ptr<IPersistentLampScoreLocalCSVReader> persistentLampScoreLocalCsvReader_;
};
ENGINE_DI_FACTORY_DECL(PersistentLampScoreLocalCSVHolder)

// One of the three lamp-score tables of today.
class IDailyLampScoreLocalCSVHolder {
 public:
  virtual ~IDailyLampScoreLocalCSVHolder() = default;
  virtual void SetReader(std::shared_ptr<IDailyLampScoreLocalCSVReader> reader) = 0;
  virtual void SetFilePath(const std::string& path) = 0;
  virtual void SetTotalRowsOfData(int rows) = 0;
  virtual void Load() = 0;
  virtual void Save() = 0;
  virtual int GetLampEnumScores(const std::vector<LampEnum>& lamps) = 0;
  virtual void IncreaseScoreOfLamp(LampEnum lamp, int score) = 0;
  virtual void InitAndSave() = 0;
};

// Offers a narrower set than the persistent holder: sums and increases, but no single-lamp score,
// no server scores and no full list. Reader() still leads to those.
class DailyLampScoreLocalCSVHolder : public IDailyLampScoreLocalCSVHolder {
 public:
  using Inject = Engine::DI::Deps<IDailyLampScoreLocalCSVReader>;
  explicit DailyLampScoreLocalCSVHolder(std::shared_ptr<IDailyLampScoreLocalCSVReader> reader)
      : dailyLampScoreLocalCsvReader_(std::move(reader)) {}
  void SetReader(std::shared_ptr<IDailyLampScoreLocalCSVReader> reader) override {
    dailyLampScoreLocalCsvReader_ = std::move(reader);
  }
  void SetFilePath(const std::string& path) override { dailyLampScoreLocalCsvReader_->SetFilePath(path); }
  void SetTotalRowsOfData(int rows) override { dailyLampScoreLocalCsvReader_->SetTotalRowsOfData(rows); }
  void Load() override { dailyLampScoreLocalCsvReader_->Load(); }
  void Save() override { dailyLampScoreLocalCsvReader_->Save(); }
  int GetLampEnumScores(const std::vector<LampEnum>& lamps) override {
    return dailyLampScoreLocalCsvReader_->GetLampEnumScores(lamps);
  }
  void IncreaseScoreOfLamp(LampEnum lamp, int score) override {
    dailyLampScoreLocalCsvReader_->IncreaseScoreOfLamp(lamp, score);
  }
  void InitAndSave() override;
  const std::shared_ptr<IDailyLampScoreLocalCSVReader>& Reader() const {
    return dailyLampScoreLocalCsvReader_;
  }

 private:
  std::shared_ptr<IDailyLampScoreLocalCSVReader> dailyLampScoreLocalCsvReader_;
};
ENGINE_DI_FACTORY_DECL(DailyLampScoreLocalCSVHolder)

}  // namespace GameLogic::AchievementSystem
