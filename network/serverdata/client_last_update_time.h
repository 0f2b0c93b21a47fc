#pragma once
// The server data version the cache files were last brought up to date for: in
// "/AccountData/ServerLastUpdateVersion.txt" or, when nothing may be written, in memory.
#include <memory>
#include <string>

#include "engine/container/deps.h"
#include "framework/application_folders.h"
#include "framework/localdata/local_data_loader.h"
#include "framework/localdata/local_data_saver.h"
#include "framework/localdata/local_record_file.h"

namespace GameNetwork {

class IClientLastUpdateTimeLocalTxtReader {
 public:
  virtual ~IClientLastUpdateTimeLocalTxtReader() = default;
  // Stores the default 0 unless a version is stored.
  virtual void WriteDefaultData() = 0;
  virtual void WriteUpdateTime(int version) = 0;
  virtual int GetUpdateDataVersion() = 0;
};

class ClientLastUpdateTimeLocalTxtReader : public IClientLastUpdateTimeLocalTxtReader {
 public:
  static constexpr int defaultVersion_ = 0;
  using Inject = Engine::DI::Deps<GameFramework::LocalDataLoader, GameFramework::LocalDataSaver,
                                  GameFramework::ApplicationFolders>;
  ClientLastUpdateTimeLocalTxtReader(std::shared_ptr<GameFramework::LocalDataLoader> dataLoader,
                                     std::shared_ptr<GameFramework::LocalDataSaver> localDataSaver,
                                     std::shared_ptr<const GameFramework::ApplicationFolders> folders);
  void WriteDefaultData() override;
  void WriteUpdateTime(int version) override;
  // A missing or unreadable file logs "Cannot find file path : <path>" at Error, is rewritten with 0
  // and reads 0.
  int GetUpdateDataVersion() override;
  const std::string& Path() const { return file_.Path(); }

 private:
  GameFramework::LocalRecordFile file_;
};

class ClientLastUpdateTimeLocalTempReader : public IClientLastUpdateTimeLocalTxtReader {
 public:
  void WriteDefaultData() override { serverDataVersion_ = 0; }
  void WriteUpdateTime(int version) override { serverDataVersion_ = version; }
  int GetUpdateDataVersion() override { return serverDataVersion_; }

 private:
  int serverDataVersion_ = 0;
};

class IClientLastUpdateTimeLocalTxtHolder {
 public:
  virtual ~IClientLastUpdateTimeLocalTxtHolder() = default;
  virtual void WriteDefaultData() = 0;
  virtual void WriteCurrentDataVersion(int version) = 0;
  virtual int GetUpdateDataVersion() = 0;
  virtual void SetReader(std::shared_ptr<IClientLastUpdateTimeLocalTxtReader> reader) = 0;
};

// Forwards to the file reader or, after the reader switch, the in-memory one.
class ClientLastUpdateTimeLocalTxtHolder : public IClientLastUpdateTimeLocalTxtHolder {
 public:
  using Inject = Engine::DI::Deps<IClientLastUpdateTimeLocalTxtReader>;
  explicit ClientLastUpdateTimeLocalTxtHolder(std::shared_ptr<IClientLastUpdateTimeLocalTxtReader> reader)
      : reader_(std::move(reader)) {}
  void WriteDefaultData() override { reader_->WriteDefaultData(); }
  void WriteCurrentDataVersion(int version) override { reader_->WriteUpdateTime(version); }
  int GetUpdateDataVersion() override { return reader_->GetUpdateDataVersion(); }
  void SetReader(std::shared_ptr<IClientLastUpdateTimeLocalTxtReader> reader) override { reader_ = std::move(reader); }
  const std::shared_ptr<IClientLastUpdateTimeLocalTxtReader>& Reader() const { return reader_; }

 private:
  std::shared_ptr<IClientLastUpdateTimeLocalTxtReader> reader_;
};

}  // namespace GameNetwork
