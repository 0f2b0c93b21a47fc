#pragma once
// The server's data version, kept from the login scene to the end of the process on the scene object
// "ServerVersionRecorder", and the client data version: the server version the cache was last brought
// up to date for ("/AccountData/ServerLastUpdateVersion.txt" or memory).
#include <memory>
#include <string>

#include "engine/container/deps.h"
#include "engine/core/component.h"
#include "framework/localdata/local_record_file.h"

namespace GameFramework {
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

class ServerVersionRecorder : public Engine::Component {
 public:
  static constexpr const char* kObjectName = "ServerVersionRecorder";
  void SetServerDataVersion(int version) { serverDataVersion_ = version; }
  int GetServerDataVersion() const { return serverDataVersion_; }
  // The recorder object, made (kept across scene loads) in the active scene when there is none yet.
  static ServerVersionRecorder& Ensure(Engine::Runtime& runtime);

 protected:
  void Awake() override;

 private:
  int serverDataVersion_ = 0;
};

// Reaches the recorder by its object's name on every access.
class RecordServerVersionTool {
 public:
  using Inject = Engine::DI::Deps<Engine::Runtime>;
  explicit RecordServerVersionTool(std::shared_ptr<Engine::Runtime> runtime) : runtime_(std::move(runtime)) {}
  int GetServerDataVersion() const { return GetRecorder().GetServerDataVersion(); }
  void RecordBoundAccount(int version) { GetRecorder().SetServerDataVersion(version); }
  // Raises NullReferenceException when the scene has no "ServerVersionRecorder".
  ServerVersionRecorder& GetRecorder() const;
  void DestroyServerVersionRecorder();

 private:
  std::shared_ptr<Engine::Runtime> runtime_;
};
ENGINE_DI_FACTORY_DECL(RecordServerVersionTool)

class IClientLastUpdateTimeLocalTxtReader {
 public:
  virtual ~IClientLastUpdateTimeLocalTxtReader() = default;
  // Writes 0 unless the record exists.
  virtual void WriteDefaultData() = 0;
  virtual void WriteUpdateTime(int version) = 0;
  virtual int GetUpdateDataVersion() = 0;
};

class ClientLastUpdateTimeLocalTxtReader : public IClientLastUpdateTimeLocalTxtReader {
 public:
  using Inject = Engine::DI::Deps<GameFramework::LocalDataLoader, GameFramework::LocalDataSaver,
                                  GameFramework::ApplicationFolders>;
  ClientLastUpdateTimeLocalTxtReader(std::shared_ptr<GameFramework::LocalDataLoader> dataLoader,
                                     std::shared_ptr<GameFramework::LocalDataSaver> localDataSaver,
                                     std::shared_ptr<const GameFramework::ApplicationFolders> folders);
  void WriteDefaultData() override;
  void WriteUpdateTime(int version) override;
  // A missing or unreadable file logs "Cannot find file path : " + path, is rewritten with 0, reads 0.
  int GetUpdateDataVersion() override;

 private:
  GameFramework::LocalRecordFile file_;
  int defaultVersion_ = 0;
};
ENGINE_DI_FACTORY_DECL(ClientLastUpdateTimeLocalTxtReader)

class ClientLastUpdateTimeLocalTempReader : public IClientLastUpdateTimeLocalTxtReader {
 public:
  void WriteDefaultData() override { serverDataVersion_ = 0; }
  void WriteUpdateTime(int version) override { serverDataVersion_ = version; }
  int GetUpdateDataVersion() override { return serverDataVersion_; }

 private:
  int serverDataVersion_ = 0;
};
ENGINE_DI_FACTORY_DECL(ClientLastUpdateTimeLocalTempReader)

class IClientLastUpdateTimeLocalTxtHolder {
 public:
  virtual ~IClientLastUpdateTimeLocalTxtHolder() = default;
  virtual void WriteDefaultData() = 0;
  virtual void WriteCurrentDataVersion(int version) = 0;
  virtual int GetUpdateDataVersion() = 0;
  virtual void SetReader(std::shared_ptr<IClientLastUpdateTimeLocalTxtReader> reader) = 0;
};

class ClientLastUpdateTimeLocalTxtHolder : public IClientLastUpdateTimeLocalTxtHolder {
 public:
  using Inject = Engine::DI::Deps<IClientLastUpdateTimeLocalTxtReader>;
  explicit ClientLastUpdateTimeLocalTxtHolder(std::shared_ptr<IClientLastUpdateTimeLocalTxtReader> reader)
      : reader_(std::move(reader)) {}
  void WriteDefaultData() override { reader_->WriteDefaultData(); }
  void WriteCurrentDataVersion(int version) override { reader_->WriteUpdateTime(version); }
  int GetUpdateDataVersion() override { return reader_->GetUpdateDataVersion(); }
  void SetReader(std::shared_ptr<IClientLastUpdateTimeLocalTxtReader> reader) override {
    reader_ = std::move(reader);
  }
  const std::shared_ptr<IClientLastUpdateTimeLocalTxtReader>& Reader() const { return reader_; }

 private:
  std::shared_ptr<IClientLastUpdateTimeLocalTxtReader> reader_;
};
ENGINE_DI_FACTORY_DECL(ClientLastUpdateTimeLocalTxtHolder)

// Whether the cached server replies are out of date: the two data versions differ.
class PersistentDataUpdateChecker {
 public:
  using Inject = Engine::DI::Deps<IClientLastUpdateTimeLocalTxtHolder, RecordServerVersionTool>;
  PersistentDataUpdateChecker(std::shared_ptr<IClientLastUpdateTimeLocalTxtHolder> clientVersion,
                              std::shared_ptr<RecordServerVersionTool> serverVersion)
      : clientVersion_(std::move(clientVersion)), serverVersion_(std::move(serverVersion)) {}
  bool NeedUpdateDataFromServer() const {
    return clientVersion_->GetUpdateDataVersion() != serverVersion_->GetServerDataVersion();
  }

 private:
  std::shared_ptr<IClientLastUpdateTimeLocalTxtHolder> clientVersion_;
  std::shared_ptr<RecordServerVersionTool> serverVersion_;
};
ENGINE_DI_FACTORY_DECL(PersistentDataUpdateChecker)

}  // namespace GameNetwork
