#pragma once
// Replacing a per-player file whole: the new bytes go to a temporary file beside it, which is then renamed
// over it in one step, so until then the old file stays whole. The record writer and the record tables'
// replacements share these steps; each names its own temporary and words its own failures.
#include <string>

namespace GameFramework {

enum class FileSync {
  // Left to the system's cache (the record tables: a spin saves four).
  Cached,
  // Forced to disk before the file is closed (the one-line records).
  ToDisk,
};

// The step of a write that failed and the system's error number; nothing failed when step is None.
struct FileWriteFailure {
  enum class Step { None, Open, Write };
  Step step = Step::None;
  int error = 0;
  explicit operator bool() const { return step != Step::None; }
};

// Writes the bytes whole to the file, made or emptied first; with FileSync::ToDisk forced to disk before it
// is closed. A write, a sync or a close that fails counts as Step::Write.
FileWriteFailure WriteFileWhole(const std::string& path, const std::string& bytes, FileSync sync);

// Renames the written temporary over the file in one step; when that fails the temporary is removed and
// the system's error number returned, else 0.
int RenameOver(const std::string& temporary, const std::string& path);

// A record table's replacement: "<path>.<pid>.tmp" is written whole (FileSync::Cached), then renamed over
// the file. On failure the temporary is removed and the line to log is returned ("Can't write <temporary>:
// <reason>" or "Can't replace <path>: <reason>"); on success an empty string.
std::string ReplaceFileWhole(const std::string& path, const std::string& bytes);

}  // namespace GameFramework
