#pragma once
// Reading text files as lines: packaged assets through the asset route, per-player files from disk.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/container/deps.h"

namespace GameFramework {

struct ApplicationFolders;

// Asset route: the byte-order mark dropped, split at line feeds, every CR, LF and tab removed.
// An unreadable file gives one empty line; a reply of 0-2 bytes that could begin the mark raises an
// index error. With keepEmptyLines false, pieces that end up "" are dropped.
std::vector<std::string> ReadAssetLines(const std::string& path, bool keepEmptyLines);
// Disk route: UTF-8 lines (leading mark dropped), ends CR LF, LF or CR, lines otherwise unchanged;
// a missing file raises FileNotFoundException; a folder in the file's place is moved aside as
// "<path>.bad" and raises IOException, as a file that cannot be read does.
std::vector<std::string> ReadDiskLines(const std::string& path);
// A folder (or anything but a file) where a per-player file belongs can be neither read nor replaced, and
// would stay so for good: it is moved aside as "<path>.bad", so that the file can be made anew. The text
// saying so (or why it could not be moved); nothing when a file or nothing is there.
std::optional<std::string> MoveAsideIfNotAFile(const std::string& path);

class GameFileLoader {
 public:
  using Inject = Engine::DI::Deps<ApplicationFolders>;
  explicit GameFileLoader(std::shared_ptr<const ApplicationFolders> folders) : folders_(std::move(folders)) {}
  // Asset route when the path contains the asset folder's path, else disk route.
  std::vector<std::string> LoadFile(const std::string& path) const;
  bool IsAssetPath(const std::string& path) const;

 protected:
  std::shared_ptr<const ApplicationFolders> folders_;
};

// Hands the non-empty lines of a file, from a start row on, to one callback.
class FileScanner : public GameFileLoader {
 public:
  using Inject = Engine::DI::Deps<ApplicationFolders>;
  using ParseCallback = std::function<void(const std::string&)>;
  explicit FileScanner(std::shared_ptr<const ApplicationFolders> folders);
  void SetStartReadingRowIndex(int index) { startingRowIndex_ = index; }
  // Replaces the earlier callback.
  void RegisterOnParse(ParseCallback callback);
  // Lines that are exactly "" are skipped; a file with no lines at all raises an I/O error.
  void ScanFileLineByLine(const std::string& path);

 private:
  ParseCallback onParseStringEvent_;
  int startingRowIndex_ = 0;
};
ENGINE_DI_FACTORY_DECL(FileScanner)

}  // namespace GameFramework
