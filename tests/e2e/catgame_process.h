#pragma once
// Runs the built catgame binary as a child process with a script and a fresh data folder, and collects
// its exit code and output. The binary is found through CATGAME_BINARY_DIR, which CTest sets.
#include <string>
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

class CatgameSession {
 public:
  // Makes a temporary folder holding the data folder and the scripts; removed by the destructor.
  CatgameSession();
  ~CatgameSession();
  CatgameSession(const CatgameSession&) = delete;
  CatgameSession& operator=(const CatgameSession&) = delete;

  // Runs catgame --data <folder> --script <script> plus the extra arguments; standard input is empty.
  CatgameRun RunScript(const std::string& script, const std::vector<std::string>& extraArgs = {});
  // Runs catgame with exactly these arguments.
  CatgameRun Run(const std::vector<std::string>& args);

  const std::string& DataFolder() const { return dataFolder_; }
  static std::string BinaryPath();

 private:
  std::string root_;
  std::string dataFolder_;
  int scripts_ = 0;
};

}  // namespace E2E
