/*
 * Drives the built game from the end-to-end tests as a separate process, either in one go from a
 * script file or interactively over pipes. A session owns one temporary folder that holds the data
 * folder, the scripts, the captured outputs and any copied server data or assets, so successive
 * runs of one session see the state the earlier ones left. Tests change copied rules before a run,
 * start it, then search the returned text or query the local server's database in the same data
 * folder. The interactive child instead collects its output in one growing buffer, which each read
 * extends.
 */
#include "catgame_process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "server/sqlite_database.h"

extern char** environ;

namespace E2E {
namespace fs = std::filesystem;

std::vector<long long> ServerColumn(const std::string& dataFolder, const std::string& sql) {
  LocalServer::SqliteDatabase db(dataFolder + "/LocalServer/catgame-server.db");
  auto query = db.Prepare(sql);
  std::vector<long long> values;
  while (query.Step()) values.push_back(query.Int64(0));
  return values;
}

void ServerExecute(const std::string& dataFolder, const std::string& sql) {
  LocalServer::SqliteDatabase db(dataFolder + "/LocalServer/catgame-server.db");
  db.Prepare(sql).Run();
}

std::string OffsetToNoonOf(int day) {
  using namespace std::chrono;
  // The offset is signed whole seconds: negative once the target noon lies in the past, and
  // computed anew from the system clock at each call.
  const auto target = sys_days{year{2027} / January / day} + hours(12);
  return std::to_string(duration_cast<seconds>(target - system_clock::now()).count());
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  // A file that cannot be opened inserts nothing and only sets the stream's fail bit, so the
  // result is an empty string rather than an exception.
  text << in.rdbuf();
  return text.str();
}

std::string CatgameSession::BinaryPath() {
  const char* dir = std::getenv("CATGAME_BINARY_DIR");
  if (dir == nullptr || *dir == '\0')
    throw std::runtime_error("CATGAME_BINARY_DIR is not set (run through ctest)");
  return std::string(dir) + "/catgame";
}

CatgameSession::CatgameSession() {
  // mkdtemp replaces the six X characters in place, so the pattern has to be a writable string
  // that ends in them.
  std::string pattern = (fs::temp_directory_path() / "catgame-e2e-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a temporary folder");
  root_ = pattern;
  dataFolder_ = root_ + "/data";
}

CatgameSession::~CatgameSession() {
  // Passing an error code selects the overload that does not throw on a failed removal, which
  // matters inside a destructor.
  std::error_code ignored;
  fs::remove_all(root_, ignored);
}

std::string CatgameSession::CopyServerData() {
  const std::string copy = root_ + "/server-data";
  // Without an overwrite option the copy throws on files that already exist, which is why a second
  // call in one session fails.
  fs::copy(std::string(CATGAME_SOURCE_DIR) + "/server/data", copy, fs::copy_options::recursive);
  if (!meetTheTutorials_) SetJsonMember(copy + "/Rules.json", "StartPetIntimacy", PastTutorialsIntimacy(1));
  return copy;
}

std::vector<std::string> CatgameSession::StartCatsAtLevel(int level) {
  const std::string copy = CopyServerData();
  SetJsonMember(copy + "/Rules.json", "StartPetLevel", level);
  // Replaces the level 1 value that CopyServerData has just written: level 2 gets 1000 and level 3
  // gets 0.
  if (!meetTheTutorials_)
    SetJsonMember(copy + "/Rules.json", "StartPetIntimacy", PastTutorialsIntimacy(level));
  return {"--server-data", copy};
}

std::string CatgameSession::CopyAssets() {
  const std::string copy = root_ + "/assets";
  fs::copy(std::string(CATGAME_SOURCE_DIR) + "/assets", copy, fs::copy_options::recursive);
  return copy;
}

void CatgameSession::SetJsonMember(const std::string& file, const std::string& member,
                                   const nlohmann::json& value) {
  // The whole file is read and parsed before it is reopened for writing. Malformed or empty text
  // throws here and leaves the file untouched. A member that is absent is added.
  nlohmann::json object = nlohmann::json::parse(ReadFile(file));
  object[member] = value;
  std::ofstream(file, std::ios::trunc | std::ios::binary) << object.dump(1);
}

void CatgameSession::SetCsvColumn(const std::string& file, const std::string& column,
                                  const std::string& value) {
  std::istringstream in(ReadFile(file));
  auto cells = [](const std::string& line) {
    std::vector<std::string> split;
    std::string cell;
    std::istringstream row(line);
    while (std::getline(row, cell, ',')) split.push_back(cell);
    return split;
  };
  std::string line;
  std::getline(in, line);
  // A carriage return left on the line would become part of the last column's name and keep it
  // from matching. Rows get the same treatment, so the table is written back with plain newlines.
  if (!line.empty() && line.back() == '\r') line.pop_back();
  const std::vector<std::string> header = cells(line);
  std::size_t at = 0;
  while (at < header.size() && header[at] != column) ++at;
  if (at == header.size()) throw std::runtime_error(file + " has no column " + column);
  std::string text = line + "\n";
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::vector<std::string> row = cells(line);
    // A row too short to reach the column keeps its cells as they are.
    if (at < row.size()) row[at] = value;
    for (std::size_t i = 0; i < row.size(); ++i) text += (i == 0 ? "" : ",") + row[i];
    text += "\n";
  }
  std::ofstream(file, std::ios::trunc | std::ios::binary) << text;
}

CatgameRun CatgameSession::RunScript(const std::string& script, const std::vector<std::string>& extraArgs) {
  // The counter goes up before use, so the first script is script1.txt and a later run never
  // overwrites an earlier one's script.
  std::string file = root_ + "/script" + std::to_string(++scripts_) + ".txt";
  std::ofstream(file) << script;
  std::vector<std::string> args = {"--data", dataFolder_, "--script", file};
  args.insert(args.end(), extraArgs.begin(), extraArgs.end());
  // Arguments from StartCatsAtLevel already contain --server-data, so such a run keeps its own
  // rules and gets no second copy.
  const bool ownServer = std::find(extraArgs.begin(), extraArgs.end(), "--server") != extraArgs.end() ||
                         std::find(extraArgs.begin(), extraArgs.end(), "--server-data") != extraArgs.end();
  if (!meetTheTutorials_ && !ownServer) {
    const std::string copy = root_ + "/server-data";
    // An existing copy is reused, which keeps a test's edits to it and avoids copying over
    // existing files.
    args.insert(args.end(), {"--server-data", fs::exists(copy) ? copy : CopyServerData()});
  }
  return Run(args);
}

CatgameRun CatgameSession::Run(const std::vector<std::string>& args) {
  std::string binary = BinaryPath();
  // Output goes to files rather than pipes, so the game cannot block on a full pipe while this
  // process merely waits. Each run truncates both files, and their text is read into the result
  // before returning.
  std::string outPath = root_ + "/stdout.txt";
  std::string errPath = root_ + "/stderr.txt";
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0644);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0644);
  std::vector<char*> argv;
  argv.push_back(binary.data());
  // argv holds raw pointers into these strings, so the vector is complete before the first pointer
  // is taken and has to live until the spawn returns.
  std::vector<std::string> copies = args;
  for (auto& a : copies) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  int spawned = posix_spawn(&pid, binary.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) throw std::runtime_error("cannot start " + binary);
  int status = 0;
  // A signal can interrupt the wait, so it is repeated until the child has been reaped.
  while (waitpid(pid, &status, 0) < 0) {
  }
  CatgameRun run;
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.output = ReadFile(outPath);
  run.errors = ReadFile(errPath);
  return run;
}

std::vector<std::string> SeededFeedRoom(CatgameSession& session) {
  auto args = session.StartCatsAtLevel(2);
  args.insert(args.end(), {"--seed", "1"});
  return args;
}

UnwritableFolder::UnwritableFolder(std::string path) : path_(std::move(path)) {
  std::filesystem::permissions(path_,
                               std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  // Root ignores permission bits, so the immutable attribute is tried as well. The flag records
  // whether that worked, so the destructor clears only what was set here.
  if (geteuid() == 0) immutable_ = std::system(("chattr +i '" + path_ + "' 2>/dev/null").c_str()) == 0;
}

UnwritableFolder::~UnwritableFolder() {
  // The attribute has to go first, because the permissions of an immutable folder cannot be
  // changed.
  if (immutable_) std::system(("chattr -i '" + path_ + "'").c_str());
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all);
}

bool UnwritableFolder::StillWritable() const {
  const std::string probe = path_ + "/probe";
  const bool made = std::ofstream(probe).good();
  // Removing a probe that was never made is not an error.
  std::filesystem::remove(probe);
  return made;
}

GameChild::GameChild(const std::vector<std::string>& args) {
  int input[2], output[2];
  if (pipe(input) != 0 || pipe(output) != 0) return;
  pid_ = fork();
  if (pid_ == 0) {
    dup2(input[0], STDIN_FILENO);
    dup2(output[1], STDOUT_FILENO);
    const int null = open("/dev/null", O_WRONLY);
    dup2(null, STDERR_FILENO);
    // If the child kept the write end of its own input, it would never see end of file after the
    // parent closes its side.
    close(input[1]);
    close(output[0]);
    const std::string binary = CatgameSession::BinaryPath();
    std::vector<std::string> copies = args;
    std::vector<char*> argv{const_cast<char*>(binary.c_str())};
    for (auto& a : copies) argv.push_back(a.data());
    argv.push_back(nullptr);
    execv(binary.c_str(), argv.data());
    // Reached only when exec fails. _exit skips the exit handlers and stream buffers inherited
    // from the test process, and Finish then reports 127.
    _exit(127);
  }
  close(input[0]);
  // While the parent held this write end open, its reads would never report the end of the output.
  close(output[1]);
  input_ = input[1];
  output_ = output[0];
}

GameChild::~GameChild() {
  // After Finish the id is -1, so a process already reaped is not signalled or waited for again.
  if (pid_ <= 0) return;
  if (input_ >= 0) close(input_);
  kill(pid_, SIGTERM);
  waitpid(pid_, nullptr, 0);
  close(output_);
}

void GameChild::Send(const std::string& commands) {
  for (std::size_t sent = 0; sent < commands.size();) {
    // A pipe may accept only part of the data, so the loop resumes after the bytes already
    // written.
    const ssize_t n = write(input_, commands.data() + sent, commands.size() - sent);
    if (n <= 0) return;
    sent += static_cast<std::size_t>(n);
  }
}

std::string GameChild::ReadUntil(const std::string& text) {
  // The search starts at the end of what earlier calls read. Bytes that arrive together with the
  // text, but after it, are part of this result and are not searched by the next call.
  const std::size_t from = seen_.size();
  char buffer[4096];
  while (seen_.find(text, from) == std::string::npos) {
    const ssize_t n = read(output_, buffer, sizeof buffer);
    if (n <= 0) break;
    seen_.append(buffer, static_cast<std::size_t>(n));
  }
  return seen_.substr(from);
}

int GameChild::Finish() {
  close(input_);
  input_ = -1;
  // Draining comes before the wait because a game blocked on a full output pipe could not exit.
  ReadUntil("\x01");  // to the end of the output
  int status = 0;
  waitpid(pid_, &status, 0);
  pid_ = -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::optional<std::pair<int, int>> TouchPoint(const std::string& listing, const std::string& cat) {
  // The colon keeps Pet1 from matching Pet10. The first match counts here, whereas CatLine takes
  // the last.
  const auto line = listing.find("cat " + cat + ":");
  if (line == std::string::npos) return std::nullopt;
  const auto end = listing.find('\n', line);
  const auto touch = listing.find(", touch ", line);
  // A touch beyond the line's end belongs to a later entry, so this cat has none.
  if (touch == std::string::npos || touch > end) return std::nullopt;
  // 8 is the length of ", touch ", so ", touch 540 960" yields the pair 540 and 960.
  std::istringstream numbers(listing.substr(touch + 8, end - touch - 8));
  int x = 0, y = 0;
  if (!(numbers >> x >> y)) return std::nullopt;
  return std::pair{x, y};
}

std::string CatLine(const std::string& listing, const std::string& cat) {
  const auto line = listing.rfind("cat " + cat + ":");
  if (line == std::string::npos) return "";
  // For a last line without a newline the length becomes larger than what remains, and substr
  // stops at the end of the text.
  return listing.substr(line, listing.find('\n', line) - line);
}

}  // namespace E2E
