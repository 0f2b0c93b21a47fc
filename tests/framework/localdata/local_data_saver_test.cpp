/*
 * Checks that a record file is replaced as a whole, even with two writers at work, and that
 * temporaries do not pile up next to it. Writers use temporaries named after the record and their
 * process id. A write also clears away those whose process has ended, and leaves alone those that
 * may still be in use. A replace that fails is logged and reported by the return value.
 */
#include "framework/localdata/local_data_saver.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <set>
#include <thread>

#include "framework/exceptions.h"
#include "support/captured_log.h"
#include "support/test_folders.h"

using namespace GameFramework;
namespace fs = std::filesystem;

namespace {

const std::string kSaverMark = "\xEF\xBB\xBF";

// Comparing the full set of names shows unexpected leftovers as well as missing files, whatever
// order the folder lists them in.
std::set<std::string> FolderEntries(const std::string& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
  return names;
}

// The id of a process that has ended and been reaped.
pid_t EndedProcessId() {
  pid_t child = fork();
  // The child is a copy of the test process, so it leaves with _exit and runs none of the parent's
  // exit handlers.
  if (child == 0) _exit(0);
  // Until it is waited for, an ended child still occupies its id and would look like an existing
  // process.
  waitpid(child, nullptr, 0);
  return child;
}

}  // namespace

TEST(LocalDataSaverRecord, TwoWritersOnOneFolderNeverTearARecord) {
  TestSupport::TestFolders dirs;
  const std::string path = dirs.Data("/AccountData/Shared.txt");
  // A record is its writer's letter repeated: any mix of two writes shows as a foreign letter or a wrong
  // length.
  const std::size_t kLength = 64 * 1024;
  auto record = [&](char letter) { return std::string(kLength, letter); };
  LocalDataSaver first;
  first.SetFilePath(path);
  // The file has to exist before the threads start, so that the reading loop finds a complete
  // record from its first pass.
  first.WriteRecordLine(record('a'));

  std::atomic<int> writersLeft{2};
  std::atomic<int> failures{0};
  auto writer = [&](char letter) {
    // Each thread has its own saver, so the two share only the path and nothing in memory keeps
    // them apart.
    LocalDataSaver saver;
    saver.SetFilePath(path);
    for (int i = 0; i < 100; ++i) {
      // An exception leaving a thread function would end the whole test process, so failures are
      // counted and checked after the join.
      try {
        saver.WriteRecordLine(record(letter));
      } catch (const IOException&) {
        ++failures;
      }
    }
    --writersLeft;
  };
  std::thread a(writer, 'a');
  std::thread b(writer, 'b');
  int reads = 0, torn = 0;
  // Reading goes on while a writer is active, and the second condition guarantees one read even if
  // both have already finished.
  while (writersLeft > 0 || reads == 0) {
    const std::string content = TestSupport::TestFolders::Read(path);
    ++reads;
    // A complete record is the mark, 65536 equal letters and a line end. An empty, short or mixed
    // content matches neither form and counts as torn.
    if (content != kSaverMark + record('a') + "\n" && content != kSaverMark + record('b') + "\n") ++torn;
  }
  a.join();
  b.join();
  EXPECT_EQ(torn, 0) << "of " << reads << " reads";
  EXPECT_EQ(failures, 0);
  EXPECT_EQ(FolderEntries(dirs.Data("/AccountData")), std::set<std::string>{"Shared.txt"});
}

TEST(LocalDataSaverRecord, AFailedReplaceLogsTheRenameErrorAndLeavesNoTemporary) {
  TestSupport::TestFolders dirs;
  TestSupport::CapturedLog log;
  const std::string path = dirs.Data("/AccountData/Blocked.txt");
  fs::create_directories(path);  // a folder where the record should be
  LocalDataSaver saver;
  saver.SetFilePath(path);
  // A blocked target gives false and a log line here, whereas a saver without a path raises.
  EXPECT_FALSE(saver.WriteRecordLine("x"));
  EXPECT_EQ(log.Count(Logging::LogLevelEnum::Error, "Can't replace " + path + ": Is a directory"), 1);
  EXPECT_TRUE(fs::is_directory(path));
  EXPECT_EQ(FolderEntries(dirs.Data("/AccountData")), std::set<std::string>{"Blocked.txt"});
}

TEST(LocalDataSaverRecord, TemporariesOfEndedWritersOfThisRecordAreRemovedAtTheNextWrite) {
  TestSupport::TestFolders dirs;
  const std::string folder = dirs.Data("/AccountData");
  const std::string ended = std::to_string(EndedProcessId());
  const std::string own = std::to_string(getpid());
  // The parent process serves as the live foreign writer, since it normally outlasts the test.
  const std::string live = std::to_string(getppid());
  // Names that must survive. A removable one needs this record's name, a purely numeric process id
  // that has ended, and the closing .tmp; each entry fails one of these conditions.
  const std::set<std::string> kept = {
      "Record.txt." + own + ".k1Xz9q.tmp",   // this process: another thread may be writing it
      "Record.txt." + live + ".Ab3dEf.tmp",  // a live writer elsewhere
      "Other.txt." + ended + ".Ab3dEf.tmp",  // another record's
      "Record.txt.bak",                      // not a temporary
      "Record.txt.12x.Ab3dEf.tmp",           // not a writer's name
  };
  // The second name carries no process id, so there is no writer to check and it is removed on its
  // name alone.
  const std::set<std::string> stale = {
      "Record.txt." + ended + ".Ab3dEf.tmp",
      "Record.txt.tmp",  // the fixed name of older builds
  };
  // Both groups get the same content, so only the name can decide which files go.
  for (const auto& name : kept) TestSupport::TestFolders::Write(folder + "/" + name, "half a rec");
  for (const auto& name : stale) TestSupport::TestFolders::Write(folder + "/" + name, "half a rec");

  LocalDataSaver saver;
  saver.SetFilePath(folder + "/Record.txt");
  // Setting the path is not what the test relies on; the clean-up is expected by the end of this
  // write.
  saver.WriteRecordLine("whole");

  std::set<std::string> expected = kept;
  expected.insert("Record.txt");
  EXPECT_EQ(FolderEntries(folder), expected);
  EXPECT_EQ(TestSupport::TestFolders::Read(folder + "/Record.txt"), kSaverMark + "whole\n");
}
