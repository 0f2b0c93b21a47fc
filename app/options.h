#pragma once
// The command line of catgame.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace CatGame {

struct RunnerOptions {
  // Base address of another game server; empty starts the local server in-process.
  std::string serverUrl;
  // Persistent-data folder (records, log file, the local server's database).
  std::string dataFolder;
  // The app's asset folder.
  std::string assetFolder;
  // A developer scene to start in instead of the login; empty starts the login.
  std::string startScene;
  // Commands to replay; empty reads standard input (interactive on a terminal).
  std::string scriptFile;
  // Attach the game log's file sink.
  bool logFile = false;
  // Frames run after start-up, before the first command (or before quitting when headless).
  int frames = 1;
  // No commands: run the start-up frames, show the screen, quit.
  bool headless = false;
  // The oldest client build the local server accepts, in place of its rules' value.
  std::optional<int> oldestBuild;
  // The local server's data folder (Rules.json and its tables); empty means the repository's server/data.
  std::string serverDataFolder;
  // Seeds the engine's random generator, so a run's draws can be replayed; empty keeps the engine's default.
  std::optional<std::uint32_t> seed;
  // Seconds added to the device clock and to the local server's clock alike (a run on another day).
  std::optional<long long> clockOffsetSeconds;
  // What the fake ad networks do with every ad: "finished" (default), "not-finished", "fail-load" or
  // "fail-show".
  std::string adsOutcome = "finished";
  // The store fake's next purchases fail with these reasons, in order ("UserCancelled", ...); the others
  // complete.
  std::vector<std::string> storeFailures;
};

struct ParsedOptions {
  std::optional<RunnerOptions> options;  // empty on an error or for --help
  std::string error;                     // what is wrong with the command line
  bool help = false;
};

// $XDG_DATA_HOME/catgame, else $HOME/.local/share/catgame, else ./catgame-data.
std::string DefaultDataFolder();
// The repository's assets/ folder.
std::string DefaultAssetFolder();

// Arguments without the program name.
ParsedOptions ParseOptions(const std::vector<std::string>& args);
const char* UsageText();

}  // namespace CatGame
