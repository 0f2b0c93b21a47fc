/*
 * Callers talk to the holder, which passes each call to the reader it currently has: one backed by
 * a file, or one that keeps the time in memory. SetReader swaps the reader while the callers keep
 * the same holder. The time itself stays with the reader, so a swap does not carry it over to the
 * new one.
 */
#pragma once
// The last login time, "/AccountData/PlayerLoginTime.txt" (record date form) or memory.
#include <memory>

#include "engine/container/deps.h"
#include "framework/localdata/local_record_file.h"
#include "framework/localdata/regulate_date_time_parser.h"

namespace GameFramework {
// Declarations are enough here, since this header uses these types only behind shared_ptr, by
// reference or as template arguments. The .cpp includes the full definitions.
struct ApplicationFolders;
}  // namespace GameFramework

namespace Engine {
class Runtime;
}
namespace GameFramework {
class LocalDataLoader;
class LocalDataSaver;
}  // namespace GameFramework

namespace GameNetwork {

using GameFramework::DateTime;

class IClientLoginTimeLocalTxtReader {
 public:
  virtual ~IClientLoginTimeLocalTxtReader() = default;
  // Stores the given time as it is, replacing the one held before.
  virtual void WriteServerTime(DateTime time) = 0;
  // Writes now unless the record exists.
  virtual void WriteDefaultData() = 0;
  // Writes the device's current local time.
  virtual void WriteLoginTime() = 0;
  // Tells whether a login record exists, in spite of the name.
  virtual bool IsLogoutFileExist() = 0;
  // With the file reader this call can also write, because it repairs a record it cannot read.
  virtual DateTime GetLoginDateTime() = 0;
};

class ClientLoginTimeLocalTxtReader : public IClientLoginTimeLocalTxtReader {
 public:
  using Inject = Engine::DI::Deps<GameFramework::LocalDataSaver, GameFramework::LocalDataLoader,
                                  GameFramework::RegulateDateTimeParser, GameFramework::ApplicationFolders,
                                  Engine::Runtime>;
  // The saver comes before the loader here, in the same order as in Inject.
  ClientLoginTimeLocalTxtReader(std::shared_ptr<GameFramework::LocalDataSaver> localDataSaver,
                                std::shared_ptr<GameFramework::LocalDataLoader> dataLoader,
                                std::shared_ptr<GameFramework::RegulateDateTimeParser> regulateDateTimeParser,
                                std::shared_ptr<const GameFramework::ApplicationFolders> folders,
                                std::shared_ptr<Engine::Runtime> runtime);
  void WriteServerTime(DateTime time) override;
  void WriteDefaultData() override;
  void WriteLoginTime() override;
  bool IsLogoutFileExist() override { return file_.Exists(); }
  // An unreadable record is logged, rewritten with now, and reads as now.
  DateTime GetLoginDateTime() override;

 private:
  // The device's local time without fractions of a second.
  DateTime Now_() const;
  GameFramework::LocalRecordFile file_;
  std::shared_ptr<GameFramework::RegulateDateTimeParser> regulateDateTimeParser_;
  std::shared_ptr<Engine::Runtime> runtime_;
};
ENGINE_DI_FACTORY_DECL(ClientLoginTimeLocalTxtReader)

class ClientLoginTimeLocalTempReader : public IClientLoginTimeLocalTxtReader {
 public:
  using Inject = Engine::DI::Deps<Engine::Runtime>;
  explicit ClientLoginTimeLocalTempReader(std::shared_ptr<Engine::Runtime> runtime);
  // The time is kept unchanged, with no trip through text as in the file reader.
  void WriteServerTime(DateTime time) override { currentTime_ = time; }
  void WriteDefaultData() override;
  void WriteLoginTime() override;
  // The memory always holds some time, so there is no missing state to report, even before the
  // first write.
  bool IsLogoutFileExist() override { return true; }
  DateTime GetLoginDateTime() override { return currentTime_; }

 private:
  std::shared_ptr<Engine::Runtime> runtime_;
  // Starts as the smallest date and stays so until one of the write methods runs.
  DateTime currentTime_;
};
ENGINE_DI_FACTORY_DECL(ClientLoginTimeLocalTempReader)

class IClientLoginTimeLocalTxtHolder {
 public:
  virtual ~IClientLoginTimeLocalTxtHolder() = default;
  // The new reader must not be null, because the forwarding methods use it without a check.
  virtual void SetReader(std::shared_ptr<IClientLoginTimeLocalTxtReader> reader) = 0;
  virtual void WriteServerTime(DateTime time) = 0;
  virtual void WriteDefaultData() = 0;
  virtual void WriteLoginTime() = 0;
  virtual bool IsLogoutFileExist() = 0;
  virtual DateTime GetLoginDateTime() = 0;
};

class ClientLoginTimeLocalTxtHolder : public IClientLoginTimeLocalTxtHolder {
 public:
  using Inject = Engine::DI::Deps<IClientLoginTimeLocalTxtReader>;
  explicit ClientLoginTimeLocalTxtHolder(std::shared_ptr<IClientLoginTimeLocalTxtReader> reader)
      : clientLoginTimeLocalTxtReader_(std::move(reader)) {}
  void SetReader(std::shared_ptr<IClientLoginTimeLocalTxtReader> reader) override {
    clientLoginTimeLocalTxtReader_ = std::move(reader);
  }
  void WriteServerTime(DateTime time) override { clientLoginTimeLocalTxtReader_->WriteServerTime(time); }
  void WriteDefaultData() override { clientLoginTimeLocalTxtReader_->WriteDefaultData(); }
  void WriteLoginTime() override { clientLoginTimeLocalTxtReader_->WriteLoginTime(); }
  bool IsLogoutFileExist() override { return clientLoginTimeLocalTxtReader_->IsLogoutFileExist(); }
  DateTime GetLoginDateTime() override { return clientLoginTimeLocalTxtReader_->GetLoginDateTime(); }
  // The reference follows the member, so after SetReader it shows the new reader. Copy the pointer
  // to hold on to the old one.
  const std::shared_ptr<IClientLoginTimeLocalTxtReader>& Reader() const {
    return clientLoginTimeLocalTxtReader_;
  }

 private:
  std::shared_ptr<IClientLoginTimeLocalTxtReader> clientLoginTimeLocalTxtReader_;
};
ENGINE_DI_FACTORY_DECL(ClientLoginTimeLocalTxtHolder)

}  // namespace GameNetwork
