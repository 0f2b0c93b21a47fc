// The shipped tutorial files load whole, and a broken one is logged and leaves its section unplayable.
#include "tutorial/settings/tutorial_assets.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "app/runner.h"
#include "framework/application_folders.h"
#include "support/captured_log.h"
#include "tutorial/bubble_tutorial_settings.h"
#include "tutorial/settings/sequence_lamps_content.h"
#include "tutorial/steps/step_data.h"
#include "tutorial/tutorial_pin_ball_game_setting.h"

namespace {

namespace fs = std::filesystem;
using GameLogic::TutorialSystem::TutorialAssets;
using GameLogic::TutorialSystem::TutorialSection;

// Only the asset path is filled in; the other folders keep their defaults.
std::shared_ptr<GameFramework::ApplicationFolders> Folders(const std::string& assets) {
  auto folders = std::make_shared<GameFramework::ApplicationFolders>();
  folders->assetPath = assets;
  return folders;
}

// The ApparelId column of the apparel table.
bool ApparelKnown(int apparelId) {
  std::ifstream in(CatGame::DefaultAssetFolder() + "/Apparel/ApparelDefinition.csv");
  std::string line;
  // Reads past the heading row, whose names std::stoi could not convert.
  std::getline(in, line);
  while (std::getline(in, line)) {
    std::istringstream cells(line);
    std::string cell;
    // Columns count from 0, so the third cell is compared and the rest of the row is not read. A
    // row with fewer cells matches nothing.
    for (int column = 0; column < 3 && std::getline(cells, cell, ','); ++column)
      if (column == 2 && std::stoi(cell) == apparelId) return true;
  }
  return false;
}

TEST(TutorialAssetsTest, TheShippedFilesLoadWithoutAnError) {
  // The capture has to exist before the assets are built, because the files are loaded and their
  // errors logged during construction.
  TestSupport::CapturedLog log;
  TutorialAssets assets(Folders(CatGame::DefaultAssetFolder()));
  EXPECT_EQ(log.Count(Logging::LogLevelEnum::Error, ""), 0);
  // Goes through the sections by number, 0 to 4, so a section added to the enum is checked only
  // once this bound is raised.
  for (int section = 0; section < 5; ++section)
    EXPECT_GT(assets.Container(static_cast<TutorialSection>(section))->GetTotalLength(), 0) << section;
  EXPECT_EQ(assets.Container(TutorialSection::BubbleGame)->Get(0).stepName, "OpenBubbleGame");
  EXPECT_GE(assets.tutorialPinBallGameSetting->GameRound, 1);
  // Looks the id up in the shipped apparel table, so a setting that names a missing apparel fails
  // here.
  EXPECT_TRUE(ApparelKnown(assets.tutorialApparelSetting->ApparelId))
      << assets.tutorialApparelSetting->ApparelId;
  EXPECT_EQ(assets.treasureBoxSetting->treasureBoxSetting_.size(), 3u);
  // An assertion and not an expectation, since the next line reads the first entry.
  ASSERT_FALSE(assets.sequenceLampsContent->sequenceLamps.empty());
  EXPECT_FALSE(assets.sequenceLampsContent->Get(0).lamps.empty());
  EXPECT_GE(assets.bubbleGameTutorialSequence->Sequence.size(), 2u);
}

// A garbled list, an empty one and a settings file with no ball: each logged at Error, the lists left empty.
TEST(TutorialAssetsTest, BrokenFilesAreLoggedAndLeaveTheirSectionsEmpty) {
  const fs::path folder = fs::temp_directory_path() / "catgame-tutorial-assets";
  // The folder name is fixed, so remains of a run that stopped early are cleared before the copy.
  fs::remove_all(folder);
  fs::create_directories(folder);
  fs::copy(CatGame::DefaultAssetFolder() + "/Tutorial", folder / "Tutorial");
  // The temporary stream closes at the end of the statement, so the text is on disk before the
  // assets load. The list is cut off in the middle and cannot be parsed.
  std::ofstream(folder / "Tutorial/BubbleGameSection.json", std::ios::trunc)
      << "{\"teachingStepPackages_\": [";
  // This one is valid JSON, but its only package has no steps, so reading step 0 of 0 gives the
  // "index: 0 length: 0" error expected below.
  std::ofstream(folder / "Tutorial/PinBallGameSection.json", std::ios::trunc)
      << R"({"teachingStepPackages_":[{"stepData_":[]}]})";
  std::ifstream in(folder / "Tutorial/TutorialSettings.json");
  std::string settings((std::istreambuf_iterator<char>(in)), {});
  in.close();
  const auto round = settings.find("\"GameRound\": 3");
  // Stops the test if the shipped settings no longer contain this exact text; otherwise replace
  // would be given an invalid position.
  ASSERT_NE(round, std::string::npos);
  // 14 is the length of the text searched for, from the opening quote to the 3. The new value 0 is
  // the nearest one below the allowed minimum of 1.
  settings.replace(round, 14, "\"GameRound\": 0");
  std::ofstream(folder / "Tutorial/TutorialSettings.json", std::ios::trunc) << settings;
  TestSupport::CapturedLog log;
  TutorialAssets assets(Folders(folder.string()));
  EXPECT_EQ(log.Count(Logging::LogLevelEnum::Error, "BubbleGameSection.json"), 1);
  EXPECT_EQ(log.Count(Logging::LogLevelEnum::Error, "out of range, index: 0 length: 0"), 1);
  EXPECT_EQ(log.Count(Logging::LogLevelEnum::Error, "GameRound 0 is below 1"), 1);
  EXPECT_EQ(assets.Container(TutorialSection::BubbleGame)->GetTotalLength(), 0);
  EXPECT_EQ(assets.Container(TutorialSection::PinBallGame)->GetTotalLength(), 0);
  // An untouched section still loads, so one broken file does not stop the others.
  EXPECT_GT(assets.Container(TutorialSection::Milestone)->GetTotalLength(), 0);
  fs::remove_all(folder);
}

}  // namespace
