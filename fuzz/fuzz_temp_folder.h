#pragma once
// A scratch folder for fuzz targets that read files, memory-backed when the machine has /dev/shm
// (the runs are mostly file writes and reads); removed when the target exits.
#include <unistd.h>

#include <filesystem>
#include <string>

namespace FuzzSupport {

class TempFolder {
 public:
  TempFolder() {
    std::error_code error;
    auto base = std::filesystem::is_directory("/dev/shm", error) ? std::filesystem::path("/dev/shm")
                                                                 : std::filesystem::temp_directory_path();
    std::string pattern = (base / "catgame_fuzz_XXXXXX").string();
    root_ = mkdtemp(pattern.data());
  }
  ~TempFolder() { std::filesystem::remove_all(root_); }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::string& Root() const { return root_; }

 private:
  std::string root_;
};

}  // namespace FuzzSupport
