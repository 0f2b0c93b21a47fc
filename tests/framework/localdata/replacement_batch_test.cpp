#include "framework/localdata/replacement_batch.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>

#include "support/captured_log.h"
#include "support/test_folders.h"

using namespace GameFramework;
namespace fs = std::filesystem;

namespace {

std::set<std::string> NamesIn(const std::string& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
  return names;
}

}  // namespace

TEST(ReplacementBatch, EveryReplacementIsOnDiskWhenTheBatchClosesAndEachFailureIsLoggedOnce) {
  TestSupport::TestFolders dirs;
  TestSupport::CapturedLog log;
  const std::string a = dirs.Data("/AccountData/A.csv");
  const std::string b = dirs.Data("/AccountData/Daily/B.csv");
  const std::string blocked = dirs.Data("/AccountData/Blocked.csv");
  const std::string missing = dirs.Data("/AccountData/NoFolder/C.csv");
  fs::create_directories(dirs.Data("/AccountData/Daily"));
  fs::create_directories(blocked);  // a folder where the table should be
  TestSupport::TestFolders::Write(a, "old a");
  {
    ReplacementBatch batch;
    EXPECT_EQ(ReplacementBatch::Current(), &batch);
    batch.Add(a, "first a");
    batch.Add(b, "b");
    batch.Add(blocked, "x");
    {
      ReplacementBatch inner;  // adds to the outer batch, which alone waits
      EXPECT_EQ(ReplacementBatch::Current(), &batch);
      ReplacementBatch::Current()->Add(missing, "c");
    }
    batch.Add(a, "second a");  // the same file again: the later bytes are left
  }
  EXPECT_EQ(ReplacementBatch::Current(), nullptr);
  EXPECT_EQ(TestSupport::TestFolders::Read(a), "second a");
  EXPECT_EQ(TestSupport::TestFolders::Read(b), "b");
  EXPECT_TRUE(fs::is_directory(blocked));
  EXPECT_EQ(log.Count(Logging::LogLevelEnum::Error, "Can't replace " + blocked + ": Is a directory"), 1);
  const std::string temp = missing + "." + std::to_string(getpid()) + ".tmp";
  EXPECT_EQ(log.Count(Logging::LogLevelEnum::Error, "Can't write " + temp + ": No such file or directory"),
            1);
  // No temporary is left beside any of them.
  EXPECT_EQ(NamesIn(dirs.Data("/AccountData")), (std::set<std::string>{"A.csv", "Blocked.csv", "Daily"}));
  EXPECT_EQ(NamesIn(dirs.Data("/AccountData/Daily")), std::set<std::string>{"B.csv"});
}

TEST(ReplacementBatch, WaitLeavesTheBatchOpenForMore) {
  TestSupport::TestFolders dirs;
  const std::string path = dirs.Data("/Table.csv");
  ReplacementBatch batch;
  batch.Add(path, "1");
  batch.Wait();
  EXPECT_EQ(TestSupport::TestFolders::Read(path), "1");
  batch.Add(path, "2");
  batch.Wait();
  EXPECT_EQ(TestSupport::TestFolders::Read(path), "2");
  EXPECT_EQ(ReplacementBatch::Current(), &batch);
}
