/*
 * Checks the two steps of replacing a file: writing bytes whole, and renaming a finished temporary
 * over its target. The write reports failure as an object naming the step and the system error,
 * the rename as a plain error number with 0 for success. A failed rename also removes the
 * temporary, so callers have nothing to clean up after it.
 */
#include "framework/localdata/file_replacement.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include "support/test_folders.h"

using namespace GameFramework;
namespace fs = std::filesystem;

TEST(FileReplacement, WritesTheBytesWholeWithOrWithoutSyncAndNamesTheStepThatFailed) {
  TestSupport::TestFolders dirs;
  for (const FileSync sync : {FileSync::Cached, FileSync::ToDisk}) {
    // The old text is longer than the new bytes, so a write that did not cut the file would leave
    // a tail behind.
    const std::string path =
        TestSupport::TestFolders::Write(dirs.Data("/Record.txt"), "an older, longer text");
    // The explicit length is needed because of the zero inside; without it the string would end at
    // "line".
    const std::string bytes("\xEF\xBB\xBFline\0end\n", 13);
    // The result converts to true on failure, so false means the write succeeded.
    EXPECT_FALSE(WriteFileWhole(path, bytes, sync));
    EXPECT_EQ(TestSupport::TestFolders::Read(path), bytes);
    const FileWriteFailure missing = WriteFileWhole(dirs.Data("/NoFolder/Record.txt"), bytes, sync);
    EXPECT_EQ(missing.step, FileWriteFailure::Step::Open);
    EXPECT_EQ(missing.error, ENOENT);
  }
}

TEST(FileReplacement, ARenameThatFailsRemovesTheTemporaryAndLeavesTheTarget) {
  TestSupport::TestFolders dirs;
  const std::string target = dirs.Data("/Table.csv");
  fs::create_directories(target);  // a folder where the file should be
  const std::string temp = TestSupport::TestFolders::Write(target + ".tmp", "new");
  EXPECT_EQ(RenameOver(temp, target), EISDIR);
  EXPECT_FALSE(fs::exists(temp));
  EXPECT_TRUE(fs::is_directory(target));
  const std::string file = TestSupport::TestFolders::Write(dirs.Data("/Other.csv"), "old");
  // The failed rename above removed the temporary, so it has to be written again.
  TestSupport::TestFolders::Write(temp, "new");
  EXPECT_EQ(RenameOver(temp, file), 0);
  EXPECT_EQ(TestSupport::TestFolders::Read(file), "new");
  EXPECT_FALSE(fs::exists(temp));
}
