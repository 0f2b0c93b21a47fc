/*
 * Keeps claimed flags in two layers: a holder forwards each call to a replaceable reader, and the
 * reader owns the records and either saves them or keeps them in memory. For a permanent tab the
 * path and the row count are set first, then the load fills the flags, and after that they can be
 * read and set by row index. The daily side takes its row count from the settings table instead
 * and adds a rollover that moves the rows on.
 */
#pragma once
// Which achievement rows were claimed: one flag per row of each permanent tab (FeedPet, PetLevel,
// BubbleGame), and for the daily tab each row's place in its rotation with today's flag. Each is a one-line
// JSON file ({"records_":[{"record":0,"isGained":false},...]}) or an in-memory twin behind one reader
// interface, with the holder the game calls.
#include <memory>
#include <string>
#include <vector>

#include "engine/container/deps.h"
#include "framework/records/record_json.h"

namespace GameFramework {
// Named here without their headers, because the readers below only hold shared pointers to them;
// the .cpp includes the headers.
class LocalDataLoader;
class LocalDataSaver;
}  // namespace GameFramework

namespace GameLogic::AchievementSystem {

class DailyAchievementSettingTableHolder;

struct AchievementRecord {
  // Daily rows: today's quest's place in the row's list; 0 elsewhere.
  int record = 0;
  bool isGained = false;
};
CATGAME_RECORD(AchievementRecord)

struct AchievementRecords {
  std::vector<AchievementRecord> records_;

  // Replaces the records with `total` new ones.
  void CreateInitialRecords(int total) { records_.assign(total > 0 ? total : 0, AchievementRecord{}); }
  // Clears the flags but leaves each place alone, which is why the rollover can advance the places
  // first and call this last.
  void InitRecord() {
    for (auto& entry : records_) entry.isGained = false;
  }
  // A flag outside the records changes nothing and reads false.
  void SetIsComplete(int index, bool isComplete);
  bool IsGain(int index) const;
};
CATGAME_RECORD(AchievementRecords)

// The parsed first line; raises when it is not an object holding "records_".
AchievementRecords ParseAchievementRecords(const std::string& line);

// ---- Permanent tabs ----

class IAchievementRecordLocalTxtReader {
 public:
  virtual ~IAchievementRecordLocalTxtReader() = default;
  // Creates a missing file with the records; a file holding fewer gets the missing ones appended
  // unclaimed; an unreadable one is logged and rewritten unclaimed.
  virtual void LoadAchievementRecord() = 0;
  // Sets the row's flag and saves.
  virtual void SetIsComplete(int index, bool isComplete) = 0;
  virtual void SetFilePath(const std::string& path) = 0;
  virtual bool IsGained(int i) = 0;
  // The number of rows the tab has.
  virtual void SetTotalRecords(int total) = 0;
};
// These add no members; a separate type per tab lets the container and the templates below tell
// the three readers apart.
class IInteractiveAchievementRecordLocalTxtReader : public IAchievementRecordLocalTxtReader {};
class IPetAchievementRecordLocalTxtReader : public IAchievementRecordLocalTxtReader {};
class IBubbleGameAchievementRecordLocalTxtReader : public IAchievementRecordLocalTxtReader {};

// The file-backed reader. The path and the row total have to be set before the load: with the
// total left at 0, a missing file is created with no rows.
template <class IReader>
class AchievementRecordLocalTxtReaderBase : public IReader {
 public:
  using Inject = Engine::DI::Deps<GameFramework::LocalDataSaver, GameFramework::LocalDataLoader>;
  AchievementRecordLocalTxtReaderBase(std::shared_ptr<GameFramework::LocalDataSaver> localDataSaver,
                                      std::shared_ptr<GameFramework::LocalDataLoader> localDataLoader)
      : localDataSaver_(std::move(localDataSaver)), localDataLoader_(std::move(localDataLoader)) {}
  void LoadAchievementRecord() override;
  void SetIsComplete(int index, bool isComplete) override;
  void SetFilePath(const std::string& path) override { filePath_ = path; }
  bool IsGained(int i) override { return achievementRecords_.IsGain(i); }
  // Only stores the number; the records are grown to it by the next load.
  void SetTotalRecords(int total) override { totalRecords_ = total; }
  const std::string& FilePath() const { return filePath_; }

 private:
  void Save_();

  std::shared_ptr<GameFramework::LocalDataSaver> localDataSaver_;
  std::shared_ptr<GameFramework::LocalDataLoader> localDataLoader_;
  // Empty until the first load, so every row reads as unclaimed before it.
  AchievementRecords achievementRecords_;
  std::string filePath_;
  int totalRecords_ = 0;
};

// The in-memory twin. Its flags are gone with the object, and SetTotalRecords does the work that
// loading does for a file.
template <class IReader>
class AchievementRecordLocalTempReaderBase : public IReader {
 public:
  // Nothing to load: the rows exist as soon as the total is set, and flags set before this call
  // survive it.
  void LoadAchievementRecord() override {}
  void SetIsComplete(int index, bool isComplete) override {
    // Before a total is set the list is empty, so a claim made then is dropped.
    if (index >= 0 && index < static_cast<int>(achievementHints_.size()))
      achievementHints_[index] = isComplete;
  }
  void SetFilePath(const std::string&) override {}
  bool IsGained(int i) override {
    return i >= 0 && i < static_cast<int>(achievementHints_.size()) && achievementHints_[i];
  }
  // Replaces the whole list, so calling it again, even with the same total, clears the flags; a
  // negative total leaves no rows.
  void SetTotalRecords(int total) override { achievementHints_.assign(total > 0 ? total : 0, false); }

 private:
  std::vector<bool> achievementHints_;
};

// The holder of one permanent tab's flags.
template <class IReader>
class IAchievementRecordLocalTxtHolder {
 public:
  virtual ~IAchievementRecordLocalTxtHolder() = default;
  // Swaps the reader only; path, total and flags are not carried over to the new one.
  virtual void SetReader(std::shared_ptr<IReader> reader) = 0;
  virtual void LoadAchievementRecord() = 0;
  virtual void SetIsComplete(int index, bool isComplete) = 0;
  virtual void SetFilePath(const std::string& path) = 0;
  virtual bool IsGained(int i) = 0;
  virtual void SetTotalRecords(int total) = 0;
};

// Forwards each call to its reader with no checks, so the reader must not be null when one is
// made. IHolder is the tab's own interface, which keeps the holders of different tabs apart as
// types.
template <class IHolder, class IReader>
class AchievementRecordLocalTxtHolderBase : public IHolder {
 public:
  using Inject = Engine::DI::Deps<IReader>;
  explicit AchievementRecordLocalTxtHolderBase(std::shared_ptr<IReader> reader)
      : reader_(std::move(reader)) {}
  void SetReader(std::shared_ptr<IReader> reader) override { reader_ = std::move(reader); }
  void LoadAchievementRecord() override { reader_->LoadAchievementRecord(); }
  void SetIsComplete(int index, bool isComplete) override { reader_->SetIsComplete(index, isComplete); }
  void SetFilePath(const std::string& path) override { reader_->SetFilePath(path); }
  bool IsGained(int i) override { return reader_->IsGained(i); }
  void SetTotalRecords(int total) override { reader_->SetTotalRecords(total); }
  const std::shared_ptr<IReader>& Reader() const { return reader_; }

 private:
  std::shared_ptr<IReader> reader_;
};

#define CATGAME_CLAIMED_FLAGS_(Holder, IReader, FileReader, TempReader)             \
  class I##Holder : public IAchievementRecordLocalTxtHolder<IReader> {};            \
  class Holder : public AchievementRecordLocalTxtHolderBase<I##Holder, IReader> {   \
   public:                                                                          \
    using AchievementRecordLocalTxtHolderBase::AchievementRecordLocalTxtHolderBase; \
  };                                                                                \
  ENGINE_DI_FACTORY_DECL(Holder)                                                    \
  class FileReader : public AchievementRecordLocalTxtReaderBase<IReader> {          \
   public:                                                                          \
    using AchievementRecordLocalTxtReaderBase::AchievementRecordLocalTxtReaderBase; \
  };                                                                                \
  ENGINE_DI_FACTORY_DECL(FileReader)                                                \
  class TempReader : public AchievementRecordLocalTempReaderBase<IReader> {};       \
  ENGINE_DI_FACTORY_DECL(TempReader)

// The tabs differ only in these type names. A new one also needs its file reader base instantiated
// in the .cpp.
CATGAME_CLAIMED_FLAGS_(InteractiveAchievementRecordLocalTxtHolder,
                       IInteractiveAchievementRecordLocalTxtReader,
                       InteractiveAchievementRecordLocalTxtReader,
                       InteractiveAchievementRecordLocalTempReader)
CATGAME_CLAIMED_FLAGS_(PetLevelAchievementRecordLocalTxtHolder, IPetAchievementRecordLocalTxtReader,
                       PetAchievementRecordLocalTxtReader, PetAchievementRecordLocalTempReader)
CATGAME_CLAIMED_FLAGS_(BubbleGameAchievementRecordLocalTxtHolder, IBubbleGameAchievementRecordLocalTxtReader,
                       BubbleGameAchievementRecordLocalTxtReader, BubbleGameAchievementRecordLocalTempReader)
#undef CATGAME_CLAIMED_FLAGS_

// ---- Daily rows ----

class IDailyAchievementRecordLocalTxtReader {
 public:
  virtual ~IDailyAchievementRecordLocalTxtReader() = default;
  // One record per daily slot; a file holding another number of records (or unreadable) starts over.
  virtual void Load(const std::string& path) = 0;
  // The reader's own records, not a copy.
  virtual std::vector<AchievementRecord>& GetRecords() = 0;
  // Flags the row as claimed; an index outside the records changes no flag.
  virtual void SetGainedAchievement(int index) = 0;
  // The day rollover: each row moves on to the next quest of its list (wrapping) and loses its flag.
  virtual void InitAndSave() = 0;
};

// Moves every record to the next quest of its slot's list and clears the flags (n records first).
void AdvanceDailyRecords(AchievementRecords& records, const DailyAchievementSettingTableHolder& settings);

// The file-backed daily reader. Load must come first, since it also sets the path that the later
// saves write to.
class DailyAchievementRecordLocalTxtReader : public IDailyAchievementRecordLocalTxtReader {
 public:
  using Inject = Engine::DI::Deps<DailyAchievementSettingTableHolder, GameFramework::LocalDataSaver,
                                  GameFramework::LocalDataLoader>;
  DailyAchievementRecordLocalTxtReader(
      std::shared_ptr<DailyAchievementSettingTableHolder> dailyAchievementSettingTableHolder,
      std::shared_ptr<GameFramework::LocalDataSaver> localDataSaver,
      std::shared_ptr<GameFramework::LocalDataLoader> localDataLoader)
      : dailyAchievementSettingTableHolder_(std::move(dailyAchievementSettingTableHolder)),
        localDataSaver_(std::move(localDataSaver)),
        localDataLoader_(std::move(localDataLoader)) {}
  void Load(const std::string& path) override;
  // Changes made through this reference reach the file only with the next save, and recreating the
  // records can invalidate references to single elements.
  std::vector<AchievementRecord>& GetRecords() override { return achievementRecords_.records_; }
  void SetGainedAchievement(int index) override;
  void InitAndSave() override;
  const std::string& FilePath() const { return filePath_; }

 private:
  // Starts each slot at place 0, unclaimed, and saves that at once.
  void WriteDefault_();
  void Save_();

  std::shared_ptr<DailyAchievementSettingTableHolder> dailyAchievementSettingTableHolder_;
  std::shared_ptr<GameFramework::LocalDataSaver> localDataSaver_;
  std::shared_ptr<GameFramework::LocalDataLoader> localDataLoader_;
  AchievementRecords achievementRecords_;
  std::string filePath_;
};
ENGINE_DI_FACTORY_DECL(DailyAchievementRecordLocalTxtReader)

class DailyAchievementRecordLocalTempReader : public IDailyAchievementRecordLocalTxtReader {
 public:
  using Inject = Engine::DI::Deps<DailyAchievementSettingTableHolder>;
  // Needs just the settings table: with no saver or loader, the rotation restarts at every Load.
  explicit DailyAchievementRecordLocalTempReader(
      std::shared_ptr<DailyAchievementSettingTableHolder> dailyAchievementSettingTableHolder)
      : dailyAchievementSettingTableHolder_(std::move(dailyAchievementSettingTableHolder)) {}
  void Load(const std::string& path) override;
  std::vector<AchievementRecord>& GetRecords() override { return achievementRecords_.records_; }
  void SetGainedAchievement(int index) override { achievementRecords_.SetIsComplete(index, true); }
  void InitAndSave() override;

 private:
  std::shared_ptr<DailyAchievementSettingTableHolder> dailyAchievementSettingTableHolder_;
  // Empty until Load or the first rollover creates one record per slot.
  AchievementRecords achievementRecords_;
};
ENGINE_DI_FACTORY_DECL(DailyAchievementRecordLocalTempReader)

class IDailyAchievementRecordLocalTxtHolder {
 public:
  virtual ~IDailyAchievementRecordLocalTxtHolder() = default;
  // A reader set here has to be loaded on its own; records fetched earlier still belong to the
  // former one.
  virtual void SetReader(std::shared_ptr<IDailyAchievementRecordLocalTxtReader> reader) = 0;
  virtual void Load(const std::string& path) = 0;
  virtual std::vector<AchievementRecord>& GetRecords() = 0;
  virtual void SetGainedAchievement(int index) = 0;
  virtual void InitAndSave() = 0;
};

// Passes each call to the reader, which must not be null by then. Depending on the interface alone
// lets the file-backed and the in-memory reader be exchanged without a change here.
class DailyAchievementRecordLocalTxtHolder : public IDailyAchievementRecordLocalTxtHolder {
 public:
  using Inject = Engine::DI::Deps<IDailyAchievementRecordLocalTxtReader>;
  explicit DailyAchievementRecordLocalTxtHolder(std::shared_ptr<IDailyAchievementRecordLocalTxtReader> reader)
      : dailyAchievementRecordLocalTxtReader_(std::move(reader)) {}
  void SetReader(std::shared_ptr<IDailyAchievementRecordLocalTxtReader> reader) override {
    dailyAchievementRecordLocalTxtReader_ = std::move(reader);
  }
  void Load(const std::string& path) override { dailyAchievementRecordLocalTxtReader_->Load(path); }
  std::vector<AchievementRecord>& GetRecords() override {
    // The reference leads into the reader's own records, so it must not be kept beyond the
    // reader's life.
    return dailyAchievementRecordLocalTxtReader_->GetRecords();
  }
  void SetGainedAchievement(int index) override {
    dailyAchievementRecordLocalTxtReader_->SetGainedAchievement(index);
  }
  void InitAndSave() override { dailyAchievementRecordLocalTxtReader_->InitAndSave(); }
  const std::shared_ptr<IDailyAchievementRecordLocalTxtReader>& Reader() const {
    return dailyAchievementRecordLocalTxtReader_;
  }

 private:
  std::shared_ptr<IDailyAchievementRecordLocalTxtReader> dailyAchievementRecordLocalTxtReader_;
};
ENGINE_DI_FACTORY_DECL(DailyAchievementRecordLocalTxtHolder)

}  // namespace GameLogic::AchievementSystem
