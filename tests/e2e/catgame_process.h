#pragma once
// Runs the built catgame binary as a child process with a script and a fresh data folder, and collects
// its exit code and output. The binary is found through CATGAME_BINARY_DIR, which CTest sets.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace E2E {

struct CatgameRun {
  int exitCode = -1;   // the process's exit status; -1 when it did not exit normally
  std::string output;  // standard output: the screen and the command echo
  std::string errors;  // standard error: status and console lines
};

// The script lines that log in on the login page and wait until the main scene runs (the device's
// account is made on the way, one request a frame).
inline std::string EnterMainSceneScript(bool firstStart = true) {
  return std::string("wait 1\nclick LoginPageView.localLoginBtn_\n") +
         (firstStart ? "click LocalLoginConfirmView.yesBtn_\n" : "") + "wait 0.1\n";
}

// Past the pin-ball tutorial (cats from level 3) the announcement board opens at the loading's end and
// covers the room; its first close claims the day's login reward (day 1 of the shipped table: 500 coins),
// whose card shows for 2.333 s before the seven-day panel opens. The lines that close all three, as a
// player does before playing in the room.
inline constexpr const char* kPastTheBoard =
    "click AnnouncementView.closeButton_\n"
    "wait 3\n"
    "click DailyRewardPanelView.backButton_\n"
    "wait 1\n";
// A later start on the same server day: the day is taken, so the board's close only reopens the room.
inline constexpr const char* kPastTheBoardAgain =
    "click AnnouncementView.closeButton_\n"
    "wait 1\n";

// From the pet room to a mini-game: cat 0 selected, its activity menu's select-game button, then the
// select-game panel's enter button of that game. The menu opens only for a cat of level 2 or more, so the
// run needs a server whose cats start there (CatgameSession::StartCatsAtLevel). RoomToMiniGameScript is the
// part from the room, once the loading has ended (a later start shows no download dialog).
inline std::string RoomToMiniGameScript(const std::string& enterButton) {
  return "wait 2\n"
         "click PetSlotButton0.uiButtonView_\n"
         "wait 1\n"
         "click ActivityMenuView.interactButton\n"
         "wait 1\n"
         "click SelectGameView." +
         enterButton +
         "\n"
         "wait 2\n";
}
inline std::string EnterMiniGameScript(const std::string& enterButton) {
  return EnterMainSceneScript() + "click DownloadConfirmView.downloadButton_\n" +
         RoomToMiniGameScript(enterButton);
}

// From the pet room after the loading into the feed room.
inline std::string EnterFeedRoomScript() { return EnterMiniGameScript("enterLittlePirrinGameButton_"); }

// The feed room's credit as the front end lists it, before its value.
inline constexpr const char* kFeedRoomCredit =
    "number LittlePirrinGameObject/FeedRoomCanvas/LittlePirrinGameCreditView/creditUINumberAnimator_: ";

// The clock offset (--clock-offset) that puts a run at 12:00:00 UTC on the given day of January 2027.
std::string OffsetToNoonOf(int day);

// A whole file's bytes; empty when it cannot be read.
std::string ReadFile(const std::string& path);

// The first column of a query on the local server's database in the data folder, as integers.
std::vector<long long> ServerColumn(const std::string& dataFolder, const std::string& sql);

// Runs one statement on the local server's database in the data folder (between runs, as another device's
// session would have left it).
void ServerExecute(const std::string& dataFolder, const std::string& sql);

// The run's exit code and both outputs, for a failed check's message.
inline std::string Describe(const CatgameRun& run) {
  return "exit " + std::to_string(run.exitCode) + "\n--- output\n" + run.output + "--- errors\n" + run.errors;
}

// The screen shown by the n-th "show" of the run, from 0; empty when the run showed fewer.
inline std::string Screen(const CatgameRun& run, int n) {
  std::string::size_type at = 0;
  for (int i = 0; i <= n && at != std::string::npos; ++i) at = run.output.find("> show", i == 0 ? 0 : at + 1);
  if (at == std::string::npos) return "";
  return run.output.substr(at, run.output.find("> ", at + 6) - at);
}

class CatgameSession {
 public:
  // Makes a temporary folder holding the data folder and the scripts; removed by the destructor.
  CatgameSession();
  ~CatgameSession();
  CatgameSession(const CatgameSession&) = delete;
  CatgameSession& operator=(const CatgameSession&) = delete;

  // Runs catgame --data <folder> --script <script> plus the extra arguments; standard input is empty. Unless
  // the session meets the tutorials, a run on the local server without server data of its own gets the
  // session's copy, whose start cats are past the tutorials.
  CatgameRun RunScript(const std::string& script, const std::vector<std::string>& extraArgs = {});
  // Runs catgame with exactly these arguments.
  CatgameRun Run(const std::vector<std::string>& args);

  // Copies the repository's server/data (the local server's rules and tables) into the session's folder
  // and returns the copy's path, for --server-data; call once, change the copy, then run. Unless the session
  // meets the tutorials, the copy's start cats are past them.
  std::string CopyServerData();
  // A copy of the server data whose start cats have the level (and, unless the session meets the tutorials,
  // the intimacy past them at that level); the arguments that run the local server on it.
  std::vector<std::string> StartCatsAtLevel(int level);
  // New players of this session start as the shipped rules have them, so they meet the tutorials; call first.
  void MeetTheTutorials() { meetTheTutorials_ = true; }
  // The start intimacy past both tutorials at the level: the first one runs for a cat at level 1 without
  // intimacy; the pin-ball one neither starts nor counts as done at level 2 with exactly 1000.
  static int PastTutorialsIntimacy(int level) { return level == 1 ? 1 : level == 2 ? 1000 : 0; }
  // Copies the repository's assets/ into the session's folder and returns the copy's path, for --assets.
  std::string CopyAssets();
  // Sets the column of every row of a CSV table (plain comma-separated cells, a header row naming the
  // columns); throws when the table has no such column.
  static void SetCsvColumn(const std::string& file, const std::string& column, const std::string& value);
  // Sets a member of the JSON object in the file (e.g. a rule in a copied Rules.json).
  static void SetJsonMember(const std::string& file, const std::string& member, const nlohmann::json& value);

  const std::string& DataFolder() const { return dataFolder_; }
  static std::string BinaryPath();

 private:
  std::string root_;
  std::string dataFolder_;
  int scripts_ = 0;
  bool meetTheTutorials_ = false;
};

// Makes a folder unwritable for this process, root included (an immutable folder), and restores it.
class UnwritableFolder {
 public:
  explicit UnwritableFolder(std::string path);
  ~UnwritableFolder();
  UnwritableFolder(const UnwritableFolder&) = delete;
  UnwritableFolder& operator=(const UnwritableFolder&) = delete;
  // Whether a file can still be made in it (then the test cannot run here).
  bool StillWritable() const;

 private:
  std::string path_;
  bool immutable_ = false;
};

// The arguments of a run whose cats start at level 2 (so the feed room can be entered) and whose draws
// start from seed 1.
std::vector<std::string> SeededFeedRoom(CatgameSession& session);

// catgame reading its commands from a pipe, so a later command can use what an earlier one showed. Its
// standard error goes nowhere; the destructor ends a game still running.
class GameChild {
 public:
  explicit GameChild(const std::vector<std::string>& args);
  ~GameChild();
  GameChild(const GameChild&) = delete;
  GameChild& operator=(const GameChild&) = delete;
  void Send(const std::string& commands);
  // Reads until the output holds the text after what was read before (or the game ended); the new part.
  std::string ReadUntil(const std::string& text);
  // Ends the input and waits for the game; its exit status.
  int Finish();
  const std::string& Output() const { return seen_; }

 private:
  int pid_ = -1;
  int input_ = -1;
  int output_ = -1;
  std::string seen_;
};

// The "touch X Y" of the cat's line in a listing, if it is on the screen.
std::optional<std::pair<int, int>> TouchPoint(const std::string& listing, const std::string& cat);
// The cat's last line in a listing; empty when none.
std::string CatLine(const std::string& listing, const std::string& cat);

}  // namespace E2E
