// The main scene's definition tables in the running game: a broken table is reported by name in the game
// log, and the game keeps running.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "catgame_process.h"

namespace {

namespace fs = std::filesystem;

TEST(DefinitionTablesE2E, ABrokenTableIsLoggedByNameAndTheGameRunsOn) {
  E2E::CatgameSession session;
  const std::string assets = session.DataFolder() + "-assets";
  fs::copy(std::string(CATGAME_SOURCE_DIR) + "/assets", assets, fs::copy_options::recursive);
  const std::string table = assets + "/TreasureBox/ApparelBoxProbability.csv";
  std::ofstream(table, std::ios::app) << "12\n";  // one cell where every row has a weight per box

  auto run = session.RunScript(
      "wait 1\nclick LoginPageView.localLoginBtn_\nclick LocalLoginConfirmView.yesBtn_\nwait 1\n"
      "expect canvas GameLogicControllerCanvas\nquit\n",
      {"--assets", assets, "--log-file"});
  fs::remove_all(assets);
  const std::string report = "exit " + std::to_string(run.exitCode) + "\n" + run.output + run.errors;
  EXPECT_EQ(run.exitCode, 0) << report;
  EXPECT_NE(run.errors.find("[ERROR],Loading the definition table " + table + " (step 29) failed"),
            std::string::npos)
      << report;
}

}  // namespace
