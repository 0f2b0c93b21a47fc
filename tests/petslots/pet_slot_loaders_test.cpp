/*
 * Loads small CSV files through the two pet slot loaders and checks the tables they fill. Each
 * fixture binds its table as a singleton in a container, writes a file with a heading line and the
 * test's rows, and has the loader read it; the test then asks the same container for the table.
 * Both tables keep duplicate rows and let the first one win a lookup. A bad row throws, and the
 * rows already read stay in the table.
 */
#include "petslots/definitions/pet_slot_loaders.h"

#include <gtest/gtest.h>

#include "engine/container/kernel.h"
#include "framework/exceptions.h"
#include "framework/files/csv_table_loader.h"
#include "support/test_folders.h"

namespace {

using GameLogic::PetSlotSystem::PetAwardCreditLoader;
using GameLogic::PetSlotSystem::PetAwardCreditTable;

// "id,name,duration" and the 100 amounts first .. first + 99, then the extra cells.
std::string CreditRow(int id, int duration, int first, const std::string& extra = "") {
  // CreditRow(3, 900, 10) gives "3,Cat,900,10,11,...,109", which is 103 cells. The extra text is
  // added as it stands, so it brings its own leading comma, and the caller adds the line break.
  std::string row = std::to_string(id) + ",Cat," + std::to_string(duration);
  for (int level = 0; level < 100; ++level) row += "," + std::to_string(first + level);
  return row + extra;
}

class PetAwardCreditLoaderTest : public ::testing::Test {
 protected:
  void Load(const std::string& rows) {
    const std::string path = dirs_.Asset("/Pet/PetAwardCredit.csv");
    // The heading line is part of the file but not of the data: three rows give a count of 3.
    TestSupport::TestFolders::Write(path, "Id,Name,DurationTime,Levels\n" + rows);
    kernel_.Get<PetAwardCreditLoader>()->Load(path);
  }
  std::shared_ptr<PetAwardCreditTable> Table() { return kernel_.Get<PetAwardCreditTable>(); }

  TestSupport::TestFolders dirs_;
  Engine::DI::Kernel kernel_;

  void SetUp() override {
    // Singleton scope is what makes Table() return the object the loader filled; otherwise the
    // test would get a table of its own with nothing in it.
    kernel_.Bind<PetAwardCreditTable>().ToSelf().InSingletonScope();
    kernel_.Bind<GameFramework::CsvTableLoader>().ToSelf().InSingletonScope();
  }
};

TEST_F(PetAwardCreditLoaderTest, EachRowIsOneCatsCycleAndLookupsTakeTheFirstRow) {
  // Cat 3 appears twice, first with 900 and 10, last with 1 and 1. Both rows count, but the
  // lookups below return the values of the first.
  Load(CreditRow(3, 900, 10, ",ignored,cells") + "\n" + CreditRow(5, 600, 1) + "\n" + CreditRow(3, 1, 1) +
       "\n");
  auto table = Table();
  EXPECT_EQ(table->Count(), 3);
  const auto setting = table->Get(3);
  EXPECT_EQ(setting.id, 3);
  EXPECT_EQ(setting.durationTime, 900);
  ASSERT_EQ(setting.creditAmounts.size(), 100u);
  EXPECT_EQ(setting.creditAmounts.front(), 10);
  EXPECT_EQ(setting.creditAmounts.back(), 109);
  EXPECT_EQ(table->GetAwardCreditDurationTime(5), 600);
  // Level indexes start at 0, so 99 is the last amount: 10 + 99 = 109.
  EXPECT_EQ(table->GetCredit(3, 99), 109);

  // An unknown cat, one index past the end and a negative index; all give 0 instead of an
  // exception.
  struct Miss {
    int petId;
    int levelIndex;
  } misses[] = {{4, 0}, {3, 100}, {3, -1}};
  for (const auto& miss : misses) EXPECT_EQ(table->GetCredit(miss.petId, miss.levelIndex), 0) << miss.petId;
  // A miss returns a blank record. Its id of 0 does not prove a miss, because 0 can be a cat's id
  // as well, as in the next test; the empty amounts are the clearer sign.
  const auto unknown = table->Get(4);
  EXPECT_EQ(unknown.id, 0);
  EXPECT_EQ(unknown.durationTime, 0);
  EXPECT_TRUE(unknown.creditAmounts.empty());
  EXPECT_EQ(table->GetAwardCreditDurationTime(4), 0);
}

TEST_F(PetAwardCreditLoaderTest, AShortRowOrANonIntegerCellEndsTheLoad) {
  std::string shortRow = CreditRow(1, 600, 1);
  // Cuts at the last comma, which leaves 99 of the 100 amounts.
  shortRow.erase(shortRow.rfind(','));  // 102 cells
  EXPECT_THROW(Load(CreditRow(0, 600, 1) + "\n" + shortRow + "\n"), GameFramework::ArgumentException);
  EXPECT_EQ(Table()->Count(), 1);  // the rows before it stay
  // Turns the leading "2" into "x", so the id is the cell that fails; the length is right, hence
  // the other exception type.
  EXPECT_THROW(Load(CreditRow(2, 600, 1, "").replace(0, 1, "x") + "\n"), GameFramework::FormatException);
}

class UnlockPetSlotLoaderTest : public ::testing::Test {
 protected:
  void Load(const std::string& rows) {
    const std::string path = dirs_.Asset("/Pet/UnlockPetSlot.csv");
    TestSupport::TestFolders::Write(path,
                                    "PetSlotIndex,UnlockPetRoomLevel,UnlockCurrencyType,Amount\n" + rows);
    kernel_.Get<GameLogic::PetSlotSystem::UnlockPetSlotLoader>()->Load(path);
  }
  std::shared_ptr<GameLogic::PetSlotSystem::UnlockPetSlotTable> Table() {
    return kernel_.Get<GameLogic::PetSlotSystem::UnlockPetSlotTable>();
  }

  TestSupport::TestFolders dirs_;
  Engine::DI::Kernel kernel_;

  void SetUp() override {
    kernel_.Bind<GameLogic::PetSlotSystem::UnlockPetSlotTable>().ToSelf().InSingletonScope();
    kernel_.Bind<GameFramework::CsvTableLoader>().ToSelf().InSingletonScope();
  }
};

TEST_F(UnlockPetSlotLoaderTest, RowsKeepFileOrderAndLookupsTakeTheFirstRowOfASlot) {
  // Slot 3 has two rows, and slot 1 has level -1, the mark of a slot that no room level opens.
  Load("3,4,1,50\n1,-1,2,1000\n0,1,2,0\n3,9,2,7\n");
  auto table = Table();
  ASSERT_EQ(table->Information().size(), 4u);
  // This lookup returns a pointer, null when the slot has no row, unlike the credit table with its
  // blank record.
  const auto* three = table->GetInformationByPetSlotIndex(3);
  ASSERT_NE(three, nullptr);
  EXPECT_EQ(three->UnlockPetRoomLevel, 4);
  EXPECT_EQ(three->UnlockCurrencyType, 1);
  EXPECT_EQ(three->UnlockCurrencyAmount, 50);
  EXPECT_EQ(table->GetInformationByPetSlotIndex(2), nullptr);
  std::vector<int> levelSlots;
  for (const auto& row : table->GetUnlockPetSlotInformationWithLevel())
    levelSlots.push_back(row.PetSlotIndex);
  // Both rows of slot 3 are listed: the filter looks at the level and does not drop duplicates.
  EXPECT_EQ(levelSlots, (std::vector<int>{3, 0, 3}));  // the bought-only slot 1 is left out
}

TEST_F(UnlockPetSlotLoaderTest, AShortRowOrANonIntegerCellEndsTheLoad) {
  // The second row is one cell short; the first has been added by then, hence the size of 1 below.
  EXPECT_THROW(Load("0,1,2,0\n1,2,2\n"), GameFramework::Exception);
  EXPECT_EQ(Table()->Information().size(), 1u);
  EXPECT_THROW(Load("2,two,2,0\n"), GameFramework::FormatException);
}

}  // namespace
