#include "framework/localdata/local_data_saver.h"

#include "engine/container/factory.h"
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include <unistd.h>

#include "framework/exceptions.h"

namespace GameFramework {

namespace fs = std::filesystem;

void LocalDataSaver::SetFilePath(const std::string& path) {
  fs::path folder = fs::path(path).parent_path();
  if (!folder.empty()) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) throw IOException("Can't create folder " + folder.string() + ": " + error.message());
  }
  filePath_ = path;
}

void LocalDataSaver::CreateFile(const std::string& path) {
  SetFilePath(path);
  DeleteFileIfExist();
}

void LocalDataSaver::DeleteFileIfExist() {
  CheckFilePath_();
  std::error_code error;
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
  if (ok && std::ftell(file) == 0) ok = std::fputs("\xEF\xBB\xBF", file) >= 0;
  ok = ok && std::fwrite(text.data(), 1, text.size(), file) == text.size();
  ok = ok && std::fputc('\n', file) != EOF;
  ok = std::fflush(file) == 0 && ok;
  int savedErrno = errno;
  ok = std::fclose(file) == 0 && ok;
  if (!ok) throw IOException("Can't write " + filePath_ + ": " + std::strerror(savedErrno));
}

void LocalDataSaver::WriteRecordLine(const std::string& text) {
  CheckFilePath_();
  const std::string temp = filePath_ + ".tmp";
  try {
    WriteTemporary_(temp, "\xEF\xBB\xBF" + text + "\n");
  } catch (...) {
    std::error_code ignored;
    fs::remove(temp, ignored);
    throw;
  }
  std::error_code error;
  fs::rename(temp, filePath_, error);
  if (error) {
    fs::remove(temp, error);
    throw IOException("Can't replace " + filePath_ + ": " + error.message());
  }
}

void LocalDataSaver::WriteTemporary_(const std::string& tempPath, const std::string& bytes) {
  std::FILE* file = std::fopen(tempPath.c_str(), "wb");
  if (file == nullptr) throw IOException("Can't open " + tempPath + ": " + std::strerror(errno));
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  ok = std::fflush(file) == 0 && ok;
  ok = fsync(fileno(file)) == 0 && ok;
  int savedErrno = errno;
  ok = std::fclose(file) == 0 && ok;
  if (!ok) throw IOException("Can't write " + tempPath + ": " + std::strerror(savedErrno));
}

void LocalDataSaver::CheckFilePath_() const {
  if (filePath_.empty()) throw IOException("filePath is null");
}

ENGINE_DI_FACTORY(LocalDataSaver)

}  // namespace GameFramework
