#pragma once
// One catgame-server child on a free port of 127.0.0.1, stopped with SIGTERM by Stop() or the destructor.
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <string>
#include <vector>

namespace TestSupport {

class ServerChild {
 public:
  // Runs the binary with --port 0 --db DB and the extra arguments.
  ServerChild(const std::string& binary, const std::string& db, std::vector<std::string> extraArgs = {}) {
    int output[2];
    if (pipe(output) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      dup2(output[1], STDOUT_FILENO);
      close(output[0]);
      std::vector<std::string> args = {binary, "--port", "0", "--db", db};
      args.insert(args.end(), extraArgs.begin(), extraArgs.end());
      std::vector<char*> argv;
      for (auto& a : args) argv.push_back(a.data());
      argv.push_back(nullptr);
      execv(binary.c_str(), argv.data());
      _exit(127);
    }
    close(output[1]);
    output_ = output[0];
    // The first line, written once the port is bound: "catgame-server: listening on
    // http://127.0.0.1:<port>/".
    char c = 0;
    while (read(output_, &c, 1) == 1 && c != '\n') firstLine_ += c;
    auto colon = firstLine_.rfind(':');
    if (colon != std::string::npos) port_ = std::atoi(firstLine_.c_str() + colon + 1);
  }
  ~ServerChild() {
    if (pid_ > 0) Stop();
  }
  ServerChild(const ServerChild&) = delete;
  ServerChild& operator=(const ServerChild&) = delete;
  // The child's exit status after SIGTERM; -1 when it did not exit normally.
  int Stop() {
    kill(pid_, SIGTERM);
    int status = 0;
    pid_t waited = waitpid(pid_, &status, 0);
    pid_ = -1;
    close(output_);
    return waited > 0 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  int Port() const { return port_; }
  const std::string& FirstLine() const { return firstLine_; }

 private:
  pid_t pid_ = -1;
  int output_ = -1;
  int port_ = 0;
  std::string firstLine_;
};

}  // namespace TestSupport
