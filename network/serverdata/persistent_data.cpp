/*
 * Reads and writes server replies as JSON text files, and checks whether a stored text still has
 * the members a reply is expected to have. ProtocolPersistentData keeps the loaded package and
 * leaves file work to a reader that must be set first.
 */
#include "network/serverdata/persistent_data.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/container/factory.h"
#include "framework/application_folders.h"
#include "framework/exceptions.h"
#include "framework/localdata/local_data_loader.h"
#include "framework/localdata/local_data_saver.h"
#include "framework/logging/game_logger.h"

namespace GameNetwork {

void ReceivePackageIOHandler::SaveToFile(const std::string& jsonText, const std::string& filePath) {
  // The write call names no file, so the path has to be set before it.
  saver_->SetFilePath(filePath);
  saver_->WriteRecordLine(jsonText);
}

std::string ReceivePackageIOHandler::LoadFirstLine(const std::string& filePath) const {
  try {
    return loader_->LoadFirstLine(filePath);
  } catch (const GameFramework::FileNotFoundException&) {
    // A missing file goes to the caller without the warning below.
    throw;
  } catch (const GameFramework::IOException& failure) {
    // There but unreadable (a folder in its place is moved aside): say so, the reply is fetched again.
    Logging::GameLogger::Log(Logging::LogLevelEnum::Warn, failure.what());
    throw;
  }
}

namespace {

// The first member path of `expected` that `actual` lacks, or empty when it has them all.
std::string MissingMember(const nlohmann::json& expected, const nlohmann::json& actual,
                          const std::string& at) {
  // A null in the stored text is accepted in place of any value.
  if (actual.is_null()) return {};
  if (expected.is_object() && actual.is_object()) {
    for (const auto& [name, value] : expected.items()) {
      // Builds the path for the log: if the first store lacks Items, the result is
      // "Stores[0].Items".
      const std::string member = at.empty() ? name : at + "." + name;
      auto found = actual.find(name);
      if (found == actual.end()) return member;
      std::string missing = MissingMember(value, *found, member);
      if (!missing.empty()) return missing;
    }
  } else if (expected.is_array() && actual.is_array()) {
    // Only positions present in both arrays are compared, so a different length is not reported as
    // missing.
    for (std::size_t i = 0; i < expected.size() && i < actual.size(); ++i) {
      std::string missing = MissingMember(expected[i], actual[i], fmt::format("{}[{}]", at, i));
      if (!missing.empty()) return missing;
    }
  }
  // Also reached when the two values differ in kind, since only absent members count.
  return {};
}

}  // namespace

bool ReceivePackageIOHandler::HasShapeOf(const std::string& expected, const std::string& text,
                                         const std::string& filePath) {
  // Text that is not valid JSON makes parse throw, so false means only that a member is missing.
  const std::string missing = MissingMember(nlohmann::json::parse(expected), nlohmann::json::parse(text), "");
  if (missing.empty()) return true;
  Logging::GameLogger::Log(
      Logging::LogLevelEnum::Warn,
      fmt::format("Server data file {} lacks {}; it is fetched again.", filePath, missing));
  return false;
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

// If the reader throws, the package loaded before stays in place.
void ProtocolPersistentData::LoadFromFile() { package_ = Reader_().GetLocalTxtFileData(); }

void ProtocolPersistentData::SaveToFile(std::shared_ptr<NetProtocolPackage> reply) {
  // This leaves package_ as it was; a saved reply shows up there only after a load.
  Reader_().SaveToFile(std::move(reply));
}

std::shared_ptr<NetProtocolPackage> ProtocolPersistentData::GetNetProtocolPackage() { return package_; }

IPersistentDataLocalTxtReader& ProtocolPersistentData::Reader_() const {
  // Turns a call made too early into an exception that names the cause.
  if (!reader_) {
    throw GameFramework::NullReferenceException(
        "class ProtocolPersistentData->Reader_: no reader set (the reader switch runs first)");
  }
  return *reader_;
}

ENGINE_DI_FACTORY(ReceivePackageIOHandler)

}  // namespace GameNetwork
