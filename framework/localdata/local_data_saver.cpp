/*
 * Keeps one text file on disk in two ways: AppendLine adds to the end of it, while WriteRecordLine
 * builds a full new copy beside it and renames that over the old one. SetFilePath or CreateFile
 * has to come first, since the other calls work on the remembered path and throw without one.
 * Deleting and replacing first wait for background replacements of the same path, so that an older
 * one cannot land afterwards. Failures travel as IOException, and WriteRecordLine turns those of
 * the replacement into a log line and false.
 */
#include "framework/localdata/local_data_saver.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "engine/container/factory.h"
#include "framework/exceptions.h"
#include "framework/localdata/file_replacement.h"
#include "framework/localdata/replacement_batch.h"
#include "framework/logging/game_logger.h"

namespace GameFramework {

namespace fs = std::filesystem;

namespace {

// "<file>.<pid>.XXXXXX.tmp": unique per writer, so writers sharing a data folder never share a temp file.
std::string ReserveTemporary(const std::string& filePath) {
  // For "a.txt" and process 412 this gives a name such as "a.txt.412.Xy12ab.tmp", the shape
  // IsStaleTemporary takes apart again.
  std::string name = filePath + "." + std::to_string(getpid()) + ".XXXXXX.tmp";
  // The 4 is the length of ".tmp"; mkstemps fills in the X's in place and creates the file, which
  // holds the name until the bytes are written.
  int fd = mkstemps(name.data(), 4);
  if (fd < 0)
    throw IOException("Can't create a temporary file for " + filePath + ": " + std::strerror(errno));
  close(fd);
  return name;
}

// A temp file of this record whose writer is gone: the fixed "<file>.tmp" of older builds, or one whose
// process has ended (killed mid-write). Temps of live processes, this one included, are in use.
bool IsStaleTemporary(const std::string& name, const std::string& recordName) {
  const std::string suffix = ".tmp";
  if (name == recordName + suffix) return true;
  // The length test comes first so that the substr arithmetic below cannot wrap below zero, and at
  // least one character is left between the dots.
  if (name.size() <= recordName.size() + 1 + suffix.size() || name.rfind(recordName + ".", 0) != 0 ||
      name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0) {
    return false;
  }
  // "a.txt.412.Xy12ab.tmp" leaves "412.Xy12ab", so the digits are "412"; a name without both parts
  // is not ours and stays.
  const std::string middle =
      name.substr(recordName.size() + 1, name.size() - recordName.size() - 1 - suffix.size());
  const auto dot = middle.find('.');
  if (dot == std::string::npos || dot + 1 == middle.size()) return false;
  const std::string digits = middle.substr(0, dot);
  // Nine digits at most keep the number within a 32-bit pid and stol from throwing.
  if (digits.empty() || digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos) {
    return false;
  }
  const auto pid = static_cast<pid_t>(std::stol(digits));
  // Signal 0 delivers nothing and just tests for the process. Only ESRCH means it is gone; EPERM
  // means it lives under another user, so its file stays.
  return pid != getpid() && kill(pid, 0) != 0 && errno == ESRCH;
}

void RemoveStaleTemporaries(const std::string& filePath) {
  const fs::path record(filePath);
  const std::string recordName = record.filename().string();
  std::error_code error;
  // Best effort: the write itself reports a folder that cannot be used.
  fs::directory_iterator entry(record.has_parent_path() ? record.parent_path() : fs::path("."), error);
  for (; !error && entry != fs::directory_iterator(); entry.increment(error)) {
    if (IsStaleTemporary(entry->path().filename().string(), recordName)) {
      std::error_code ignored;
      fs::remove(entry->path(), ignored);
    }
  }
}

}  // namespace

void LocalDataSaver::SetFilePath(const std::string& path) {
  fs::path folder = fs::path(path).parent_path();
  if (!folder.empty()) {
    std::error_code error;
    fs::create_directories(folder, error);
  }
  filePath_ = path;
}

void LocalDataSaver::CreateFile(const std::string& path) {
  SetFilePath(path);
  DeleteFileIfExist();
}

void LocalDataSaver::DeleteFileIfExist() {
  CheckFilePath_();
  // A replacement still running could otherwise bring the file back after the delete.
  AwaitReplacementsOf(filePath_);
  std::error_code error;
  // A file that is already missing sets no error, so deleting twice is fine.
  fs::remove(filePath_, error);
  if (error) throw IOException("Can't delete " + filePath_ + ": " + error.message());
}

void LocalDataSaver::AppendLine(const std::string& text) {
  CheckFilePath_();
  std::FILE* file = std::fopen(filePath_.c_str(), "ab");
  if (file == nullptr) throw IOException("Can't open " + filePath_ + ": " + std::strerror(errno));
  bool ok;
  // Same as a UTF-8 text writer: the mark only at the start of an empty file.
  ok = std::fseek(file, 0, SEEK_END) == 0;
  // After the seek to the end the position equals the file's size, so 0 means empty.
  if (ok && std::ftell(file) == 0) ok = std::fputs("\xEF\xBB\xBF", file) >= 0;
  ok = ok && std::fwrite(text.data(), 1, text.size(), file) == text.size();
  ok = ok && std::fputc('\n', file) != EOF;
  // The call stands before "&& ok" so that it runs even after a failed write; fclose below does
  // the same, so the handle is released either way.
  ok = std::fflush(file) == 0 && ok;
  int savedErrno = errno;
  ok = std::fclose(file) == 0 && ok;
  if (!ok) throw IOException("Can't write " + filePath_ + ": " + std::strerror(savedErrno));
}

bool LocalDataSaver::WriteRecordLine(const std::string& text) {
  CheckFilePath_();
  // An older replacement finishing later would overwrite this newer line.
  AwaitReplacementsOf(filePath_);
  try {
    ReplaceWithRecordLine_(text);
    return true;
  } catch (const IOException& failure) {
    Logging::GameLogger::Log(Logging::LogLevelEnum::Error, failure.what());
    return false;
  }
}

void LocalDataSaver::ReplaceWithRecordLine_(const std::string& text) {
  RemoveStaleTemporaries(filePath_);
  const std::string temp = ReserveTemporary(filePath_);
  try {
    WriteTemporary_(temp, "\xEF\xBB\xBF" + text + "\n");
  } catch (...) {
    // Runs for any exception, so a half-written temporary does not stay behind; the rethrow lets
    // WriteRecordLine report the failure.
    std::error_code ignored;
    fs::remove(temp, ignored);
    throw;
  }
  // Up to this step the old file has not been touched.
  if (const int error = RenameOver(temp, filePath_); error != 0)
    throw IOException("Can't replace " + filePath_ + ": " + std::strerror(error));
}

void LocalDataSaver::WriteTemporary_(const std::string& tempPath, const std::string& bytes) {
  const FileWriteFailure failure = WriteFileWhole(tempPath, bytes, FileSync::ToDisk);
  if (failure.step == FileWriteFailure::Step::Open)
    throw IOException("Can't open " + tempPath + ": " + std::strerror(failure.error));
  if (failure) throw IOException("Can't write " + tempPath + ": " + std::strerror(failure.error));
}

void LocalDataSaver::CheckFilePath_() const {
  if (filePath_.empty()) throw IOException("filePath is null");
}

ENGINE_DI_FACTORY(LocalDataSaver)

}  // namespace GameFramework
