/*
 * Covers the facility settings read from CSV and the table that maps facility ids to names and
 * art. The loader tests write a small file into a temporary asset folder, load it and inspect the
 * resulting rows. The table tests build their rows in memory or from the shipped art and resolve
 * names through the shipped English texts.
 */
#include "facilities/facility/facility_settings.h"

#include <gtest/gtest.h>

#include "engine/container/kernel.h"
#include "engine/core/game_object.h"
#include "facilities/build_facility_setting_table.h"
#include "facilities/definitions/facility_loaders.h"
#include "framework/exceptions.h"
#include "framework/files/csv_table_loader.h"
#include "framework/localization/localization_text_handler.h"
#include "support/captured_log.h"
#include "support/shipped_texts.h"
#include "support/test_folders.h"

namespace {

using namespace GameLogic::FacilitySystem;

class FacilitySettingLoaderTest : public ::testing::Test {
 protected:
  // The folders are bound before any test asks the kernel for a CSV loader, so paths lead into the
  // temporary folders.
  FacilitySettingLoaderTest() {
    kernel_.Bind<GameFramework::ApplicationFolders>().ToConstant(dirs_.Folders());
  }
  // A new loader on each call, so rows from one load don't carry over into the next.
  std::shared_ptr<FacilitySettingLoader> Loader() {
    return std::make_shared<FacilitySettingLoader>(kernel_.Get<GameFramework::CsvTableLoader>());
  }
  // Puts the header line in front; rows must bring their own line ends. The returned path is what
  // Load takes.
  std::string Write(const std::string& rows) {
    return TestSupport::TestFolders::Write(
        dirs_.Asset("/Facility/FacilitySetting.csv"),
        "Id,AreaId,PetRoomId,Name,Level,Type,Amount,Template,Sprite\n" + rows);
  }
  TestSupport::TestFolders dirs_;
  Engine::DI::Kernel kernel_;
};

TEST_F(FacilitySettingLoaderTest, PlaceholdersThenTheFilesRowsInOrder) {
  auto loader = Loader();
  loader->SetEmptyFacility();
  // The extra tenth field and the blank line are both tolerated: five placeholders plus two file
  // rows make seven.
  loader->Load(Write("3,1,0,Bed,2,1,4,BedFacility,7,extra\n\n1,0,0,Tower,1,0,0,TowerFacility,0\n"));
  const auto& rows = loader->GetTable()->GetFacilities();
  ASSERT_EQ(rows.size(), 7u);
  for (int area = 0; area < 5; ++area) {
    // Area 0 gets id -1 and area 4 gets id -5, clear of the positive ids in the file.
    EXPECT_EQ(rows[area].id, -(area + 1));
    EXPECT_EQ(rows[area].areaId, area);
    EXPECT_EQ(rows[area].facilityTemplateName, "AreaMark_" + std::to_string(area));
    EXPECT_FALSE(rows[area].locked_);
  }
  const FacilitySetting& bed = rows[5];
  EXPECT_EQ(bed.id, 3);
  EXPECT_EQ(bed.areaId, 1);
  EXPECT_EQ(bed.facilityName, "Bed");
  EXPECT_EQ(bed.openLevel, 2);
  EXPECT_EQ(bed.openType, 1);
  EXPECT_EQ(bed.openAmount, 4);
  EXPECT_EQ(bed.facilityTemplateName, "BedFacility");
  EXPECT_EQ(bed.spriteId, 7);
  EXPECT_TRUE(bed.locked_);
  // File order is kept, not id order: 3 comes before 1.
  EXPECT_EQ(rows[6].id, 1);
}

TEST_F(FacilitySettingLoaderTest, ABrokenRowStopsTheLoadNamingTheFileAndKeepsTheRowsBefore) {
  // The first row lacks its ninth field; the second has a letter where the room id belongs.
  for (const char* broken : {"2,0,0,Post,1,0,0,PostFacility\n", "2,0,x,Post,1,0,0,PostFacility,1\n"}) {
    SCOPED_TRACE(broken);
    auto loader = Loader();
    const std::string path = Write(std::string("1,0,0,Tower,1,0,0,TowerFacility,0\n") + broken);
    try {
      loader->Load(path);
      ADD_FAILURE() << "loaded";
    } catch (const GameFramework::Exception& error) {
      EXPECT_NE(std::string(error.what()).find(path), std::string::npos) << error.what();
    }
    // No placeholders were set here, so the one row left is the good one read before the error.
    EXPECT_EQ(loader->GetTable()->GetFacilities().size(), 1u);
  }
}

TEST(BuildFacilitySettingTable, FirstRowOfAnIdAndEmptyFallBacks) {
  TestSupport::CapturedLog log;
  auto texts = TestSupport::ShippedEnglishTexts();
  // Id 4 appears twice to show that the first row wins, and the name of 5 is a key the texts lack.
  BuildFacilitySettingTable table({{4, "FacilityName_1", Engine::Sprite("Tower"), {}},
                                   {4, "Other", Engine::Sprite("Second"), {}},
                                   {5, "Missing", Engine::Sprite("Bed"), {}}});
  table.localizationTextHandler_ = texts;
  EXPECT_EQ(table.GetSetting(4).icon, Engine::Sprite("Tower"));
  EXPECT_EQ(table.GetName(4), "Cat tower");
  EXPECT_EQ(table.GetSprite(4), Engine::Sprite("Tower"));
  // An unknown id gives a default setting instead of an error.
  const BuildFacilitySetting none = table.GetSetting(9);
  EXPECT_EQ(none.index, 0);
  EXPECT_TRUE(none.Name.empty());
  EXPECT_FALSE(none.icon.IsValid());
  EXPECT_FALSE(none.facilityObject.IsValid());
  EXPECT_EQ(table.GetName(9), "");
  EXPECT_FALSE(table.GetSprite(9).IsValid());
  // Must come before the lookup of 5, which does log.
  EXPECT_EQ(log.Sink().Lines().size(), 0u);
  // A key the texts lack is the text handler's: logged, the key itself shown.
  EXPECT_EQ(table.GetName(5), "Missing");
}

TEST(BuildFacilitySettingTable, TheShippedArtNamesEveryShippedFacility) {
  const std::vector<BuildFacilitySetting> art = ShippedFacilityArt();
  ASSERT_EQ(art.size(), 6u);
  for (std::size_t i = 0; i < art.size(); ++i) {
    // Ids start at 1, so art[0] has index 1 and the name key FacilityName_1.
    EXPECT_EQ(art[i].index, static_cast<int>(i) + 1);
    EXPECT_EQ(art[i].Name, "FacilityName_" + std::to_string(i + 1));
    EXPECT_TRUE(art[i].icon.IsValid());
    EXPECT_TRUE(art[i].facilityObject.IsValid());
  }
  EXPECT_EQ(art[0].facilityObject.Name(), "CatTowerFacility");
  BuildFacilitySettingTable table(art);
  table.localizationTextHandler_ = TestSupport::ShippedEnglishTexts();
  EXPECT_EQ(table.GetName(6), "Window perch");
}

}  // namespace
