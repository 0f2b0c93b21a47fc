#pragma once
// The claimed announcement awards and the day and hour change records kept per player.
#include <memory>
#include <string>
#include <vector>

#include "engine/container/deps.h"
#include "framework/localdata/local_record_file.h"
#include "framework/localdata/regulate_date_time_parser.h"
#include "rewards/hour_divider.h"

namespace GameFramework {
class LocalDataLoader;
class LocalDataSaver;
}  // namespace GameFramework

namespace GameLogic::RewardSystem {

using GameFramework::DateTime;

// The post ids whose awards this device has claimed, in claim order.
class IAnnouncementAwardLocalTxtReader {
 public:
  virtual ~IAnnouncementAwardLocalTxtReader() = default;
  // The empty list when there is no record yet.
  virtual void WriteDefaultData() = 0;
  virtual std::vector<int> GetAlreadyGainAnnouncementAward() = 0;
  virtual void WriteGainAnnouncementAward(const std::vector<int>& ids) = 0;
};

// "/AccountData/GainAnnouncementAward.txt": one line {"Items":[ids]}. An unreadable line is logged and
// read as no claims, and stays in the file until the next claim rewrites it whole.
class AnnouncementAwardLocalTxtReader : public IAnnouncementAwardLocalTxtReader {
 public:
  using Inject = Engine::DI::Deps<GameFramework::LocalDataSaver, GameFramework::LocalDataLoader,
                                  GameFramework::ApplicationFolders>;
  AnnouncementAwardLocalTxtReader(std::shared_ptr<GameFramework::LocalDataSaver> localDataSaver,
                                  std::shared_ptr<GameFramework::LocalDataLoader> dataLoader,
                                  std::shared_ptr<const GameFramework::ApplicationFolders> folders);
  void WriteDefaultData() override;
  std::vector<int> GetAlreadyGainAnnouncementAward() override;
  void WriteGainAnnouncementAward(const std::vector<int>& ids) override;
  const std::string& FilePath() const { return file_.Path(); }

 private:
  GameFramework::LocalRecordFile file_;
};
ENGINE_DI_FACTORY_DECL(AnnouncementAwardLocalTxtReader)

// Without local files: the claims of this run only.
class AnnouncementAwardLocalTempReader : public IAnnouncementAwardLocalTxtReader {
 public:
  void WriteDefaultData() override { tempAnnouncementData_.clear(); }
  std::vector<int> GetAlreadyGainAnnouncementAward() override { return tempAnnouncementData_; }
  void WriteGainAnnouncementAward(const std::vector<int>& ids) override { tempAnnouncementData_ = ids; }

 private:
  std::vector<int> tempAnnouncementData_;
};
ENGINE_DI_FACTORY_DECL(AnnouncementAwardLocalTempReader)

class IAnnouncementAwardLocalTxtHolder {
 public:
  virtual ~IAnnouncementAwardLocalTxtHolder() = default;
  virtual void SetReader(std::shared_ptr<IAnnouncementAwardLocalTxtReader> reader) = 0;
  virtual void WriteDefaultData() = 0;
  virtual std::vector<int> GetAlreadyGainAnnouncementAward() = 0;
  virtual void WriteGainAnnouncementAward(const std::vector<int>& ids) = 0;
};

class AnnouncementAwardLocalTxtHolder : public IAnnouncementAwardLocalTxtHolder {
 public:
  using Inject = Engine::DI::Deps<IAnnouncementAwardLocalTxtReader>;
  explicit AnnouncementAwardLocalTxtHolder(std::shared_ptr<IAnnouncementAwardLocalTxtReader> reader)
      : announcementAwardLocalTxtReader_(std::move(reader)) {}
  void SetReader(std::shared_ptr<IAnnouncementAwardLocalTxtReader> reader) override {
    announcementAwardLocalTxtReader_ = std::move(reader);
  }
  void WriteDefaultData() override { announcementAwardLocalTxtReader_->WriteDefaultData(); }
  std::vector<int> GetAlreadyGainAnnouncementAward() override {
    return announcementAwardLocalTxtReader_->GetAlreadyGainAnnouncementAward();
  }
  void WriteGainAnnouncementAward(const std::vector<int>& ids) override {
    announcementAwardLocalTxtReader_->WriteGainAnnouncementAward(ids);
  }
  const std::shared_ptr<IAnnouncementAwardLocalTxtReader>& Reader() const {
    return announcementAwardLocalTxtReader_;
  }

 private:
  std::shared_ptr<IAnnouncementAwardLocalTxtReader> announcementAwardLocalTxtReader_;
};
ENGINE_DI_FACTORY_DECL(AnnouncementAwardLocalTxtHolder)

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
