#pragma once
// The seven cached server replies: a cache-file reader ("/AccountData/ServerData/<name>.txt"), a reader
// of the copy shipped in the asset folder ("/ServerData/<name>.txt") and the persistent-data object the
// reader switch gives one of them.
#include <memory>
#include <string>

#include "engine/container/deps.h"
#include "framework/exceptions.h"

namespace GameNetwork {
class NetProtocolPackage;
}  // namespace GameNetwork

namespace GameFramework {

struct ApplicationFolders;
class LocalDataLoader;
class LocalDataSaver;
}  // namespace GameFramework

namespace GameNetwork {

class IPersistentDataLocalTxtReader {
 public:
  virtual ~IPersistentDataLocalTxtReader() = default;
  virtual void SaveToFile(std::shared_ptr<NetProtocolPackage> reply) = 0;
  // The parsed reply; throws when the file is missing or does not parse.
  virtual std::shared_ptr<NetProtocolPackage> GetLocalTxtFileData() = 0;
  virtual bool IsValidate() = 0;
};

class IProtocolPersistentData {
 public:
  virtual ~IProtocolPersistentData() = default;
  virtual void SetReader(std::shared_ptr<IPersistentDataLocalTxtReader> reader) = 0;
  virtual bool IsFileValidate() = 0;
  virtual void LoadFromFile() = 0;
  virtual void SaveToFile(std::shared_ptr<NetProtocolPackage> reply) = 0;
  virtual std::shared_ptr<NetProtocolPackage> GetNetProtocolPackage() = 0;
};

// Reads and writes one cached reply file (one line: the reply's JSON).
class ReceivePackageIOHandler {
 public:
  using Inject = Engine::DI::Deps<GameFramework::LocalDataLoader, GameFramework::LocalDataSaver>;
  ReceivePackageIOHandler(std::shared_ptr<GameFramework::LocalDataLoader> loader,
                          std::shared_ptr<GameFramework::LocalDataSaver> saver)
      : loader_(std::move(loader)), saver_(std::move(saver)) {}
  // Replaces the file (atomically) with the line.
  void SaveToFile(const std::string& jsonText, const std::string& filePath);
  std::string LoadFirstLine(const std::string& filePath) const;
  // Defined in persistent_data_define.h, for the readers' explicit instantiations.
  template <class Reply>
  std::shared_ptr<Reply> LoadFromFile(const std::string& filePath) const;
  // True when the first line parses as the reply and holds every member of it (a text of another
  // shape, such as "{}", would read as an empty reply); false on any failure.
  template <class Reply>
  bool IsValidate(const std::string& filePath) const;
  // True when the JSON text has every member that the reply written back (`expected`) has, at every
  // depth; a null stands for "no value" as the reader takes it. A shortfall is logged with the path.
  static bool HasShapeOf(const std::string& expected, const std::string& text, const std::string& filePath);

 private:
  std::shared_ptr<GameFramework::LocalDataLoader> loader_;
  std::shared_ptr<GameFramework::LocalDataSaver> saver_;
};
ENGINE_DI_FACTORY_DECL(ReceivePackageIOHandler)

// A shipped copy that is missing or does not parse: nothing can replace it, so the loading stops.
class ShippedCopyException : public GameFramework::IOException {
 public:
  using IOException::IOException;
};

// Raises the I/O error that names a missing or broken shipped copy.
[[noreturn]] void ThrowBrokenShippedCopy(const std::string& filePath, const std::exception& error);

// Cache folder and shipped-copy folder.
std::string CacheFolder(const GameFramework::ApplicationFolders& folders);
std::string ShippedCopyFolder(const GameFramework::ApplicationFolders& folders);

// The readers' operations are compiled once, in persistent_data_records.cpp (after persistent_data_define.h),
// not in every file that names a reader.
template <class Reply>
class PersistentDataLocalTxtReader : public IPersistentDataLocalTxtReader {
 public:
  PersistentDataLocalTxtReader(std::shared_ptr<ReceivePackageIOHandler> io,
                               const GameFramework::ApplicationFolders& folders, const char* fileName)
      : io_(std::move(io)), filePath_(CacheFolder(folders) + fileName) {}
  void SaveToFile(std::shared_ptr<NetProtocolPackage> reply) override;
  std::shared_ptr<NetProtocolPackage> GetLocalTxtFileData() override;
  bool IsValidate() override;
  const std::string& FilePath() const { return filePath_; }

 private:
  std::shared_ptr<ReceivePackageIOHandler> io_;
  std::string filePath_;
};

// The shipped copy is read-only and always counts as valid; a missing or broken copy fails the read
// with an I/O error naming it, which stops the loading.
template <class Reply>
class PersistentDataLocalAssetReader : public IPersistentDataLocalTxtReader {
 public:
  PersistentDataLocalAssetReader(std::shared_ptr<ReceivePackageIOHandler> io,
                                 const GameFramework::ApplicationFolders& folders, const char* fileName)
      : io_(std::move(io)), filePath_(ShippedCopyFolder(folders) + fileName) {}
  void SaveToFile(std::shared_ptr<NetProtocolPackage>) override;
  std::shared_ptr<NetProtocolPackage> GetLocalTxtFileData() override;
  bool IsValidate() override;
  const std::string& FilePath() const { return filePath_; }

 private:
  std::shared_ptr<ReceivePackageIOHandler> io_;
  std::string filePath_;
};

// Holds the current reader (none until the switch sets one) and the last loaded reply.
class ProtocolPersistentData : public IProtocolPersistentData {
 public:
  void SetReader(std::shared_ptr<IPersistentDataLocalTxtReader> reader) override;
  bool IsFileValidate() override;
  void LoadFromFile() override;
  void SaveToFile(std::shared_ptr<NetProtocolPackage> reply) override;
  std::shared_ptr<NetProtocolPackage> GetNetProtocolPackage() override;
  const std::shared_ptr<IPersistentDataLocalTxtReader>& Reader() const { return reader_; }

 private:
  IPersistentDataLocalTxtReader& Reader_() const;
  std::shared_ptr<IPersistentDataLocalTxtReader> reader_;
  std::shared_ptr<NetProtocolPackage> package_;
};

}  // namespace GameNetwork
