/*
 * Exercises the path from a CSV file through the loader into a symbol lookup, first with a small
 * handmade table and then with the shipped one. The handmade rows carry the parsing rules, while
 * the shipped file is checked for its contents.
 */
#include "network/weblinks/web_address_table.h"

#include <gtest/gtest.h>

#include "support/captured_log.h"
#include "support/csv_loaders.h"
#include "support/test_folders.h"

using namespace GameNetwork;
using Logging::LogLevelEnum;

TEST(WebAddressLoader, ReadsSymbolAndAddressSkipsShortRowsAndFindsTheFirst) {
  TestSupport::TestFolders dirs;
  TestSupport::CapturedLog log;
  auto folders = dirs.Folders();
  auto loader = TestSupport::MakeCsvTableLoader(folders);
  auto table = std::make_shared<WebAddressTable>();
  // The second cell is ignored, and so is a fifth: row 0 still gives PlayStore the address in its
  // fourth cell. Row 2 repeats PlayStore and must not replace it.
  auto path = dirs.Write(dirs.Asset("/WebAddress/GoogleFormAddress.csv"),
                         "No,Name,Symbol,Address\n"
                         "0,store,PlayStore,https://store.example/app,extra\n"
                         "1,broken,Short\n"
                         "2,again,PlayStore,https://second.example\n"
                         "3,form,GoogleForm_Report,https://form.example/?id={0}&v={1}\n");
  WebAddressLoader(loader, table).Load(path);
  ASSERT_TRUE(table->Get("PlayStore"));
  EXPECT_EQ(table->Get("PlayStore")->webAddress, "https://store.example/app");
  EXPECT_EQ(table->Get("GoogleForm_Report")->webAddress, "https://form.example/?id={0}&v={1}");
  // Symbols match by exact case.
  EXPECT_FALSE(table->Get("playstore"));
  EXPECT_FALSE(table->Get("Short"));
  EXPECT_EQ(log.Count(LogLevelEnum::Error, "fewer than four cells"), 1);
  EXPECT_EQ(table->GetAddressOrEmpty("Missing"), "");
  EXPECT_EQ(log.Count(LogLevelEnum::Error, "Missing"), 1);
}

TEST(ShippedWebAddresses, HoldEverySymbolTheGameLooksUp) {
  auto folders = TestSupport::ShippedAssets();
  auto loader = TestSupport::MakeCsvTableLoader(folders);
  auto table = std::make_shared<WebAddressTable>();
  WebAddressLoader(loader, table).Load(folders->assetPath + "/WebAddress/GoogleFormAddress.csv");
  for (const char* symbol : {"PlayStore", "FB_FanPage", "TermsOfService", "PrivacyPolicy",
                             "GoogleForm_Report", "GoogleForm_Report_IOS"}) {
    ASSERT_TRUE(table->Get(symbol)) << symbol;
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(table->Get(symbol)->webAddress.rfind("https://", 0), 0u) << symbol;
  }
  EXPECT_NE(table->Get("GoogleForm_Report")->webAddress.find("{3}"), std::string::npos);
}
