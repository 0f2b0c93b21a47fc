/*
 * Runs batches of whole-file replacements against real temporary folders and checks the bytes, the
 * names left behind and the logged failures. Add hands over a path with its new bytes. A plain
 * batch waits at the end of its scope, while one built with kLeavesRunning returns at once and
 * leaves the waiting to whatever touches the file next. Failures are logged, not raised, so the
 * tests count log lines. The batch in force is found through Current(), which is null once the
 * outermost scope has closed.
 */
#include "framework/localdata/replacement_batch.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "framework/files/game_file_loader.h"
#include "framework/kernel/kernel_initializer.h"
#include "framework/localdata/local_data_saver.h"
#include "support/captured_log.h"
#include "support/test_folders.h"

using namespace GameFramework;
namespace fs = std::filesystem;

namespace {

// Lists one folder level without descending. A set makes the order of the directory walk
// irrelevant, and a leftover temporary shows up as one name too many.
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
      // Opening the inner batch doesn't change Current(), so code that opens its own batch joins
      // the caller's.
      EXPECT_EQ(ReplacementBatch::Current(), &batch);
      ReplacementBatch::Current()->Add(missing, "c");
    }
    batch.Add(a, "second a");  // the same file again: the later bytes are left
  }
  EXPECT_EQ(ReplacementBatch::Current(), nullptr);
  EXPECT_EQ(TestSupport::TestFolders::Read(a), "second a");
  EXPECT_EQ(TestSupport::TestFolders::Read(b), "b");
  EXPECT_TRUE(fs::is_directory(blocked));
  // This replacement fails at its last step, when the finished temporary is renamed onto a folder;
  // the message therefore names the table and not the temporary.
  EXPECT_EQ(log.Count(Logging::LogLevelEnum::Error, "Can't replace " + blocked + ": Is a directory"), 1);
  // Temporaries are named path.pid.tmp. Here the parent folder doesn't exist and isn't created, so
  // opening the temporary already fails and the message carries its name.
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
  // Wait ends the replacements added so far without closing the batch, so the file can be read
  // inside the scope and the same path added again.
  batch.Wait();
  EXPECT_EQ(TestSupport::TestFolders::Read(path), "1");
  batch.Add(path, "2");
  batch.Wait();
  EXPECT_EQ(TestSupport::TestFolders::Read(path), "2");
  EXPECT_EQ(ReplacementBatch::Current(), &batch);
}

namespace {

using Batch = ReplacementBatch;
constexpr Batch::End kLeavesRunning = Batch::End::LeavesReplacementsRunning;

// Opens the file for reading; waits until the writer has it open for writing.
std::string ReadFifo(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream content;
  // Copies up to end of file, which on a pipe comes when the writer closes its end; the text is
  // therefore complete.
  content << in.rdbuf();
  return content.str();
}

}  // namespace

TEST(ReplacementBatch,
     AnEndThatLeavesTheReplacementsRunningReturnsBeforeTheyEndAndAwaitingThePathWaitsForThem) {
  TestSupport::TestFolders dirs;
  const std::string path = TestSupport::TestFolders::Write(dirs.Data("/Table.csv"), "old");
  // The writer's temporary is a pipe: its replacement cannot end before this thread reads the pipe.
  const std::string temp = path + "." + std::to_string(getpid()) + ".tmp";
  // The pipe must exist under the temporary's name before Add runs. Opening a pipe for writing
  // blocks until a reader opens it, which holds the replacement still for as long as the test
  // needs.
  ASSERT_EQ(::mkfifo(temp.c_str(), 0600), 0);
  {
    Batch saves(kLeavesRunning);
    saves.Add(path, "new");
  }
  EXPECT_EQ(Batch::Current(), nullptr);
  // The scope has ended while the writer is still held at the pipe. Reading the old bytes proves
  // that the end didn't wait, and that this plain Read doesn't wait either.
  EXPECT_EQ(TestSupport::TestFolders::Read(path), "old");
  EXPECT_EQ(ReadFifo(temp), "new");
  // Getting the bytes out of the pipe doesn't mean the rename has happened. Without this wait the
  // two checks below would race with it.
  AwaitReplacementsOf(path);  // the pipe renamed over the table
  EXPECT_FALSE(fs::exists(temp));
  // A rename moves the pipe itself, not its content, so the table's path is now a pipe; reading it
  // here would block.
  EXPECT_TRUE(fs::is_fifo(path));
}

TEST(ReplacementBatch, ReadsAndLaterSavesAfterAnEndThatLeavesThemRunningSeeTheLastBytes) {
  TestSupport::TestFolders dirs;
  const std::string a = TestSupport::TestFolders::Write(dirs.Data("/AccountData/A.csv"), "old a");
  const std::string b = dirs.Data("/AccountData/B.csv");
  {
    Batch saves(kLeavesRunning);
    saves.Add(a, "first a\n");
    saves.Add(b, "first b\n");
    // The path is added twice in one batch, and the two replacements must land in this order for
    // "second a" to remain.
    saves.Add(a, "second a\n");
  }
  // ReadDiskLines first waits for the replacement of this path still running, unlike
  // TestFolders::Read. The closing line break yields no extra empty line.
  EXPECT_EQ(ReadDiskLines(a), std::vector<std::string>{"second a"});
  {
    Batch saves(kLeavesRunning);
    saves.Add(b, "second b\n");
  }
  {
    // Opened while the replacement of b from the batch before may still be running; the later
    // bytes must still win.
    Batch saves(kLeavesRunning);  // the next spin's
    saves.Add(b, "third b\n");
  }
  EXPECT_EQ(ReadDiskLines(b), std::vector<std::string>{"third b"});
  // No temporary is left once they are read.
  EXPECT_EQ(NamesIn(dirs.Data("/AccountData")), (std::set<std::string>{"A.csv", "B.csv"}));
}

TEST(ReplacementBatch, ReleasingTheContainerLeavesEveryReplacementOnDisk) {
  TestSupport::TestFolders dirs;
  std::vector<std::string> paths;
  {
    Batch saves(kLeavesRunning);
    for (const char* name : {"/A.csv", "/B.csv", "/C.csv", "/D.csv", "/E.csv", "/F.csv"}) {
      paths.push_back(dirs.Data(name));
      // Each file's content is its own name with the slash, such as "/A.csv", which lets the loop
      // at the end derive the expected bytes from the path.
      saves.Add(paths.back(), name);
    }
  }
  // TestFolders::Read doesn't wait for running replacements, so this call has to do the waiting
  // for the reads below to be reliable.
  KernelInitializer::GetInstance().InitialKernel();  // a scene released, or the game's stop
  for (const std::string& path : paths)
    EXPECT_EQ(TestSupport::TestFolders::Read(path), path.substr(path.rfind('/'))) << path;
}

// A replacement left running fails (a folder stands where the table goes); each later touch of the table
// logs the failure first, once.
TEST(ReplacementBatch, EveryLaterTouchOfTheFileLogsTheFailureOfOneLeftRunningOnce) {
  // One way of touching the file after a failed replacement. An empty touch selects the case where
  // the second Add happens inside the same batch.
  struct Touch {
    const char* name;
    std::function<void(const std::string& path)> touch;
    int ownFailures;  // lines of the same text the touch logs itself
  };
  const std::vector<Touch> touches = {
      {"read", [](const std::string& path) { EXPECT_ANY_THROW(ReadDiskLines(path)); }, 0},
      {"move aside", [](const std::string& path) { EXPECT_TRUE(MoveAsideIfNotAFile(path)); }, 0},
      {"record write",
       [](const std::string& path) {
         // The saver can't write to a folder either and logs the same text for its own failure, so
         // this case ends with two lines: one held over and one of its own.
         LocalDataSaver saver;
         saver.SetFilePath(path);
         EXPECT_FALSE(saver.WriteRecordLine("line"));
       },
       1},
      {"deletion",
       [](const std::string& path) {
         LocalDataSaver saver;
         saver.SetFilePath(path);
         saver.DeleteFileIfExist();
       },
       0},
      {"next batch", [](const std::string&) { Batch next(kLeavesRunning); }, 0},
      {"replacement in the same batch", {}, 0},
      {"wait for all", [](const std::string&) { AwaitAllReplacements(); }, 0},
      {"container release", [](const std::string&) { KernelInitializer::GetInstance().InitialKernel(); }, 0},
  };
  for (const Touch& touch : touches) {
    TestSupport::TestFolders dirs;
    TestSupport::CapturedLog log;
    const std::string path = dirs.Data("/AccountData/Blocked.csv");
    // The folder at the table's path lets the temporary be written but makes the rename fail.
    fs::create_directories(path);
    const std::string failure = "Can't replace " + path + ": Is a directory";
    {
      Batch saves(kLeavesRunning);
      saves.Add(path, "x");
      if (!touch.touch) {
        // A second Add for the path first collects the result of the first, so the failure of "x"
        // is logged here. The failure of "y" is still to come.
        saves.Add(path, "y");
        EXPECT_EQ(log.Count(Logging::LogLevelEnum::Error, failure), 1) << touch.name;
      }
    }
    if (touch.touch) {
      // Closing the batch has logged nothing: the failure is kept until something touches the
      // file.
      EXPECT_EQ(log.Count(Logging::LogLevelEnum::Error, failure), 0) << touch.name;
      touch.touch(path);
    }
    EXPECT_EQ(log.Count(Logging::LogLevelEnum::Error, failure), 1 + touch.ownFailures) << touch.name;
    AwaitAllReplacements();
    // Waiting once more must not repeat a failure already logged. Only the same-batch case gains a
    // line, the one for "y": 1 + 0 + 1 = 2. The record write stays at 1 + 1 = 2, and the others at
    // 1.
    EXPECT_EQ(log.Count(Logging::LogLevelEnum::Error, failure), 1 + touch.ownFailures + (touch.touch ? 0 : 1))
        << touch.name;
  }
}
