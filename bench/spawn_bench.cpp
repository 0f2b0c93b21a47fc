// From starting the catgame process to its first screen on standard output, with a fresh data folder each
// time (a new device id, a new local server database), as a player's first start has it.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "bench_runs.h"

extern char** environ;

namespace {

void BM_SpawnToFirstScreen(benchmark::State& state) {
  const std::string root =
      (std::filesystem::temp_directory_path() / ("catgame-spawn-bench-" + std::to_string(getpid()))).string();
  int run = 0;
  for (auto _ : state) {
    // Runs are numbered from 0 under a root named after this process's id, so no run finds the
    // data of an earlier one. The root goes once, after the loop, on the failure paths too, since
    // they break rather than return.
    const std::string data = root + "/" + std::to_string(run++);
    std::vector<std::string> args = {CATGAME_BINARY, "--headless", "--data", data};
    std::vector<char*> argv;
    // The pointers lead into the strings of args, which must stay alive and unchanged until the
    // spawn; the list has to end with a null pointer.
    for (auto& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    int out[2];
    if (pipe(out) != 0) {
      state.SkipWithError("pipe failed");
      break;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", 0, 0);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    const auto started = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent must give up its own write end: while it holds one, read never reports the end of
    // the output, and a child that exits without a scene line would leave the loop below waiting
    // forever.
    close(out[1]);
    if (spawned != 0) {
      close(out[0]);
      state.SkipWithError("cannot start catgame");
      break;
    }
    // The first screen begins with its scene line.
    std::string seen;
    char buffer[4096];
    ssize_t n = 0;
    // The marker is sought in all the text so far, because a read may split it, say into "--- sc"
    // and "ene".
    while (seen.find("--- scene") == std::string::npos && (n = read(out[0], buffer, sizeof buffer)) > 0)
      seen.append(buffer, static_cast<std::size_t>(n));
    // Taken before the wait, so the child's shutdown is not in the measured time.
    const auto shown = std::chrono::steady_clock::now();
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (seen.find("--- scene") == std::string::npos || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      state.SkipWithError("catgame showed no screen");
      break;
    }
    state.SetIterationTime(std::chrono::duration<double>(shown - started).count());
  }
  std::filesystem::remove_all(root);
}
BENCHMARK(BM_SpawnToFirstScreen)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(Bench::Runs(20));

}  // namespace
