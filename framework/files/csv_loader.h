#pragma once
// The older, strict CSV reader: rejects files without extension, empty files and blank lines.
#include <memory>
#include <string>
#include <vector>

#include "engine/container/deps.h"

namespace GameFramework {

struct ApplicationFolders;

// Asset route of the strict reader; any failure becomes "CSVLoader can not find the file to read".
class UsingWWWOriginalContentFinder {
 public:
  std::vector<std::string> GetOriginalContentByWWW(const std::string& fileName) const;
};

// Disk route of the strict reader; a file that cannot be opened gives "Can't Read file : ".
class UsingStreamReaderOriginalContentFinder {
 public:
  std::vector<std::string> GetOriginalContent(const std::string& fileName) const;
};

class FileContentLinesFilter {
 public:
  // Rejects no lines and blank lines before the last; drops a last line that is exactly "".
  std::vector<std::string> GetFilteredContentLines(const std::string& fileName,
                                                   std::vector<std::string> lines) const;
};

class CSVLoader {
 public:
  using Inject = Engine::DI::Deps<ApplicationFolders>;
  explicit CSVLoader(std::shared_ptr<const ApplicationFolders> folders) : folders_(std::move(folders)) {}
  std::vector<std::string> LoadCSVFile(const std::string& fileName) const;

 private:
  std::shared_ptr<const ApplicationFolders> folders_;
};

}  // namespace GameFramework
