/*
 * Exercises the stored mute switches for effects and background music, from exact file bytes down
 * to failing disks. A reader loads the first line of the file as JSON, changes one switch and has
 * the saver write the record back through a temporary file. A bad or missing file is replaced by
 * the default record, and bad content is logged as well. When a write fails the error is logged
 * and the reader carries on with the record in memory. The holder passes calls to whichever reader
 * it currently has.
 */
#include "framework/localdata/audio_mute_records.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "framework/exceptions.h"
#include "framework/localdata/local_data_loader.h"
#include "framework/localdata/local_data_saver.h"
#include "support/captured_log.h"
#include "support/test_folders.h"

using namespace GameFramework;
using Logging::LogLevelEnum;

namespace {

// The UTF-8 byte order mark, which the saver puts in front of a record and the reader accepts as
// optional.
const std::string kMark = "\xEF\xBB\xBF";
// Files are compared byte for byte, so the field order and the lack of blanks are part of what is
// checked.
const std::string kDefault = R"({"Items":[{"effectIsMute_":false,"bgmIsMute_":false}]})";

// A saver whose record write dies half-way, like a full disk.
class FailingSaver : public LocalDataSaver {
 protected:
  // Half of the bytes reach the temporary before the error, so the tests can see that the partial
  // file is cleared away and is not moved over the record.
  void WriteTemporary_(const std::string& tempPath, const std::string& bytes) override {
    TestSupport::TestFolders::Write(tempPath, bytes.substr(0, bytes.size() / 2));
    throw IOException("No space left on device");
  }
};

class AudioMuteTest : public ::testing::Test {
 protected:
  // Each call builds a new reader with nothing in memory, so what it returns has to come from the
  // file. Without an argument it gets the real saver.
  std::shared_ptr<AudioMuteLocalTxtReader> Reader(std::shared_ptr<LocalDataSaver> saver = nullptr) {
    if (!saver) saver = std::make_shared<LocalDataSaver>();
    return std::make_shared<AudioMuteLocalTxtReader>(std::make_shared<LocalDataLoader>(dirs_.Folders()),
                                                     saver, dirs_.Folders());
  }
  std::string Path() const { return dirs_.Data("/AccountData/AudioMute.txt"); }
  std::string Content() const { return TestSupport::TestFolders::Read(Path()); }
  void Store(const std::string& bytes) { TestSupport::TestFolders::Write(Path(), bytes); }

  TestSupport::TestFolders dirs_;
  TestSupport::CapturedLog log_;
};

}  // namespace

TEST_F(AudioMuteTest, DefaultRecordHasTheExactBytes) {
  Reader()->WriteDefaultData();
  EXPECT_EQ(Content(), kMark + kDefault + "\n");
}

TEST_F(AudioMuteTest, ReadsOnlyTheFirstLineWithOrWithoutMark) {
  // The second line is not JSON and would fail if it were parsed.
  Store(kMark + R"({"Items":[{"effectIsMute_":true,"bgmIsMute_":false}]})" + "\r\nnot json\n");
  auto reader = Reader();
  EXPECT_TRUE(reader->GetEffectMuteStatus());
  EXPECT_FALSE(reader->GetBgmMuteStatus());
  // The same reader sees the new content, so after mere reads a getter goes to the file again. The
  // absent effect switch is accepted without a log line.
  Store(R"({"Items":[{"bgmIsMute_":true}]})");
  EXPECT_TRUE(reader->GetBgmMuteStatus());
  EXPECT_EQ(log_.Sink().Lines().size(), 0u);
}

TEST_F(AudioMuteTest, UnreadableFilesAreLoggedAndRepaired) {
  // Contents the reader has to reject. The second case holds a valid record, but on line two,
  // where it does not count.
  struct Case {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"empty file", ""},
      {"empty first line", "\n" + kDefault + "\n"},
      {"not json", "muted\n"},
      {"no items", R"({"Items":[]})"},
      {"wrong type", R"({"Items":[{"effectIsMute_":"yes"}]})"},
      {"mark only", kMark},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case expects exactly two log lines, so those of the previous case have to go first.
    log_.Sink().Clear();
    Store(c.bytes);
    // Asking for a switch is enough to trigger the repair: the getter returns the default and
    // leaves a default file behind.
    EXPECT_FALSE(Reader()->GetEffectMuteStatus());
    EXPECT_EQ(Content(), kMark + kDefault + "\n");
    ASSERT_EQ(log_.Sink().Lines().size(), 2u);
    EXPECT_EQ(log_.Count(LogLevelEnum::Error, "Cannot analyze AudioMute.txt file."), 1);
    EXPECT_EQ(log_.Sink().Lines()[1].level, LogLevelEnum::Error);
  }
  // A missing file is repaired in the same way as an unreadable one.
  std::filesystem::remove(Path());
  EXPECT_FALSE(Reader()->GetBgmMuteStatus());
  EXPECT_EQ(Content(), kMark + kDefault + "\n");
}

TEST_F(AudioMuteTest, WriteDefaultDataLeavesAnExistingFileUntouched) {
  // The content is invalid and still stays, because the existence of the file decides and not
  // whether it can be read.
  Store("broken");
  Reader()->WriteDefaultData();
  EXPECT_EQ(Content(), "broken");
}

TEST_F(AudioMuteTest, WritingOneSwitchBeforeAnyReadKeepsTheOther) {
  Store(R"({"Items":[{"effectIsMute_":true,"bgmIsMute_":false}]})");
  // The reader has nothing in memory yet, so it must load the record before changing its own
  // switch; otherwise the stored effect value of true would be lost.
  Reader()->WriteBgmAudioIsMute();
  EXPECT_EQ(Content(), kMark + R"({"Items":[{"effectIsMute_":true,"bgmIsMute_":true}]})" + "\n");
  auto reader = Reader();
  reader->WriteEffectAudioUnMute();
  reader->WriteBgmAudioIsUnMute();
  EXPECT_EQ(Content(), kMark + kDefault + "\n");
}

TEST_F(AudioMuteTest, ACachedListOfTwoGetsAThirdRecordBeforeItemZeroChanges) {
  Store(R"({"Items":[{"effectIsMute_":false,"bgmIsMute_":false},{"effectIsMute_":true,"bgmIsMute_":true}]})");
  auto reader = Reader();
  // This read puts the two stored records in memory. The write that follows appends a default
  // third one and then sets the switch in item zero, leaving the second as it was.
  reader->GetBgmMuteStatus();
  reader->WriteEffectAudioIsMute();
  EXPECT_EQ(Content(),
            kMark +
                R"({"Items":[{"effectIsMute_":true,"bgmIsMute_":false},)"
                R"({"effectIsMute_":true,"bgmIsMute_":true},{"effectIsMute_":false,"bgmIsMute_":false}]})" +
                "\n");
}

TEST_F(AudioMuteTest, AFailingWriteLeavesTheOldFileIsLoggedAndTheGameGoesOnWithTheRecord) {
  const std::string old = kMark + R"({"Items":[{"effectIsMute_":true,"bgmIsMute_":true}]})" + "\n";
  Store(old);
  auto saver = std::make_shared<FailingSaver>();
  auto reader = Reader(saver);
  // The exception from the saver stops inside the reader, so game code calling a switch does not
  // have to handle it.
  EXPECT_NO_THROW(reader->WriteBgmAudioIsUnMute());
  EXPECT_EQ(log_.Count(LogLevelEnum::Error, "No space left on device"), 1);
  EXPECT_EQ(Content(), old);
  // The session keeps what it wrote, and the next write goes to the file again.
  EXPECT_FALSE(reader->GetBgmMuteStatus());
  EXPECT_TRUE(reader->GetEffectMuteStatus());
  EXPECT_NO_THROW(reader->WriteEffectAudioUnMute());
  // The second error shows that one failure does not stop later writes from being tried.
  EXPECT_EQ(log_.Count(LogLevelEnum::Error, "No space left on device"), 2);
  // Memory now holds both changes, although neither reached the disk.
  EXPECT_FALSE(reader->GetEffectMuteStatus());
  EXPECT_FALSE(reader->GetBgmMuteStatus());
  EXPECT_FALSE(std::filesystem::exists(Path() + ".tmp"));
  // The check above covers one fixed name; this loop also finds temporaries with other names.
  for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(Path()).parent_path())) {
    EXPECT_EQ(entry.path(), std::filesystem::path(Path()));  // no temporary left behind
  }
}

TEST_F(AudioMuteTest, AFolderInPlaceOfTheFileIsMovedAsideAndTheDefaultWritten) {
  // The inner folder makes the blocking one non-empty, so a plain remove would not clear the way
  // and its content can be looked for afterwards.
  std::filesystem::create_directories(Path() + "/in-the-way");
  auto reader = Reader();
  EXPECT_FALSE(reader->GetBgmMuteStatus());
  EXPECT_EQ(log_.Count(LogLevelEnum::Error, "Cannot analyze AudioMute.txt file."), 1);
  EXPECT_EQ(log_.Count(LogLevelEnum::Error, "moved aside to '" + Path() + ".bad'"), 1);
  EXPECT_TRUE(std::filesystem::is_directory(Path() + ".bad/in-the-way"));
  EXPECT_EQ(Content(), kMark + kDefault + "\n");
  reader->WriteBgmAudioIsMute();
  // A new reader is used so that the value comes from the repaired file and not from the memory of
  // the first one.
  EXPECT_TRUE(Reader()->GetBgmMuteStatus());
}

TEST_F(AudioMuteTest, ARecordsFolderThatCannotBeMadeIsNamedAndTheSessionGoesOnInMemory) {
  // A file where the records' folder belongs: nothing below it can be read, moved or written.
  TestSupport::TestFolders::Write(dirs_.Data("/AccountData"), "not a folder");
  auto reader = Reader();
  EXPECT_NO_THROW(reader->WriteDefaultData());
  // The number of messages is left open; what matters is that at least one error names the path.
  EXPECT_GE(log_.Count(LogLevelEnum::Error, Path()), 1);
  EXPECT_NO_THROW(reader->WriteEffectAudioIsMute());
  EXPECT_TRUE(reader->GetEffectMuteStatus());
  EXPECT_FALSE(reader->GetBgmMuteStatus());
}

TEST_F(AudioMuteTest, HolderForwardsToTheReaderItIsGiven) {
  AudioMuteLocalTxtHolder holder(Reader());
  holder.WriteDefaultData();
  holder.WriteEffectAudioIsMute();
  EXPECT_TRUE(holder.GetEffectMuteStatus());
  auto memory = std::make_shared<AudioMuteLocalTempReader>();
  // The holder goes over to the new reader without copying the old state: the effect switch was on
  // and now reads off. The last check shows that the later music switch did not reach the file.
  holder.SetReader(memory);
  EXPECT_FALSE(holder.GetEffectMuteStatus());
  holder.WriteBgmAudioIsMute();
  EXPECT_TRUE(holder.GetBgmMuteStatus());
  EXPECT_EQ(Content(), kMark + R"({"Items":[{"effectIsMute_":true,"bgmIsMute_":false}]})" + "\n");
}

TEST(LocalDataSaver, NeedsAPathAndCreateFileLeavesNoFile) {
  TestSupport::TestFolders dirs;
  LocalDataSaver saver;
  try {
    // No path has been given yet, so there is nowhere to write.
    saver.AppendLine("x");
    FAIL();
  } catch (const IOException& e) {
    EXPECT_EQ(std::string(e.what()), "filePath is null");
  }
  EXPECT_THROW(saver.WriteRecordLine("x"), IOException);
  auto path = dirs.Data("/AccountData/Deep/Log.txt");
  // CreateFile leaves the saver with a path to use but no file. The first AppendLine makes the
  // file with its mark, and the second adds its line without another mark.
  saver.CreateFile(path);
  EXPECT_FALSE(std::filesystem::exists(path));
  saver.AppendLine("a");
  saver.AppendLine("b");
  EXPECT_EQ(TestSupport::TestFolders::Read(path),
            "\xEF\xBB\xBF"
            "a\nb\n");
}
