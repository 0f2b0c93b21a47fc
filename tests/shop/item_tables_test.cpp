// The boost items' tables: each kind's columns, the first row of an id, and the rows that do not parse.
#include "shop/items/item_tables.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/container/kernel.h"
#include "framework/application_folders.h"
#include "framework/files/csv_table_loader.h"
#include "shop/definitions/shop_loaders.h"
#include "shop/items/item_loader_module.h"
#include "support/test_folders.h"

namespace {

using namespace GameLogic::IAPSystem;
using TestSupport::TestFolders;

// Writes the boost items' CSV files into the test's own folders, loads them through the module and
// reads the rows back as typed tables. The fixture binds the folders and loads the module first; a
// test then writes its files, calls Load() on the loader, and resolves tables or wrappers from the
// same kernel, which shares the loaded tables between them. So the files must be on disk before
// Load(), and the reads come after it.
class ItemTablesTest : public ::testing::Test {
 protected:
  ItemTablesTest() {
    kernel_->Bind<GameFramework::ApplicationFolders>().ToConstant(folders_.Folders());
    ItemLoaderModule module;
    module.SetKernel(kernel_);
    module.Load();
  }
  // Rows of four fields sit under this five-name header too (skill-round and credit) and still
  // load, so a row's width is judged by its kind and not by the header. Empty `rows` leaves just
  // the header.
  void Write(const std::string& file, const std::string& rows) {
    TestFolders::Write(folders_.Asset("/Item/" + file), "Id,Name,Description,A,B\n" + rows);
  }
  void WriteAll() {
    Write("SkillRoundItem.csv", "1,Extra,One more round,2\n");
    Write("AttackItem.csv", "1,Fruit,More intimacy,0.5,5\n1,Second,Not used,0.9,9\n");
    Write("CreditItem.csv", "1,Coin,More coins,1.5\n");
    Write("IncreaseAdditionalAwardItem.csv", "1,Firework,Lamps,4,3\n");
    Write("IncreaseMagItem.csv", "1,Cheese,Longer,6,2\n");
  }
  std::shared_ptr<ItemSettingLoader> Loader() { return kernel_->Get<ItemSettingLoader>(); }

  TestFolders folders_;
  std::shared_ptr<Engine::DI::Kernel> kernel_ = std::make_shared<Engine::DI::Kernel>();
};

TEST_F(ItemTablesTest, EveryKindReadsItsColumnsAndTheFirstRowOfAnIdCounts) {
  WriteAll();
  Loader()->Load();
  // Attack rows carry the percentage before the rounds (0.5, then 5); the award and mag rows below
  // have the rounds first (4, 3 and 6, 2).
  auto fruit = kernel_->Get<AttackItemTable>()->Get(1);
  EXPECT_EQ(fruit->name, "Fruit");
  EXPECT_EQ(fruit->description, "More intimacy");
  EXPECT_FLOAT_EQ(fruit->attackPercentage, 0.5f);
  EXPECT_EQ(fruit->round, 5);
  // Both rows with id 1 stay in the table; Get(1) returns the earlier one.
  EXPECT_EQ(kernel_->Get<AttackItemTable>()->GetAll().size(), 2u);
  EXPECT_FLOAT_EQ(kernel_->Get<CreditItemTable>()->Get(1)->increasePercent, 1.5f);
  auto firework = kernel_->Get<IncreaseAdditionalAwardItemTable>()->Get(1);
  EXPECT_EQ(firework->round, 4);
  EXPECT_EQ(firework->magnification, 3.0f);
  auto cheese = kernel_->Get<IncreaseMagItemTable>()->Get(1);
  EXPECT_EQ(cheese->round, 6);
  EXPECT_EQ(cheese->magPercentage, 2.0f);
  // The wrappers hold the loaded tables; the skill-round rows are kept too.
  EXPECT_EQ(kernel_->Get<SkillRoundItemWrapper>()->Get(1)->extendRound, 2);
  EXPECT_EQ(kernel_->Get<CreditItemWrapper>()->Get(1)->name, "Coin");
  EXPECT_EQ(kernel_->Get<AttackItemWrapper>()->Get(1), fruit);
  // A row the table lacks.
  EXPECT_THROW(kernel_->Get<CreditItemTable>()->Get(2), std::exception);
}

TEST_F(ItemTablesTest, AHeaderOnlyFileLeavesItsTableEmpty) {
  WriteAll();
  // Replaces one of the files WriteAll() has just written; the other four stay loadable.
  Write("CreditItem.csv", "");
  Loader()->Load();
  EXPECT_TRUE(kernel_->Get<CreditItemTable>()->GetAll().empty());
  EXPECT_THROW(kernel_->Get<CreditItemTable>()->Get(1), std::exception);
  EXPECT_EQ(IncreaseCreditItem().name, "資料來源不明");
}

TEST_F(ItemTablesTest, RowsThatDoNotParseStopTheLoadNamingTheFile) {
  const struct {
    const char* file;
    const char* row;
  } cases[] = {
      {"IncreaseMagItem.csv", "1,Cheese,Longer,6,2.5\n"},    // a whole number there
      {"CreditItem.csv", "1,Lucky, coin,More coins,1.5\n"},  // a comma in the name shifts the columns
      {"AttackItem.csv", "1,Fruit,More intimacy,0.5\n"},     // a column short
      {"IncreaseAdditionalAwardItem.csv", "x,Firework,Lamps,4,3\n"},  // no id
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    WriteAll();
    Write(c.file, c.row);
    // A new kernel for each case, so no table filled by an earlier load is carried into this one.
    auto kernel = std::make_shared<Engine::DI::Kernel>();
    kernel->Bind<GameFramework::ApplicationFolders>().ToConstant(folders_.Folders());
    ItemLoaderModule module;
    module.SetKernel(kernel);
    module.Load();
    try {
      kernel->Get<ItemSettingLoader>()->Load();
      ADD_FAILURE() << "loaded";
    } catch (const std::exception& error) {
      EXPECT_NE(std::string(error.what()).find(c.file), std::string::npos) << error.what();
    }
  }
}

}  // namespace
