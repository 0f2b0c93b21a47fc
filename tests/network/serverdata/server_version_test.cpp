/*
 * Covers how cached server data is judged stale. The server's version sits in a recorder object
 * inside the runtime, and the client's version goes through a holder whose reader is either a text
 * file or memory. The checker asks for new data when the two numbers differ.
 */
#include "network/serverdata/server_version.h"

#include <gtest/gtest.h>

#include "engine/core/runtime.h"
#include "framework/exceptions.h"
#include "framework/localdata/local_data_loader.h"
#include "framework/localdata/local_data_saver.h"
#include "support/captured_log.h"
#include "support/test_folders.h"

using namespace GameNetwork;
using Logging::LogLevelEnum;

TEST(RecordServerVersionTool, FindsTheRecorderObjectByName) {
  auto runtime = std::make_shared<Engine::Runtime>();
  RecordServerVersionTool tool(runtime);
  // The recorder is looked up on each call, not when the tool is built, so the same tool works
  // once Ensure has created the object.
  EXPECT_THROW(tool.GetServerDataVersion(), GameFramework::NullReferenceException);
  ServerVersionRecorder::Ensure(*runtime);
  EXPECT_EQ(&ServerVersionRecorder::Ensure(*runtime), &tool.GetRecorder());
  tool.RecordBoundAccount(7);
  EXPECT_EQ(tool.GetServerDataVersion(), 7);
}

TEST(ClientLastUpdateTimeLocalTxtReader, ReadsWritesAndRepairsTheVersionFile) {
  TestSupport::TestFolders dirs;
  TestSupport::CapturedLog log;
  auto reader = std::make_shared<ClientLastUpdateTimeLocalTxtReader>(
      std::make_shared<GameFramework::LocalDataLoader>(dirs.Folders()),
      std::make_shared<GameFramework::LocalDataSaver>(), dirs.Folders());
  ClientLastUpdateTimeLocalTxtHolder holder(reader);
  const auto path = dirs.Data("/AccountData/ServerLastUpdateVersion.txt");
  holder.WriteDefaultData();
  EXPECT_EQ(TestSupport::TestFolders::Read(path),
            "\xEF\xBB\xBF"
            "0\n");
  holder.WriteCurrentDataVersion(7);
  // Defaults are written only where no record exists, so the 7 survives.
  holder.WriteDefaultData();
  EXPECT_EQ(holder.GetUpdateDataVersion(), 7);
  TestSupport::TestFolders::Write(path, "abc\n");
  // Reading repairs the file: text that is no number gives 0, logs one Error and is replaced by
  // the default.
  EXPECT_EQ(holder.GetUpdateDataVersion(), 0);
  EXPECT_EQ(log.Count(LogLevelEnum::Error, "Cannot find file path : " + path), 1);
  EXPECT_EQ(TestSupport::TestFolders::Read(path),
            "\xEF\xBB\xBF"
            "0\n");

  holder.SetReader(std::make_shared<ClientLastUpdateTimeLocalTempReader>());
  holder.WriteCurrentDataVersion(3);
  EXPECT_EQ(holder.GetUpdateDataVersion(), 3);
  EXPECT_EQ(TestSupport::TestFolders::Read(path),
            "\xEF\xBB\xBF"
            "0\n");
}

TEST(PersistentDataUpdateChecker, StaleWhenTheVersionsDiffer) {
  auto runtime = std::make_shared<Engine::Runtime>();
  ServerVersionRecorder::Ensure(*runtime).SetServerDataVersion(7);
  auto client = std::make_shared<ClientLastUpdateTimeLocalTxtHolder>(
      std::make_shared<ClientLastUpdateTimeLocalTempReader>());
  PersistentDataUpdateChecker checker(client, std::make_shared<RecordServerVersionTool>(runtime));
  // Nothing has been written to the memory reader, so its version differs from the server's 7.
  EXPECT_TRUE(checker.NeedUpdateDataFromServer());
  client->WriteCurrentDataVersion(7);
  EXPECT_FALSE(checker.NeedUpdateDataFromServer());
}
