// Daily purchase limits: the settings table, the limiter and today's counts in their file or in memory.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "framework/localdata/local_data_loader.h"
#include "framework/localdata/local_data_saver.h"
#include "shop/definitions/purchase_limit_setting_table.h"
#include "shop/localdata/shop_records.h"
#include "shop/purchase_product_limiter.h"
#include "support/captured_log.h"
#include "support/test_folders.h"

namespace {

using namespace GameLogic::IAPSystem;
using Logging::LogLevelEnum;
using TestSupport::TestFolders;
// In the settings file and in the saved counts the type is a number: these tests pair 0 with
// kGoods and 1 with kPack.
constexpr PurchaseLimitType kGoods = PurchaseLimitType::NormalGoods;
constexpr PurchaseLimitType kPack = PurchaseLimitType::GiftPack;

TEST(PurchaseLimitSettingTable, FindsTheFirstSettingOfATypeAndId) {
  // The id 2003 appears three times. The two goods rows clash and the first one wins, so the limit
  // is 3 and not 9, while the pack row has a limit of its own. The later duplicate is still kept
  // in the table, which is why the size is 4.
  PurchaseLimitSettingTable table({{2003, kGoods, 3}, {7, kPack, 1}, {2003, kGoods, 9}, {2003, kPack, 2}});
  EXPECT_EQ(table.GetAllSettings().size(), 4u);
  ASSERT_EQ(table.GetSettingsByType(kPack).size(), 2u);
  // Filtering by type keeps the order of the rows: the packs are 7, then 2003, so index 1 is 2003.
  EXPECT_EQ(table.GetSettingsByType(kPack)[1].LimitID, 2003);
  EXPECT_TRUE(table.IsGoodsLimited(kGoods, 2003));
  EXPECT_FALSE(table.IsGoodsLimited(kGoods, 7));
  EXPECT_EQ(table.GetSetting(kGoods, 2003)->LimitAmount, 3);
  EXPECT_EQ(table.GetSetting(kPack, 2003)->LimitAmount, 2);
  EXPECT_FALSE(table.GetSetting(kGoods, 2004).has_value());
}

TEST(PurchaseLimitSettingTable, ReadsTheShippedFileAndLeavesOutBrokenRowsWithAnError) {
  TestFolders folders;
  TestSupport::CapturedLog log;
  const std::string path = TestFolders::Write(folders.Asset(kPurchaseLimitSettingFile),
                                              "LimitID,LimitType,LimitAmount\r\n1102,0,3\r\n\r\n"
                                              "1103,zero,1\r\n1104,5,1\r\n1105\r\n7,1,2\r\n");
  PurchaseLimitSettingTable table = ReadPurchaseLimitSettingTable(path);
  ASSERT_EQ(table.GetAllSettings().size(), 2u);
  EXPECT_EQ(table.GetSetting(kGoods, 1102)->LimitAmount, 3);
  EXPECT_EQ(table.GetSetting(kPack, 7)->LimitAmount, 2);
  EXPECT_EQ(log.Count(LogLevelEnum::Error, "line 4 \"1103,zero,1\" is left out"), 1);
  EXPECT_EQ(log.Count(LogLevelEnum::Error, "line 5"), 1);
  EXPECT_EQ(log.Count(LogLevelEnum::Error, "line 6"), 1);

  // A missing file gives an empty table and one error instead of an exception, so the caller can
  // go on without limits.
  EXPECT_TRUE(ReadPurchaseLimitSettingTable(folders.Asset("/Shop/Missing.csv")).GetAllSettings().empty());
  EXPECT_EQ(log.Count(LogLevelEnum::Error, "cannot be read; nothing is limited"), 1);
}

TEST(PurchaseProductLimiter, ALimitOfZeroOrNoSettingLimitsNothing) {
  PurchaseProductLimiter limiter(std::make_shared<PurchaseLimitSettingTable>(
      std::vector<PurchaseLimitSetting>{{2003, kGoods, 3}, {2005, kGoods, 0}}));
  struct Case {
    int id;
    PurchaseLimitType type;
    bool limited;
    int amount;
  };
  // 2005 has a row with amount 0 and 2004 has no row, and both must give the same state: not
  // limited, amount 0. The last case shows that the type is part of the lookup, since 2003 is
  // limited as goods but not as a pack.
  for (const Case c : {Case{2003, kGoods, true, 3}, Case{2005, kGoods, false, 0},
                       Case{2004, kGoods, false, 0}, Case{2003, kPack, false, 0}}) {
    SCOPED_TRACE(c.id);
    const PurchaseLimitState state = limiter.GetProductLimitState(c.id, c.type);
    EXPECT_EQ(state.IsProductLimit, c.limited);
    EXPECT_EQ(state.ProductLimitAmount, c.amount);
  }
}

struct LimitFileTest : ::testing::Test {
  TestFolders folders;
  TestSupport::CapturedLog log;
  // Every Start() shares this table, so after a restart the settings are the same and a different
  // count can only come from the file.
  std::shared_ptr<PurchaseLimitSettingTable> table = std::make_shared<PurchaseLimitSettingTable>(
      std::vector<PurchaseLimitSetting>{{2003, kGoods, 3}, {2005, kGoods, 0}});

  // A fresh start: a new reader over the same folder, behind a holder.
  std::shared_ptr<PurchaseProductLimitHolder> Start() {
    // Saver, loader, reader and holder are all new, so no count passes from one holder to the next
    // except through the file in the folders.
    return std::make_shared<PurchaseProductLimitHolder>(std::make_shared<PurchaseProductLimitLocalTxtReader>(
        std::make_shared<GameFramework::LocalDataSaver>(),
        std::make_shared<GameFramework::LocalDataLoader>(folders.Folders()), table, folders.Folders()));
  }
  std::string Path() const { return folders.Data("/AccountData/PurchaseProductLimitRecorder.txt"); }
  // The file's line, without the byte-order mark and the line end.
  std::string File() const {
    std::string text = TestFolders::Read(Path());
    // rfind with position 0 tests only the start of the text. The mark is three bytes long in
    // UTF-8.
    if (text.rfind("\xEF\xBB\xBF", 0) == 0) text = text.substr(3);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    return text;
  }
  static std::string Counts(int first, int second) {
    // The expected text is exact, including the order of the fields and of the items, which
    // follows the table. Counts(3, 0) is the state of a full day: 3 left for 2003 and 0 for 2005.
    return R"({"Items":[{"PurchaseProductId":2003,"PurchaseProductType":0,"RemainPurchaseAmount":)" +
           std::to_string(first) +
           R"(},{"PurchaseProductId":2005,"PurchaseProductType":0,"RemainPurchaseAmount":)" +
           std::to_string(second) + "}]}";
  }
};

TEST_F(LimitFileTest, AFreshAccountGetsTheTablesCountsAndPurchasesTakeThemDayByDay) {
  auto holder = Start();
  holder->WriteDefaultData();
  EXPECT_EQ(File(), Counts(3, 0));
  holder->LoadDataFromFile();
  // The count goes 3, 2, 1, 0. The check comes before each purchase, so the third one is still
  // allowed at a count of 1. Each decrease also saves, as the file holds 0 afterwards with no
  // separate call.
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(holder->IsProductEnablePurchase(2003, kGoods)) << i;
    holder->DecreasePurchaseAmount(2003, kGoods);
  }
  EXPECT_FALSE(holder->IsProductEnablePurchase(2003, kGoods));
  EXPECT_EQ(holder->RemainPurchaseAmount(2003, kGoods), 0);
  EXPECT_EQ(File(), Counts(0, 0));
  // A limit of 0 keeps its count, which falls below 0.
  holder->DecreasePurchaseAmount(2005, kGoods);
  // The holder judges by the stored count alone: 0 - 1 gives -1, and a count of 0 or less refuses
  // the purchase. Only goods with no count at all are let through.
  EXPECT_EQ(holder->RemainPurchaseAmount(2005, kGoods), -1);
  EXPECT_FALSE(holder->IsProductEnablePurchase(2005, kGoods));

  // The same day after a restart: the counts are the file's.
  auto again = Start();
  // With a readable file in place this call must not put the table's counts back, or the 0 left
  // for 2003 would become 3 and a restart would renew the day's limit.
  again->WriteDefaultData();
  again->LoadDataFromFile();
  EXPECT_EQ(again->RemainPurchaseAmount(2003, kGoods), 0);

  // The new day puts every count back to the table's amount, 2003 from 0 to 3 and 2005 from -1 to
  // 0, and saves them at once.
  again->WriteNewDateData();
  EXPECT_EQ(again->RemainPurchaseAmount(2003, kGoods), 3);
  EXPECT_TRUE(again->IsProductEnablePurchase(2003, kGoods));
  EXPECT_EQ(File(), Counts(3, 0));
  auto afterRefill = Start();
  afterRefill->WriteDefaultData();
  // No LoadDataFromFile is needed before reading: WriteDefaultData leaves the counts in memory as
  // well.
  EXPECT_EQ(afterRefill->RemainPurchaseAmount(2003, kGoods), 3);
  EXPECT_EQ(log.Count(LogLevelEnum::Error, ""), 0);
}

TEST_F(LimitFileTest, GoodsWithoutACountAreAllowedShowZeroAndWriteNothing) {
  auto holder = Start();
  holder->WriteDefaultData();
  // Saving unchanged counts would give the same text, so comparing the text alone could not show a
  // needless write. The write time can.
  const auto written = std::filesystem::last_write_time(Path());
  EXPECT_TRUE(holder->IsProductEnablePurchase(2004, kGoods));
  // An amount of 0 does not mean sold out by itself: here it stands for goods without a count,
  // which may be bought. Callers have to ask IsProductEnablePurchase to tell the two apart.
  EXPECT_EQ(holder->RemainPurchaseAmount(2004, kGoods), 0);
  // Another type is another count.
  EXPECT_TRUE(holder->IsProductEnablePurchase(2003, kPack));
  EXPECT_EQ(holder->RemainPurchaseAmount(2003, kPack), 0);
  holder->DecreasePurchaseAmount(2004, kGoods);
  holder->DecreasePurchaseAmount(2003, kPack);
  EXPECT_EQ(File(), Counts(3, 0));
  EXPECT_EQ(std::filesystem::last_write_time(Path()), written);
}

TEST_F(LimitFileTest, AnUnreadableFileIsRebuiltFromTheTableWithTwoErrors) {
  // Four ways to be unreadable: no text, broken JSON, valid JSON that holds no object, and an
  // object whose id has the wrong kind of value. All must end in the same repair.
  for (const std::string& content : {std::string(""), std::string("{not json"), std::string("null"),
                                     std::string(R"({"Items":[{"PurchaseProductId":"x"}]})")}) {
    SCOPED_TRACE(content);
    // A log for each round, so that the error counts below start from zero every time.
    TestSupport::CapturedLog lines;
    TestFolders::Write(Path(), content);
    auto holder = Start();
    holder->WriteDefaultData();
    EXPECT_EQ(lines.Count(LogLevelEnum::Error, "Cannot analyze PurchaseProductLimitRecorder.txt file."), 1);
    EXPECT_EQ(lines.Count(LogLevelEnum::Error, ""), 2);
    EXPECT_EQ(holder->RemainPurchaseAmount(2003, kGoods), 3);
    EXPECT_EQ(File(), Counts(3, 0));
  }
  // Here the load runs without WriteDefaultData before it. On a missing file WriteDefaultData
  // creates the counts without an error, as the fresh account shows, while LoadDataFromFile
  // reports two errors before it rebuilds them.
  std::filesystem::remove(Path());
  TestSupport::CapturedLog lines;
  auto holder = Start();
  holder->LoadDataFromFile();
  EXPECT_EQ(lines.Count(LogLevelEnum::Error, ""), 2) << "a missing file is repaired the same way";
  EXPECT_EQ(File(), Counts(3, 0));
}

TEST_F(LimitFileTest, TheInMemoryReaderStartsFromTheTableEachTimeAndWritesNoFile) {
  auto reader = std::make_shared<PurchaseProductLimitTempReader>(table);
  // The holder begins with a file reader and is switched before any call, so the missing file at
  // the end also shows that neither building nor replacing that reader writes.
  PurchaseProductLimitHolder holder(Start()->Reader());
  holder.SetReader(reader);
  holder.WriteDefaultData();
  holder.DecreasePurchaseAmount(2003, kGoods);
  EXPECT_EQ(holder.RemainPurchaseAmount(2003, kGoods), 2);
  // Nothing is stored, so a load takes the table's counts again: the 2 left becomes 3.
  holder.LoadDataFromFile();  // a restart
  EXPECT_EQ(holder.RemainPurchaseAmount(2003, kGoods), 3);
  holder.DecreasePurchaseAmount(2003, kGoods);
  holder.WriteNewDateData();
  EXPECT_EQ(holder.RemainPurchaseAmount(2003, kGoods), 3);
  EXPECT_FALSE(std::filesystem::exists(Path()));
}

}  // namespace
