/*
 * Writes small tables, loads them through the handler and looks texts up by key. The language set
 * before Load decides which column is read, and rows from several loads pile up in one list where
 * the first match wins. A lookup that misses logs an error and returns the key itself, so the
 * tests watch both the text and the captured log. The last test runs the same lookups over the
 * shipped table in six languages.
 */
#include "framework/localization/localization_text_handler.h"

#include <gtest/gtest.h>

#include "framework/exceptions.h"
#include "support/captured_log.h"
#include "support/csv_loaders.h"
#include "support/test_folders.h"

using namespace GameFramework;
using Logging::LogLevelEnum;

namespace {

// Gives each test its own folders, captured log and empty handler. dirs_ is declared before
// loader_ and handler_, so it exists before they are built from it and is destroyed after them.
class LocalizationTest : public ::testing::Test {
 protected:
  LocalizationTest() {
    loader_ = TestSupport::MakeCsvTableLoader(dirs_.Folders());
    handler_ = std::make_shared<LocalizationTextHandler>(loader_);
  }
  // Puts the header in front of the rows and returns the path of the written file, ready for Load.
  // A second call in one test overwrites the first table.
  std::string Table(const std::string& rows) {
    return dirs_.Write(dirs_.Asset("/LocalizationText.csv"), "No,Key,Chinese,English\n" + rows);
  }
  TestSupport::TestFolders dirs_;
  TestSupport::CapturedLog log_;
  std::shared_ptr<CsvTableLoader> loader_;
  std::shared_ptr<LocalizationTextHandler> handler_;
};

}  // namespace

TEST_F(LocalizationTest, SelectedColumnFirstMatchAndLineBreaks) {
  handler_->SetLanguage(Language::English);
  // "Hello" stands in two rows to show that the first one wins. The doubled backslash puts a
  // backslash and an n into the file, which the handler turns into a real line break.
  handler_->Load(Table("0,Hello,ni hao,Hello!\n1,Hello,second,Second\n2,Multi,x,a\\nb\n"));
  EXPECT_EQ(handler_->GetTextByKey("Hello"), "Hello!");
  EXPECT_EQ(handler_->GetTextByKey("Multi"), "a\nb");
  // 2 is both the No cell of this row and its position counted from 0.
  EXPECT_EQ(handler_->FindIdOfEnglishID("Multi"), 2);
  EXPECT_TRUE(handler_->IsKeyExist("Hello"));
  EXPECT_EQ(log_.Sink().Lines().size(), 0u);
}

TEST_F(LocalizationTest, MissLogsAnErrorAndShowsTheKey) {
  handler_->SetLanguage(Language::Chinese);
  EXPECT_EQ(handler_->GetTextByKey("Hello"), "Hello");  // before Load every lookup misses
  handler_->Load(Table("0,Hello,ni hao,Hello!\n"));
  EXPECT_EQ(handler_->GetTextByKey("Hello"), "ni hao");
  // Keys are matched by exact case, so "hello" misses although "Hello" is loaded.
  EXPECT_EQ(handler_->GetTextByKey("hello"), "hello");
  EXPECT_EQ(handler_->FindIdOfEnglishID("hello"), -1);
  // One line each: "Hello" missed only before Load, and FindIdOfEnglishID reports its miss by -1
  // without logging, or "hello" would count 2.
  EXPECT_EQ(log_.Count(LogLevelEnum::Error, "cant find translated words! key: Hello"), 1);
  EXPECT_EQ(log_.Count(LogLevelEnum::Error, "cant find translated words! key: hello"), 1);
}

TEST_F(LocalizationTest, LoadingAgainAppendsAndTheLanguageAppliesToLaterLoads) {
  handler_->SetLanguage(Language::Chinese);
  auto path = Table("0,Hello,ni hao,Hello!\n");
  handler_->Load(path);
  handler_->SetLanguage(Language::English);
  // The language change doesn't touch rows already loaded. The English row is added behind the
  // Chinese one, and the lookup stops at the earlier.
  handler_->Load(path);
  EXPECT_EQ(handler_->GetTextByKey("Hello"), "ni hao");
}

TEST_F(LocalizationTest, ShortRowRaisesAndKeepsTheRowsBefore) {
  handler_->SetLanguage(Language::English);
  // Row 1 has three cells, but English is the fourth column. Reading stops there: A, loaded before
  // it, stays usable, and C behind it is never reached.
  EXPECT_THROW(handler_->Load(Table("0,A,a,AA\n1,B,b\n2,C,c,CC\n")), IndexOutOfRangeException);
  EXPECT_EQ(handler_->GetTextByKey("A"), "AA");
  EXPECT_FALSE(handler_->IsKeyExist("B"));
  EXPECT_FALSE(handler_->IsKeyExist("C"));
}

TEST_F(LocalizationTest, UnitsDigits) {
  handler_->SetLanguage(Language::English);
  handler_->Load(Table("0,Zero,ling,zero\n1,Nine,jiu,nine\n"));
  LocalizationNumberChanger changer(handler_);
  EXPECT_EQ(changer.GetNumberFromUnitsDigit(0), "zero");
  EXPECT_EQ(changer.GetNumberFromUnitsDigit(9), "nine");
  // Outside 0 to 9 the changer returns this fixed text and not a table entry.
  EXPECT_EQ(changer.GetNumberFromUnitsDigit(10), "Not units digit.");
  EXPECT_EQ(changer.GetNumberFromUnitsDigit(-1), "Not units digit.");
}

TEST(ShippedLocalizationText, HasEveryKeyInEveryLanguage) {
  auto folders = TestSupport::ShippedAssets();
  TestSupport::CapturedLog log;
  const char* keys[] = {"ExitGame",
                        "ConnectProtocolFailed",
                        "ServerVersion",
                        "PlayerID",
                        "GameVersion",
                        "BindingThirdPartyFailed",
                        "AreYouSureToBuyThisItem",
                        "CreditIsNotSufficient",
                        "Zero",
                        "Nine"};
  for (Language language : {Language::Chinese, Language::English, Language::Vietnam, Language::Philippines,
                            Language::Indonesia, Language::Malaysia}) {
    // A new handler for each language: loading again into the same one would append, and the first
    // language's texts would be found every time.
    LocalizationTextHandler handler(TestSupport::MakeCsvTableLoader(folders));
    handler.SetLanguage(language);
    handler.Load(folders->assetPath + "/LocalizationText.csv");
    for (const char* key : keys) {
      EXPECT_NE(handler.GetTextByKey(key), "") << key;
      // A miss returns the key, so a text equal to its key counts as missing; a translation must
      // therefore differ from its key.
      EXPECT_NE(handler.GetTextByKey(key), key);
    }
  }
  EXPECT_EQ(log.Sink().Lines().size(), 0u);
}
