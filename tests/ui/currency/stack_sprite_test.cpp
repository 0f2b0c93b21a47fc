/*
 * Checks how an amount of currency picks the picture of a pile. Loaders read thresholds from a CSV
 * file into a table, the table turns an amount into an index, and the getter takes the sprite at
 * that index from a warehouse. The tests cover the index rule, the shipped tables and a broken
 * cell.
 */
#include "ui/currency/stack_sprite.h"

#include <gtest/gtest.h>

#include "engine/core/runtime.h"
#include "framework/exceptions.h"
#include "support/csv_loaders.h"
#include "support/test_folders.h"
#include "ui/definitions/stack_sprite_setting_loaders.h"
#include "ui/widgets/ui_button_view.h"

namespace {

using namespace GameUI;

TEST(StackSpriteSettingTable, TheIndexIsTheFirstThresholdAtOrAboveTheAmount) {
  StackCoinSpriteSettingTable table;
  for (int threshold : {100, 1000, 10000}) table.Add(threshold);
  // A threshold belongs to its own step: 100 still gives 0 and 101 gives 1. 10001 is above all
  // three thresholds and gives 3, the count, while -5 stays at 0.
  const std::pair<int, int> cases[] = {{0, 0},     {100, 0},   {101, 1}, {1000, 1},
                                       {10000, 2}, {10001, 3}, {-5, 0}};
  for (auto [amount, index] : cases) EXPECT_EQ(table.GetThresholdIndex(amount), index) << amount;
  // With no thresholds the count is 0, so even an amount of 1 gives index 0.
  EXPECT_EQ(StackCoinSpriteSettingTable().GetThresholdIndex(1), 0);
}

TEST(StackSpriteSettingLoaders, TheShippedTablesGiveOnePictureIndexPerPileSize) {
  auto folders = TestSupport::ShippedAssets();
  auto coins = std::make_shared<StackCoinSpriteSettingTable>();
  StackCoinSpriteSettingLoader(TestSupport::MakeCsvTableLoader(folders), coins)
      .Load(folders->assetPath + "/Product/StackCoinSpriteSetting.csv");
  auto diamonds = std::make_shared<StackDiamondSpriteSettingTable>();
  StackDiamondSpriteSettingLoader(TestSupport::MakeCsvTableLoader(folders), diamonds)
      .Load(folders->assetPath + "/Product/StackDiamondSpriteSetting.csv");
  // Stops the test on an empty table. With a count of 0 both sprites below would be pile0, and the
  // comparison would pass without testing any threshold.
  ASSERT_GT(coins->Count(), 0);
  ASSERT_GT(diamonds->Count(), 0);

  Engine::Runtime runtime;
  auto* pictures = runtime.CreateObject("Piles").AddComponent<SpriteWareHouse>();
  std::vector<Engine::Sprite> sprites;
  // Runs up to and including Count(), because an amount above the last threshold gives an index
  // equal to the count: 3 thresholds need 4 sprites.
  for (int i = 0; i <= coins->Count(); ++i) sprites.emplace_back("pile" + std::to_string(i));
  pictures->SetSprites(sprites);
  StackCoinSpriteGetter getter(Engine::ComponentHandle<SpriteWareHouse>(pictures).Share(), coins);
  EXPECT_EQ(getter.GetStackCoinSprite(0).Name(), "pile0");
  // 1 << 30 is 1073741824, which fits a 32-bit int and has to lie above the last shipped threshold
  // for this to hold.
  EXPECT_EQ(getter.GetStackCoinSprite(1 << 30).Name(), "pile" + std::to_string(coins->Count()));
}

TEST(StackSpriteSettingLoaders, ABadThresholdCellIsAFormatErrorNamingTheFile) {
  TestSupport::TestFolders dirs;
  const std::string path = dirs.Asset("/Product/StackDiamondSpriteSetting.csv");
  // The first data row is valid and the second has a word in place of a number, so loading fails
  // after one threshold was added.
  dirs.Write(path, "Index,Threshold\n0,10\n1,ten\n");
  auto table = std::make_shared<StackDiamondSpriteSettingTable>();
  StackDiamondSpriteSettingLoader loader(TestSupport::MakeCsvTableLoader(dirs.Folders()), table);
  try {
    loader.Load(path);
    FAIL() << "no error";
  } catch (const GameFramework::FormatException& error) {
    // The message has to quote the cell and contain the path, so that the bad entry can be found
    // from the error alone.
    EXPECT_NE(std::string(error.what()).find("\"ten\""), std::string::npos) << error.what();
    EXPECT_NE(std::string(error.what()).find(path), std::string::npos) << error.what();
  }
  EXPECT_EQ(table->Count(), 1);  // the rows before it loaded
}

}  // namespace
