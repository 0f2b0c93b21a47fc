/*
 * Puts a memory fallback in front of one record file. Write hands the line to the saver and keeps
 * it in unwritten_ if that fails; Exists and ReadFirstLine look there before the disk, so callers
 * see the latest line either way. ReadOrRepair builds on ReadFirstLine and leaves the default to
 * its caller.
 */
#include "framework/localdata/local_record_file.h"

#include <filesystem>

#include "framework/application_folders.h"
#include "framework/exceptions.h"
#include "framework/files/game_file_loader.h"
#include "framework/localdata/local_data_loader.h"
#include "framework/localdata/local_data_saver.h"
#include "framework/logging/game_logger.h"

namespace GameFramework {

LocalRecordFile::LocalRecordFile(std::shared_ptr<LocalDataLoader> loader,
                                 std::shared_ptr<LocalDataSaver> saver, const ApplicationFolders& folders,
                                 const std::string& relativePath, std::string fileName)
    : loader_(std::move(loader)),
      saver_(std::move(saver)),
      filePath_(folders.persistentDataPath + relativePath),
      fileName_(std::move(fileName)) {}

bool LocalRecordFile::Exists() const {
  if (unwritten_) return true;
  // Asked at the start before the default is written: a folder in the file's place counts as no file.
  if (auto moved = MoveAsideIfNotAFile(filePath_)) {
    Logging::GameLogger::Log(Logging::LogLevelEnum::Error, *moved);
    return false;
  }
  // With the error code a failed check reads as "no file" instead of throwing.
  std::error_code error;
  return std::filesystem::exists(filePath_, error);
}

std::string LocalRecordFile::ReadFirstLine() const {
  if (unwritten_) return *unwritten_;
  return loader_->LoadFirstLine(filePath_);
}

void LocalRecordFile::Write(const std::string& line) const {
  // Set anew on each write, which also recreates a folder deleted meanwhile.
  saver_->SetFilePath(filePath_);
  if (saver_->WriteRecordLine(line)) {
    // From here on reads go to the disk again.
    unwritten_.reset();
  } else {
    unwritten_ = line;
  }
}

void LocalRecordFile::LogCannotAnalyze(const std::exception& failure) const {
  Logging::GameLogger::Log(Logging::LogLevelEnum::Error, "Cannot analyze " + fileName_ + " file.");
  Logging::GameLogger::Log(Logging::LogLevelEnum::Error, ExceptionFullText(failure));
}

bool LocalRecordFile::ReadOrRepair(const std::function<void(const std::string&)>& parse,
                                   const std::function<void()>& repair) const {
  try {
    parse(ReadFirstLine());
    return true;
  } catch (const std::exception& failure) {
    LogCannotAnalyze(failure);
  }
  // Called outside the try, so a failure in repair itself reaches the caller.
  repair();
  return false;
}

}  // namespace GameFramework
