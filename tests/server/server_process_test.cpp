// catgame-server as a process: it listens where told, answers, stops cleanly on SIGTERM, and a restart
// on the same database keeps its clients' sessions.
#include <gtest/gtest.h>
#include <httplib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

namespace {

// One catgame-server child on a free port of 127.0.0.1, stopped with SIGTERM by Stop().
class ServerChild {
 public:
  ServerChild(const std::string& binary, const std::string& db) {
    int output[2];
    if (pipe(output) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      dup2(output[1], STDOUT_FILENO);
      close(output[0]);
      execl(binary.c_str(), binary.c_str(), "--port", "0", "--db", db.c_str(), static_cast<char*>(nullptr));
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

class ServerProcess : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* binaryDir = std::getenv("CATGAME_BINARY_DIR");
    if (binaryDir == nullptr) GTEST_SKIP() << "CATGAME_BINARY_DIR not set (run through ctest)";
    binary_ = std::string(binaryDir) + "/catgame-server";
    db_ = (std::filesystem::temp_directory_path() /
           ("catgame-server-process-" + std::to_string(getpid()) + "-" +
            testing::UnitTest::GetInstance()->current_test_info()->name() + ".db"))
              .string();
  }
  void TearDown() override {
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(db_ + suffix);
  }

  std::string binary_;
  std::string db_;
};

httplib::Result Post(int port, const std::string& path, const std::string& body,
                     const std::string& token = {}) {
  httplib::Client client("127.0.0.1", port);
  httplib::Headers headers;
  if (!token.empty()) headers.emplace("Authorization", "Bearer " + token);
  return client.Post(("/" + path).c_str(), headers, body, "application/x-www-form-urlencoded");
}

TEST_F(ServerProcess, ListensOnTheGivenPortAnswersAndStopsOnSigterm) {
  ServerChild server(binary_, db_);
  EXPECT_EQ(server.FirstLine().rfind("catgame-server: listening on http://127.0.0.1:", 0), 0u)
      << server.FirstLine();
  ASSERT_GT(server.Port(), 0) << server.FirstLine();

  auto reply = Post(server.Port(), "GetPlayerID", R"({"DeviceID":"process"})");
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->status, 200);
  EXPECT_NE(reply->body.find("\"PlayerID\":\"-1\""), std::string::npos) << reply->body;
  EXPECT_EQ(server.Stop(), 0);
}

TEST_F(ServerProcess, ARestartOnTheSameDatabaseKeepsTheSession) {
  using Json = nlohmann::json;
  std::string player, token;
  {
    ServerChild server(binary_, db_);
    ASSERT_GT(server.Port(), 0) << server.FirstLine();
    auto created = Post(server.Port(), "CreateAccount", R"({"DeviceID":"process","DeviceInfo":"test"})");
    ASSERT_TRUE(created);
    ASSERT_EQ(created->status, 200) << created->body;
    Json answer = Json::parse(created->body);
    player = answer["PlayerID"];
    token = answer["SessionToken"];
    EXPECT_EQ(server.Stop(), 0);
  }
  ServerChild restarted(binary_, db_);
  ASSERT_GT(restarted.Port(), 0) << restarted.FirstLine();
  std::string body = Json{{"PlayerID", player}}.dump();
  auto kept = Post(restarted.Port(), "GetAccountInfo", body, token);
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->status, 200) << kept->body;
  EXPECT_EQ(Json::parse(kept->body)["PlayerID"], player);
  auto madeUp = Post(restarted.Port(), "GetAccountInfo", body, std::string(64, '0'));
  ASSERT_TRUE(madeUp);
  EXPECT_EQ(madeUp->status, 401);
  EXPECT_EQ(restarted.Stop(), 0);
}

TEST_F(ServerProcess, APortWithoutItsValueIsNamedAndStopsTheStart) {
  int errors[2];
  ASSERT_EQ(pipe(errors), 0);
  pid_t child = fork();
  if (child == 0) {
    dup2(errors[1], STDERR_FILENO);
    close(errors[0]);
    execl(binary_.c_str(), binary_.c_str(), "--port", static_cast<char*>(nullptr));
    _exit(127);
  }
  close(errors[1]);
  std::string text;
  char buffer[256];
  for (ssize_t n; (n = read(errors[0], buffer, sizeof buffer)) > 0;)
    text.append(buffer, static_cast<std::size_t>(n));
  close(errors[0]);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 2);
  EXPECT_EQ(text.rfind("catgame-server: --port needs a value\nusage: catgame-server", 0), 0u) << text;
}

}  // namespace
