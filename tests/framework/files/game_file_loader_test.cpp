/*
 * Compares how the same bytes become lines on the asset route and on the disk route, then checks
 * the scanner that hands lines to a callback. The two routes differ in line ends, tabs, the
 * closing line and missing files, so callers see different lines depending on the folder. The
 * scanner needs its start row and callback set before a scan, and passes on the non-empty lines
 * from that row.
 */
#include "framework/files/game_file_loader.h"

#include <gtest/gtest.h>

#include "framework/exceptions.h"
#include "support/test_folders.h"

using GameFramework::FileScanner;
using GameFramework::GameFileLoader;
using Lines = std::vector<std::string>;

TEST(GameFileLoader, AssetRouteAndDiskRouteOnTheSameBytes) {
  // One input with the lines expected from each route. The asset route drops tabs and carriage
  // returns and splits at line feeds, so what follows the last one is a line even when empty. The
  // disk route also ends a line at a lone carriage return and adds nothing after the final line
  // end. Thus "a\rb" is "ab" as an asset but "a" and "b" on disk, and a single line feed gives two
  // empty lines against one.
  struct Case {
    const char* name;
    std::string bytes;
    Lines asset;
    Lines disk;
  } cases[] = {
      {"mark crlf tab",
       "\xEF\xBB\xBF"
       "a\tb,c\r\nd\n",
       {"ab,c", "d", ""},
       {"a\tb,c", "d"}},
      {"lone cr", "a\rb", {"ab"}, {"a", "b"}},
      {"no line end", "xy", {"xy"}, {"xy"}},
      {"only lf", "\n", {"", ""}, {""}},
      {"blank lines", "a\n\nb\r\n\r\n", {"a", "", "b", "", ""}, {"a", "", "b", ""}},
      {"mark only", "\xEF\xBB\xBF", {""}, {}},
      {"one byte not mark", "z", {"z"}, {"z"}},
  };
  TestSupport::TestFolders dirs;
  GameFileLoader loader(dirs.Folders());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(loader.LoadFile(dirs.Write(dirs.Asset("/t.csv"), c.bytes)), c.asset);
    EXPECT_EQ(loader.LoadFile(dirs.Write(dirs.Data("/t.csv"), c.bytes)), c.disk);
  }
}

TEST(GameFileLoader, ShortAssetReplyBeforeTheMarkTestIsAnIndexError) {
  TestSupport::TestFolders dirs;
  GameFileLoader loader(dirs.Folders());
  // These replies run out while they still match the start of the three-byte mark, so the test for
  // it reads past their end. The one-byte "z" above loads because its first byte already differs.
  for (std::string bytes : {"", "\xEF", "\xEF\xBB"}) {
    EXPECT_THROW(loader.LoadFile(dirs.Write(dirs.Asset("/short.csv"), bytes)),
                 GameFramework::IndexOutOfRangeException);
  }
  EXPECT_EQ(loader.LoadFile(dirs.Write(dirs.Data("/short.csv"), "")), Lines{});
}

TEST(GameFileLoader, MissingFileIsOneEmptyAssetLineButADiskError) {
  TestSupport::TestFolders dirs;
  GameFileLoader loader(dirs.Folders());
  // A missing asset looks like a file with one empty line, so the caller gets no error to react
  // to.
  EXPECT_EQ(loader.LoadFile(dirs.Asset("/missing.csv")), Lines{""});
  EXPECT_THROW(loader.LoadFile(dirs.Data("/missing.csv")), GameFramework::FileNotFoundException);
}

namespace {

Lines Scan(FileScanner& scanner, const std::string& path) {
  Lines delivered;
  // The callback refers to the local list, so it is valid only while this call runs and has to be
  // registered before the scan.
  scanner.RegisterOnParse([&](const std::string& line) { delivered.push_back(line); });
  scanner.ScanFileLineByLine(path);
  return delivered;
}

}  // namespace

TEST(FileScanner, SkipsEmptyLinesFromTheStartRowAndKeepsCommaRows) {
  TestSupport::TestFolders dirs;
  FileScanner scanner(dirs.Folders());
  scanner.SetStartReadingRowIndex(1);
  // Row 0 is skipped by the start index and the empty line is dropped, but a row of commas and a
  // line holding one blank both count as content.
  auto path = dirs.Write(dirs.Asset("/t.csv"), "head\n,,,\n\n \nlast\n");
  EXPECT_EQ(Scan(scanner, path), (Lines{",,,", " ", "last"}));
  // A start row beyond the end of the file delivers nothing and raises nothing.
  scanner.SetStartReadingRowIndex(9);
  EXPECT_EQ(Scan(scanner, path), Lines{});
}

TEST(FileScanner, EmptyDiskFileRaisesButMissingAssetGivesNothing) {
  TestSupport::TestFolders dirs;
  FileScanner scanner(dirs.Folders());
  auto empty = dirs.Write(dirs.Data("/empty.csv"), "");
  try {
    Scan(scanner, empty);
    FAIL();
  } catch (const GameFramework::IOException& e) {
    EXPECT_EQ(std::string(e.what()), "file:" + empty + " has is empty");
  }
  EXPECT_EQ(Scan(scanner, dirs.Asset("/missing.csv")), Lines{});
}

TEST(FileScanner, ScanningWithoutACallbackIsHarmless) {
  TestSupport::TestFolders dirs;
  FileScanner scanner(dirs.Folders());
  EXPECT_NO_THROW(scanner.ScanFileLineByLine(dirs.Write(dirs.Asset("/t.csv"), "a\nb")));
}
