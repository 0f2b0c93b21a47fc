// catgame-server as a process: it listens where told, answers, and stops cleanly on SIGTERM.
#include <httplib.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// catgame-server started with the arguments, one of its output streams readable through a pipe.
struct ServerChild {
  pid_t pid = -1;
  int output = -1;  // the read end of the pipe
};

// The binary lies in CTest's build folder; empty when the test does not run through CTest.
std::string ServerBinary() {
  const char* binaryDir = std::getenv("CATGAME_BINARY_DIR");
  return binaryDir == nullptr ? std::string() : std::string(binaryDir) + "/catgame-server";
}

ServerChild StartServer(const std::string& binary, std::vector<std::string> args, int stream) {
  int ends[2];
  if (pipe(ends) != 0) return {};
  std::vector<char*> argv{const_cast<char*>(binary.c_str())};
  for (auto& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  pid_t child = fork();
  if (child == 0) {
    dup2(ends[1], stream);
    close(ends[0]);
    execv(binary.c_str(), argv.data());
    _exit(127);
  }
  close(ends[1]);
  return {child, ends[0]};
}

TEST(ServerProcess, ListensOnTheGivenPortAnswersAndStopsOnSigterm) {
  std::string binary = ServerBinary();
  if (binary.empty()) GTEST_SKIP() << "CATGAME_BINARY_DIR not set (run through ctest)";
  std::string db = (std::filesystem::temp_directory_path() / ("catgame-server-process-" + std::to_string(getpid()) + ".db"))
                       .string();
  ServerChild server = StartServer(binary, {"--port", "0", "--db", db}, STDOUT_FILENO);
  ASSERT_GE(server.pid, 0);
  // First line: "catgame-server: listening on http://127.0.0.1:<port>/".
  std::string line;
  char c = 0;
  while (read(server.output, &c, 1) == 1 && c != '\n') line += c;
  auto colon = line.rfind(':');
  ASSERT_NE(colon, std::string::npos) << line;
  EXPECT_EQ(line.rfind("catgame-server: listening on http://127.0.0.1:", 0), 0u) << line;
  int port = std::atoi(line.c_str() + colon + 1);
  ASSERT_GT(port, 0) << line;

  httplib::Client client("127.0.0.1", port);
  auto reply = client.Post("/GetPlayerID", R"({"DeviceID":"process"})", "application/x-www-form-urlencoded");
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->status, 200);
  EXPECT_NE(reply->body.find("\"PlayerID\":\"-1\""), std::string::npos) << reply->body;

  kill(server.pid, SIGTERM);
  int status = 0;
  ASSERT_EQ(waitpid(server.pid, &status, 0), server.pid);
  EXPECT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  close(server.output);
  for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(db + suffix);
}

TEST(ServerProcess, APortWithoutItsValueIsNamedAndStopsTheStart) {
  std::string binary = ServerBinary();
  if (binary.empty()) GTEST_SKIP() << "CATGAME_BINARY_DIR not set (run through ctest)";
  ServerChild server = StartServer(binary, {"--port"}, STDERR_FILENO);
  ASSERT_GE(server.pid, 0);
  std::string text;
  char buffer[256];
  for (ssize_t n; (n = read(server.output, buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<std::size_t>(n));
  close(server.output);
  int status = 0;
  ASSERT_EQ(waitpid(server.pid, &status, 0), server.pid);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 2);
  EXPECT_EQ(text.rfind("catgame-server: --port needs a value\nusage: catgame-server", 0), 0u) << text;
}

}  // namespace
