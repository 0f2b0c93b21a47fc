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

#include "support/server_child.h"

namespace {

using TestSupport::ServerChild;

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
