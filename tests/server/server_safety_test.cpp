// What the server keeps out of its files and logs, and how it reports broken data and database files.
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "server/server_data.h"
#include "server_fixture.h"

namespace ServerTest {
namespace {

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

using ServerSafetyTest = ServerFixture;

TEST_F(ServerSafetyTest, TheDeviceIdIsNeitherStoredNorLogged) {
  const std::string device = "device-secret-5f1d2c";
  Account account = CreateAccount(device);
  EXPECT_EQ(Post("UpdatePlayerClientVersion", R"({"DeviceID":"device-secret-5f1d2c","ClientVersion":-1})",
                 account.token)
                .status,
            400);
  EXPECT_EQ(Post("GetPlayerID", nlohmann::json{{"DeviceID", device}}.dump()).status, 200);
  // A body cut off inside the id is refused without quoting it.
  EXPECT_EQ(Post("GetPlayerID", R"({"DeviceID":"device-secret-5f1d2c)").status, 400);
  EXPECT_EQ(Post("CreateAccount", "{\"DeviceID\":\"device-secret-5f1d2c\x01\"}").status, 400);
  StopServer();
  for (const char* suffix : {"", "-wal"}) {
    EXPECT_EQ(ReadAll(dbPath_ + suffix).find(device), std::string::npos) << suffix;
  }
  for (const auto& line : log_) EXPECT_EQ(line.find(device), std::string::npos) << line;
  StartServer();
  EXPECT_EQ(CreateAccount(device).playerId, account.playerId);  // still found by its device
}

TEST_F(ServerSafetyTest, AnUnknownPathCannotForgeLogLines) {
  EXPECT_EQ(server_->Handle("Nothing\ncatgame-server: \x1b[2Jforged", "{}").status, 404);
  // Over HTTP the request line's %1B arrives decoded as an escape character.
  EXPECT_EQ(Post("Nothing%1B[2Jforged", "{}").status, 404);
  ASSERT_EQ(log_.size(), 2u);
  for (const auto& line : log_) {
    EXPECT_EQ(line.find_first_of("\n\x1b"), std::string::npos) << line;
    EXPECT_EQ(line.find("refused \"Nothing\\"), 16u) << line;
  }
}

TEST_F(ServerSafetyTest, ABrokenDataFileStopsTheStartNamingTheFile) {
  auto folder = std::filesystem::path(dbPath_ + "-data");
  std::filesystem::copy(LocalServer::DefaultDataFolder(), folder);
  struct Case {
    const char* file;
    const char* content;
  };
  for (Case c : {Case{"StoreInfo.json", "{\"Stores\":[{\"Items\":[{\"Price\":\"free\"}]}]}"},
                 Case{"Rules.json", "{\"StartCredits\":1"}, Case{"DataVersion.txt", "abc"}}) {
    std::string original = ReadAll((folder / c.file).string());
    std::ofstream(folder / c.file, std::ios::trunc) << c.content;
    LocalServer::GameServerOptions options;
    options.dataFolder = folder.string();
    try {
      LocalServer::GameServer server(options);
      ADD_FAILURE() << c.file << " was accepted";
    } catch (const std::exception& error) {
      EXPECT_NE(std::string(error.what()).find(c.file), std::string::npos) << error.what();
    }
    std::ofstream(folder / c.file, std::ios::trunc) << original;
  }
  std::filesystem::remove_all(folder);
}

TEST_F(ServerSafetyTest, AFileThatIsNoDatabaseIsReportedAndLeftAsItIs) {
  StopServer();
  RemoveDatabase();
  std::ofstream(dbPath_) << "these are not the player records you are looking for";
  std::string before = ReadAll(dbPath_);
  LocalServer::GameServerOptions options;
  options.databasePath = dbPath_;
  EXPECT_THROW(LocalServer::GameServer server(options), std::runtime_error);
  EXPECT_EQ(ReadAll(dbPath_), before);
  RemoveDatabase();
  StartServer();
}

}  // namespace
}  // namespace ServerTest
