/*
 * Reads, repairs and writes the small text records behind the ad limits. The rest time is loaded
 * once and then answered from memory; the counts built on AdsCountFile go back to their file on
 * each request; the feed-room count lives in memory and adds a line to its file on a change. A
 * record that cannot be parsed becomes a fresh wait, a full count or, for the feed room, 0. Lifted
 * limits are checked at the time of the request, so they take effect at once.
 */
#include "ads/localdata/ads_records.h"

#include <charconv>
#include <chrono>

#include "ads/ads_settings.h"
#include "engine/container/factory.h"
#include "framework/application_folders.h"
#include "framework/exceptions.h"
#include "framework/localdata/local_data_loader.h"
#include "framework/localdata/local_data_saver.h"
#include "framework/logging/game_logger.h"

namespace GameLogic::AdsSystem {

namespace {

// A failed write is named at Error and the count goes on in memory; the next change writes again.
template <class Write>
void WriteOrLog(const Write& write) {
  // Only IOException is held back here; any other exception reaches the caller.
  try {
    write();
  } catch (const GameFramework::IOException& failure) {
    Logging::GameLogger::Log(Logging::LogLevelEnum::Error, failure.what());
  }
}

// The whole line as a decimal int; anything else is a format error.
int ParseCount(const std::string& line) {
  int value = 0;
  const char* end = line.data() + line.size();
  // from_chars takes no leading space or plus sign and stops at the first character that is no
  // digit: "12" gives 12 and "-3" gives -3, while "12a" stops before the end, and empty or too
  // large text sets the error.
  auto [ptr, error] = std::from_chars(line.data(), end, value);
  if (error != std::errc() || ptr != end) {
    throw GameFramework::FormatException("Input string was not in a correct format: \"" + line + "\"");
  }
  return value;
}

// A null setting counts as limits in force.
bool IsUnLimit(const std::shared_ptr<const UnLimitWatchAdsSetting>& setting) {
  return setting && setting->IsUnLimit();
}

}  // namespace

DateTime EarliestWatchTime() { return GameFramework::MakeDateTime(1, 1, 1); }

// ---- Next allowed ad time ----

AdsUIButtonRestTimeLocalTxtReader::AdsUIButtonRestTimeLocalTxtReader(
    std::shared_ptr<GameFramework::LocalDataLoader> loader,
    std::shared_ptr<GameFramework::LocalDataSaver> saver,
    std::shared_ptr<const GameFramework::ApplicationFolders> folders,
    std::shared_ptr<GameFramework::RegulateDateTimeParser> parser,
    std::shared_ptr<const UnLimitWatchAdsSetting> unLimit)
    : file_(std::move(loader), std::move(saver), *folders, "/AccountData/AdsButtonRestTime.txt",
            "AdsButtonRestTime.txt"),
      parser_(std::move(parser)),
      unLimit_(std::move(unLimit)),
      nextTime_(EarliestWatchTime()) {}

void AdsUIButtonRestTimeLocalTxtReader::WriteNextWatchTime(DateTime serverCurrentTime) {
  // Counted from the time passed in, not from the end of the old wait: at 10:00:50 the next ad is
  // allowed from 10:01:20.
  nextTime_ = serverCurrentTime + std::chrono::seconds(nextWatchSeconds_);
  file_.Write(parser_->ConvertDateTimeToString(nextTime_));
}

DateTime AdsUIButtonRestTimeLocalTxtReader::GetNextWatchDateTime(DateTime getAccuracyServerTime) {
  // The caller's own time comes back, so a comparison with it leaves no wait; nextTime_ is kept
  // for when the limits return.
  return IsUnLimit(unLimit_) ? getAccuracyServerTime : nextTime_;
}

// Leaves nextTime_ in one of three states: the parsed time, a new wait from now if the record is
// missing or unreadable, or its present value if the file is empty. On a fresh object that value
// is the earliest time, which means no wait.
void AdsUIButtonRestTimeLocalTxtReader::SetNextWatchDateTimeFromFile(DateTime serverCurrentTime) {
  if (!file_.Exists()) {
    WriteNextWatchTime(serverCurrentTime);
    return;
  }
  try {
    std::string line;
    try {
      line = file_.ReadFirstLine();
    } catch (const GameFramework::IOException&) {
      // An empty file keeps what is kept.
      if (file_.Exists()) return;
      // The file has gone since the check above: the outer handler logs this and starts a new
      // wait.
      throw;
    }
    if (line.empty()) return;
    nextTime_ = parser_->ParseRecordText(line);
  } catch (const std::exception& failure) {
    file_.LogCannotAnalyze(failure);
    // Overwrites the bad text; otherwise the next start would fail on it again.
    WriteNextWatchTime(serverCurrentTime);
  }
}

AdsUIButtonRestTimeLocalTempReader::AdsUIButtonRestTimeLocalTempReader(
    std::shared_ptr<const UnLimitWatchAdsSetting> unLimit)
    : unLimit_(std::move(unLimit)), nextTime_(EarliestWatchTime()) {}

void AdsUIButtonRestTimeLocalTempReader::WriteNextWatchTime(DateTime serverCurrentTime) {
  nextTime_ = serverCurrentTime + std::chrono::seconds(nextWatchSeconds_);
}

DateTime AdsUIButtonRestTimeLocalTempReader::GetNextWatchDateTime(DateTime getAccuracyServerTime) {
  return IsUnLimit(unLimit_) ? getAccuracyServerTime : nextTime_;
}

// ---- Counts ----

AdsCountFile::AdsCountFile(std::shared_ptr<GameFramework::LocalDataLoader> loader,
                           std::shared_ptr<GameFramework::LocalDataSaver> saver,
                           const GameFramework::ApplicationFolders& folders, const std::string& relativePath,
                           std::string fileName, int maximum,
                           std::shared_ptr<const UnLimitWatchAdsSetting> unLimit)
    : file_(std::move(loader), std::move(saver), folders, relativePath, std::move(fileName)),
      maximum_(maximum),
      unLimit_(std::move(unLimit)) {}

void AdsCountFile::WriteDefaultData() {
  if (!file_.Exists()) WriteFull();
}

int AdsCountFile::GetCurrent() {
  if (IsUnLimit(unLimit_)) return maximum_;
  int value = maximum_;
  // The repair sets value as well as the file, so the caller gets the number that was just stored.
  file_.ReadOrRepair([&](const std::string& line) { value = ParseCount(line); },
                     [&] {
                       value = maximum_;
                       WriteFull();
                     });
  // A lowered allowance cuts what was stored; a stored negative count stays as it is.
  if (value > maximum_) {
    // With "8" stored and a maximum of 5, the answer is 5 and the file is brought into line with
    // it.
    value = maximum_;
    WriteFull();
  }
  return value;
}

void AdsCountFile::Decrease() {
  // GetCurrent may repair or cut the record first, and the lowered number is based on that result.
  // "1" becomes "0"; at 0 nothing is written.
  const int current = GetCurrent();
  if (current > 0) file_.Write(std::to_string(current - 1));
}

// The allowance is read from the setting here and fixed for the object's life. setting must not be
// null, while unLimit may be.
AdsDailyAmountLocalTxtReader::AdsDailyAmountLocalTxtReader(
    std::shared_ptr<GameFramework::LocalDataLoader> loader,
    std::shared_ptr<GameFramework::LocalDataSaver> saver,
    std::shared_ptr<const GameFramework::ApplicationFolders> folders,
    std::shared_ptr<const HourWatchAdsSetting> setting, std::shared_ptr<const UnLimitWatchAdsSetting> unLimit)
    : count_(std::move(loader), std::move(saver), *folders, "/AccountData/AdsDailyAmount.txt",
             "AdsDailyAmount.txt", setting->HourWatchAdsTimes, std::move(unLimit)) {}

AdsDailyAmountLocalTempReader::AdsDailyAmountLocalTempReader(
    std::shared_ptr<const HourWatchAdsSetting> setting)
    : currentWatchTimes_(setting->HourWatchAdsTimes), maximumWatchAmount_(setting->HourWatchAdsTimes) {}

DailyAdMobLocalTxtReader::DailyAdMobLocalTxtReader(
    std::shared_ptr<GameFramework::LocalDataLoader> loader,
    std::shared_ptr<GameFramework::LocalDataSaver> saver,
    std::shared_ptr<const GameFramework::ApplicationFolders> folders,
    std::shared_ptr<const UnLimitWatchAdsSetting> unLimit)
    : count_(std::move(loader), std::move(saver), *folders, "/AccountData/DailyWatchAdMobAmount.txt",
             "DailyWatchAdMobAmount.txt", kDailyAdMobMaximum, std::move(unLimit)) {}

// ---- Feed-room count ----

FeedRoomWatchAdRemainCountsLocalTxtReader::FeedRoomWatchAdRemainCountsLocalTxtReader(
    std::shared_ptr<GameFramework::LocalDataLoader> loader,
    std::shared_ptr<GameFramework::LocalDataSaver> saver,
    std::shared_ptr<const GameFramework::ApplicationFolders> folders)
    : loader_(std::move(loader)),
      saver_(std::move(saver)),
      filePath_(folders->persistentDataPath + "/AccountData/FeedRoomWatchAdRemainCounts.txt") {}

void FeedRoomWatchAdRemainCountsLocalTxtReader::SetUp() {
  WriteOrLog([&] { saver_->CreateFile(filePath_); });
  // Set and saved before the change handler exists, so on the first call the new file starts with
  // one line holding the full count.
  count_.SetAmount(kFeedRoomWatchAdCounts);
  Save_();
  onChange_ = count_.RegisterOnValueChange([this] { Save_(); });
}

void FeedRoomWatchAdRemainCountsLocalTxtReader::Load() {
  int value = 0;
  try {
    value = ParseCount(loader_->LoadFirstLine(filePath_));
  } catch (const std::exception&) {
    // A failed read ends here as well as bad text: the count is then 0 and CanWatchAd says no.
    value = 0;
  }
  count_.SetAmount(value);
}

void FeedRoomWatchAdRemainCountsLocalTxtReader::Save_() {
  // AppendLine gets no path and so depends on the CreateFile call in SetUp.
  WriteOrLog([&] { saver_->AppendLine(std::to_string(count_.GetCurrentCounts())); });
}

bool FeedRoomWatchAdRemainCountsLocalTempReader::CanWatchAd() {
  return IsUnLimit(unLimit_) || tempWatchAdTimes_ > 0;
}

ENGINE_DI_FACTORY(AdsUIButtonRestTimeLocalTxtReader)
ENGINE_DI_FACTORY(AdsUIButtonRestTimeLocalTempReader)
ENGINE_DI_FACTORY(AdsUIButtonRestTimeLocalTxtHolder)
ENGINE_DI_FACTORY(AdsDailyAmountLocalTxtReader)
ENGINE_DI_FACTORY(AdsDailyAmountLocalTempReader)
ENGINE_DI_FACTORY(AdsDailyAmountLocalTxtHolder)
ENGINE_DI_FACTORY(DailyAdMobLocalTxtReader)
ENGINE_DI_FACTORY(DailyAdMobLocalTempReader)
ENGINE_DI_FACTORY(DailyAdMobLocalTxtHolder)
ENGINE_DI_FACTORY(FeedRoomWatchAdRemainCountsLocalTxtReader)
ENGINE_DI_FACTORY(FeedRoomWatchAdRemainCountsLocalTempReader)
ENGINE_DI_FACTORY(FeedRoomWatchAdRemainCountsLocalTxtHolder)

}  // namespace GameLogic::AdsSystem
