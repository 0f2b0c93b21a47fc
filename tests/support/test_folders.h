/*
 * Construction makes a uniquely named root holding both folders, and destruction deletes the whole
 * tree. Code under test gets the paths through the shared ApplicationFolders, while a test builds
 * file paths with Asset and Data for Write and Read.
 */
#pragma once
// A fresh asset folder and persistent-data folder under /tmp for one test, removed afterwards.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "framework/application_folders.h"

namespace TestSupport {

class TestFolders {
 public:
  TestFolders() {
    std::string pattern = (std::filesystem::temp_directory_path() / "catgame_test_XXXXXX").string();
    // mkdtemp fills in the six X characters in place, so it needs a writable buffer.
    root_ = mkdtemp(pattern.data());
    folders_ = std::make_shared<GameFramework::ApplicationFolders>();
    folders_->assetPath = root_ + "/Assets";
    folders_->persistentDataPath = root_ + "/Data";
    std::filesystem::create_directories(folders_->assetPath);
    std::filesystem::create_directories(folders_->persistentDataPath);
  }
  ~TestFolders() { std::filesystem::remove_all(root_); }
  TestFolders(const TestFolders&) = delete;
  TestFolders& operator=(const TestFolders&) = delete;

  std::shared_ptr<GameFramework::ApplicationFolders> Folders() const { return folders_; }
  // Joined without a separator, so the argument brings its own slash: "/a.csv" gives root_ +
  // "/Assets/a.csv".
  std::string Asset(const std::string& relative) const { return folders_->assetPath + relative; }
  std::string Data(const std::string& relative) const { return folders_->persistentDataPath + relative; }

  // Writes the bytes exactly, making folders on the way; returns the path.
  static std::string Write(const std::string& path, const std::string& bytes) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    // The temporary stream closes as this statement ends, so the file is complete before the path
    // is returned.
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }
  // A file that cannot be opened reads as an empty string.
  static std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    return content.str();
  }

 private:
  std::string root_;
  std::shared_ptr<GameFramework::ApplicationFolders> folders_;
};

}  // namespace TestSupport
