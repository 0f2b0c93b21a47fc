// The game holds no test code: the call log the tests' recording fakes write into lives in the tests'
// support, and a test puts it into a running scene itself.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const std::set<std::string> kSourceFolders = {"engine",  "framework",    "game",    "app",      "server",
                                              "network", "ui",           "petroom", "petslots", "slotgame",
                                              "pinball", "facilities",   "bubbles", "apparel",  "rewards",
                                              "shop",    "achievements", "ads",     "tutorial"};

TEST(HouseTestCode, NoSourceNamesTheTestsCallLog) {
  const fs::path root = CATGAME_SOURCE_DIR;
  std::vector<std::string> offenders;
  int scanned = 0;
  for (const auto& top : fs::directory_iterator(root)) {
    if (!top.is_directory() || kSourceFolders.count(top.path().filename().string()) == 0) continue;
    for (const auto& entry : fs::recursive_directory_iterator(top.path())) {
      const std::string ext = entry.path().extension().string();
      if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
      ++scanned;
      std::ifstream in(entry.path());
      std::stringstream text;
      text << in.rdbuf();
      // Comments count too: a source that names the log still expects someone to bind it.
      if (text.str().find("CallRecorder") != std::string::npos)
        offenders.push_back(fs::relative(entry.path(), root).generic_string());
    }
  }
  EXPECT_GT(scanned, 1000);
  for (const std::string& path : offenders)
    ADD_FAILURE() << path
                  << " names CallRecorder: the call log is the tests' (tests/support/call_recorder.h)";
}

}  // namespace
