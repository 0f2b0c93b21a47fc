/*
 * Checks how the login time is stored, read back and repaired, both in a file and in memory. A
 * fake clock feeds the runtime that the readers take the time from, so exact texts and dates can
 * be compared. The file reader is run against a test folder, with the log captured to tell a
 * normal read from a repaired one. The last test goes through the holder, whose reader can be
 * swapped while it is in use.
 */
#include "network/serverdata/client_login_time.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/clock.h"
#include "engine/core/runtime.h"
#include "framework/localdata/local_data_loader.h"
#include "framework/localdata/local_data_saver.h"
#include "support/captured_log.h"
#include "support/test_folders.h"

using namespace GameNetwork;
using namespace std::chrono;
using GameFramework::MakeDateTime;
using Logging::LogLevelEnum;

namespace {

class ClientLoginTimeTest : public ::testing::Test {
 protected:
  // Each call builds a new reader over the same folders and runtime, so what carries over from one
  // reader to the next is the file and the clock.
  std::shared_ptr<ClientLoginTimeLocalTxtReader> Reader() {
    return std::make_shared<ClientLoginTimeLocalTxtReader>(
        std::make_shared<GameFramework::LocalDataSaver>(),
        std::make_shared<GameFramework::LocalDataLoader>(dirs.Folders()),
        std::make_shared<GameFramework::RegulateDateTimeParser>(), dirs.Folders(), runtime);
  }
  std::string Path() const { return dirs.Data("/AccountData/PlayerLoginTime.txt"); }

  TestSupport::TestFolders dirs;
  TestSupport::CapturedLog log;
  // Device local time 2021-05-01 09:05:07.600 (UTC+8).
  std::shared_ptr<Engine::FakeClock> clock = std::make_shared<Engine::FakeClock>(
      sys_days{year{2021} / 5 / 1} + hours{1} + minutes{5} + seconds{7} + milliseconds{600}, hours{8});
  // Built from clock, which therefore has to be declared first. Tests keep the clock pointer to
  // move the time this runtime reports.
  std::shared_ptr<Engine::Runtime> runtime = std::make_shared<Engine::Runtime>(clock);
};

}  // namespace

TEST_F(ClientLoginTimeTest, WritesTheDeviceTimeInTheRecordForm) {
  auto reader = Reader();
  EXPECT_FALSE(reader->IsLogoutFileExist());
  reader->WriteDefaultData();
  // 01:05:07.600 UTC plus 8 hours is 09:05:07.600 on the device; the fraction is cut off, not
  // rounded up to 08.
  EXPECT_EQ(TestSupport::TestFolders::Read(Path()),
            "\xEF\xBB\xBF"
            "2021-05-01 09:05:07\n");
  // The hour's step tells the two writes apart: WriteDefaultData leaves 09:05:07 in place, while
  // WriteLoginTime replaces it with 10:05:07.
  clock->Advance(hours{1});
  reader->WriteDefaultData();  // present: untouched
  EXPECT_EQ(reader->GetLoginDateTime(), MakeDateTime(2021, 5, 1, 9, 5, 7));
  reader->WriteLoginTime();
  EXPECT_EQ(reader->GetLoginDateTime(), MakeDateTime(2021, 5, 1, 10, 5, 7));
  EXPECT_TRUE(log.Sink().Lines().empty());
}

TEST_F(ClientLoginTimeTest, AnUnreadableRecordIsRewrittenWithNow) {
  // The last text is a valid ISO 8601 time, yet it is refused as well: the record form has a space
  // between date and time and no zone letter.
  for (const std::string bytes : {"not a date\n", "", "2021-05-01T09:05:07Z\n"}) {
    log.Sink().Clear();
    TestSupport::TestFolders::Write(Path(), bytes);
    EXPECT_EQ(Reader()->GetLoginDateTime(), MakeDateTime(2021, 5, 1, 9, 5, 7));
    EXPECT_EQ(log.Count(LogLevelEnum::Error, "Cannot analyze PlayerLoginTime.txt file."), 1);
    EXPECT_EQ(TestSupport::TestFolders::Read(Path()),
              "\xEF\xBB\xBF"
              "2021-05-01 09:05:07\n");
  }
}

TEST_F(ClientLoginTimeTest, MemoryReaderNeverTouchesTheDisk) {
  ClientLoginTimeLocalTxtHolder holder(Reader());
  holder.SetReader(std::make_shared<ClientLoginTimeLocalTempReader>(runtime));
  // True before anything has been written, unlike the file reader, which reports false until its
  // file exists.
  EXPECT_TRUE(holder.IsLogoutFileExist());
  holder.WriteLoginTime();
  EXPECT_EQ(holder.GetLoginDateTime(), MakeDateTime(2021, 5, 1, 9, 5, 7));
  holder.WriteServerTime(MakeDateTime(2000, 1, 1));
  EXPECT_EQ(holder.GetLoginDateTime(), MakeDateTime(2000, 1, 1));
  EXPECT_FALSE(std::filesystem::exists(Path()));
}
