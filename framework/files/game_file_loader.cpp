/*
 * Reads text files into lines by two routes, chosen by whether the path contains the asset folder,
 * and feeds the lines to a callback. The asset route strips tabs and carriage returns and treats
 * an unreadable file as empty text; the disk route throws on failure and moves aside whatever is
 * not a regular file. A scan changes neither the callback nor the start row, so both hold until
 * they are set again.
 */
#include "framework/files/game_file_loader.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "engine/container/factory.h"
#include "framework/application_folders.h"
#include "framework/exceptions.h"
#include "framework/localdata/replacement_batch.h"

namespace GameFramework {

namespace {

// The whole file, or false when it cannot be read.
bool ReadBytes(const std::string& path, std::string& bytes) {
  std::error_code error;
  // The error_code overload makes a missing path or a folder return false instead of throwing.
  if (!std::filesystem::is_regular_file(path, error)) return false;
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream content;
  // An empty file sets the fail bit on content, not on in, so it still counts as read.
  content << in.rdbuf();
  if (in.bad()) return false;
  bytes = content.str();
  return true;
}

const unsigned char kMark[3] = {0xEF, 0xBB, 0xBF};

// Compares the first bytes with the mark one by one; a reply ending before a difference is an error.
bool StartsWithMark(const std::string& bytes, const std::string& path) {
  for (std::size_t i = 0; i < 3; ++i) {
    if (i >= bytes.size()) {
      throw IndexOutOfRangeException(fmt::format(
          "asset file {} ends after {} bytes, before its byte-order mark test", path, bytes.size()));
    }
    // Stopping at the first difference means a short file throws only while it still matches: "a"
    // returns false, an empty file throws.
    if (static_cast<unsigned char>(bytes[i]) != kMark[i]) return false;
  }
  return true;
}

}  // namespace

std::vector<std::string> ReadAssetLines(const std::string& path, bool keepEmptyLines) {
  std::string text;
  std::string bytes;
  // After a failed read text stays empty, which gives one empty line if empty lines are kept and
  // no lines otherwise.
  if (ReadBytes(path, bytes)) text = StartsWithMark(bytes, path) ? bytes.substr(3) : std::move(bytes);
  std::vector<std::string> lines;
  std::string piece;
  auto flush = [&] {
    if (keepEmptyLines || !piece.empty()) lines.push_back(piece);
    piece.clear();
  };
  for (char c : text) {
    if (c == '\n') {
      flush();
    } else if (c != '\r' && c != '\t') {
      piece.push_back(c);
    }
  }
  // The text after the last newline is a line too: with empty lines kept, "a\n" gives "a" and "",
  // where ReadDiskLines gives just "a".
  flush();
  return lines;
}

std::optional<std::string> MoveAsideIfNotAFile(const std::string& path) {
  AwaitReplacementsOf(path);
  std::error_code error;
  // symlink_status looks at the link itself, so a symbolic link counts as not a file, whatever it
  // points to.
  const auto status = std::filesystem::symlink_status(path, error);
  if (!std::filesystem::exists(status) || std::filesystem::is_regular_file(status)) return std::nullopt;
  const std::string kept = path + ".bad";
  // An older kept entry goes first, since rename cannot replace a non-empty folder. The rename
  // then overwrites error, so only its own result is reported.
  std::filesystem::remove_all(kept, error);
  std::filesystem::rename(path, kept, error);
  if (error) {
    return fmt::format("'{}' is not a file and cannot be moved aside to '{}': {}", path, kept,
                       error.message());
  }
  return fmt::format("'{}' is not a file; moved aside to '{}'", path, kept);
}

std::vector<std::string> ReadDiskLines(const std::string& path) {
  AwaitReplacementsOf(path);
  std::error_code error;
  // Throws even when the move succeeded, as no file is left at the path to read.
  if (auto moved = MoveAsideIfNotAFile(path)) throw IOException(*moved);
  if (!std::filesystem::exists(path, error))
    throw FileNotFoundException("Could not find file '" + path + "'.");
  std::string bytes;
  if (!ReadBytes(path, bytes)) throw IOException("Could not read file '" + path + "'.");
  std::size_t at = bytes.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
  std::vector<std::string> lines;
  while (at < bytes.size()) {
    std::size_t end = bytes.find_first_of("\r\n", at);
    if (end == std::string::npos) {
      lines.push_back(bytes.substr(at));
      break;
    }
    lines.push_back(bytes.substr(at, end - at));
    // A "\r\n" pair is one break, and so is either character alone: "a\r\nb\rc" gives three lines.
    at = end + (bytes[end] == '\r' && end + 1 < bytes.size() && bytes[end + 1] == '\n' ? 2 : 1);
  }
  return lines;
}

bool GameFileLoader::IsAssetPath(const std::string& path) const {
  // An unset asset folder would match every path; treat it as "no asset folder".
  return folders_ && !folders_->assetPath.empty() && path.find(folders_->assetPath) != std::string::npos;
}

std::vector<std::string> GameFileLoader::LoadFile(const std::string& path) const {
  return IsAssetPath(path) ? ReadAssetLines(path, true) : ReadDiskLines(path);
}

// The do-nothing callback lets a scan run before one is registered.
FileScanner::FileScanner(std::shared_ptr<const ApplicationFolders> folders)
    : GameFileLoader(std::move(folders)), onParseStringEvent_([](const std::string&) {}) {}

void FileScanner::RegisterOnParse(ParseCallback callback) { onParseStringEvent_ = std::move(callback); }

void FileScanner::ScanFileLineByLine(const std::string& path) {
  std::vector<std::string> lines = LoadFile(path);
  if (startingRowIndex_ < 0 && !lines.empty()) {
    throw IndexOutOfRangeException(fmt::format("start row {} is negative", startingRowIndex_));
  }
  // The start row counts empty lines as well: start row 1 skips the first line even if it is
  // blank.
  for (std::size_t i = static_cast<std::size_t>(std::max(startingRowIndex_, 0)); i < lines.size(); ++i) {
    if (lines[i].empty()) continue;
    onParseStringEvent_(lines[i]);
  }
  // Only a file with no lines at all fails here; one with only empty lines, or fewer lines than
  // the start row, ends quietly without a callback.
  if (lines.empty()) throw IOException(fmt::format("file:{} has is empty", path));
}

ENGINE_DI_FACTORY(FileScanner)

}  // namespace GameFramework
