/*
 * Turns cached reply files into typed records and back through the shared I/O handler. The
 * cache-file reader can report its file as invalid, which leads to a new fetch, while the
 * shipped-copy reader turns a failed read into an error.
 */
#pragma once
// The operations of the cached-reply readers. Include only from the .cpp file that instantiates them
// (`template class PersistentDataLocalTxtReader<Reply>;`), or from a test that declares readers of its own.
#include <exception>
#include <memory>
#include <string>

#include "framework/records/record_json.h"
#include "network/serverdata/persistent_data.h"

namespace GameNetwork {

template <class Reply>
std::shared_ptr<Reply> ReceivePackageIOHandler::LoadFromFile(const std::string& filePath) const {
  return std::make_shared<Reply>(ParseRecord<Reply>(LoadFirstLine(filePath)));
}

template <class Reply>
bool ReceivePackageIOHandler::IsValidate(const std::string& filePath) const {
  try {
    const std::string line = LoadFirstLine(filePath);
    // Writing the parsed reply back yields the expected members from the record type itself, so no
    // separate schema needs upkeep.
    return HasShapeOf(ToJsonText(ParseRecord<Reply>(line)), line, filePath);
  } catch (const std::exception&) {
    return false;
  }
}

template <class Reply>
void PersistentDataLocalTxtReader<Reply>::SaveToFile(std::shared_ptr<NetProtocolPackage> reply) {
  // The cast is unchecked: the reply must be non-null and really a Reply.
  io_->SaveToFile(ToJsonText(static_cast<const Reply&>(*reply)), filePath_);
}

template <class Reply>
std::shared_ptr<NetProtocolPackage> PersistentDataLocalTxtReader<Reply>::GetLocalTxtFileData() {
  return io_->LoadFromFile<Reply>(filePath_);
}

template <class Reply>
bool PersistentDataLocalTxtReader<Reply>::IsValidate() {
  return io_->IsValidate<Reply>(filePath_);
}

// Does nothing, so a fetched reply can pass through the same save call without touching the
// shipped copy.
template <class Reply>
void PersistentDataLocalAssetReader<Reply>::SaveToFile(std::shared_ptr<NetProtocolPackage>) {}

template <class Reply>
std::shared_ptr<NetProtocolPackage> PersistentDataLocalAssetReader<Reply>::GetLocalTxtFileData() {
  try {
    return io_->LoadFromFile<Reply>(filePath_);
  } catch (const std::exception& error) {
    ThrowBrokenShippedCopy(filePath_, error);
  }
}

template <class Reply>
bool PersistentDataLocalAssetReader<Reply>::IsValidate() {
  // The file is not opened here, so a broken copy shows up only when it is read.
  return true;
}

}  // namespace GameNetwork
