#pragma once
// Reads and writes cached server replies: one line, the JSON text of the whole reply record.
#include <memory>
#include <string>

#include "engine/container/deps.h"
#include "framework/localdata/local_data_loader.h"
#include "framework/localdata/local_data_saver.h"
#include "network/records/protocol_package.h"

namespace GameNetwork {

// The cache folders, below the persistent-data folder and the asset folder.
struct PersistentDataFilePath {
  static std::string CacheFolder(const GameFramework::ApplicationFolders& folders) {
    return folders.persistentDataPath + "/AccountData/ServerData";
  }
  static std::string ShippedCopyFolder(const GameFramework::ApplicationFolders& folders) {
    return folders.assetPath + "/ServerData";
  }
};

class ReceivePackageIOHandler {
 public:
  using Inject = Engine::DI::Deps<GameFramework::LocalDataLoader, GameFramework::LocalDataSaver>;
  ReceivePackageIOHandler(std::shared_ptr<GameFramework::LocalDataLoader> loader,
                          std::shared_ptr<GameFramework::LocalDataSaver> saver)
      : loader_(std::move(loader)), saver_(std::move(saver)) {}

  // Replaces the file (folder made when missing) with the reply's JSON line; the old file stays intact
  // when the write fails.
  template <class Reply>
  void SaveToFile(const Reply& reply, const std::string& filePath) {
    WriteLine_(ToJsonText(reply), filePath);
  }
  // The first line parsed as the reply; read and parse errors go to the caller.
  template <class Reply>
  Reply LoadFromFile(const std::string& filePath) const {
    return ParseRecord<Reply>(loader_->LoadFirstLine(filePath));
  }
  template <class Reply>
  Reply LoadNetProtocolPackageFromFile(const std::string& filePath) const {
    return LoadFromFile<Reply>(filePath);
  }
  // True when the first line parses as the reply; false for a missing, empty or garbled file.
  template <class Reply>
  bool IsValidate(const std::string& filePath) const {
    try {
      LoadFromFile<Reply>(filePath);
      return true;
    } catch (const std::exception&) {
      return false;
    }
  }

 private:
  void WriteLine_(const std::string& line, const std::string& filePath);

  std::shared_ptr<GameFramework::LocalDataLoader> loader_;
  std::shared_ptr<GameFramework::LocalDataSaver> saver_;
};

}  // namespace GameNetwork
