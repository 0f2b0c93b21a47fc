/*
 * Reads a whole file into a string, and writes rows to a file that stays open between calls.
 * RowRecorder needs a successful CreateFile before WriteRow; the handle it owns is closed when
 * another file replaces it or the recorder is destroyed.
 */
#include "framework/files/text_files.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "framework/exceptions.h"

namespace GameFramework {

namespace fs = std::filesystem;

std::string TextFileReader::ReadFile(const std::string& path, const std::string& fileName) const {
  const std::string fullPath = path + fileName;
  std::error_code error;
  // The error_code form does not throw on a file system error, so a folder or an unreachable path
  // also ends as not found.
  if (!fs::is_regular_file(fullPath, error)) throw FileNotFoundException(fullPath + " not found");
  std::ifstream in(fullPath, std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  // An empty file sets the fail bit on content, not on in, so it gives an empty string.
  if (!in || in.bad()) throw IOException("Can't read " + fullPath);
  return content.str();
}

void RowRecorder::CreateFile(const std::string& directory, const std::string& fileName) {
  std::error_code error;
  if (!directory.empty()) fs::create_directories(directory, error);
  if (error) throw IOException("Can't create folder " + directory + ": " + error.message());
  const std::string path = (fs::path(directory) / fileName).string();
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) throw IOException("Can't create " + path + ": " + std::strerror(errno));
  // Reached only after a successful open, so a failed call keeps the earlier file and path.
  file_.reset(file);
  filePath_ = path;
}

void RowRecorder::WriteRow(const std::string& text) {
  if (!file_) throw IOException("RowRecorder has no file; CreateFile first");
  bool ok = std::fwrite(text.data(), 1, text.size(), file_.get()) == text.size();
  ok = ok && std::fputc('\n', file_.get()) != EOF;
  // The flush stands left of && so that it runs even after a failed write.
  ok = std::fflush(file_.get()) == 0 && ok;
  if (!ok) throw IOException("Can't write " + filePath_ + ": " + std::strerror(errno));
}

}  // namespace GameFramework
