// Touching a cat in the running game: the front end lists where the room camera draws the cat, and a touch
// there makes it react, after which it walks on. The cat starts at level 2, past the first tutorial (which
// keeps the first cat untouchable), so the game talks to a catgame-server on rules that say so.
#include <fcntl.h>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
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

// catgame reading its commands from a pipe, so a later command can use what an earlier one showed.
class GameChild {
 public:
  explicit GameChild(const std::vector<std::string>& args) {
    int input[2], output[2];
    if (pipe(input) != 0 || pipe(output) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      dup2(input[0], STDIN_FILENO);
      dup2(output[1], STDOUT_FILENO);
      const int null = open("/dev/null", O_WRONLY);
      dup2(null, STDERR_FILENO);
      close(input[1]);
      close(output[0]);
      const std::string binary = E2E::CatgameSession::BinaryPath();
      std::vector<std::string> copies = args;
      std::vector<char*> argv{const_cast<char*>(binary.c_str())};
      for (auto& a : copies) argv.push_back(a.data());
      argv.push_back(nullptr);
      execv(binary.c_str(), argv.data());
      _exit(127);
    }
    close(input[0]);
    close(output[1]);
    input_ = input[1];
    output_ = output[0];
  }
  ~GameChild() {
    if (pid_ <= 0) return;
    if (input_ >= 0) close(input_);
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
    close(output_);
  }
  void Send(const std::string& commands) {
    for (std::size_t sent = 0; sent < commands.size();) {
      const ssize_t n = write(input_, commands.data() + sent, commands.size() - sent);
      if (n <= 0) return;
      sent += static_cast<std::size_t>(n);
    }
  }
  // Reads until the output holds the text after what was read before (or the game ended); the new part.
  std::string ReadUntil(const std::string& text) {
    const std::size_t from = seen_.size();
    char buffer[4096];
    while (seen_.find(text, from) == std::string::npos) {
      const ssize_t n = read(output_, buffer, sizeof buffer);
      if (n <= 0) break;
      seen_.append(buffer, static_cast<std::size_t>(n));
    }
    return seen_.substr(from);
  }
  // Ends the input and waits for the game; its exit status.
  int Finish() {
    close(input_);
    input_ = -1;
    ReadUntil("\x01");  // to the end of the output
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  const std::string& Output() const { return seen_; }

 private:
  pid_t pid_ = -1;
  int input_ = -1;
  int output_ = -1;
  std::string seen_;
};

// The "touch X Y" of the cat's line in a listing, if it is on the screen.
std::optional<std::pair<int, int>> TouchPoint(const std::string& listing, const std::string& cat) {
  const auto line = listing.find("cat " + cat + ":");
  if (line == std::string::npos) return std::nullopt;
  const auto end = listing.find('\n', line);
  const auto touch = listing.find(", touch ", line);
  if (touch == std::string::npos || touch > end) return std::nullopt;
  std::istringstream numbers(listing.substr(touch + 8, end - touch - 8));
  int x = 0, y = 0;
  if (!(numbers >> x >> y)) return std::nullopt;
  return std::pair{x, y};
}

std::string CatLine(const std::string& listing, const std::string& cat) {
  const auto line = listing.rfind("cat " + cat + ":");
  if (line == std::string::npos) return "";
  return listing.substr(line, listing.find('\n', line) - line);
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

  GameChild game(
      {"--data", session.DataFolder(), "--server", "http://127.0.0.1:" + std::to_string(server.Port())});
  // The room takes touches once a window that hands them back has closed: the settings panel here.
  game.Send(E2E::EnterMainSceneScript() +
            "click DownloadConfirmView.downloadButton_\nwait 2\n"
            "click FunctionUIView.settingUIButton_\nwait 0.5\nclick SettingUIView.exitButton_\nwait 0.5\n"
            "show\nwait 0\n");
  const std::string before = game.ReadUntil("> wait 0\n");
  const auto point = TouchPoint(before.substr(before.rfind("--- scene Main")), "Pet0");
  ASSERT_TRUE(point.has_value()) << before;
  EXPECT_NE(CatLine(before, "Pet0").find("RandomMoving"), std::string::npos) << CatLine(before, "Pet0");

  game.Send(fmt::format("touch {} {}\nshow\nwait 4\nshow\nquit\n", point->first, point->second));
  EXPECT_EQ(game.Finish(), 0) << game.Output();
  const std::string after =
      game.Output().substr(game.Output().find(fmt::format("> touch {} {}", point->first, point->second)));
  const auto firstShow = after.find("--- scene Main");
  const auto secondShow = after.find("--- scene Main", firstShow + 1);
  ASSERT_NE(secondShow, std::string::npos) << after;
  EXPECT_NE(CatLine(after.substr(0, secondShow), "Pet0").find(", Touching,"), std::string::npos) << after;
  EXPECT_NE(CatLine(after.substr(secondShow), "Pet0").find(", RandomMoving,"), std::string::npos) << after;
  fs::remove_all(serverData);
}

}  // namespace
