// Touching a cat in the running game: the front end lists where the room camera draws the cat, and a touch
// there makes it react, after which it walks on. The cat starts at level 2, past the first tutorial (which
// keeps the first cat untouchable), so the game talks to a catgame-server on rules that say so.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "catgame_process.h"
#include "support/server_child.h"

namespace {

namespace fs = std::filesystem;

std::string BinaryDir() {
  const char* dir = std::getenv("CATGAME_BINARY_DIR");
  return dir != nullptr ? dir : "";
}

TEST(PetTouchTest, TouchingTheFirstCatWhereItIsListedShowsItTouchedThenItWalksOn) {
  ASSERT_FALSE(BinaryDir().empty()) << "CATGAME_BINARY_DIR not set (run through ctest)";
  E2E::CatgameSession session;
  const std::string serverData = session.DataFolder() + "-server";
  fs::copy(std::string(CATGAME_SOURCE_DIR) + "/server/data", serverData, fs::copy_options::recursive);
  nlohmann::json rules = nlohmann::json::parse(std::ifstream(serverData + "/Rules.json"));
  rules["StartPetLevel"] = 2;
  rules["StartPetIntimacy"] = E2E::CatgameSession::PastTutorialsIntimacy(2);
  std::ofstream(serverData + "/Rules.json") << rules.dump();
  TestSupport::ServerChild server(BinaryDir() + "/catgame-server", serverData + "/catgame-server.db",
                                  {"--data", serverData});
  ASSERT_GT(server.Port(), 0) << server.FirstLine();

  E2E::GameChild game(
      {"--data", session.DataFolder(), "--server", "http://127.0.0.1:" + std::to_string(server.Port())});
  // The room takes touches once a window that hands them back has closed: the settings panel here.
  game.Send(E2E::EnterMainSceneScript() +
            "click DownloadConfirmView.downloadButton_\nwait 2\n"
            "click FunctionUIView.settingUIButton_\nwait 0.5\nclick SettingUIView.exitButton_\nwait 0.5\n"
            "show\nwait 0\n");
  const std::string before = game.ReadUntil("> wait 0\n");
  const auto point = E2E::TouchPoint(before.substr(before.rfind("--- scene Main")), "Pet0");
  ASSERT_TRUE(point.has_value()) << before;
  EXPECT_NE(E2E::CatLine(before, "Pet0").find("RandomMoving"), std::string::npos)
      << E2E::CatLine(before, "Pet0");

  game.Send(fmt::format("touch {} {}\nshow\nwait 4\nshow\nquit\n", point->first, point->second));
  EXPECT_EQ(game.Finish(), 0) << game.Output();
  const std::string after =
      game.Output().substr(game.Output().find(fmt::format("> touch {} {}", point->first, point->second)));
  const auto firstShow = after.find("--- scene Main");
  const auto secondShow = after.find("--- scene Main", firstShow + 1);
  ASSERT_NE(secondShow, std::string::npos) << after;
  EXPECT_NE(E2E::CatLine(after.substr(0, secondShow), "Pet0").find(", Touching,"), std::string::npos)
      << after;
  EXPECT_NE(E2E::CatLine(after.substr(secondShow), "Pet0").find(", RandomMoving,"), std::string::npos)
      << after;
  fs::remove_all(serverData);
}

}  // namespace
