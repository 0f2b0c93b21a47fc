// The client data version record and the server data version recorder.
#include "network/serverdata/client_last_update_time.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_manager.h"
#include "framework/localdata/local_data_loader.h"
#include "framework/localdata/local_data_saver.h"
#include "network/serverdata/server_version_recorder.h"
#include "support/captured_log.h"
#include "support/test_folders.h"

namespace {

using namespace GameNetwork;
using TestSupport::TestFolders;

// Runs the file-backed reader on a test folder and captures the log. The reader's initializer
// calls folders.Folders(), so folders has to stay declared above it: members are built in
// declaration order.
class ClientLastUpdateTimeTest : public ::testing::Test {
 protected:
  std::string Path() const { return folders.Data("/AccountData/ServerLastUpdateVersion.txt"); }
  TestFolders folders;
  TestSupport::CapturedLog log;
  ClientLastUpdateTimeLocalTxtReader reader{std::make_shared<GameFramework::LocalDataLoader>(folders.Folders()),
                                            std::make_shared<GameFramework::LocalDataSaver>(), folders.Folders()};
};

TEST_F(ClientLastUpdateTimeTest, WritesTheVersionAsOneDecimalLine) {
  reader.WriteUpdateTime(-12);
  // The file is a UTF-8 byte order mark, the number in decimal and one line feed.
  EXPECT_EQ(TestFolders::Read(Path()), "\xEF\xBB\xBF-12\n");
  EXPECT_EQ(reader.GetUpdateDataVersion(), -12);
  reader.WriteDefaultData();  // a stored version stays
  EXPECT_EQ(reader.GetUpdateDataVersion(), -12);
}

TEST_F(ClientLastUpdateTimeTest, AMissingOrUnreadableFileLogsReadsZeroAndIsRewritten) {
  // The empty optional stands for no file at all. 99999999999 is above 2147483647, the largest
  // 32-bit int, and "7 8" has text left over after a valid number.
  const std::optional<std::string> contents[] = {std::nullopt, "abc\n", "", "99999999999\n", "7 8\n"};
  for (const auto& content : contents) {
    // Cleared for each case, because the check below expects exactly one line per failed read.
    log.Sink().Clear();
    std::filesystem::remove(Path());
    if (content) TestFolders::Write(Path(), *content);
    EXPECT_EQ(reader.GetUpdateDataVersion(), 0) << content.value_or("(missing)");
    // The literal is split on purpose: a hex escape takes every hex digit that follows, so \xBF0
    // would be read as one escape.
    EXPECT_EQ(TestFolders::Read(Path()), "\xEF\xBB\xBF" "0\n");
    ASSERT_EQ(log.Sink().Lines().size(), 1u);
    EXPECT_EQ(log.Sink().Lines()[0].level, Logging::LogLevelEnum::Error);
    EXPECT_NE(log.Sink().Lines()[0].text.find("Cannot find file path : " + Path()), std::string::npos);
  }
}

TEST_F(ClientLastUpdateTimeTest, TheHolderForwardsToTheReaderItIsGiven) {
  // The holder gets a copy of the reader, but both copies work on the same file, so 5 written
  // through the holder is read back through the fixture's reader.
  ClientLastUpdateTimeLocalTxtHolder holder(std::make_shared<ClientLastUpdateTimeLocalTxtReader>(reader));
  holder.WriteCurrentDataVersion(5);
  EXPECT_EQ(reader.GetUpdateDataVersion(), 5);
  // From here on the holder writes to memory, so 9 shows up in the holder while the file keeps 5.
  holder.SetReader(std::make_shared<ClientLastUpdateTimeLocalTempReader>());
  holder.WriteCurrentDataVersion(9);
  EXPECT_EQ(holder.GetUpdateDataVersion(), 9);
  EXPECT_EQ(reader.GetUpdateDataVersion(), 5);
  // The memory reader goes back to 0 here, whereas the file reader keeps a version it has already
  // stored.
  holder.WriteDefaultData();
  EXPECT_EQ(holder.GetUpdateDataVersion(), 0);
}

// Two tools made in different scenes have to reach one recorder through the runtime: the 4
// recorded under Login is read under Main, and both tools return the same recorder address.
TEST(RecordServerVersionToolTest, TheRecorderIsPlacedOnceAndSurvivesSceneLoads) {
  auto runtime = std::make_shared<Engine::Runtime>();
  runtime->GetSceneManager().Register("Login", [](Engine::Runtime&) {});
  runtime->GetSceneManager().Register("Main", [](Engine::Runtime&) {});
  runtime->GetSceneManager().LoadScene("Login");
  RecordServerVersionTool tool(runtime);
  EXPECT_EQ(tool.GetServerDataVersion(), 0);
  tool.RecordBoundAccount(4);
  runtime->GetSceneManager().LoadScene("Main");
  RecordServerVersionTool mainSceneTool(runtime);
  EXPECT_EQ(mainSceneTool.GetServerDataVersion(), 4);
  EXPECT_TRUE(tool.GetRecorder().GetGameObject().IsKeptAcrossLoads());
  EXPECT_EQ(&tool.GetRecorder(), &mainSceneTool.GetRecorder());
}

}  // namespace
