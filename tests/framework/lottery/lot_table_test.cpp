/*
 * Builds a lottery per table row and checks that draws and counts go to whichever row is current.
 * Rows must be in the table before the lotteries are built, because the constructor reads them and
 * rejects bad keys.
 */
#include "framework/lottery/lot_table.h"

#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "framework/exceptions.h"
#include "framework/files/serial_value_set.h"
#include "support/thrown_message.h"

using GameFramework::SerialValueSetTable;
using GameFramework::Lottery::LotTable;

TEST(LotTable, OneLotteryPerRowDrawingFromTheCurrentRowAndCounting) {
  SerialValueSetTable table;
  // The first value is the row's key and the rest are weights. Weights 1 and 0 leave lot 0 as the
  // sole possible draw, whatever the seed.
  table.AddNewSet("0,1,0");
  table.AddNewSet("1,0,0,1");
  LotTable lots(table, std::make_shared<Engine::Random>(4));
  ASSERT_EQ(lots.Count(), 2);
  EXPECT_EQ(lots.Draw(), 0);
  EXPECT_EQ(lots.GetContainer(0).GetCount(0), 1);
  lots.SetCurrentIndex(1);
  // Row 1 has weights 0, 0 and 1, so lot 2 must come out.
  EXPECT_EQ(lots.Draw(), 2);
  EXPECT_EQ(lots.GetContainer(1).GetTotalNumberOfLots(), 3);
}

TEST(LotTable, IndexErrors) {
  SerialValueSetTable table;
  table.AddNewSet("0,0.5,0.5");
  LotTable lots(table, std::make_shared<Engine::Random>(4));
  EXPECT_EQ(ThrownMessage<GameFramework::ArgumentOutOfRangeException>([&] { lots.SetCurrentIndex(-1); }),
            "index can't less than 0");
  EXPECT_EQ(ThrownMessage<GameFramework::ArgumentOutOfRangeException>([&] { lots.SetCurrentIndex(1); }),
            "index can't more than table count(1)");
  // A refused index leaves the current row unchanged.
  EXPECT_EQ(lots.GetCurrentIndex(), 0);
}

TEST(LotTable, RowKeysMustRunFromZero) {
  SerialValueSetTable table;
  table.AddNewSet("0,1");
  // Key 5 stands where key 1 is due.
  table.AddNewSet("5,1");
  EXPECT_THROW(LotTable(table, std::make_shared<Engine::Random>(4)), GameFramework::ArgumentException);
}
