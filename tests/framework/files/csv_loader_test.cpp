/*
 * Runs line loading, the keyed value tables, column extraction and the two strict number parsers
 * on small inputs, comparing results and exact exception texts. Loader tests first write their
 * bytes below an asset folder or a data folder, because the folder decides which route reads the
 * file and which error it gives. The tables take one comma-separated line at a time, with the key
 * in the first cell and the values after it. The extractor needs its raw data and its column count
 * set before it can be asked for a set.
 */
#include "framework/files/csv_loader.h"

#include <gtest/gtest.h>

#include "framework/exceptions.h"
#include "framework/files/columns_extractor.h"
#include "framework/files/int_parser.h"
#include "framework/files/serial_value_set.h"
#include "support/test_folders.h"

using namespace GameFramework;
using Lines = std::vector<std::string>;

namespace {

// Turns the raised Exception into its text. An exception of another type passes through and fails
// the test, and the marker text makes a call that raised nothing show up as a plain mismatch.
std::string ErrorOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const Exception& e) {
    return e.what();
  }
  return "<no exception>";
}

}  // namespace

TEST(CSVLoader, ErrorTexts) {
  TestSupport::TestFolders dirs;
  CSVLoader loader(dirs.Folders());
  auto noExtension = dirs.Write(dirs.Asset("/Table"), "a\n");
  auto emptyAsset = dirs.Write(dirs.Asset("/empty.csv"), "");
  auto blankAsset = dirs.Write(dirs.Asset("/blank.csv"), "\n\n");
  // A lone comma between two filled lines counts as a blank line and raises. The same comma as the
  // last line is accepted, as BlankLastLineRules shows.
  auto blankLine = dirs.Write(dirs.Asset("/lines.csv"), "h\n,\nc\n");
  auto missingDisk = dirs.Data("/missing.csv");
  EXPECT_EQ(ErrorOf([&] { loader.LoadCSVFile(noExtension); }),
            "CSVLoader read failed, fileName has no File Extension. FileName: " + noExtension);
  // Zero bytes in the asset folder are reported as a file that can not be found, whereas a file
  // holding just two line ends gets the blank content text.
  EXPECT_EQ(ErrorOf([&] { loader.LoadCSVFile(emptyAsset); }),
            "CSVLoader can not find the file to read, FileName: " + emptyAsset);
  EXPECT_EQ(ErrorOf([&] { loader.LoadCSVFile(blankAsset); }),
            "CSVLoader file content is blank, fileName: " + blankAsset);
  EXPECT_EQ(ErrorOf([&] { loader.LoadCSVFile(blankLine); }),
            "CSVLoader file contains blank lines, fileName: " + blankLine);
  // On the disk route a missing file has its own text, which carries the path twice.
  EXPECT_EQ(ErrorOf([&] { loader.LoadCSVFile(missingDisk); }),
            "Can't Read file : " + missingDisk + " Could not find file '" + missingDisk + "'.");
}

TEST(CSVLoader, BlankLastLineRules) {
  TestSupport::TestFolders dirs;
  CSVLoader loader(dirs.Folders());
  EXPECT_EQ(loader.LoadCSVFile(dirs.Write(dirs.Asset("/a.csv"), "h\nc\n,")), (Lines{"h", "c", ","}));
  // An empty line in the middle is dropped without an error, unlike the lone comma above, and no
  // carriage return remains in the lines.
  EXPECT_EQ(loader.LoadCSVFile(dirs.Write(dirs.Asset("/b.csv"), "h\r\n\r\nc\r\n")), (Lines{"h", "c"}));
  EXPECT_EQ(loader.LoadCSVFile(dirs.Write(dirs.Data("/c.csv"), "h\nc\n\n")), (Lines{"h", "c"}));
  // The tab survives on the data route.
  EXPECT_EQ(loader.LoadCSVFile(dirs.Write(dirs.Data("/d.csv"), "h\tx\n")), (Lines{"h\tx"}));
}

TEST(SerialValueSetTable, KeysValuesAndErrors) {
  SerialValueSetTable table;
  table.AddNewSet("0,1.5,2");
  table.AddNewSet("1,0.3");
  EXPECT_EQ(table.Count(), 2);
  ASSERT_NE(table.GetValueSet(0), nullptr);
  // The first cell, 0, became the key, so just 1.5 and 2 remain as values.
  EXPECT_EQ(table.GetValueSet(0)->values, (std::vector<float>{1.5f, 2.0f}));
  EXPECT_EQ(table.GetValueSet(0)->ToString(), "Index :0 Set :1.5 ,2");
  // The message shows the refused set with its value 9, not the stored one with 0.3.
  EXPECT_EQ(ErrorOf([&] { table.AddNewSet("1,9"); }), "Can't add exist serialValueSet Index :1 Set :9");
  EXPECT_THROW(table.AddNewSet("2,x"), FormatException);
  EXPECT_THROW(table.AddNewSet("k,1"), FormatException);
}

TEST(SerialValueSetTable, KeyIsAlsoAPositionBound) {
  SerialValueSetTable table;
  table.AddNewSet("2,1");
  table.AddNewSet("5,1");
  // The argument is checked against the count before it is looked up as a key. With keys 2 and 5
  // the count is 2, so asking for 2 raises although that key exists, while 1 passes the bound,
  // matches no key and gives null.
  EXPECT_EQ(ErrorOf([&] { table.GetValueSet(2); }), "Table Count:2 Index:2");
  EXPECT_EQ(table.GetValueSet(1), nullptr);
}

TEST(RawSerialValueSetLoader, SkipsHeaderAndOneCharacterLines) {
  TestSupport::TestFolders dirs;
  RawSerialValueSetLoader loader(dirs.Folders());
  // The header goes because it is the first line, and the final comma goes because it is one
  // character long, which leaves the rows with keys 0 and 1.
  auto table = loader.Load(dirs.Write(dirs.Asset("/r.csv"), "id,v\n0,a,b\n1,c\n,\n"));
  ASSERT_EQ(table->Count(), 2);
  EXPECT_EQ(table->GetValueSet(1)->values, (std::vector<std::string>{"c"}));
  EXPECT_EQ(table->GetValueSet(0)->ToString(), "Index :0 Set :a ,b");
}

TEST(ColumnsExtractor, SetsOfColumns) {
  ColumnsExtractor extractor(std::make_shared<SegmentValueGetter<float>>());
  EXPECT_EQ(ErrorOf([&] { extractor.ParseSetting(0); }), "setting is null, please specify first");
  // Seven values in sets of three make two whole sets (7 / 3 = 2), and the seventh value belongs
  // to none. Set 1 starts at position 3 and gives 4, 5, 6. Column 2 takes the third value of each
  // set, 3 and 6. Set 2 would need positions 6 to 8, so it raises.
  extractor.SetRawDatas({1, 2, 3, 4, 5, 6, 7});
  // Until a column count is set there is nothing valid to divide by, so the call raises instead of
  // returning a number.
  EXPECT_EQ(ErrorOf([&] { extractor.GetTotalSkills(); }), "column of one set must greater than zero");
  extractor.SetColumnsOfOneSet(3);
  EXPECT_EQ(extractor.GetTotalSkills(), 2);
  EXPECT_EQ(extractor.ParseSetting(1), (std::vector<float>{4, 5, 6}));
  EXPECT_EQ(extractor.ExtractIndexOfColumns(2), (std::vector<float>{3, 6}));
  EXPECT_THROW(extractor.ParseSetting(2), ArgumentException);
}

TEST(ParseFloatCell, ReadsDecimalCellsAndRefusesTheRest) {
  EXPECT_EQ(ParseFloatCell(" 1.5 "), 1.5f);
  EXPECT_EQ(ParseFloatCell("+.5"), 0.5f);
  EXPECT_EQ(ParseFloatCell("-2"), -2.0f);
  EXPECT_EQ(ParseFloatCell("1e2"), 100.0f);
  // The whole cell has to be a number: trailing letters, a second sign, an exponent without
  // digits, and the words nan and inf are refused rather than read in part.
  for (std::string bad : {"", "+", "+-1", "--1", "nan", "inf", "1.5x", "1e"}) {
    EXPECT_THROW(ParseFloatCell(bad), FormatException) << bad;
  }
}

TEST(IntParser, ParsesSignedTrimmedIntegersOnly) {
  IntParser parser;
  EXPECT_EQ(parser.Parse({" 12", "-3 ", "+4", "0"}), (std::vector<int>{12, -3, 4, 0}));
  // Blanks are trimmed at the ends only, so a blank between sign and digits is refused.
  // 99999999999 has the right form but does not fit a 32-bit int.
  for (std::string bad : {"", " ", "1.5", "x", "1x", "99999999999", "+-5", "-+5", "+ 5", "--5"}) {
    EXPECT_THROW(parser.Parse({bad}), FormatException) << bad;
  }
}
