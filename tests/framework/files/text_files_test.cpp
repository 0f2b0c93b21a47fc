/*
 * Checks reading a whole text file into one string and recording rows to a new file. The reader
 * returns the bytes with their line ends unchanged and raises when the path is not a file. The
 * recorder has to create its file before the first row, and each row is on disk when the call
 * returns.
 */
#include "framework/files/text_files.h"

#include <gtest/gtest.h>

#include <string>

#include "framework/exceptions.h"
#include "support/test_folders.h"

namespace {

using GameFramework::RowRecorder;
using GameFramework::TextFileReader;

TEST(TextFileReader, ReadsTheWholeFileAtPathPlusName) {
  TestSupport::TestFolders dirs;
  TestSupport::TestFolders::Write(dirs.Data("/Notes/a.txt"), "one\r\ntwo\n\nthree");
  // Folder and name are simply joined, so the folder argument has to end with its slash.
  EXPECT_EQ(TextFileReader().ReadFile(dirs.Data("/Notes/"), "a.txt"), "one\r\ntwo\n\nthree");
  TestSupport::TestFolders::Write(dirs.Data("/empty.txt"), "");
  EXPECT_EQ(TextFileReader().ReadFile(dirs.Data("/"), "empty.txt"), "");
}

TEST(TextFileReader, AMissingFileIsNotFoundWithItsFullPath) {
  TestSupport::TestFolders dirs;
  try {
    TextFileReader().ReadFile(dirs.Data("/Notes/"), "missing.txt");
    FAIL() << "no exception";
  } catch (const GameFramework::FileNotFoundException& e) {
    EXPECT_EQ(std::string(e.what()), dirs.Data("/Notes/missing.txt") + " not found");
  }
  // A folder of that name is not a file either.
  EXPECT_THROW(TextFileReader().ReadFile(dirs.Data(""), ""), GameFramework::FileNotFoundException);
}

TEST(RowRecorder, MakesTheFolderAndWritesEachRowAtOnce) {
  TestSupport::TestFolders dirs;
  TestSupport::TestFolders::Write(dirs.Data("/Rows/old.csv"), "stale\n");
  RowRecorder recorder;
  // Unlike the reader, the recorder is given the folder without a closing slash and puts the
  // separator in itself.
  recorder.CreateFile(dirs.Data("/Rows/Deep"), "rows.csv");
  recorder.WriteRow("a,1");
  // Flushed: readable while the recorder still holds the file.
  EXPECT_EQ(TestSupport::TestFolders::Read(dirs.Data("/Rows/Deep/rows.csv")), "a,1\n");
  recorder.WriteRow("b,2");
  EXPECT_EQ(TestSupport::TestFolders::Read(recorder.FilePath()), "a,1\nb,2\n");
  // A new file replaces an older one of the same name.
  RowRecorder again;
  // The first recorder still holds the same file here. No row is written before the read, so
  // creating the file is what empties it.
  again.CreateFile(dirs.Data("/Rows/Deep"), "rows.csv");
  EXPECT_EQ(TestSupport::TestFolders::Read(dirs.Data("/Rows/Deep/rows.csv")), "");
}

TEST(RowRecorder, WritingBeforeAFileIsCreatedRaises) {
  RowRecorder recorder;
  // A new recorder has no file, and a row given to it raises instead of being dropped silently.
  EXPECT_THROW(recorder.WriteRow("a"), GameFramework::IOException);
}

}  // namespace
