/*
 * Checks how the selected items of the pet card are kept in a small JSON text file, and how a
 * holder passes calls on to whichever reader it has been given. Tests write through a reader and
 * compare the raw bytes on disk, or put bytes on disk and see what a reader makes of them. The
 * folders and the captured log belong to the fixture, so both are new for each test. Unusable
 * content is not an error for the caller: reading gives an empty selection, logs, and rewrites the
 * file.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "framework/localdata/local_data_loader.h"
#include "framework/localdata/local_data_saver.h"
#include "petslots/localdata/pet_slot_records.h"
#include "support/captured_log.h"
#include "support/test_folders.h"

using namespace GameLogic::PetSlotSystem;
using Logging::LogLevelEnum;

namespace {

// The UTF-8 byte order mark; files written by the reader are expected to start with it and end in
// a line feed.
const std::string kMark = "\xEF\xBB\xBF";
const std::string kEmpty = kMark + R"({"Items":[]})" + "\n";

class PetCardSelectedStatusTest : public ::testing::Test {
 protected:
  // Builds a new reader on every call, so a selection read back after a write has to come from the
  // file rather than from the object that wrote it.
  std::shared_ptr<PetCardSelectedStatusLocalTxtReader> Reader() {
    return std::make_shared<PetCardSelectedStatusLocalTxtReader>(
        std::make_shared<GameFramework::LocalDataLoader>(dirs_.Folders()),
        std::make_shared<GameFramework::LocalDataSaver>(), dirs_.Folders());
  }
  std::string Path() const { return dirs_.Data("/AccountData/PlayerSelectedInteractiveItem.txt"); }
  std::string Content() const { return TestSupport::TestFolders::Read(Path()); }
  void Store(const std::string& bytes) { TestSupport::TestFolders::Write(Path(), bytes); }

  TestSupport::TestFolders dirs_;
  TestSupport::CapturedLog log_;
};

}  // namespace

TEST_F(PetCardSelectedStatusTest, DefaultCreatesAnEmptySelectionOnlyWhenTheFileIsMissing) {
  Reader()->WriteDefaultData();
  EXPECT_EQ(Content(), kEmpty);
  // Stored without the mark and the line feed, so even a rewrite of this same selection would
  // change the bytes and be noticed.
  Store(R"({"Items":[3]})");
  Reader()->WriteDefaultData();
  EXPECT_EQ(Content(), R"({"Items":[3]})");
}

TEST_F(PetCardSelectedStatusTest, SelectionIsWrittenInOrderAndReadBack) {
  Reader()->WriteSelectedItemData({ItemEnum::Cheese, ItemEnum::LuckyCoin, ItemEnum::ShinningFirework});
  // The numbers are the enum values in the order given, unsorted: Cheese 3, LuckyCoin 0,
  // ShinningFirework 2.
  EXPECT_EQ(Content(), kMark + R"({"Items":[3,0,2]})" + "\n");
  EXPECT_EQ(Reader()->GetSelectedItems(),
            (std::vector<ItemEnum>{ItemEnum::Cheese, ItemEnum::LuckyCoin, ItemEnum::ShinningFirework}));
  Reader()->WriteSelectedItemData({});
  EXPECT_TRUE(Reader()->GetSelectedItems().empty());
  EXPECT_EQ(log_.Sink().Lines().size(), 0u);
}

TEST_F(PetCardSelectedStatusTest, MissingOrGarbledFilesAreLoggedAndReplacedByAnEmptySelection) {
  // In the row with [1,4] the 1 is a usable value, yet the expected result is empty: one bad value
  // discards the whole list.
  struct Case {
    const char* name;
    const char* bytes;  // nullptr: no file
  } cases[] = {
      {"missing", nullptr},
      {"empty", ""},
      {"not json", "LuckyCoin,Cheese\n"},
      {"array of texts", R"({"Items":["LuckyCoin"]})"},
      {"no items member", R"({"Selected":[1]})"},
      {"value no item has", R"({"Items":[1,4]})"},
      {"negative value", R"({"Items":[-1]})"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    log_.Sink().Clear();
    // The case before left a repaired file behind, so it has to go first; remove just returns
    // false when there is nothing to delete.
    std::filesystem::remove(Path());
    if (c.bytes != nullptr) Store(c.bytes);
    EXPECT_TRUE(Reader()->GetSelectedItems().empty());
    EXPECT_EQ(Content(), kEmpty);
    // An ASSERT, because the second line is indexed below and must exist.
    ASSERT_EQ(log_.Sink().Lines().size(), 2u);
    EXPECT_EQ(log_.Count(LogLevelEnum::Error, "Cannot analyze PlayerSelectedInteractiveItem.txt file."), 1);
    EXPECT_EQ(log_.Sink().Lines()[1].level, LogLevelEnum::Error);
  }
}

TEST_F(PetCardSelectedStatusTest, HolderForwardsToTheReaderItIsGiven) {
  PetCardSelectedStatusLocalTxtHolder holder(Reader());
  holder.WriteDefaultData();
  holder.WriteSelectedItemData({ItemEnum::IntimacyFruit});
  EXPECT_EQ(holder.GetSelectedItems(), std::vector<ItemEnum>{ItemEnum::IntimacyFruit});
  auto memory = std::make_shared<PetCardSelectedStatusLocalTempReader>();
  holder.SetReader(memory);
  EXPECT_TRUE(holder.GetSelectedItems().empty());
  holder.WriteSelectedItemData({ItemEnum::Cheese});
  EXPECT_EQ(holder.GetSelectedItems(), std::vector<ItemEnum>{ItemEnum::Cheese});
  holder.WriteDefaultData();
  EXPECT_TRUE(holder.GetSelectedItems().empty());
  // The file still holds IntimacyFruit, value 1, from before SetReader; the later writes went to
  // the second reader alone.
  EXPECT_EQ(Content(), kMark + R"({"Items":[1]})" + "\n");
}
