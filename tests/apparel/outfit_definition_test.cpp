// The outfit table: rows of two pieces or more are kept, numbered by their place among the kept ones.
#include "apparel/definitions/outfit_definition.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "apparel/definitions/apparel_loaders.h"
#include "framework/exceptions.h"
#include "support/csv_loaders.h"
#include "support/test_folders.h"
#include "support/thrown_message.h"

namespace {

namespace Apparel = GameLogic::ApparelSystem;

// GoogleTest builds this object anew for each test, so folders and table start fresh. Load writes
// a CSV, runs the loader on it, and Names reads the table back.
struct OutfitLoad : ::testing::Test {
  void Load(const std::string& rows) {
    const std::string path =
        TestSupport::TestFolders::Write(folders.Asset("/Apparel/OutfitDefinition.csv"),
                                        "OutfitId,OutfitName,Head,Eyes,Mouth,Body,Coat,Pants\n" + rows);
    // Each call makes a new loader but fills the same table, so a repeated Load shows whether
    // earlier rows are dropped.
    Apparel::OutfitDefinitionLoader(table, TestSupport::MakeCsvTableLoader(folders.Folders())).Load(path);
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    // Id and name are joined without a separator: "0Two" is id 0 with name Two.
    for (const auto& outfit : table->GetRawData())
      names.push_back(std::to_string(outfit.outfitId) + outfit.outfitName);
    return names;
  }
  TestSupport::TestFolders folders;
  std::shared_ptr<Apparel::OutfitDefinitionTable> table = std::make_shared<Apparel::OutfitDefinitionTable>();
};

TEST_F(OutfitLoad, RowsBelowTwoPiecesAreDroppedAndTheKeptAreRenumbered) {
  // The rows hold 0, 1, 2 and 6 pieces, -1 meaning none. The first two go, and the ids 9 and 5
  // give way to 0 and 1.
  Load(
      "7,None,-1,-1,-1,-1,-1,-1\n"
      "8,One,10001,-1,-1,-1,-1,-1\n"
      "9,Two,-1,-1,-1,-1,40001,60001\n"
      "5,Six,10001,20001,30001,90001,40001,60001\n");
  EXPECT_EQ(Names(), (std::vector<std::string>{"0Two", "1Six"}));
  EXPECT_EQ(table->GetOutfitAmount(), 2);
  // Stops the test here if the id is unknown, before the optional is dereferenced.
  ASSERT_TRUE(table->GetDefinitionById(1).has_value());
  EXPECT_EQ(table->GetDefinitionById(1)->outfitBodyId, 90001);
  EXPECT_FALSE(table->GetDefinitionById(2).has_value());
  // A second load starts over.
  Load("0,Again,10001,20001,-1,-1,-1,-1\n");
  EXPECT_EQ(Names(), (std::vector<std::string>{"0Again"}));
}

TEST_F(OutfitLoad, BrokenRowsStopTheLoadNamingTheFileAndRow) {
  // One row has seven fields instead of eight, one a non-numeric id, one a number with a trailing
  // letter.
  for (const char* row : {"1,Short,10001,-1,-1,-1,-1\n", "x,Id,10001,20001,-1,-1,-1,-1\n",
                          "1,Piece,10001,2000a,-1,-1,-1,-1\n"}) {
    // The good row ahead is data row 0, so the broken one must be reported as row 1; the header is
    // not counted.
    const std::string message = ThrownMessage<GameFramework::FormatException>(
        [&] { Load(std::string("0,Fine,10001,20001,-1,-1,-1,-1\n") + row); });
    EXPECT_NE(message.find("OutfitDefinition.csv, data row 1"), std::string::npos) << row << message;
  }
}

// The shipped outfits: the one-piece row is dropped; one outfit pairs a whole-body coat with pants.
TEST(ShippedOutfits, ThreeOutfitsOfTwoPiecesOrMore) {
  auto table = std::make_shared<Apparel::OutfitDefinitionTable>();
  auto assets = TestSupport::ShippedAssets();
  Apparel::OutfitDefinitionLoader(table, TestSupport::MakeCsvTableLoader(assets))
      .Load(assets->assetPath + "/Apparel/OutfitDefinition.csv");
  // Three rows are needed before index 2 may be read.
  ASSERT_EQ(table->GetOutfitAmount(), 3);
  EXPECT_EQ(table->GetRawData()[2].outfitName, "Outfit_Royal");
  EXPECT_EQ(table->GetRawData()[2].outfitCoatId, 40002);
  EXPECT_EQ(table->GetRawData()[2].outfitPantsId, 60002);
}

}  // namespace
