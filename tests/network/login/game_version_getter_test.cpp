/*
 * Runs the getter against real files: the fixture points the asset path at a temporary folder, a
 * test writes the version files it needs, and a newly made getter reads them. The label is plain
 * text joined with a dash, while the build number is parsed and falls back to 0.
 */
#include "network/login/game_version_getter.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "framework/application_folders.h"
#include "framework/localdata/local_data_loader.h"

namespace {

namespace fs = std::filesystem;
using GameNetwork::GameVersionGetter;

class GameVersionGetterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::remove_all(root_);
    fs::create_directories(root_ / "Version");
    folders_->assetPath = root_.string();
  }
  void TearDown() override { fs::remove_all(root_); }
  void Write(const std::string& file, const std::string& content) {
    std::ofstream(root_ / "Version" / file, std::ios::binary) << content;
  }
  // Builds a new loader and getter per call, so a test that rewrites a file does not depend on
  // whether they keep text already read.
  GameVersionGetter Getter() {
    return GameVersionGetter(std::make_shared<GameFramework::LocalDataLoader>(folders_), folders_);
  }

  // The process id keeps test processes that run at the same time out of each other's folder.
  fs::path root_ = fs::temp_directory_path() / ("catgame-version-" + std::to_string(::getpid()));
  std::shared_ptr<GameFramework::ApplicationFolders> folders_ =
      std::make_shared<GameFramework::ApplicationFolders>();
};

TEST_F(GameVersionGetterTest, TheLabelJoinsTheFirstLinesOfBothFiles) {
  Write("VersionNumber.txt", "1.2.0\nignored\n");
  Write("BuildNumber.txt", "35\n");
  EXPECT_EQ(Getter().GetGameVersion(), "1.2.0-35");
  EXPECT_EQ(Getter().GetBuildNumber(), 35);
}

TEST_F(GameVersionGetterTest, TheBuildNumberIsZeroUnlessTheFirstLineIsADecimalNumber) {
  const std::pair<const char*, int> cases[] = {
      {"35", 35},
      {" 7 ", 7},
      {"+8", 8},
      {"-3", -3},
      {"\xEF\xBB\xBF"
       "12",
       12},
      {"3.5", 0},
      {"abc", 0},
      {"12abc", 0},
      {"", 0},
      {"99999999999", 0},
      {"0x10", 0},
      {"+-1", 0},
      {"1 2", 0},
  };
  for (const auto& [text, build] : cases) {
    Write("BuildNumber.txt", std::string(text) + "\n");
    EXPECT_EQ(Getter().GetBuildNumber(), build) << '"' << text << '"';
  }
}

TEST_F(GameVersionGetterTest, MissingFilesGiveBuildZeroAndAnEmptyPart) {
  EXPECT_EQ(Getter().GetBuildNumber(), 0);
  Write("VersionNumber.txt", "1.0.0\n");
  EXPECT_EQ(Getter().GetGameVersion(), "1.0.0-");
}

}  // namespace
