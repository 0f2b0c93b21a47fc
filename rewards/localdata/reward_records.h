#pragma once
// The announcement award and the day and hour change records kept per player. The announcement record is a
// stand-in: it keeps the record's class names and file and writes nothing.
#include <memory>

#include "engine/container/deps.h"
#include "framework/localdata/local_record_file.h"
#include "framework/localdata/record_stand_ins.h"
#include "framework/localdata/regulate_date_time_parser.h"
#include "rewards/hour_divider.h"

namespace GameFramework {
class LocalDataLoader;
class LocalDataSaver;
}  // namespace GameFramework

namespace GameLogic::RewardSystem {

using GameFramework::DateTime;

CATGAME_STAND_IN_RECORD(AnnouncementAwardLocalTxtHolder, IAnnouncementAwardLocalTxtReader,
                        AnnouncementAwardLocalTxtReader, AnnouncementAwardLocalTempReader,
                        "/AccountData/GainAnnouncementAward.txt")

// The next server midnight at which the day's records start afresh.
class INewDateLocalTxtReader {
 public:
  virtual ~INewDateLocalTxtReader() = default;
  // The stored instant; a missing or unreadable record is logged and rewritten for the given time.
  virtual DateTime GetUpdateNewDate(DateTime serverCurrentTime) = 0;
  // Stores the midnight that ends the given time's day.
  virtual void WriteUpdateNewDate(DateTime serverCurrentTime) = 0;
  virtual bool IsFileExist() = 0;
};

// "/AccountData/UpdateNewDate.txt": one line "yyyy-MM-dd HH:mm:ss".
class NewDateLocalTxtReader : public INewDateLocalTxtReader {
 public:
  using Inject = Engine::DI::Deps<GameFramework::LocalDataSaver, GameFramework::LocalDataLoader,
                                  GameFramework::RegulateDateTimeParser, GameFramework::ApplicationFolders>;
  NewDateLocalTxtReader(std::shared_ptr<GameFramework::LocalDataSaver> localDataSaver,
                        std::shared_ptr<GameFramework::LocalDataLoader> dataLoader,
                        std::shared_ptr<GameFramework::RegulateDateTimeParser> regulateDateTimeParser,
                        std::shared_ptr<const GameFramework::ApplicationFolders> folders);
  DateTime GetUpdateNewDate(DateTime serverCurrentTime) override;
  void WriteUpdateNewDate(DateTime serverCurrentTime) override;
  bool IsFileExist() override { return file_.Exists(); }
  const std::string& FilePath() const { return file_.Path(); }

 private:
  GameFramework::LocalRecordFile file_;
  std::shared_ptr<GameFramework::RegulateDateTimeParser> regulateDateTimeParser_;
};
ENGINE_DI_FACTORY_DECL(NewDateLocalTxtReader)

// Without local files: a full day ahead of any time asked, nothing stored.
class NewDateLocalTempReader : public INewDateLocalTxtReader {
 public:
  DateTime GetUpdateNewDate(DateTime serverCurrentTime) override;
  void WriteUpdateNewDate(DateTime) override {}
  bool IsFileExist() override { return true; }
};
ENGINE_DI_FACTORY_DECL(NewDateLocalTempReader)

class INewDateLocalTxtHolder {
 public:
  virtual ~INewDateLocalTxtHolder() = default;
  virtual void SetReader(std::shared_ptr<INewDateLocalTxtReader> reader) = 0;
  virtual DateTime GetUpdateNewDate(DateTime serverCurrentTime) = 0;
  virtual void WriteUpdateNewDate(DateTime serverCurrentTime) = 0;
  virtual bool IsFileExist() = 0;
};

class NewDateLocalTxtHolder : public INewDateLocalTxtHolder {
 public:
  using Inject = Engine::DI::Deps<INewDateLocalTxtReader>;
  explicit NewDateLocalTxtHolder(std::shared_ptr<INewDateLocalTxtReader> reader)
      : newDateLocalTxtReader_(std::move(reader)) {}
  void SetReader(std::shared_ptr<INewDateLocalTxtReader> reader) override {
    newDateLocalTxtReader_ = std::move(reader);
  }
  DateTime GetUpdateNewDate(DateTime serverCurrentTime) override {
    return newDateLocalTxtReader_->GetUpdateNewDate(serverCurrentTime);
  }
  void WriteUpdateNewDate(DateTime serverCurrentTime) override {
    newDateLocalTxtReader_->WriteUpdateNewDate(serverCurrentTime);
  }
  bool IsFileExist() override { return newDateLocalTxtReader_->IsFileExist(); }
  const std::shared_ptr<INewDateLocalTxtReader>& Reader() const { return newDateLocalTxtReader_; }

 private:
  std::shared_ptr<INewDateLocalTxtReader> newDateLocalTxtReader_;
};
ENGINE_DI_FACTORY_DECL(NewDateLocalTxtHolder)

// The next six-hour boundary of the server day.
class INewHourLocalTxtReader {
 public:
  virtual ~INewHourLocalTxtReader() = default;
  // Stores the boundary that ends the given time's period.
  virtual void WriteUpdateNewHour(DateTime serverCurrentTime) = 0;
  // The stored boundary; a missing or unreadable record is logged and rewritten for the given time.
  virtual DateTime GetUpdateNewHour(DateTime serverCurrentTime) = 0;
  virtual bool IsFileExist() = 0;
};

// "/AccountData/UpdateNewHour.txt": one line "yyyy-MM-dd HH:mm:ss".
class NewHourLocalTxtReader : public INewHourLocalTxtReader {
 public:
  // Its own divider: the record is bound in both scenes, the timer's classes only in the main one.
  using Inject = Engine::DI::Deps<GameFramework::LocalDataSaver, GameFramework::LocalDataLoader,
                                  GameFramework::RegulateDateTimeParser, GameFramework::ApplicationFolders>;
  NewHourLocalTxtReader(std::shared_ptr<GameFramework::LocalDataSaver> localDataSaver,
                        std::shared_ptr<GameFramework::LocalDataLoader> dataLoader,
                        std::shared_ptr<GameFramework::RegulateDateTimeParser> regulateDateTimeParser,
                        std::shared_ptr<const GameFramework::ApplicationFolders> folders);
  void WriteUpdateNewHour(DateTime serverCurrentTime) override;
  DateTime GetUpdateNewHour(DateTime serverCurrentTime) override;
  bool IsFileExist() override { return file_.Exists(); }
  const std::string& FilePath() const { return file_.Path(); }

 private:
  GameFramework::LocalRecordFile file_;
  HourDivider hourDivider_;
  std::shared_ptr<GameFramework::RegulateDateTimeParser> regulateDateTimeParser_;
};
ENGINE_DI_FACTORY_DECL(NewHourLocalTxtReader)

// Without local files: eight hours ahead of any time asked, nothing stored.
class NewHourLocalTempReader : public INewHourLocalTxtReader {
 public:
  void WriteUpdateNewHour(DateTime) override {}
  DateTime GetUpdateNewHour(DateTime serverCurrentTime) override;
  bool IsFileExist() override { return true; }
};
ENGINE_DI_FACTORY_DECL(NewHourLocalTempReader)

class INewHourLocalTxtHolder {
 public:
  virtual ~INewHourLocalTxtHolder() = default;
  virtual void SetReader(std::shared_ptr<INewHourLocalTxtReader> reader) = 0;
  virtual void WriteUpdateNewHour(DateTime serverCurrentTime) = 0;
  virtual DateTime GetUpdateNewHour(DateTime serverCurrentTime) = 0;
  virtual bool IsFileExist() = 0;
};

class NewHourLocalTxtHolder : public INewHourLocalTxtHolder {
 public:
  using Inject = Engine::DI::Deps<INewHourLocalTxtReader>;
  explicit NewHourLocalTxtHolder(std::shared_ptr<INewHourLocalTxtReader> reader)
      : newHourLocalTxtReader_(std::move(reader)) {}
  void SetReader(std::shared_ptr<INewHourLocalTxtReader> reader) override {
    newHourLocalTxtReader_ = std::move(reader);
  }
  void WriteUpdateNewHour(DateTime serverCurrentTime) override {
    newHourLocalTxtReader_->WriteUpdateNewHour(serverCurrentTime);
  }
  DateTime GetUpdateNewHour(DateTime serverCurrentTime) override {
    return newHourLocalTxtReader_->GetUpdateNewHour(serverCurrentTime);
  }
  bool IsFileExist() override { return newHourLocalTxtReader_->IsFileExist(); }
  const std::shared_ptr<INewHourLocalTxtReader>& Reader() const { return newHourLocalTxtReader_; }

 private:
  std::shared_ptr<INewHourLocalTxtReader> newHourLocalTxtReader_;
};
ENGINE_DI_FACTORY_DECL(NewHourLocalTxtHolder)

}  // namespace GameLogic::RewardSystem
