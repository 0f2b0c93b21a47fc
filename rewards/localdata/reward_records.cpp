/*
 * Keeps three small per-player records, each in its own text file: claimed award ids as JSON, and
 * the next day and hour boundaries as date text. Reads and writes go through a LocalRecordFile,
 * and a boundary is worked out from the server time the caller passes, never from the device
 * clock. A failed date or hour read stores a fresh boundary and returns it, while a failed award
 * read returns no claims. The temp readers answer from the given time alone and touch no file.
 */
#include "rewards/localdata/reward_records.h"

#include <chrono>
#include <exception>

#include "engine/container/factory.h"
#include "framework/application_folders.h"
#include "framework/localdata/json_helper.h"
#include "framework/localdata/local_data_loader.h"
#include "framework/localdata/local_data_saver.h"

namespace GameLogic::RewardSystem {

namespace {

// 00:00:00 of the day after the time's date.
DateTime NextMidnight(DateTime time) {
  // Midnight itself counts as the start of its day: both 2024-05-10 00:00:00 and 2024-05-10
  // 15:30:00 give 2024-05-11 00:00:00.
  return std::chrono::floor<std::chrono::days>(time) + std::chrono::days(1);
}

}  // namespace

AnnouncementAwardLocalTxtReader::AnnouncementAwardLocalTxtReader(
    std::shared_ptr<GameFramework::LocalDataSaver> localDataSaver,
    std::shared_ptr<GameFramework::LocalDataLoader> dataLoader,
    std::shared_ptr<const GameFramework::ApplicationFolders> folders)
    : file_(std::move(dataLoader), std::move(localDataSaver), *folders,
            "/AccountData/GainAnnouncementAward.txt", "GainAnnouncementAward.txt") {}

// An existing file is left alone, even an unreadable one, so calling this again cannot wipe
// earlier claims.
void AnnouncementAwardLocalTxtReader::WriteDefaultData() {
  if (!file_.Exists()) WriteGainAnnouncementAward({});
}

std::vector<int> AnnouncementAwardLocalTxtReader::GetAlreadyGainAnnouncementAward() {
  try {
    return GameFramework::JsonHelper::FromJson<int>(file_.ReadFirstLine());
  } catch (const std::exception& error) {
    // Kept as it is: the next claim writes the whole list again.
    file_.LogCannotAnalyze(error);
    // Only a missing file is created here; overwriting one that exists would lose ids that might
    // still be recovered from its text.
    if (!file_.Exists()) WriteGainAnnouncementAward({});
    return {};
  }
}

// The list given becomes the whole record, so a caller adding one claim must pass the earlier ids
// as well.
void AnnouncementAwardLocalTxtReader::WriteGainAnnouncementAward(const std::vector<int>& ids) {
  file_.Write(GameFramework::JsonHelper::ToJson(ids));
}

NewDateLocalTxtReader::NewDateLocalTxtReader(
    std::shared_ptr<GameFramework::LocalDataSaver> localDataSaver,
    std::shared_ptr<GameFramework::LocalDataLoader> dataLoader,
    std::shared_ptr<GameFramework::RegulateDateTimeParser> regulateDateTimeParser,
    std::shared_ptr<const GameFramework::ApplicationFolders> folders)
    : file_(std::move(dataLoader), std::move(localDataSaver), *folders, "/AccountData/UpdateNewDate.txt",
            "UpdateNewDate.txt"),
      regulateDateTimeParser_(std::move(regulateDateTimeParser)) {}

// A stored midnight that has already passed is returned unchanged; the record moves on only
// through WriteUpdateNewDate or a repair.
DateTime NewDateLocalTxtReader::GetUpdateNewDate(DateTime serverCurrentTime) {
  DateTime stored = NextMidnight(serverCurrentTime);
  file_.ReadOrRepair(
      [&](const std::string& line) { stored = regulateDateTimeParser_->ParseRecordText(line); },
      [&] {
        // Same time and same helper as the write below, so the caller gets the very instant that
        // goes into the file.
        stored = NextMidnight(serverCurrentTime);
        WriteUpdateNewDate(serverCurrentTime);
      });
  return stored;
}

void NewDateLocalTxtReader::WriteUpdateNewDate(DateTime serverCurrentTime) {
  file_.Write(regulateDateTimeParser_->ConvertDateTimeToString(NextMidnight(serverCurrentTime)));
}

// Not rounded to midnight: 15:30 gives 15:30 the next day, where the file reader would store
// 00:00.
DateTime NewDateLocalTempReader::GetUpdateNewDate(DateTime serverCurrentTime) {
  return serverCurrentTime + std::chrono::days(1);
}

NewHourLocalTxtReader::NewHourLocalTxtReader(
    std::shared_ptr<GameFramework::LocalDataSaver> localDataSaver,
    std::shared_ptr<GameFramework::LocalDataLoader> dataLoader,
    std::shared_ptr<GameFramework::RegulateDateTimeParser> regulateDateTimeParser,
    std::shared_ptr<const GameFramework::ApplicationFolders> folders)
    : file_(std::move(dataLoader), std::move(localDataSaver), *folders, "/AccountData/UpdateNewHour.txt",
            "UpdateNewHour.txt"),
      regulateDateTimeParser_(std::move(regulateDateTimeParser)) {}

void NewHourLocalTxtReader::WriteUpdateNewHour(DateTime serverCurrentTime) {
  file_.Write(
      regulateDateTimeParser_->ConvertDateTimeToString(hourDivider_.DivideSixHour(serverCurrentTime)));
}

// Works like GetUpdateNewDate, with the six-hour divider in place of midnight; a boundary already
// passed also comes back as stored.
DateTime NewHourLocalTxtReader::GetUpdateNewHour(DateTime serverCurrentTime) {
  DateTime stored = hourDivider_.DivideSixHour(serverCurrentTime);
  file_.ReadOrRepair(
      [&](const std::string& line) { stored = regulateDateTimeParser_->ParseRecordText(line); },
      [&] {
        stored = hourDivider_.DivideSixHour(serverCurrentTime);
        WriteUpdateNewHour(serverCurrentTime);
      });
  return stored;
}

// The result moves with the time asked, so a caller passing the current time never reaches it.
DateTime NewHourLocalTempReader::GetUpdateNewHour(DateTime serverCurrentTime) {
  return serverCurrentTime + std::chrono::hours(8);
}

ENGINE_DI_FACTORY(AnnouncementAwardLocalTxtHolder)
ENGINE_DI_FACTORY(AnnouncementAwardLocalTxtReader)
ENGINE_DI_FACTORY(AnnouncementAwardLocalTempReader)
ENGINE_DI_FACTORY(NewDateLocalTxtHolder)
ENGINE_DI_FACTORY(NewDateLocalTxtReader)
ENGINE_DI_FACTORY(NewDateLocalTempReader)
ENGINE_DI_FACTORY(NewHourLocalTxtHolder)
ENGINE_DI_FACTORY(NewHourLocalTxtReader)
ENGINE_DI_FACTORY(NewHourLocalTempReader)

}  // namespace GameLogic::RewardSystem
