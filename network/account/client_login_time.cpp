/*
 * Stores one login time as a line of text in a local file and reads it back through the date
 * parser. WriteLoginTime and WriteServerTime differ just in where the time comes from: the device
 * clock or the caller. A read that finds no usable line falls back to the device's time and writes
 * that to the file, so callers get a date either way.
 */
#include "network/account/client_login_time.h"

#include "engine/core/clock.h"
#include "framework/localdata/local_data_loader.h"
#include "framework/localdata/local_data_saver.h"
#include "network/clock/server_clock.h"

namespace GameNetwork {

// Rounds down, so 10:15:30.900 becomes 10:15:30 and the result is not later than the clock.
DateTime DeviceNowToTheSecond(Engine::Runtime& runtime) {
  return std::chrono::floor<std::chrono::seconds>(DeviceLocalNow(runtime.GetClock()));
}

// folders is dereferenced while file_ is built, so it must not be null.
ClientLoginTimeLocalTxtReader::ClientLoginTimeLocalTxtReader(
    std::shared_ptr<GameFramework::LocalDataSaver> localDataSaver,
    std::shared_ptr<GameFramework::LocalDataLoader> dataLoader,
    std::shared_ptr<GameFramework::RegulateDateTimeParser> regulateDateTimeParser,
    std::shared_ptr<const GameFramework::ApplicationFolders> folders, std::shared_ptr<Engine::Runtime> runtime)
    : regulateDateTimeParser_(std::move(regulateDateTimeParser)),
      runtime_(std::move(runtime)),
      file_(std::move(dataLoader), std::move(localDataSaver), *folders, "/AccountData/PlayerLoginTime.txt",
            "PlayerLoginTime.txt") {}

void ClientLoginTimeLocalTxtReader::WriteServerTime(DateTime time) {
  file_.Write(regulateDateTimeParser_->ConvertDateTimeToString(time));
}

void ClientLoginTimeLocalTxtReader::WriteDefaultData() {
  // An existing file is left alone, so calling this again does not overwrite a stored time.
  if (!file_.Exists()) WriteLoginTime();
}

void ClientLoginTimeLocalTxtReader::WriteLoginTime() { WriteServerTime(DeviceNowToTheSecond(*runtime_)); }

// The callback passes the parsed time out through stored, which is returned only when ReadOrRepair
// reports success.
DateTime ClientLoginTimeLocalTxtReader::GetLoginDateTime() {
  DateTime stored;
  if (file_.ReadOrRepair([&](const std::string& line) { stored = regulateDateTimeParser_->ParseRecordText(line); },
                         [] {}))
    return stored;
  // The clock is read once, so the time written to the file and the time returned are the same.
  const DateTime now = DeviceNowToTheSecond(*runtime_);
  FixLogoutDateTimeFile_(now);
  return now;
}

void ClientLoginTimeLocalTxtReader::FixLogoutDateTimeFile_(DateTime now) { WriteServerTime(now); }

// Starts at the minimum date, not at the device's time.
ClientLoginTimeLocalTempReader::ClientLoginTimeLocalTempReader(std::shared_ptr<Engine::Runtime> runtime)
    : runtime_(std::move(runtime)), currentTime_(MinDateTime()) {}

}  // namespace GameNetwork
