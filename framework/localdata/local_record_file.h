#pragma once
// The file side shared by every record's file reader: one line under "/AccountData/", read with
// repair, rewritten whole.
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace GameFramework {

struct ApplicationFolders;

class LocalDataLoader;
class LocalDataSaver;

class LocalRecordFile {
 public:
  // relativePath below the persistent-data folder ("/AccountData/AudioMute.txt"); fileName as the
  // repair line names it ("AudioMute.txt").
  LocalRecordFile(std::shared_ptr<LocalDataLoader> loader, std::shared_ptr<LocalDataSaver> saver,
                  const ApplicationFolders& folders, const std::string& relativePath, std::string fileName);
  const std::string& Path() const { return filePath_; }
  // True too while a line that could not be written is kept in memory. A folder in the file's place is
  // moved aside as "<path>.bad" (logged at Error) and counts as no file.
  bool Exists() const;
  // The first line; throws when the file is missing or empty. After a failed write, the line the game
  // wrote, kept in memory until a write succeeds.
  std::string ReadFirstLine() const;
  // Replaces the file with the line (atomically). A failed write is logged by the saver and the line is
  // kept in memory, so the session goes on with it; the next write tries the file again.
  void Write(const std::string& line) const;
  // Logs "Cannot analyze <fileName> file." and the failure's full text, both at Error.
  void LogCannotAnalyze(const std::exception& failure) const;
  // parse(first line); on any failure logs, calls repair (which rewrites the default) and returns false.
  bool ReadOrRepair(const std::function<void(const std::string&)>& parse,
                    const std::function<void()>& repair) const;

 private:
  std::shared_ptr<LocalDataLoader> loader_;
  std::shared_ptr<LocalDataSaver> saver_;
  std::string filePath_;
  std::string fileName_;
  mutable std::optional<std::string> unwritten_;
};

}  // namespace GameFramework
