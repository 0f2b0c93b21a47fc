#pragma once
// The cached server replies: readers of the cache file and of the shipped copy, and the persistent-data
// object through which the steps read and write whichever reader the reader switch installed.
#include <memory>
#include <string>
#include <utility>

#include "engine/container/deps.h"
#include "framework/application_folders.h"
#include "framework/exceptions.h"
#include "network/records/protocol_package.h"
#include "network/serverdata/receive_package_io_handler.h"

namespace GameNetwork {

class IPersistentDataLocalTxtReader {
 public:
  virtual ~IPersistentDataLocalTxtReader() = default;
  // Keeps the reply (the shipped copy ignores it).
  virtual void SaveToFile(const NetProtocolPackage& reply) = 0;
  // The reply as last kept; read errors go to the caller.
  virtual std::shared_ptr<NetProtocolPackage> GetLocalTxtFileData() = 0;
  // Whether GetLocalTxtFileData can read a reply.
  virtual bool IsValidate() = 0;
};

class IProtocolPersistentData {
 public:
  virtual ~IProtocolPersistentData() = default;
  virtual void SetReader(std::shared_ptr<IPersistentDataLocalTxtReader> reader) = 0;
  virtual bool IsFileValidate() = 0;
  // Reads the reply through the reader and keeps it.
  virtual void LoadFromFile() = 0;
  virtual void SaveToFile(const NetProtocolPackage& reply) = 0;
  // The reply last loaded (null before the first load).
  virtual std::shared_ptr<NetProtocolPackage> GetNetProtocolPackage() = 0;
};

// The reply typed as a row's record; a reply of another type is a programming error.
template <class Reply>
const Reply& AsReply(const NetProtocolPackage& reply) {
  auto* typed = dynamic_cast<const Reply*>(&reply);
  if (typed == nullptr) throw GameFramework::ArgumentException("reply is not a " + std::string(RecordName(typed)));
  return *typed;
}

// Cache file reader: persistent-data folder + "/AccountData/ServerData" + the row's file name.
template <class Row>
class PersistentDataLocalTxtReader : public IPersistentDataLocalTxtReader {
 public:
  using Inject = Engine::DI::Deps<ReceivePackageIOHandler, GameFramework::ApplicationFolders>;
  PersistentDataLocalTxtReader(std::shared_ptr<ReceivePackageIOHandler> handler,
                               std::shared_ptr<const GameFramework::ApplicationFolders> folders)
      : handler_(std::move(handler)), path_(PersistentDataFilePath::CacheFolder(*folders) + Row::kFileName) {}
  void SaveToFile(const NetProtocolPackage& reply) override {
    handler_->SaveToFile(AsReply<typename Row::Reply>(reply), path_);
  }
  std::shared_ptr<NetProtocolPackage> GetLocalTxtFileData() override {
    return std::make_shared<typename Row::Reply>(handler_->LoadFromFile<typename Row::Reply>(path_));
  }
  bool IsValidate() override { return handler_->IsValidate<typename Row::Reply>(path_); }
  const std::string& Path() const { return path_; }

 private:
  std::shared_ptr<ReceivePackageIOHandler> handler_;
  std::string path_;
};

// Shipped-copy reader: asset folder + "/ServerData" + the row's file name; read-only.
template <class Row>
class PersistentDataLocalAssetReader : public IPersistentDataLocalTxtReader {
 public:
  using Inject = Engine::DI::Deps<ReceivePackageIOHandler, GameFramework::ApplicationFolders>;
  PersistentDataLocalAssetReader(std::shared_ptr<ReceivePackageIOHandler> handler,
                                 std::shared_ptr<const GameFramework::ApplicationFolders> folders)
      : handler_(std::move(handler)), path_(PersistentDataFilePath::ShippedCopyFolder(*folders) + Row::kFileName) {}
  void SaveToFile(const NetProtocolPackage&) override {}
  std::shared_ptr<NetProtocolPackage> GetLocalTxtFileData() override {
    return std::make_shared<typename Row::Reply>(handler_->LoadFromFile<typename Row::Reply>(path_));
  }
  // Never stale: the copy ships with the application.
  bool IsValidate() override { return true; }
  const std::string& Path() const { return path_; }

 private:
  std::shared_ptr<ReceivePackageIOHandler> handler_;
  std::string path_;
};

// Holds the reader installed by the reader switch (none before) and the last loaded reply.
template <class Row>
class ProtocolPersistentData : public IProtocolPersistentData {
 public:
  void SetReader(std::shared_ptr<IPersistentDataLocalTxtReader> reader) override { reader_ = std::move(reader); }
  bool IsFileValidate() override { return Reader_().IsValidate(); }
  void LoadFromFile() override { package_ = Reader_().GetLocalTxtFileData(); }
  void SaveToFile(const NetProtocolPackage& reply) override { Reader_().SaveToFile(reply); }
  std::shared_ptr<NetProtocolPackage> GetNetProtocolPackage() override { return package_; }
  const std::shared_ptr<IPersistentDataLocalTxtReader>& Reader() const { return reader_; }

 private:
  IPersistentDataLocalTxtReader& Reader_() {
    if (!reader_)
      throw GameFramework::NullReferenceException(std::string("no reader set for ") + Row::kFileName);
    return *reader_;
  }
  std::shared_ptr<IPersistentDataLocalTxtReader> reader_;
  std::shared_ptr<NetProtocolPackage> package_;
};

}  // namespace GameNetwork
