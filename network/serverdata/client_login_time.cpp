/*
 * Stores and reads the login time, cut to whole seconds, through a record file or a plain member.
 * Both readers take the current time from the same helper, so their values have the same
 * precision.
 */
#include "network/serverdata/client_login_time.h"

#include "engine/container/factory.h"
#include "engine/core/runtime.h"
#include "framework/application_folders.h"
#include "framework/localdata/local_data_loader.h"
#include "framework/localdata/local_data_saver.h"
#include "network/serverdata/device_time.h"

namespace GameNetwork {

namespace {

// Floor goes to the earlier second and never ahead of the clock: 10:15:42.900 becomes 10:15:42.
DateTime DeviceNowToTheSecond(Engine::Runtime& runtime) {
  return std::chrono::floor<std::chrono::seconds>(DeviceLocalNow(runtime.GetClock()));
}

}  // namespace

ClientLoginTimeLocalTxtReader::ClientLoginTimeLocalTxtReader(
    std::shared_ptr<GameFramework::LocalDataSaver> localDataSaver,
    std::shared_ptr<GameFramework::LocalDataLoader> dataLoader,
    std::shared_ptr<GameFramework::RegulateDateTimeParser> regulateDateTimeParser,
    std::shared_ptr<const GameFramework::ApplicationFolders> folders,
    std::shared_ptr<Engine::Runtime> runtime)
    : file_(std::move(dataLoader), std::move(localDataSaver), *folders, "/AccountData/PlayerLoginTime.txt",
            "PlayerLoginTime.txt"),
      regulateDateTimeParser_(std::move(regulateDateTimeParser)),
      runtime_(std::move(runtime)) {}

DateTime ClientLoginTimeLocalTxtReader::Now_() const { return DeviceNowToTheSecond(*runtime_); }

void ClientLoginTimeLocalTxtReader::WriteServerTime(DateTime time) {
  file_.Write(regulateDateTimeParser_->ConvertDateTimeToString(time));
}

void ClientLoginTimeLocalTxtReader::WriteDefaultData() {
  // An existing record keeps its time; only WriteLoginTime replaces it unasked.
  if (!file_.Exists()) WriteLoginTime();
}

void ClientLoginTimeLocalTxtReader::WriteLoginTime() { WriteServerTime(Now_()); }

DateTime ClientLoginTimeLocalTxtReader::GetLoginDateTime() {
  // The clock is read once, before the file. If parsing throws, the assignment does not happen and
  // time still holds this value, so the repaired record and the returned time are the same.
  DateTime time = Now_();
  file_.ReadOrRepair([&](const std::string& line) { time = regulateDateTimeParser_->ParseRecordText(line); },
                     [&] { WriteServerTime(time); });
  return time;
}

ClientLoginTimeLocalTempReader::ClientLoginTimeLocalTempReader(std::shared_ptr<Engine::Runtime> runtime)
    : runtime_(std::move(runtime)), currentTime_(MinimumDateTime()) {}

// Unlike the file reader, this overwrites a time that is already held.
void ClientLoginTimeLocalTempReader::WriteDefaultData() { currentTime_ = DeviceNowToTheSecond(*runtime_); }
void ClientLoginTimeLocalTempReader::WriteLoginTime() { currentTime_ = DeviceNowToTheSecond(*runtime_); }

ENGINE_DI_FACTORY(ClientLoginTimeLocalTempReader)
ENGINE_DI_FACTORY(ClientLoginTimeLocalTxtHolder)
ENGINE_DI_FACTORY(ClientLoginTimeLocalTxtReader)

}  // namespace GameNetwork
