// The wearing restrictions: per cat and slot the apparel it cannot wear, read from its table.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "apparel/apparel_definition_tables.h"
#include "apparel/definitions/apparel_loaders.h"
#include "framework/exceptions.h"
#include "support/csv_loaders.h"
#include "support/test_folders.h"
#include "support/thrown_message.h"

namespace {

namespace Apparel = GameLogic::ApparelSystem;
using Apparel::ApparelType;
using Ids = std::vector<int>;

struct RoomSettingLoad : ::testing::Test {
  // Writes the header and the given rows to a file and runs the real loader on it. Repeated calls
  // fill the same table, which the test of a second load relies on.
  void Load(const std::string& rows) {
    const std::string path = TestSupport::TestFolders::Write(
        folders.Asset("/Apparel/ApparelRoomSetting.csv"), "No,PetId,Head,Eye,Mouth,Body,Coat,Pants\n" + rows);
    Apparel::ApparelRoomSettingLoader(table, TestSupport::MakeCsvTableLoader(folders.Folders())).Load(path);
  }
  TestSupport::TestFolders folders;
  std::shared_ptr<Apparel::ApparelRoomSettingTable> table =
      std::make_shared<Apparel::ApparelRoomSettingTable>();
};

TEST_F(RoomSettingLoad, EachCellIsTheSlotsListAndMinusOneMatchesNothing) {
  // The first cell is free text, then come the cat id and the six slots in header order. An
  // underscore parts ids, so 10101_10102 is two of them. A ninth cell is accepted and ignored.
  Load(
      "x,3,10101_10102,-1,-1,-1,-1,-1\n"
      "y,4,-1,20001,30001_30001,90001,40001,60001_60002,ignored\n");
  EXPECT_EQ(table->GetApparelByPetId(3, ApparelType::Head), (Ids{10101, 10102}));
  // The -1 is kept as an ordinary entry, so the list is not empty. It blocks nothing because no
  // apparel here has that id.
  EXPECT_EQ(table->GetApparelByPetId(3, ApparelType::Eye), (Ids{-1}));
  EXPECT_EQ(table->GetApparelByPetId(3, ApparelType::Coat),
            table->GetClothesByPetId(3, Apparel::ClothType::Coat));
  EXPECT_EQ(table->GetApparelByPetId(4, ApparelType::Mouth), (Ids{30001, 30001}));  // repeats kept
  EXPECT_EQ(table->GetApparelByPetId(4, ApparelType::Pants), (Ids{60001, 60002}));
  EXPECT_EQ(table->GetDecorationByPetId(4, Apparel::DecorationType::Body), (Ids{90001}));
  EXPECT_TRUE(table->IsApparelDisable(3, 10102));
  EXPECT_FALSE(table->IsApparelDisable(3, 40101));
  EXPECT_TRUE(table->IsApparelDisable(4, 60002));
  // A cat without a row, or a kind outside its enumeration: an empty list.
  EXPECT_TRUE(table->GetApparelByPetId(99, ApparelType::Head).empty());
  EXPECT_FALSE(table->IsApparelDisable(99, 10101));
  // The two narrower lookups answer an unknown kind with an empty list, while GetApparelByPetId
  // throws and names its parameter. The 6 is one past the last slot, as the slots run from 0 to 5.
  EXPECT_TRUE(table->GetDecorationByPetId(3, static_cast<Apparel::DecorationType>(4)).empty());
  EXPECT_TRUE(table->GetClothesByPetId(3, static_cast<Apparel::ClothType>(2)).empty());
  EXPECT_EQ(ThrownMessage<GameFramework::ArgumentOutOfRangeException>(
                [&] { table->GetApparelByPetId(3, static_cast<ApparelType>(6)); }),
            "apparelType");
}

TEST_F(RoomSettingLoad, ASecondLoadStartsOver) {
  Load("x,3,10101,-1,-1,-1,-1,-1\n");
  Load("x,3,10102,-1,-1,-1,-1,-1\n");
  // Adding to the old content would give 10101 as well, or fail on cat 3 appearing twice.
  EXPECT_EQ(table->GetApparelByPetId(3, ApparelType::Head), (Ids{10102}));
}

TEST_F(RoomSettingLoad, BrokenRowsStopTheLoadNamingTheFileAndRow) {
  // In turn: a row one slot short, an empty cell, a part that is no number, and a second row for
  // cat 3.
  for (const char* row : {"x,4,-1,-1,-1,-1,-1\n", "x,4,-1,,-1,-1,-1,-1\n", "x,4,1_a,-1,-1,-1,-1,-1\n",
                          "x,3,-1,-1,-1,-1,-1,-1\n"}) {
    const std::string message = ThrownMessage<GameFramework::FormatException>(
        [&] { Load(std::string("x,3,10101,-1,-1,-1,-1,-1\n") + row); });
    // A good row stands in front, so the broken one is the second. It is reported as data row 1
    // because the count starts at 0 below the header.
    EXPECT_NE(message.find("ApparelRoomSetting.csv, data row 1"), std::string::npos) << row << message;
  }
}

}  // namespace
