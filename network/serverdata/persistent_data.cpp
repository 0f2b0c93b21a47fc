#include "network/serverdata/persistent_data.h"

#include "engine/container/factory.h"
#include "framework/application_folders.h"
#include "framework/exceptions.h"
#include "framework/localdata/local_data_loader.h"
#include "framework/localdata/local_data_saver.h"

namespace GameNetwork {

void ReceivePackageIOHandler::SaveToFile(const std::string& jsonText, const std::string& filePath) {
  saver_->SetFilePath(filePath);
  saver_->WriteRecordLine(jsonText);
}

std::string ReceivePackageIOHandler::LoadFirstLine(const std::string& filePath) const {
  return loader_->LoadFirstLine(filePath);
}

std::string CacheFolder(const GameFramework::ApplicationFolders& folders) {
  return folders.persistentDataPath + "/AccountData/ServerData";
}

std::string ShippedCopyFolder(const GameFramework::ApplicationFolders& folders) {
  return folders.assetPath + "/ServerData";
}

void ThrowBrokenShippedCopy(const std::string& filePath, const std::exception& error) {
  throw ShippedCopyException("shipped server data " + filePath +
                             " is missing or unreadable: " + error.what());
}

void ProtocolPersistentData::SetReader(std::shared_ptr<IPersistentDataLocalTxtReader> reader) {
  reader_ = std::move(reader);
}

bool ProtocolPersistentData::IsFileValidate() { return Reader_().IsValidate(); }

void ProtocolPersistentData::LoadFromFile() { package_ = Reader_().GetLocalTxtFileData(); }

void ProtocolPersistentData::SaveToFile(std::shared_ptr<NetProtocolPackage> reply) {
  Reader_().SaveToFile(std::move(reply));
}

std::shared_ptr<NetProtocolPackage> ProtocolPersistentData::GetNetProtocolPackage() { return package_; }

IPersistentDataLocalTxtReader& ProtocolPersistentData::Reader_() const {
  if (!reader_) {
    throw GameFramework::NullReferenceException(
        "class ProtocolPersistentData->Reader_: no reader set (the reader switch runs first)");
  }
  return *reader_;
}

ENGINE_DI_FACTORY(ReceivePackageIOHandler)

}  // namespace GameNetwork
