/*
 * Declares three record families built alike: a holder forwards to a reader interface, and behind
 * it stands either a file reader or one that lives in memory. The reader in place decides whether
 * counts outlast the process. WriteDefaultData comes first, since it prepares the file or the list
 * that the other calls work on; WriteNewDateData or InitAndSave then puts a record back to its
 * default. File readers save within each increase, so the interfaces offer no separate save.
 */
#pragma once
// Today's play counted for the achievements: the quest intimacy gained, the bubble games won and the
// pin-ball balls and cups. Each is one line under "/AccountData/Achievement/DailyRecords/" or an in-memory
// twin behind one reader interface, with the holder the game calls; an unreadable file is logged and
// replaced by its default content.
#include <memory>
#include <string>
#include <vector>

#include "engine/container/deps.h"
#include "framework/localdata/local_record_file.h"
#include "framework/records/record_json.h"
#include "network/records/quest_records.h"

namespace GameFramework {
// Only shared pointers to these types appear below, so declarations are enough. LocalRecordFile is
// a member by value and needs its full header.
struct ApplicationFolders;
class LocalDataLoader;
class LocalDataSaver;
}  // namespace GameFramework

namespace GameLogic::AchievementSystem {

using GameNetwork::PetBubbleGameType;

// ---- Quest intimacy gained today ("DailyGainIntimacy.txt", one decimal line) ----

class IDailyGainIntimacyRecordLocalTxtReader {
 public:
  virtual ~IDailyGainIntimacyRecordLocalTxtReader() = default;
  // Reads an existing file; a missing one is written with 0.
  virtual void WriteDefaultData() = 0;
  // 0, written.
  virtual void WriteNewDateData() = 0;
  // Adds to the value held (the file is not read first) and writes it.
  virtual void IncreaseIntimacy(int amount) = 0;
  // Reads the file again.
  virtual int GetCurrentIntimacy() = 0;
};

// Holds the value twice, in memory and in the file. Increases go from memory to the file, queries
// from the file to memory, so an outside change to the file is seen by a query but overwritten by
// an increase that comes before one.
class DailyGainIntimacyRecordLocalTxtReader : public IDailyGainIntimacyRecordLocalTxtReader {
 public:
  using Inject = Engine::DI::Deps<GameFramework::LocalDataLoader, GameFramework::LocalDataSaver,
                                  GameFramework::ApplicationFolders>;
  // The parameters stand in the same order as the types in Inject; change both together. The
  // folders pointer is dereferenced while file_ is built, so it must not be null.
  DailyGainIntimacyRecordLocalTxtReader(std::shared_ptr<GameFramework::LocalDataLoader> loader,
                                        std::shared_ptr<GameFramework::LocalDataSaver> saver,
                                        std::shared_ptr<const GameFramework::ApplicationFolders> folders);
  void WriteDefaultData() override;
  void WriteNewDateData() override;
  void IncreaseIntimacy(int amount) override;
  int GetCurrentIntimacy() override;
  const std::string& FilePath() const { return file_.Path(); }

 private:
  // Refreshes currentIntimacy_ from the file and may also write, because a line that cannot be
  // parsed is replaced by 0.
  void Read_();
  void Write_();

  GameFramework::LocalRecordFile file_;
  // The last value read or written. It is 0 on a new object until a file is loaded, and increases
  // add to it.
  int currentIntimacy_ = 0;
};
ENGINE_DI_FACTORY_DECL(DailyGainIntimacyRecordLocalTxtReader)

class DailyGainIntimacyRecordLocalTempReader : public IDailyGainIntimacyRecordLocalTxtReader {
 public:
  // Starts at 0 on every call, as there is no stored value to read back. The file reader keeps an
  // existing value here.
  void WriteDefaultData() override { gainIntimacy_ = 0; }
  void WriteNewDateData() override { gainIntimacy_ = 0; }
  void IncreaseIntimacy(int amount) override;
  int GetCurrentIntimacy() override { return gainIntimacy_; }

 private:
  int gainIntimacy_ = 0;
};
ENGINE_DI_FACTORY_DECL(DailyGainIntimacyRecordLocalTempReader)

class IDailyGainIntimacyRecordLocalTxtHolder {
 public:
  virtual ~IDailyGainIntimacyRecordLocalTxtHolder() = default;
  // Lets the game switch between the file and memory while callers keep the same holder. Nothing
  // is carried over from the old reader to the new one.
  virtual void SetReader(std::shared_ptr<IDailyGainIntimacyRecordLocalTxtReader> reader) = 0;
  virtual void WriteDefaultData() = 0;
  virtual void WriteNewDateData() = 0;
  virtual void IncreaseIntimacy(int amount) = 0;
  virtual int GetCurrentIntimacy() = 0;
};

// Adds no logic of its own, so limits, saving and repair are whatever the current reader does.
class DailyGainIntimacyRecordLocalTxtHolder : public IDailyGainIntimacyRecordLocalTxtHolder {
 public:
  using Inject = Engine::DI::Deps<IDailyGainIntimacyRecordLocalTxtReader>;
  explicit DailyGainIntimacyRecordLocalTxtHolder(
      std::shared_ptr<IDailyGainIntimacyRecordLocalTxtReader> reader)
      : dailyGainIntimacyRecordLocalTxtReader_(std::move(reader)) {}
  void SetReader(std::shared_ptr<IDailyGainIntimacyRecordLocalTxtReader> reader) override {
    dailyGainIntimacyRecordLocalTxtReader_ = std::move(reader);
  }
  void WriteDefaultData() override { dailyGainIntimacyRecordLocalTxtReader_->WriteDefaultData(); }
  void WriteNewDateData() override { dailyGainIntimacyRecordLocalTxtReader_->WriteNewDateData(); }
  void IncreaseIntimacy(int amount) override {
    dailyGainIntimacyRecordLocalTxtReader_->IncreaseIntimacy(amount);
  }
  // Not a plain getter when the file reader is in place: each call reads the file, and a broken
  // one is rewritten on the way.
  int GetCurrentIntimacy() override { return dailyGainIntimacyRecordLocalTxtReader_->GetCurrentIntimacy(); }
  const std::shared_ptr<IDailyGainIntimacyRecordLocalTxtReader>& Reader() const {
    return dailyGainIntimacyRecordLocalTxtReader_;
  }

 private:
  std::shared_ptr<IDailyGainIntimacyRecordLocalTxtReader> dailyGainIntimacyRecordLocalTxtReader_;
};
ENGINE_DI_FACTORY_DECL(DailyGainIntimacyRecordLocalTxtHolder)

// ---- Bubble games won today ("DailyPetBubbleGame.txt", {"Items":[{GameType, GameTimes}, ...]}) ----

struct BubbleGameRecordData {
  // The integer value of a PetBubbleGameType. Lookups cast the requested type to int and compare,
  // so a value that matches no game is kept but never found.
  int GameType = 0;
  int GameTimes = 0;
};
CATGAME_RECORD(BubbleGameRecordData)

// One record per bubble game, in value order, each at 0.
std::vector<BubbleGameRecordData> DefaultBubbleGameRecords();

// Both implementations look a game up by its type and not by its position, so the order of the
// records has no effect on the counts.
class IDailyPetBubbleGameRecordLocalTxtReader {
 public:
  virtual ~IDailyPetBubbleGameRecordLocalTxtReader() = default;
  // Writes the default only when there is no file.
  virtual void WriteDefaultData() = 0;
  // The first record of the type's count; 0 when none has the type.
  virtual int GetBubbleGameTimes(PetBubbleGameType type) = 0;
  // Adds one to an existing record. A type without a record is not appended, so its count stays 0.
  virtual void IncreaseBubbleGameTimes(PetBubbleGameType type) = 0;
  // The default, written.
  virtual void InitAndSave() = 0;
};

// Reads the file on every query and increase; the increase raises the first record of the type.
class DailyPetBubbleGameRecordLocalTxtReader : public IDailyPetBubbleGameRecordLocalTxtReader {
 public:
  using Inject = Engine::DI::Deps<GameFramework::LocalDataLoader, GameFramework::LocalDataSaver,
                                  GameFramework::ApplicationFolders>;
  DailyPetBubbleGameRecordLocalTxtReader(std::shared_ptr<GameFramework::LocalDataLoader> loader,
                                         std::shared_ptr<GameFramework::LocalDataSaver> saver,
                                         std::shared_ptr<const GameFramework::ApplicationFolders> folders);
  void WriteDefaultData() override;
  // Cannot be const: the file is read into data_ first, and a broken file is replaced by the
  // default list.
  int GetBubbleGameTimes(PetBubbleGameType type) override;
  void IncreaseBubbleGameTimes(PetBubbleGameType type) override;
  void InitAndSave() override;
  const std::string& FilePath() const { return file_.Path(); }

 private:
  // Must come before any use of data_ in a query or an increase, since WriteDefaultData leaves
  // data_ untouched when the file exists.
  void Read_();
  void Save_();

  GameFramework::LocalRecordFile file_;
  // A working copy of the file's list, replaced at each read. Between calls it may be older than
  // the file.
  std::vector<BubbleGameRecordData> data_;
};
ENGINE_DI_FACTORY_DECL(DailyPetBubbleGameRecordLocalTxtReader)

// In memory; the increase raises every record of the type.
class DailyPetBubbleGameRecordLocalTempReader : public IDailyPetBubbleGameRecordLocalTxtReader {
 public:
  // Resets the list on every call, so calling it again during the day drops the counts. The file
  // reader leaves an existing file alone.
  void WriteDefaultData() override { data_ = DefaultBubbleGameRecords(); }
  int GetBubbleGameTimes(PetBubbleGameType type) override;
  void IncreaseBubbleGameTimes(PetBubbleGameType type) override;
  void InitAndSave() override { data_ = DefaultBubbleGameRecords(); }

 private:
  // Empty until WriteDefaultData or InitAndSave fills it. Before that, queries give 0 and
  // increases find no record to raise.
  std::vector<BubbleGameRecordData> data_;
};
ENGINE_DI_FACTORY_DECL(DailyPetBubbleGameRecordLocalTempReader)

class IDailyPetBubbleGameLocalTxtHolder {
 public:
  virtual ~IDailyPetBubbleGameLocalTxtHolder() = default;
  virtual void SetReader(std::shared_ptr<IDailyPetBubbleGameRecordLocalTxtReader> reader) = 0;
  virtual void WriteDefaultData() = 0;
  virtual int GetBubbleGameTimes(PetBubbleGameType type) = 0;
  // One more win of the game today.
  virtual void IncreaseBubbleGameTimes(PetBubbleGameType type) = 0;
  virtual void InitAndSave() = 0;
};

// Forwards to the current reader. After SetReader, call WriteDefaultData again, because a fresh
// memory reader has no records and a file reader may have no file yet.
class DailyPetBubbleGameLocalTxtHolder : public IDailyPetBubbleGameLocalTxtHolder {
 public:
  using Inject = Engine::DI::Deps<IDailyPetBubbleGameRecordLocalTxtReader>;
  explicit DailyPetBubbleGameLocalTxtHolder(std::shared_ptr<IDailyPetBubbleGameRecordLocalTxtReader> reader)
      : dailyPetBubbleGameRecordLocalTxtReader_(std::move(reader)) {}
  void SetReader(std::shared_ptr<IDailyPetBubbleGameRecordLocalTxtReader> reader) override {
    dailyPetBubbleGameRecordLocalTxtReader_ = std::move(reader);
  }
  void WriteDefaultData() override { dailyPetBubbleGameRecordLocalTxtReader_->WriteDefaultData(); }
  int GetBubbleGameTimes(PetBubbleGameType type) override {
    return dailyPetBubbleGameRecordLocalTxtReader_->GetBubbleGameTimes(type);
  }
  void IncreaseBubbleGameTimes(PetBubbleGameType type) override {
    dailyPetBubbleGameRecordLocalTxtReader_->IncreaseBubbleGameTimes(type);
  }
  void InitAndSave() override { dailyPetBubbleGameRecordLocalTxtReader_->InitAndSave(); }
  // The reference follows SetReader, so a caller that must keep the present reader should copy the
  // pointer.
  const std::shared_ptr<IDailyPetBubbleGameRecordLocalTxtReader>& Reader() const {
    return dailyPetBubbleGameRecordLocalTxtReader_;
  }

 private:
  std::shared_ptr<IDailyPetBubbleGameRecordLocalTxtReader> dailyPetBubbleGameRecordLocalTxtReader_;
};
ENGINE_DI_FACTORY_DECL(DailyPetBubbleGameLocalTxtHolder)

// ---- Pin-ball balls and cups today ("DailyPinBallGame.txt", {BallCount, FishCupCount, GoldenCupCount}) ----

struct PinBallGameAchievementRecordData {
  // These names are also the keys in the saved JSON, so renaming a field changes the file format
  // and affects records already written.
  int BallCount = 0;
  int FishCupCount = 0;
  int GoldenCupCount = 0;
};
CATGAME_RECORD(PinBallGameAchievementRecordData)

enum class PinBallGameRecordType : int { Ball = 0, FishCup = 1, GoldenCup = 2 };

// The count of the type; 0 for a value outside the three.
int PinBallGameCountOf(const PinBallGameAchievementRecordData& record, PinBallGameRecordType type);
// The three counts of the game added (held at 2147483647).
void AddPinBallGame(PinBallGameAchievementRecordData& record, const PinBallGameAchievementRecordData& game);

// Unlike the bubble game interface, an increase takes a whole game's result at once, so the three
// counts change together and are saved in one write.
class IDailyPinBallGameRecordLocalTxtReader {
 public:
  virtual ~IDailyPinBallGameRecordLocalTxtReader() = default;
  // Reads an existing file (repairing it); a missing one gets the zero record.
  virtual void WriteDefaultData() = 0;
  // The zero record, written.
  virtual void WriteNewDateData() = 0;
  // From memory.
  virtual int GetPinBallGameCount(PinBallGameRecordType type) = 0;
  // Adds the game's counts and saves.
  virtual void IncreasePinBallGameRecordData(const PinBallGameAchievementRecordData& data) = 0;
};

// Memory is the working copy here. WriteDefaultData is the only method that reads the file; each
// increase adds to recordData_ and writes the complete record back.
class DailyPinBallGameRecordLocalTxtReader : public IDailyPinBallGameRecordLocalTxtReader {
 public:
  using Inject = Engine::DI::Deps<GameFramework::LocalDataLoader, GameFramework::LocalDataSaver,
                                  GameFramework::ApplicationFolders>;
  DailyPinBallGameRecordLocalTxtReader(std::shared_ptr<GameFramework::LocalDataLoader> loader,
                                       std::shared_ptr<GameFramework::LocalDataSaver> saver,
                                       std::shared_ptr<const GameFramework::ApplicationFolders> folders);
  void WriteDefaultData() override;
  void WriteNewDateData() override;
  // Answers without touching the file, so it gives 0 for each type until WriteDefaultData has
  // loaded the record or an increase has added to it.
  int GetPinBallGameCount(PinBallGameRecordType type) override {
    return PinBallGameCountOf(recordData_, type);
  }
  void IncreasePinBallGameRecordData(const PinBallGameAchievementRecordData& data) override;
  const std::string& FilePath() const { return file_.Path(); }

 private:
  // Writes recordData_ as it stands, so the record has to be changed before this is called.
  void Save_();

  GameFramework::LocalRecordFile file_;
  PinBallGameAchievementRecordData recordData_;
};
ENGINE_DI_FACTORY_DECL(DailyPinBallGameRecordLocalTxtReader)

class DailyPinBallGameRecordLocalTempReader : public IDailyPinBallGameRecordLocalTxtReader {
 public:
  void WriteDefaultData() override { recordData_ = {}; }
  void WriteNewDateData() override { recordData_ = {}; }
  int GetPinBallGameCount(PinBallGameRecordType type) override {
    return PinBallGameCountOf(recordData_, type);
  }
  void IncreasePinBallGameRecordData(const PinBallGameAchievementRecordData& data) override {
    // The same addition as in the file reader, so both stop at the same upper limit; only the save
    // is left out.
    AddPinBallGame(recordData_, data);
  }

 private:
  PinBallGameAchievementRecordData recordData_;
};
ENGINE_DI_FACTORY_DECL(DailyPinBallGameRecordLocalTempReader)

class IDailyPinBallGameLocalTxtHolder {
 public:
  virtual ~IDailyPinBallGameLocalTxtHolder() = default;
  virtual void SetReader(std::shared_ptr<IDailyPinBallGameRecordLocalTxtReader> reader) = 0;
  virtual void WriteDefaultData() = 0;
  virtual void WriteNewDateData() = 0;
  virtual int GetPinBallGameCount(PinBallGameRecordType type) = 0;
  virtual void IncreasePinBallGameRecordData(const PinBallGameAchievementRecordData& data) = 0;
};

// Keeps callers independent of where the counts live. Its methods pass arguments and results
// through unchanged.
class DailyPinBallGameLocalTxtHolder : public IDailyPinBallGameLocalTxtHolder {
 public:
  using Inject = Engine::DI::Deps<IDailyPinBallGameRecordLocalTxtReader>;
  explicit DailyPinBallGameLocalTxtHolder(std::shared_ptr<IDailyPinBallGameRecordLocalTxtReader> reader)
      : dailyPinBallGameRecordLocalTxtReader_(std::move(reader)) {}
  // The previous reader's counts are not merged into the new one. With a file reader,
  // WriteDefaultData must follow to bring in its saved record.
  void SetReader(std::shared_ptr<IDailyPinBallGameRecordLocalTxtReader> reader) override {
    dailyPinBallGameRecordLocalTxtReader_ = std::move(reader);
  }
  void WriteDefaultData() override { dailyPinBallGameRecordLocalTxtReader_->WriteDefaultData(); }
  void WriteNewDateData() override { dailyPinBallGameRecordLocalTxtReader_->WriteNewDateData(); }
  int GetPinBallGameCount(PinBallGameRecordType type) override {
    return dailyPinBallGameRecordLocalTxtReader_->GetPinBallGameCount(type);
  }
  // The data holds the counts of the game just played, not running totals: 3 balls on top of a
  // stored 10 make 13.
  void IncreasePinBallGameRecordData(const PinBallGameAchievementRecordData& data) override {
    dailyPinBallGameRecordLocalTxtReader_->IncreasePinBallGameRecordData(data);
  }
  const std::shared_ptr<IDailyPinBallGameRecordLocalTxtReader>& Reader() const {
    return dailyPinBallGameRecordLocalTxtReader_;
  }

 private:
  // Shared ownership: the reader lives on after SetReader if someone else still holds it. The
  // forwarding methods dereference this pointer, so it has to be set.
  std::shared_ptr<IDailyPinBallGameRecordLocalTxtReader> dailyPinBallGameRecordLocalTxtReader_;
};
ENGINE_DI_FACTORY_DECL(DailyPinBallGameLocalTxtHolder)

}  // namespace GameLogic::AchievementSystem
