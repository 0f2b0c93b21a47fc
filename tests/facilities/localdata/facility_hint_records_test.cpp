// Both hint records byte for byte: the new-facility ids and the new-area marks, in their files and in memory.
#include "facilities/localdata/facility_hint_records.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "facilities/areas/new_area_hints.h"
#include "facilities/areas/unlock_area_content.h"
#include "facilities/facility/facility_settings.h"
#include "framework/localdata/json_helper.h"
#include "framework/localdata/local_data_loader.h"
#include "framework/localdata/local_data_saver.h"
#include "support/captured_log.h"
#include "support/test_folders.h"

namespace {

using namespace GameLogic::FacilitySystem;
using Logging::LogLevelEnum;

// The UTF-8 byte order mark, three bytes that the writer puts before the JSON.
const std::string kMark = "\xEF\xBB\xBF";

class HintRecordsTest : public ::testing::Test {
 protected:
  // Builds either file reader over the test's own folders, the same ones Path looks in, so what a
  // reader writes can be checked byte for byte.
  template <class Reader>
  std::shared_ptr<Reader> FileReader() {
    return std::make_shared<Reader>(std::make_shared<GameFramework::LocalDataLoader>(dirs_.Folders()),
                                    std::make_shared<GameFramework::LocalDataSaver>(), dirs_.Folders());
  }
  std::string Path(const char* name) const { return dirs_.Data(std::string("/AccountData/") + name); }
  // The line as written, without the writer's mark and line feed.
  std::string Line(const char* name) const {
    const std::string bytes = TestSupport::TestFolders::Read(Path(name));
    EXPECT_EQ(bytes.rfind(kMark, 0), 0u) << bytes;
    EXPECT_EQ(bytes.back(), '\n');
    // Takes off the three bytes of the mark and the one line feed: a 16-byte file gives the 12
    // characters of {"Items":[]}.
    return bytes.substr(kMark.size(), bytes.size() - kMark.size() - 1);
  }
  bool Exists(const char* name) const { return std::filesystem::exists(Path(name)); }
  // Writes the bytes as given and adds no mark or line end, so a test can plant broken content or
  // content the writer would not produce.
  void Store(const char* name, const std::string& bytes) {
    TestSupport::TestFolders::Write(Path(name), bytes);
  }

  TestSupport::TestFolders dirs_;
  TestSupport::CapturedLog log_;
};

constexpr const char* kFacilities = "NewFacilityHintStatus.txt";
constexpr const char* kAreas = "NewFacilityAreaHintStatus.txt";

TEST_F(HintRecordsTest, NewFacilitiesAreAddedOnceAndRemovedWhenPlaced) {
  NewFacilityHintLocalTxtHolder holder(FileReader<NewFacilityHintLocalTxtReader>());
  holder.WriteDefaultData();
  EXPECT_EQ(Line(kFacilities), R"({"Items":[]})");
  EXPECT_TRUE(holder.IsNewFacilityHintDataEmpty());
  holder.WriteNewFacility(3);
  // Adding the same id again leaves a single 3 in the list.
  holder.WriteNewFacility(3);
  EXPECT_EQ(Line(kFacilities), R"({"Items":[3]})");
  holder.WriteNewFacility(7);
  holder.RemoveNewFacility(3);
  EXPECT_EQ(Line(kFacilities), R"({"Items":[7]})");
  // Placing one that is not new writes nothing.
  Store(kFacilities, kMark + R"({"Items":[7]})" + "\r\n");
  // The stored line ends in a carriage return and line feed, while the writer ends its lines with
  // a line feed alone. Any rewrite would change the bytes even with the same ids, so equal bytes
  // prove that nothing was written.
  holder.RemoveNewFacility(9);
  EXPECT_EQ(TestSupport::TestFolders::Read(Path(kFacilities)), kMark + R"({"Items":[7]})" + "\r\n");
  holder.RemoveNewFacility(7);
  EXPECT_EQ(Line(kFacilities), R"({"Items":[]})");
  EXPECT_TRUE(holder.IsNewFacilityHintDataEmpty());
  EXPECT_EQ(log_.Sink().Lines().size(), 0u);
}

TEST_F(HintRecordsTest, AnUnreadableNewFacilityFileIsKeptUntilTheNextNewFacility) {
  NewFacilityHintLocalTxtHolder holder(FileReader<NewFacilityHintLocalTxtReader>());
  Store(kFacilities, "not json\n");
  // Broken content reads as an empty list and logs two lines, one of them this error. The file
  // itself is not repaired by reading.
  EXPECT_TRUE(holder.GetNewFacilityIds().empty());
  EXPECT_EQ(log_.Count(LogLevelEnum::Error, "Cannot analyze NewFacilityHintStatus.txt file."), 1);
  EXPECT_EQ(log_.Sink().Lines().size(), 2u);
  EXPECT_TRUE(holder.IsNewFacilityHintDataEmpty());
  EXPECT_EQ(log_.Sink().Lines().size(), 4u);  // two lines each read
  EXPECT_EQ(TestSupport::TestFolders::Read(Path(kFacilities)), "not json\n");
  // The add starts from the empty list that the failed read gives, so the new file holds just 4
  // and the old content is gone.
  holder.WriteNewFacility(4);
  EXPECT_EQ(Line(kFacilities), R"({"Items":[4]})");
}

TEST_F(HintRecordsTest, AMissingNewFacilityFileIsMadeByTheFirstRead) {
  NewFacilityHintLocalTxtHolder holder(FileReader<NewFacilityHintLocalTxtReader>());
  // Unlike broken content, a missing file is replaced by the empty default on reading, though the
  // same error is logged.
  EXPECT_TRUE(holder.GetNewFacilityIds().empty());
  EXPECT_EQ(Line(kFacilities), R"({"Items":[]})");
  EXPECT_EQ(log_.Count(LogLevelEnum::Error, "Cannot analyze NewFacilityHintStatus.txt file."), 1);
}

TEST_F(HintRecordsTest, InMemoryNothingIsWritten) {
  NewFacilityHintLocalTxtHolder facilities(std::make_shared<NewFacilityHintLocalTempReader>());
  facilities.WriteDefaultData();
  facilities.WriteNewFacility(2);
  facilities.WriteNewFacility(5);
  facilities.RemoveNewFacility(2);
  EXPECT_EQ(facilities.GetNewFacilityIds(), std::vector<int>{5});
  NewFacilityAreaHintLocalTxtHolder areas(std::make_shared<NewFacilityAreaHintLocalTempReader>());
  areas.WriteDefaultData();
  // Three unlocked areas and no marks: nine marks, none new, on the first read.
  const auto marks = areas.GetNewFacilityHintStatus(3);
  ASSERT_EQ(marks.size(), 9u);
  // Marks run area by area with three slots each: index 7 is area 7 / 3 = 2, slot 7 % 3 = 1.
  EXPECT_EQ(marks[7], (NewFacilityAreaHintStatus{2, 1, false}));
  // One mark is not the 3 * 3 = 9 that three areas need, so the in-memory reader builds the nine
  // afresh. The file reader, tested below, returns such a short list as it is.
  areas.WriteNewFacilityHintStatus({{0, 0, true}});
  EXPECT_EQ(areas.GetNewFacilityHintStatus(3).size(), 9u);  // rebuilt: not three a area
  EXPECT_FALSE(Exists(kFacilities));
  EXPECT_FALSE(Exists(kAreas));
}

TEST_F(HintRecordsTest, AreaMarksFileIsUsedWhateverItsLengthAndRepairedWhenBroken) {
  auto reader = FileReader<NewFacilityAreaHintLocalTxtReader>();
  reader->WriteDefaultData();
  EXPECT_EQ(Line(kAreas), R"({"Items":[]})");
  // Three areas are asked for, yet the stored empty list comes back unchanged: the file reader
  // does not compare the length with the number of areas.
  EXPECT_TRUE(reader->GetNewFacilityHintStatus(3).empty());
  reader->WriteNewFacilityHintStatus({{1, 0, true}});
  EXPECT_EQ(Line(kAreas), R"({"Items":[{"area":1,"slot":0,"isNew":true}]})");
  EXPECT_EQ(reader->GetNewFacilityHintStatus(3), (std::vector<NewFacilityAreaHintStatus>{{1, 0, true}}));
  EXPECT_EQ(log_.Sink().Lines().size(), 0u);
  Store(kAreas, R"({"Items":[)");
  // Content that cannot be parsed is the case that makes the file reader build new marks, three
  // for each of the three areas, and write them back.
  const auto repaired = reader->GetNewFacilityHintStatus(3);
  EXPECT_EQ(log_.Count(LogLevelEnum::Error, "Cannot analyze NewFacilityAreaHintStatus.txt file."), 1);
  EXPECT_EQ(log_.Sink().Lines().size(), 2u);
  ASSERT_EQ(repaired.size(), 9u);
  for (int i = 0; i < 9; ++i) EXPECT_EQ(repaired[i], (NewFacilityAreaHintStatus{i / 3, i % 3, false}));
  EXPECT_EQ(Line(kAreas).rfind(R"({"Items":[{"area":0,"slot":0,"isNew":false},{"area":0,"slot":1,)", 0), 0u);
  // The repaired list keeps its nine marks although one area would need just three.
  EXPECT_EQ(reader->GetNewFacilityHintStatus(1).size(), 9u);
}

// The recorder over the file, two areas unlocked.
class NewAreaRecorderTest : public HintRecordsTest {
 protected:
  // The empty record is written and the areas are unlocked before the recorder loads its marks, so
  // each test starts with no marks and area 2 as the next one.
  NewAreaRecorderTest() {
    holder_->WriteDefaultData();
    unlocked_->UnLockNext();
    unlocked_->UnLockNext();
    recorder_.InitializeNewFacilityHintStatusData();
  }
  // The base class is built first, so the folders that FileReader uses already exist here. The
  // recorder is declared last because it takes the three members above it.
  std::shared_ptr<NewFacilityAreaHintLocalTxtHolder> holder_ =
      std::make_shared<NewFacilityAreaHintLocalTxtHolder>(FileReader<NewFacilityAreaHintLocalTxtReader>());
  std::shared_ptr<UnlockAreaContent> unlocked_ =
      std::make_shared<UnlockAreaContent>(std::make_shared<AreaSizeTable>(ShippedRoomAreas()));
  std::shared_ptr<FacilityAmountSetting> amount_ = std::make_shared<FacilityAmountSetting>();
  NewFacilityAreaHintRecorder recorder_{holder_, unlocked_, amount_};
};

TEST_F(NewAreaRecorderTest, AnUnlockMarksTheNextAreaAndItsFirstFacilityClearsIt) {
  recorder_.AddNewArea();
  EXPECT_EQ(Line(kAreas), R"({"Items":[{"area":2,"slot":0,"isNew":true},{"area":2,"slot":1,"isNew":true},)"
                          R"({"area":2,"slot":2,"isNew":true}]})");
  // The three new marks of area 2 are reported as one entry for the area.
  ASSERT_EQ(recorder_.GetAllNewFacilitySlot().size(), 1u);
  EXPECT_EQ(recorder_.GetAllNewFacilitySlot()[0].area, 2);
  // Turns off the mark of slot 0 alone. Slots 1 and 2 stay marked in the file, yet the area is no
  // longer reported as new.
  recorder_.CancelFacilityNew(2);
  EXPECT_EQ(Line(kAreas), R"({"Items":[{"area":2,"slot":0,"isNew":false},{"area":2,"slot":1,"isNew":true},)"
                          R"({"area":2,"slot":2,"isNew":true}]})");
  EXPECT_TRUE(recorder_.GetAllNewFacilitySlot().empty());
  // Nothing more is written: the mark is off, and area 1 has none.
  Store(kAreas, "kept");
  // The planted text is not JSON and would be replaced by any write. It survives both calls, so
  // they neither write nor repair the file.
  recorder_.CancelFacilityNew(2);
  recorder_.CancelFacilityNew(1);
  EXPECT_EQ(TestSupport::TestFolders::Read(Path(kAreas)), "kept");
}

TEST_F(NewAreaRecorderTest, AFullListTakesNoMoreMarksButIsStillWritten) {
  std::vector<NewFacilityAreaHintStatus> full;
  // Thirty marks, ten areas of three slots, fill the list.
  for (int i = 0; i < 30; ++i) full.push_back({i / 3, i % 3, false});
  holder_->WriteNewFacilityHintStatus(full);
  // Loads the full list into the recorder, which still holds the empty one from the constructor.
  recorder_.InitializeNewFacilityHintStatusData();
  EXPECT_TRUE(recorder_.IsFullArea());
  Store(kAreas, "stale");
  // No mark is added, but the recorder writes the list it holds, and so the planted text gives way
  // to the same thirty marks.
  recorder_.AddNewArea();
  EXPECT_EQ(GameFramework::JsonHelper::FromJson<NewFacilityAreaHintStatus>(Line(kAreas)), full);
}

}  // namespace
