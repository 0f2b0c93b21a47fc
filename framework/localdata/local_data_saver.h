#pragma once
// Writes one per-player text file (records, the log file); each reader owns its own saver.
#include <string>

#include "engine/container/deps.h"

namespace GameFramework {

class LocalDataSaver {
 public:
  virtual ~LocalDataSaver() = default;
  // Creates the path's folder (and missing parents), then remembers the path. A folder that cannot be
  // made is left to the write, which reports it.
  void SetFilePath(const std::string& path);
  // SetFilePath, then deletes the file; the next AppendLine makes it anew.
  void CreateFile(const std::string& path);
  // Deletes the file when it exists; "filePath is null" when no path is set.
  void DeleteFileIfExist();
  // Appends the text and a line feed, flushed at once; a new file starts with the UTF-8 mark.
  virtual void AppendLine(const std::string& text);
  // Replaces the file with one record line: the mark, the text and a line feed go to a temporary
  // file of this writer's own in the same folder, flushed, then renamed over the old file. Temporary
  // files of this record left by ended writers go first. A failed write (a full disk, a read-only folder,
  // a folder in the file's place) leaves the old file as it was, is logged at Error with the path and the
  // system's reason and returns false: the game goes on with its record in memory and the next write
  // tries again. Only a missing path throws.
  bool WriteRecordLine(const std::string& text);
  const std::string& FilePath() const { return filePath_; }

 protected:
  void CheckFilePath_() const;
  void ReplaceWithRecordLine_(const std::string& text);
  // Writes and flushes the bytes to a new file; throws IOException on failure.
  virtual void WriteTemporary_(const std::string& tempPath, const std::string& bytes);

 private:
  std::string filePath_;
};
ENGINE_DI_FACTORY_DECL(LocalDataSaver)

}  // namespace GameFramework
