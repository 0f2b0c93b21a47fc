// catgame-server as a process: it listens where told, answers, and stops cleanly on SIGTERM.
#include <httplib.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

TEST(ServerProcess, ListensOnTheGivenPortAnswersAndStopsOnSigterm) {
  const char* binaryDir = std::getenv("CATGAME_BINARY_DIR");
  if (binaryDir == nullptr) GTEST_SKIP() << "CATGAME_BINARY_DIR not set (run through ctest)";
  std::string binary = std::string(binaryDir) + "/catgame-server";
  std::string db = (std::filesystem::temp_directory_path() / ("catgame-server-process-" + std::to_string(getpid()) + ".db"))
                       .string();
  int output[2];
  ASSERT_EQ(pipe(output), 0);
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    dup2(output[1], STDOUT_FILENO);
    close(output[0]);
    execl(binary.c_str(), binary.c_str(), "--port", "0", "--db", db.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  close(output[1]);
  // First line: "catgame-server: listening on http://127.0.0.1:<port>/".
  std::string line;
  char c = 0;
  while (read(output[0], &c, 1) == 1 && c != '\n') line += c;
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

  kill(child, SIGTERM);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  close(output[0]);
  for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(db + suffix);
}

TEST(ServerProcess, APortWithoutItsValueIsNamedAndStopsTheStart) {
  const char* binaryDir = std::getenv("CATGAME_BINARY_DIR");
  if (binaryDir == nullptr) GTEST_SKIP() << "CATGAME_BINARY_DIR not set (run through ctest)";
  std::string binary = std::string(binaryDir) + "/catgame-server";
  int errors[2];
  ASSERT_EQ(pipe(errors), 0);
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    dup2(errors[1], STDERR_FILENO);
    close(errors[0]);
    execl(binary.c_str(), binary.c_str(), "--port", static_cast<char*>(nullptr));
    _exit(127);
  }
  close(errors[1]);
  std::string text;
  char buffer[256];
  for (ssize_t n; (n = read(errors[0], buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<std::size_t>(n));
  close(errors[0]);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 2);
  EXPECT_EQ(text.rfind("catgame-server: --port needs a value\nusage: catgame-server", 0), 0u) << text;
}

}  // namespace
