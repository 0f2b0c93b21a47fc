/*
 * Offers each ad limit through a holder that passes calls to its current reader, so callers stay
 * the same when files are swapped for memory. A swap carries no data over: the new reader answers
 * from its own state and needs its start call (SetNextWatchDateTimeFromFile, WriteDefaultData or
 * SetUp) first. The period and network counts share AdsCountFile, which goes back to its file on a
 * request, while the rest time and the feed-room count are answered from memory. Refills come from
 * outside through the WriteNew and FillUp calls; no class here watches the clock.
 */
#pragma once
// The rewarded ads' per-player records: the next time an ad may be watched, the ads left in the six-hour
// period, a daily count per ad network and a daily count of feed-room ads. Each holder forwards to a file
// reader or to an in-memory twin (chosen by the reader switch).
#include <memory>
#include <string>

#include "engine/container/deps.h"
#include "framework/localdata/local_record_file.h"
#include "framework/localdata/regulate_date_time_parser.h"
#include "ui/widgets/count_models.h"

namespace GameFramework {
// Named only through pointers and references here, so includers do not need the full types.
struct ApplicationFolders;
class LocalDataLoader;
class LocalDataSaver;
}  // namespace GameFramework

namespace GameLogic::AdsSystem {

struct HourWatchAdsSetting;
struct UnLimitWatchAdsSetting;

using GameFramework::DateTime;

// The wait between two ads, in seconds.
inline constexpr int kNextWatchSeconds = 30;

// ---- The next allowed ad time ("/AccountData/AdsButtonRestTime.txt") ----

class IAdsUIButtonRestTimeLocalTxtReader {
 public:
  virtual ~IAdsUIButtonRestTimeLocalTxtReader() = default;
  // The next allowed time becomes serverCurrentTime + 30 s (and is stored).
  virtual void WriteNextWatchTime(DateTime serverCurrentTime) = 0;
  // The kept next allowed time; the given time itself when the limits are lifted.
  virtual DateTime GetNextWatchDateTime(DateTime getAccuracyServerTime) = 0;
  // Loads the kept time once at start; a missing record starts a 30-second wait.
  virtual void SetNextWatchDateTimeFromFile(DateTime serverCurrentTime) = 0;
  // The full length of the wait, not the seconds still to go.
  virtual int GetNextWatchSeconds() = 0;
};

// The earliest time the record can hold: no wait.
DateTime EarliestWatchTime();

// Keeps the time in memory and in the file. Only SetNextWatchDateTimeFromFile reads the file;
// until it or a write has run, the kept time is the earliest one, so there is no wait.
class AdsUIButtonRestTimeLocalTxtReader : public IAdsUIButtonRestTimeLocalTxtReader {
 public:
  using Inject = Engine::DI::Deps<GameFramework::LocalDataLoader, GameFramework::LocalDataSaver,
                                  GameFramework::ApplicationFolders, GameFramework::RegulateDateTimeParser,
                                  UnLimitWatchAdsSetting>;
  AdsUIButtonRestTimeLocalTxtReader(std::shared_ptr<GameFramework::LocalDataLoader> loader,
                                    std::shared_ptr<GameFramework::LocalDataSaver> saver,
                                    std::shared_ptr<const GameFramework::ApplicationFolders> folders,
                                    std::shared_ptr<GameFramework::RegulateDateTimeParser> parser,
                                    std::shared_ptr<const UnLimitWatchAdsSetting> unLimit);
  // Replaces a wait that is still running; the two are not added.
  void WriteNextWatchTime(DateTime serverCurrentTime) override;
  DateTime GetNextWatchDateTime(DateTime getAccuracyServerTime) override;
  void SetNextWatchDateTimeFromFile(DateTime serverCurrentTime) override;
  int GetNextWatchSeconds() override { return nextWatchSeconds_; }
  const std::string& FilePath() const { return file_.Path(); }

 private:
  GameFramework::LocalRecordFile file_;
  // Turns the time into text and back; what it writes has to be readable by ParseRecordText, or
  // the next start begins a new wait.
  std::shared_ptr<GameFramework::RegulateDateTimeParser> parser_;
  // Asked on each request and may be null, which means the limits hold.
  std::shared_ptr<const UnLimitWatchAdsSetting> unLimit_;
  // The time that requests are answered from; the file is its copy for the next start.
  DateTime nextTime_;
  int nextWatchSeconds_ = kNextWatchSeconds;
};
ENGINE_DI_FACTORY_DECL(AdsUIButtonRestTimeLocalTxtReader)

// Without files every start begins with a 30-second wait.
class AdsUIButtonRestTimeLocalTempReader : public IAdsUIButtonRestTimeLocalTxtReader {
 public:
  using Inject = Engine::DI::Deps<UnLimitWatchAdsSetting>;
  explicit AdsUIButtonRestTimeLocalTempReader(std::shared_ptr<const UnLimitWatchAdsSetting> unLimit);
  void WriteNextWatchTime(DateTime serverCurrentTime) override;
  // Same rule as the file reader: lifted limits hand back the caller's time.
  DateTime GetNextWatchDateTime(DateTime getAccuracyServerTime) override;
  void SetNextWatchDateTimeFromFile(DateTime serverCurrentTime) override {
    WriteNextWatchTime(serverCurrentTime);
  }
  int GetNextWatchSeconds() override { return nextWatchSeconds_; }

 private:
  std::shared_ptr<const UnLimitWatchAdsSetting> unLimit_;
  // Starts at the earliest time, so no wait applies until the first write.
  DateTime nextTime_;
  int nextWatchSeconds_ = kNextWatchSeconds;
};
ENGINE_DI_FACTORY_DECL(AdsUIButtonRestTimeLocalTempReader)

class IAdsUIButtonRestTimeLocalTxtHolder {
 public:
  virtual ~IAdsUIButtonRestTimeLocalTxtHolder() = default;
  // After a swap SetNextWatchDateTimeFromFile must run on the new reader, since the time kept by
  // the old one stays behind.
  virtual void SetReader(std::shared_ptr<IAdsUIButtonRestTimeLocalTxtReader> reader) = 0;
  virtual void WriteNextWatchTime(DateTime serverCurrentTime) = 0;
  virtual DateTime GetNextWatchDateTime(DateTime getAccuracyServerTime) = 0;
  virtual void SetNextWatchDateTimeFromFile(DateTime serverCurrentTime) = 0;
  virtual int GetNextWatchSeconds() = 0;
};

// Adds no state or checks of its own; the reader must not be null, as each call goes straight
// through it.
class AdsUIButtonRestTimeLocalTxtHolder : public IAdsUIButtonRestTimeLocalTxtHolder {
 public:
  using Inject = Engine::DI::Deps<IAdsUIButtonRestTimeLocalTxtReader>;
  explicit AdsUIButtonRestTimeLocalTxtHolder(std::shared_ptr<IAdsUIButtonRestTimeLocalTxtReader> reader)
      : reader_(std::move(reader)) {}
  void SetReader(std::shared_ptr<IAdsUIButtonRestTimeLocalTxtReader> reader) override {
    reader_ = std::move(reader);
  }
  void WriteNextWatchTime(DateTime t) override { reader_->WriteNextWatchTime(t); }
  DateTime GetNextWatchDateTime(DateTime t) override { return reader_->GetNextWatchDateTime(t); }
  void SetNextWatchDateTimeFromFile(DateTime t) override { reader_->SetNextWatchDateTimeFromFile(t); }
  int GetNextWatchSeconds() override { return reader_->GetNextWatchSeconds(); }
  // A reference to the holder's own pointer: it shows the new reader after SetReader, so copy it
  // to keep the old one.
  const std::shared_ptr<IAdsUIButtonRestTimeLocalTxtReader>& Reader() const { return reader_; }

 private:
  std::shared_ptr<IAdsUIButtonRestTimeLocalTxtReader> reader_;
};
ENGINE_DI_FACTORY_DECL(AdsUIButtonRestTimeLocalTxtHolder)

// ---- Counts with a full value: the ads left in the period and the daily count per network ----

// A count kept as one decimal line, full at `maximum`: read with repair, cut to the maximum, never
// lowered below 0 by a decrease.
class AdsCountFile {
 public:
  AdsCountFile(std::shared_ptr<GameFramework::LocalDataLoader> loader,
               std::shared_ptr<GameFramework::LocalDataSaver> saver,
               const GameFramework::ApplicationFolders& folders, const std::string& relativePath,
               std::string fileName, int maximum, std::shared_ptr<const UnLimitWatchAdsSetting> unLimit);
  // Looks only at whether the file exists; bad text in it is left for GetCurrent to repair.
  void WriteDefaultData();
  // Overwrites the record whatever it holds. With a maximum of 5 the file then holds "5".
  void WriteFull() { file_.Write(std::to_string(maximum_)); }
  // Can write as well as read: text that is no number or a count above the maximum is replaced by
  // the maximum. With the limits lifted it returns the maximum without opening the file.
  int GetCurrent();
  void Decrease();
  const std::string& Path() const { return file_.Path(); }

 private:
  GameFramework::LocalRecordFile file_;
  // Copied at construction; a later change of the setting is not seen by this object.
  int maximum_;
  // Checked before the file is read; null means the limits hold.
  std::shared_ptr<const UnLimitWatchAdsSetting> unLimit_;
};

class IAdsDailyAmountLocalTxtReader {
 public:
  virtual ~IAdsDailyAmountLocalTxtReader() = default;
  // The allowance, only when there is no record yet.
  virtual void WriteDefaultData() = 0;
  // The allowance again (each six-hour boundary).
  virtual void WriteNewHourData() = 0;
  // Can be negative if such a number was stored, so test for more than 0, not for a difference
  // from 0.
  virtual int GetCurrentRemainWatchAmount() = 0;
  // One less, never below 0.
  virtual void DecreaseWatchAmount() = 0;
};

// Each method is one AdsCountFile call, so the count survives a restart and repairs happen while
// reading.
class AdsDailyAmountLocalTxtReader : public IAdsDailyAmountLocalTxtReader {
 public:
  using Inject =
      Engine::DI::Deps<GameFramework::LocalDataLoader, GameFramework::LocalDataSaver,
                       GameFramework::ApplicationFolders, HourWatchAdsSetting, UnLimitWatchAdsSetting>;
  AdsDailyAmountLocalTxtReader(std::shared_ptr<GameFramework::LocalDataLoader> loader,
                               std::shared_ptr<GameFramework::LocalDataSaver> saver,
                               std::shared_ptr<const GameFramework::ApplicationFolders> folders,
                               std::shared_ptr<const HourWatchAdsSetting> setting,
                               std::shared_ptr<const UnLimitWatchAdsSetting> unLimit);
  void WriteDefaultData() override { count_.WriteDefaultData(); }
  void WriteNewHourData() override { count_.WriteFull(); }
  int GetCurrentRemainWatchAmount() override { return count_.GetCurrent(); }
  void DecreaseWatchAmount() override { count_.Decrease(); }
  const std::string& FilePath() const { return count_.Path(); }

 private:
  AdsCountFile count_;
};
ENGINE_DI_FACTORY_DECL(AdsDailyAmountLocalTxtReader)

class AdsDailyAmountLocalTempReader : public IAdsDailyAmountLocalTxtReader {
 public:
  using Inject = Engine::DI::Deps<HourWatchAdsSetting>;
  // Starts full at the setting's allowance, so it can be used before any write call. setting must
  // not be null.
  explicit AdsDailyAmountLocalTempReader(std::shared_ptr<const HourWatchAdsSetting> setting);
  // Refills on each call, unlike the file reader, which spares an existing record: after two ads
  // from 5 it goes from 3 back to 5.
  void WriteDefaultData() override { currentWatchTimes_ = maximumWatchAmount_; }
  void WriteNewHourData() override { currentWatchTimes_ = maximumWatchAmount_; }
  int GetCurrentRemainWatchAmount() override { return currentWatchTimes_; }
  void DecreaseWatchAmount() override {
    if (currentWatchTimes_ > 0) --currentWatchTimes_;
  }

 private:
  int currentWatchTimes_;
  // The refill value, copied once from the setting.
  int maximumWatchAmount_;
};
ENGINE_DI_FACTORY_DECL(AdsDailyAmountLocalTempReader)

class IAdsDailyAmountLocalTxtHolder {
 public:
  virtual ~IAdsDailyAmountLocalTxtHolder() = default;
  // The new reader brings its own count; ads used up in the old one are not subtracted from it.
  virtual void SetReader(std::shared_ptr<IAdsDailyAmountLocalTxtReader> reader) = 0;
  virtual void WriteDefaultData() = 0;
  virtual void WriteNewHourData() = 0;
  virtual int GetCurrentRemainWatchAmount() = 0;
  virtual void DecreaseWatchAmount() = 0;
};

class AdsDailyAmountLocalTxtHolder : public IAdsDailyAmountLocalTxtHolder {
 public:
  using Inject = Engine::DI::Deps<IAdsDailyAmountLocalTxtReader>;
  // reader must not be null: no call checks it.
  explicit AdsDailyAmountLocalTxtHolder(std::shared_ptr<IAdsDailyAmountLocalTxtReader> reader)
      : reader_(std::move(reader)) {}
  void SetReader(std::shared_ptr<IAdsDailyAmountLocalTxtReader> reader) override {
    reader_ = std::move(reader);
  }
  void WriteDefaultData() override { reader_->WriteDefaultData(); }
  void WriteNewHourData() override { reader_->WriteNewHourData(); }
  int GetCurrentRemainWatchAmount() override { return reader_->GetCurrentRemainWatchAmount(); }
  void DecreaseWatchAmount() override { reader_->DecreaseWatchAmount(); }
  const std::shared_ptr<IAdsDailyAmountLocalTxtReader>& Reader() const { return reader_; }

 private:
  std::shared_ptr<IAdsDailyAmountLocalTxtReader> reader_;
};
ENGINE_DI_FACTORY_DECL(AdsDailyAmountLocalTxtHolder)

// The daily count per ad network: kept and refilled every day; nothing reads it yet.
inline constexpr int kDailyAdMobMaximum = 3;

// Same scheme as the period count, with a day as the refill step and a fixed maximum in place of a
// setting.
class IDailyAdMobLocalTxtReader {
 public:
  virtual ~IDailyAdMobLocalTxtReader() = default;
  virtual void WriteDefaultData() = 0;
  virtual void WriteNewDateData() = 0;
  virtual void DecreaseWatchAmount() = 0;
  virtual int GetCurrentRemainWatchAmount() = 0;
};

// Its record is separate from the period count, so a decrease here leaves that one alone.
class DailyAdMobLocalTxtReader : public IDailyAdMobLocalTxtReader {
 public:
  using Inject = Engine::DI::Deps<GameFramework::LocalDataLoader, GameFramework::LocalDataSaver,
                                  GameFramework::ApplicationFolders, UnLimitWatchAdsSetting>;
  DailyAdMobLocalTxtReader(std::shared_ptr<GameFramework::LocalDataLoader> loader,
                           std::shared_ptr<GameFramework::LocalDataSaver> saver,
                           std::shared_ptr<const GameFramework::ApplicationFolders> folders,
                           std::shared_ptr<const UnLimitWatchAdsSetting> unLimit);
  void WriteDefaultData() override { count_.WriteDefaultData(); }
  void WriteNewDateData() override { count_.WriteFull(); }
  void DecreaseWatchAmount() override { count_.Decrease(); }
  // Gives 3 at most; a larger stored number is cut and written back.
  int GetCurrentRemainWatchAmount() override { return count_.GetCurrent(); }
  const std::string& FilePath() const { return count_.Path(); }

 private:
  AdsCountFile count_;
};
ENGINE_DI_FACTORY_DECL(DailyAdMobLocalTxtReader)

class DailyAdMobLocalTempReader : public IDailyAdMobLocalTxtReader {
 public:
  // Here the default is a plain refill, as there is no stored record to respect.
  void WriteDefaultData() override { enableWatchAmount_ = mockWatchMaximumAmount_; }
  void WriteNewDateData() override { enableWatchAmount_ = mockWatchMaximumAmount_; }
  void DecreaseWatchAmount() override { --enableWatchAmount_; }
  int GetCurrentRemainWatchAmount() override { return enableWatchAmount_; }

 private:
  int mockWatchMaximumAmount_ = kDailyAdMobMaximum;
  // Stays 0 until WriteDefaultData or WriteNewDateData sets it to 3, so one of them has to come
  // first.
  int enableWatchAmount_ = 0;
};
ENGINE_DI_FACTORY_DECL(DailyAdMobLocalTempReader)

class DailyAdMobLocalTxtHolder {
 public:
  using Inject = Engine::DI::Deps<IDailyAdMobLocalTxtReader>;
  explicit DailyAdMobLocalTxtHolder(std::shared_ptr<IDailyAdMobLocalTxtReader> reader)
      : reader_(std::move(reader)) {}
  // Call WriteDefaultData after the swap: the new reader may have no value yet, as the in-memory
  // one begins at 0.
  void SetReader(std::shared_ptr<IDailyAdMobLocalTxtReader> reader) { reader_ = std::move(reader); }
  void WriteDefaultData() { reader_->WriteDefaultData(); }
  void WriteNewDateData() { reader_->WriteNewDateData(); }
  void DecreaseWatchAmount() { reader_->DecreaseWatchAmount(); }
  int GetCurrentRemainWatchAmount() { return reader_->GetCurrentRemainWatchAmount(); }
  const std::shared_ptr<IDailyAdMobLocalTxtReader>& Reader() const { return reader_; }

 private:
  std::shared_ptr<IDailyAdMobLocalTxtReader> reader_;
};
ENGINE_DI_FACTORY_DECL(DailyAdMobLocalTxtHolder)

// ---- The feed-room ad count ("/AccountData/FeedRoomWatchAdRemainCounts.txt") ----

// Refilled at every start and every day; nothing reads it yet.
inline constexpr int kFeedRoomWatchAdCounts = 100;

// SetUp comes first: the file reader creates its file there, and the in-memory one gets its full
// count.
class IFeedRoomWatchAdRemainCountsLocalTxtReader {
 public:
  virtual ~IFeedRoomWatchAdRemainCountsLocalTxtReader() = default;
  virtual bool CanWatchAd() = 0;
  virtual int GetRemainCounts() = 0;
  virtual void DecreaseOneCount() = 0;
  // Sets the count to 100 and does not add to it: 40 left becomes 100, not 140.
  virtual void FillUpWatchAdAmounts() = 0;
  virtual void SetUp() = 0;
  virtual void Load() = 0;
};

// The count lives in count_ and the file is a running trail of it: after SetUp, going from 100 to
// 99 adds the line "99" below "100".
class FeedRoomWatchAdRemainCountsLocalTxtReader : public IFeedRoomWatchAdRemainCountsLocalTxtReader {
 public:
  using Inject = Engine::DI::Deps<GameFramework::LocalDataLoader, GameFramework::LocalDataSaver,
                                  GameFramework::ApplicationFolders>;
  FeedRoomWatchAdRemainCountsLocalTxtReader(std::shared_ptr<GameFramework::LocalDataLoader> loader,
                                            std::shared_ptr<GameFramework::LocalDataSaver> saver,
                                            std::shared_ptr<const GameFramework::ApplicationFolders> folders);
  bool CanWatchAd() override { return count_.GetCurrentCounts() > 0; }
  int GetRemainCounts() override { return count_.GetCurrentCounts(); }
  // Writes nothing itself; the line comes from the change handler that SetUp registers.
  void DecreaseOneCount() override { count_.DecreaseBy(1); }
  void FillUpWatchAdAmounts() override { count_.SetAmount(kFeedRoomWatchAdCounts); }
  // Deletes the file and starts it again at the full count; every change then appends a line.
  void SetUp() override;
  // Takes the first line's count (0 when it is not a number).
  void Load() override;
  const std::string& FilePath() const { return filePath_; }

 private:
  void Save_();

  std::shared_ptr<GameFramework::LocalDataLoader> loader_;
  std::shared_ptr<GameFramework::LocalDataSaver> saver_;
  std::string filePath_;
  // The value that the answers come from; its change event drives Save_.
  GameUI::CountModel count_;
  // Declared after count_ and so destroyed before it. Empty until SetUp, so earlier changes are
  // not written.
  Engine::Subscription onChange_;
};
ENGINE_DI_FACTORY_DECL(FeedRoomWatchAdRemainCountsLocalTxtReader)

class FeedRoomWatchAdRemainCountsLocalTempReader : public IFeedRoomWatchAdRemainCountsLocalTxtReader {
 public:
  using Inject = Engine::DI::Deps<UnLimitWatchAdsSetting>;
  explicit FeedRoomWatchAdRemainCountsLocalTempReader(std::shared_ptr<const UnLimitWatchAdsSetting> unLimit)
      : unLimit_(std::move(unLimit)) {}
  // Lifted limits answer yes even with 0 left.
  bool CanWatchAd() override;
  int GetRemainCounts() override { return tempWatchAdTimes_; }
  void DecreaseOneCount() override { --tempWatchAdTimes_; }
  void FillUpWatchAdAmounts() override { tempWatchAdTimes_ = kFeedRoomWatchAdCounts; }
  void SetUp() override { tempWatchAdTimes_ = kFeedRoomWatchAdCounts; }
  // Nothing is stored, so the count from SetUp stays in force.
  void Load() override {}

 private:
  std::shared_ptr<const UnLimitWatchAdsSetting> unLimit_;
  // 0 until SetUp or FillUpWatchAdAmounts, so with the limits in force CanWatchAd says no before
  // then.
  int tempWatchAdTimes_ = 0;
};
ENGINE_DI_FACTORY_DECL(FeedRoomWatchAdRemainCountsLocalTempReader)

class IFeedRoomWatchAdRemainCountsLocalTxtHolder {
 public:
  virtual ~IFeedRoomWatchAdRemainCountsLocalTxtHolder() = default;
  // Does not start the new reader: SetUp has to follow, or the count is not filled and the file
  // reader saves no changes.
  virtual void SetReader(std::shared_ptr<IFeedRoomWatchAdRemainCountsLocalTxtReader> reader) = 0;
  virtual void SetUp() = 0;
  virtual void Load() = 0;
  virtual bool CanWatchAd() = 0;
  virtual int GetRemainCounts() = 0;
  virtual void DecreaseOneCount() = 0;
  virtual void FillUpWatchAdAmounts() = 0;
};

// Forwards without a null check, so a reader must be set throughout.
class FeedRoomWatchAdRemainCountsLocalTxtHolder : public IFeedRoomWatchAdRemainCountsLocalTxtHolder {
 public:
  using Inject = Engine::DI::Deps<IFeedRoomWatchAdRemainCountsLocalTxtReader>;
  explicit FeedRoomWatchAdRemainCountsLocalTxtHolder(
      std::shared_ptr<IFeedRoomWatchAdRemainCountsLocalTxtReader> reader)
      : reader_(std::move(reader)) {}
  void SetReader(std::shared_ptr<IFeedRoomWatchAdRemainCountsLocalTxtReader> reader) override {
    reader_ = std::move(reader);
  }
  void SetUp() override { reader_->SetUp(); }
  void Load() override { reader_->Load(); }
  bool CanWatchAd() override { return reader_->CanWatchAd(); }
  int GetRemainCounts() override { return reader_->GetRemainCounts(); }
  void DecreaseOneCount() override { reader_->DecreaseOneCount(); }
  void FillUpWatchAdAmounts() override { reader_->FillUpWatchAdAmounts(); }
  const std::shared_ptr<IFeedRoomWatchAdRemainCountsLocalTxtReader>& Reader() const { return reader_; }

 private:
  std::shared_ptr<IFeedRoomWatchAdRemainCountsLocalTxtReader> reader_;
};
ENGINE_DI_FACTORY_DECL(FeedRoomWatchAdRemainCountsLocalTxtHolder)

}  // namespace GameLogic::AdsSystem
