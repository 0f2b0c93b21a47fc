/*
 * Loads small tables through a fully wired table loader and checks row access, error texts and
 * transposing. Plain loads refill one table owned by the loader, so a pointer from an earlier load
 * shows the newest file. Transposed loads fill a separate table held by the transpose handler,
 * which a later plain load leaves alone. The number given to a load is the count of leading lines
 * to skip, here the header.
 */
#include "framework/files/csv_table_loader.h"

#include <gtest/gtest.h>

#include "framework/exceptions.h"
#include "support/csv_loaders.h"
#include "support/test_folders.h"

using namespace GameFramework;

namespace {

// E picks the exception type that is turned into text; other types escape and fail the test.
template <typename E>
std::string MessageOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const E& e) {
    return e.what();
  }
  return "<no exception>";
}

class CsvTableLoaderTest : public ::testing::Test {
 protected:
  CsvTableLoaderTest() : loader_(TestSupport::MakeCsvTableLoader(dirs_.Folders(), &transpose_)) {}
  std::string Asset(const std::string& name, const std::string& bytes) {
    return dirs_.Write(dirs_.Asset(name), bytes);
  }

  // The order of these members matters. They are constructed as declared, and the initialiser of
  // loader_ uses the folders and hands out the address of transpose_, so both have to exist before
  // it.
  TestSupport::TestFolders dirs_;
  std::shared_ptr<CSVTransposeHandler> transpose_;
  std::shared_ptr<CsvTableLoader> loader_;
};

}  // namespace

TEST_F(CsvTableLoaderTest, NextLoadClearsAndRefillsTheOneSharedTable) {
  auto first = loader_->Load(Asset("/a.csv", "h\na1\na2\n"), 1);
  ASSERT_EQ(first->GetTotalCounts(), 2);
  auto second = loader_->Load(Asset("/b.csv", "h\nb1\n"), 1);
  // Both calls return the same table, so a caller has to take what it needs from it before the
  // next load.
  EXPECT_EQ(first, second);
  EXPECT_EQ(first->GetTotalCounts(), 1);
  EXPECT_EQ(first->GetRowData(0), "b1");
}

TEST_F(CsvTableLoaderTest, RowsSplitAtEveryCommaWithEmptyCells) {
  auto table = loader_->Load(Asset("/a.csv", "h\n,,,\nx,y,\n"), 1);
  // Three commas separate four empty cells, and such a row is kept rather than treated as blank.
  RowDataSet commas = table->GetRowDataSet(0);
  EXPECT_EQ(commas.GetTotal(), 4);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(commas.Get(i), "");
  RowDataSet row = table->GetRowDataSet(1);
  // The arguments are a start position and a count: two cells from position 1, the last being the
  // empty one after the closing comma.
  EXPECT_EQ(row.GetSegmentData(1, 2), (std::vector<std::string>{"y", ""}));
}

TEST_F(CsvTableLoaderTest, OutOfRangeReadsRaiseTheirMessages) {
  auto table = loader_->Load(Asset("/a.csv", "h\na,b,c\n"), 1);
  RowDataSet row = table->GetRowDataSet(0);
  EXPECT_EQ(MessageOf<Exception>([&] { row.Get(3); }), "index out of range, index: 3, total:3");
  EXPECT_THROW(row.Get(-1), IndexOutOfRangeException);
  EXPECT_EQ(MessageOf<Exception>([&] { table->GetRowData(1); }), "index: 1 out of range: 1");
  // Start 2 plus count 2 asks for cells up to 4, but the row has 3.
  EXPECT_EQ(MessageOf<ArgumentException>([&] { row.GetSegmentData(2, 2); }),
            "total values: 3want to get values from: 2to: 4");
}

TEST_F(CsvTableLoaderTest, TransposeTurnsColumnsIntoNumberedRows) {
  // Skipping one line and one column leaves 1,2 over 3,4. Each remaining column becomes a row led
  // by its number from zero, so column x turns into 0,1,3.
  auto table = loader_->LoadTranspose(Asset("/t.csv", "h,x,y\na,1,2\nb,3,4\n"), 1, 1);
  ASSERT_EQ(table->GetTotalCounts(), 2);
  EXPECT_EQ(table->GetRowData(0), "0,1,3");
  EXPECT_EQ(table->GetRowData(1), "1,2,4");
  EXPECT_EQ(transpose_->GetRow(1), "1,2,4");
  // The transposed table is the handler's own, not the loader's.
  EXPECT_EQ(loader_->Load(Asset("/o.csv", "h\nq\n"), 1)->GetTotalCounts(), 1);
  EXPECT_EQ(table->GetTotalCounts(), 2);
}

TEST_F(CsvTableLoaderTest, TransposeFailures) {
  auto empty = Asset("/e.csv", "header only\n");
  EXPECT_EQ(MessageOf<IOException>([&] { loader_->LoadTranspose(empty, 1, 1); }),
            "row data is empty, in file: " + empty);
  // The second row is one cell shorter than the first, so the last column can not be filled from
  // it.
  EXPECT_THROW(loader_->LoadTranspose(Asset("/s.csv", "h\na,1,2\nb,3\n"), 1, 1), IndexOutOfRangeException);
}
