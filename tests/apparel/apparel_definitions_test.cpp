// The apparel slot rule, the apparel table and its loader, the editor records and the lookups that join them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <variant>
#include <vector>

#include "apparel/apparel_definition_tables.h"
#include "apparel/apparel_type_converter.h"
#include "apparel/definitions/apparel_define_finders.h"
#include "apparel/definitions/apparel_loaders.h"
#include "apparel/definitions/pet_apparel_records.h"
#include "framework/exceptions.h"
#include "support/captured_log.h"
#include "support/csv_loaders.h"
#include "support/shipped_texts.h"
#include "support/test_folders.h"
#include "support/thrown_message.h"

namespace {

namespace Apparel = GameLogic::ApparelSystem;
using Apparel::ApparelType;
using Logging::LogLevelEnum;

// Several digits share a slot: 4 and 5 give Coat, and 6, 7 and 8 give Pants. The others stand
// alone, with 1 for Head, 2 for Eye, 3 for Mouth and 9 for Body. Other lookups rely on this rule
// to choose which list to search.
TEST(ApparelTypeConverter, TheFirstDigitGivesTheSlot) {
  TestSupport::CapturedLog log;
  const Apparel::ApparelTypeConverter converter;
  const std::pair<int, ApparelType> cases[] = {
      {12001, ApparelType::Head},  {25000, ApparelType::Eye},   {30001, ApparelType::Mouth},
      {41000, ApparelType::Coat},  {52000, ApparelType::Coat},  {61000, ApparelType::Pants},
      {79999, ApparelType::Pants}, {80000, ApparelType::Pants}, {99999, ApparelType::Body},
      {10000, ApparelType::Head},
  };
  for (auto [id, slot] : cases) EXPECT_EQ(converter.ConvertApparelIdToType(id), slot) << id;
  // Checked before the ids below, which log on purpose.
  EXPECT_EQ(log.Sink().Lines().size(), 0u);
  // No slot digit: Head after an Error line naming the id.
  for (int id : {0, -1, -61000}) {
    // The sign is not dropped: -61000 gives Head, not the Pants that 61000 would give. Head is
    // therefore also the answer for an invalid id, and only the log line tells the two apart.
    EXPECT_EQ(converter.ConvertApparelIdToType(id), ApparelType::Head);
    EXPECT_EQ(log.Count(LogLevelEnum::Error, "Not found apparel id : " + std::to_string(id)), 1) << id;
  }
}

// The six slots split into two table kinds: Head, Eye, Mouth and Body are decorations, Coat and
// Pants are clothes. Converting a slot to the wrong kind throws instead of falling back to a
// default.
TEST(ApparelTypeConverter, ConvertsBetweenSlotsAndTableKindsAndRefusesTheOthers) {
  const Apparel::ApparelTypeConverter converter;
  EXPECT_EQ(converter.ConvertToApparelType(Apparel::ClothType::Pants), ApparelType::Pants);
  EXPECT_EQ(converter.ConvertToApparelType(Apparel::DecorationType::Body), ApparelType::Body);
  EXPECT_EQ(converter.ConvertToDecorationType(ApparelType::Mouth), Apparel::DecorationType::Mouth);
  EXPECT_EQ(converter.ConvertToClothType(ApparelType::Coat), Apparel::ClothType::Coat);
  // SearchApparelType returns a variant holding one of the two kinds. std::get throws when the
  // other kind is held, so this checks the kind as well as the value.
  EXPECT_EQ(std::get<Apparel::DecorationType>(converter.SearchApparelType(ApparelType::Eye)),
            Apparel::DecorationType::Eye);
  EXPECT_EQ(std::get<Apparel::ClothType>(converter.SearchApparelType(ApparelType::Pants)),
            Apparel::ClothType::Pants);
  EXPECT_EQ(ThrownMessage<GameFramework::ArgumentOutOfRangeException>(
                [&] { converter.ConvertToDecorationType(ApparelType::Coat); }),
            "Cannot convert to DecorationType");
  EXPECT_EQ(ThrownMessage<GameFramework::ArgumentOutOfRangeException>(
                [&] { converter.ConvertToClothType(ApparelType::Head); }),
            "Cannot convert to ClothType");
  // Pants is 5, so 6 is the first value past the last slot.
  EXPECT_EQ(ThrownMessage<GameFramework::ArgumentOutOfRangeException>(
                [&] { converter.SearchApparelType(static_cast<ApparelType>(6)); }),
            "Cannot convert ApparelType");
}

// Writes a small table file and runs the real loader on it. The table belongs to the fixture, so
// two Load calls in one test fill the same object.
struct ApparelTableLoad : ::testing::Test {
  // Rows must have 12 fields: six fixed ones, then a group of three weights for each of the two
  // draw forms. In a group, O goes to the once weights, T to the ten-times weights and P to the
  // promise weights.
  std::shared_ptr<Apparel::ApparelDefinitionTable> Load(const std::string& rows) {
    TestSupport::TestFolders::Write(
        folders.Asset("/Apparel/ApparelDefinition.csv"),
        "Id,ApparelType,ApparelId,Rarity,CurrencyType,CurrencyAmount,O0,T0,P0,O1,T1,P1\n" + rows);
    Apparel::ApparelDefinitionLoader(table, TestSupport::MakeCsvTableLoader(folders.Folders()))
        .Load(folders.Asset("/Apparel/ApparelDefinition.csv"));
    return table;
  }
  TestSupport::TestFolders folders;
  std::shared_ptr<Apparel::ApparelDefinitionTable> table =
      std::make_shared<Apparel::ApparelDefinitionTable>();
};

TEST_F(ApparelTableLoad, RowsKeepFileOrderAndEachFormGetsOneWeightPerRow) {
  Load(
      "0,0,12000,1,2,100,20,20,0,1.5,2.5,3.5\n"
      "1,5,61000,5,1,10,2,3,4,0.25,0,7\n"
      "2,0,12000,3,2,300,1,1,1,1,1,1\n");
  // Row 1 shows the field order: id 1, slot 5 (Pants), apparel 61000, rarity 5, currency 1
  // (Diamond), amount 10. Then 2, 3, 4 are the weights of form 0 and 0.25, 0, 7 those of form 1.
  const auto rows = table->GetAllDefinitions();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[1].id, 1);
  EXPECT_EQ(rows[1].ApparelType, ApparelType::Pants);
  EXPECT_EQ(rows[1].apparelId, 61000);
  EXPECT_EQ(rows[0].ApparelRarity, Apparel::ApparelRarity::Star1);
  EXPECT_EQ(rows[1].ApparelRarity, Apparel::ApparelRarity::Star5);
  EXPECT_EQ(rows[1].CurrencyType, GameUI::CurrencyType::Diamond);
  EXPECT_EQ(rows[1].CurrencyAmount, 10);
  // The result is a pointer and is null for a form the file has no columns for, so both are
  // asserted before use.
  const auto* form0 = table->GetDrawProbability(0);
  const auto* form1 = table->GetDrawProbability(1);
  ASSERT_TRUE(form0 && form1);
  // Weights stand in row order: index i belongs to rows[i]. The values 20, 2 and 1 are the O0
  // column read downwards, and a zero weight keeps its place, as in the promise list below.
  EXPECT_EQ(form0->OnceProbabilities, (std::vector<float>{20, 2, 1}));
  EXPECT_EQ(form0->PromiseTimesProbabilities, (std::vector<float>{0, 4, 1}));
  EXPECT_EQ(form1->OnceProbabilities, (std::vector<float>{1.5f, 0.25f, 1}));
  EXPECT_EQ(form1->TenTimesProbabilities, (std::vector<float>{2.5f, 0, 1}));
  // The header names forms 0 and 1 only.
  EXPECT_EQ(table->GetDrawProbability(2), nullptr);
  // Repeated apparel ids: every lookup by apparel id finds the first.
  EXPECT_EQ(table->GetApparelDefinitionByApparelId(12000).id, 0);
  EXPECT_EQ(table->GetApparelDefinitionByTypeId(ApparelType::Head, 12000)->id, 0);
  // Listing by slot does not merge repeats, so both 12000 rows appear here although a single
  // lookup stops at the first.
  EXPECT_EQ(table->GetApparelDefinitionsId(ApparelType::Head), (std::vector<int>{12000, 12000}));
  EXPECT_EQ(table->GetApparelDefinitions(ApparelType::Pants).size(), 1u);
  // Misses: a default row by id, nothing by slot and id.
  EXPECT_EQ(table->GetApparelDefinitionById(7).apparelId, 0);
  EXPECT_EQ(table->GetApparelDefinitionByApparelId(99999).CurrencyAmount, 0);
  EXPECT_FALSE(table->GetApparelDefinitionByTypeId(ApparelType::Eye, 12000).has_value());
}

// The weights must be cleared along with the rows. If the old ones stayed, form 0 would hold two
// weights for one row and the indices would no longer match.
TEST_F(ApparelTableLoad, ASecondLoadStartsOver) {
  Load("0,0,12000,1,2,100,1,1,1,1,1,1\n");
  Load("0,1,22000,1,2,100,1,1,1,1,1,1\n");
  ASSERT_EQ(table->GetAllDefinitions().size(), 1u);
  EXPECT_EQ(table->GetAllDefinitions()[0].apparelId, 22000);
  EXPECT_EQ(table->GetDrawProbability(0)->OnceProbabilities.size(), 1u);
}

TEST_F(ApparelTableLoad, ABrokenRowStopsTheLoadNamingTheFileAndRow) {
  // The first row is one field short, 11 instead of 12; the second has a letter where the apparel
  // id should be a number.
  for (const char* row : {"0,0,12000,1,2,100,1,1,1,1,1\n", "0,0,x,1,2,100,1,1,1,1,1,1\n"}) {
    // A good row comes first. Data rows are counted from 0 without the header, so the broken one
    // is reported as row 1.
    const std::string message = ThrownMessage<GameFramework::FormatException>(
        [&] { Load(std::string("0,0,10001,1,2,100,1,1,1,1,1,1\n") + row); });
    EXPECT_NE(message.find("ApparelDefinition.csv, data row 1"), std::string::npos) << message;
  }
}

// Two apparel per slot kind, one of each record kind, with the name keys of the shipped table.
std::vector<Apparel::ApparelCatalogueEntry> FixtureEntries() {
  std::vector<Apparel::ApparelCatalogueEntry> entries;
  // The order matters, because the changes below go by index: 0 is head 12000, 4 is body 92000 and
  // 6 is coat 42000.
  for (int id : {12000, 13000, 22000, 32000, 92000, 41000, 42000, 61000}) {
    Apparel::ApparelCatalogueEntry entry;
    entry.apparelId = id;
    // Every entry shares one name key, so the name checks expect the same text for head and pants
    // alike.
    entry.nameKey = "ApparelName_10001";
    entries.push_back(entry);
  }
  entries[0].closeEars = true;
  entries[4].dockPoint = Apparel::DecorationDockPoint::Tail;
  entries[4].closeTail = true;
  entries[6].coatInBody = Apparel::CoatBody::HalfBody;
  return entries;
}

// Records and table rows overlap only in part. Ids 12000 and 61000 are in both, 25000 is only a
// row, and 41000 is one of those that are only a record. The tests use these to show where each
// displayed value comes from.
struct ApparelLookups : ::testing::Test {
  ApparelLookups() {
    for (auto [row, slot, id, rarity] :
         {std::tuple{0, ApparelType::Head, 12000, Apparel::ApparelRarity::Star2},
          {1, ApparelType::Pants, 61000, Apparel::ApparelRarity::Star5},
          // In the table, not among the records.
          {2, ApparelType::Eye, 25000, Apparel::ApparelRarity::Star1}}) {
      Apparel::ApparelDefinition definition;
      definition.id = row;
      definition.ApparelType = slot;
      definition.apparelId = id;
      definition.ApparelRarity = rarity;
      definition.CurrencyType = GameUI::CurrencyType::Coin;
      // Amounts are 100, 200 and 300 by row, so an amount in a result tells which row it came
      // from.
      definition.CurrencyAmount = 100 * (row + 1);
      table->AddApparelDefinition(definition);
    }
  }
  // The members are built in this order because each initialiser uses earlier ones: the holder
  // reads the catalogue, the finder takes the holder and the table, and the info finder takes the
  // finder. The table is still empty when the finders receive it; they share the pointer, so they
  // see the rows the constructor body adds.
  Apparel::ApparelCatalogue catalogue = Apparel::BuildApparelCatalogue(FixtureEntries());
  std::shared_ptr<Apparel::ApparelTypeConverter> converter =
      std::make_shared<Apparel::ApparelTypeConverter>();
  std::shared_ptr<Apparel::ApparelDefineTableHolder> holder =
      std::make_shared<Apparel::ApparelDefineTableHolder>(catalogue.decorations, catalogue.clothes,
                                                          converter);
  std::shared_ptr<Apparel::ApparelDefinitionTable> table =
      std::make_shared<Apparel::ApparelDefinitionTable>();
  std::shared_ptr<Apparel::ApparelDefineFinder> finder = std::make_shared<Apparel::ApparelDefineFinder>(
      holder, table, TestSupport::ShippedEnglishTexts(), converter);
  std::shared_ptr<Apparel::PetApparelInfoFinder> infoFinder =
      std::make_shared<Apparel::PetApparelInfoFinder>(finder, table);
};

TEST_F(ApparelLookups, EditorRecordsAreFoundInTheirSlotsListAndKeepTheirKind) {
  EXPECT_EQ(holder->GetPetApparelDefineById(13000)->GetApparelId(), 13000);
  // The entry sets no icon; the sprite name is built from the apparel id.
  EXPECT_EQ(holder->GetPetApparelDefineById(13000)->GetIcon(), Engine::Sprite("ApparelIcon_13000"));
  // The cast gives null when the record is of another kind, so the ASSERT proves the kind and
  // guards the field access after it.
  const auto head = std::dynamic_pointer_cast<const Apparel::PetHeadDecorationDefine>(
      holder->GetPetApparelDefineById(12000));
  ASSERT_TRUE(head);
  EXPECT_TRUE(head->closeEars);
  const auto body = std::dynamic_pointer_cast<const Apparel::PetBodyDecorationDefine>(
      holder->GetPetApparelDefineById(92000));
  ASSERT_TRUE(body);
  EXPECT_EQ(body->dockPoint, Apparel::DecorationDockPoint::Tail);
  const auto coat =
      std::dynamic_pointer_cast<const Apparel::PetCoatDefine>(holder->GetPetApparelDefineById(42000));
  ASSERT_TRUE(coat);
  EXPECT_EQ(coat->coatInBody, Apparel::CoatBody::HalfBody);
  // A miss: a default record of the list's kind.
  EXPECT_EQ(holder->GetPetApparelDefineById(14000)->GetApparelId(), 0);
  std::vector<int> all;
  for (const auto& record : holder->GetPetAllApparelDefine()) all.push_back(record->GetApparelId());
  // Decorations come first and clothes after them, each in slot order and then in the order of the
  // entries.
  EXPECT_EQ(all, (std::vector<int>{12000, 13000, 22000, 32000, 92000, 41000, 42000, 61000}));
  EXPECT_EQ(holder->GetPetApparelDefines(ApparelType::Coat).size(), 2u);
  // A kind outside the enumeration lists nothing.
  EXPECT_TRUE(catalogue.clothes->GetPetClothDefine(static_cast<Apparel::ClothType>(2)).empty());
  EXPECT_TRUE(catalogue.decorations->GetPetDecorationDefine(static_cast<Apparel::DecorationType>(4)).empty());
}

// Name and sprite come from the record, rarity and currency from the table row. For 61000 that
// means the shared name text, its own icon, and Star5 with 200 from row 1.
TEST_F(ApparelLookups, DisplayRecordsJoinTheRecordAndTheRow) {
  TestSupport::CapturedLog log;
  const Apparel::PetApparelDefine pants = infoFinder->FindApparelDefine(61000);
  EXPECT_EQ(pants.apparelId, 61000);
  EXPECT_EQ(pants.apparelType, ApparelType::Pants);
  EXPECT_EQ(pants.apparelName, "Straw hat");
  EXPECT_EQ(pants.apparelSprite, Engine::Sprite("ApparelIcon_61000"));
  EXPECT_EQ(pants.ApparelRarity, Apparel::ApparelRarity::Star5);
  EXPECT_EQ(pants.CurrencyAmount, 200);
  EXPECT_EQ(infoFinder->FindApparelSprite(ApparelType::Head, 12000), Engine::Sprite("ApparelIcon_12000"));
  EXPECT_EQ(infoFinder->FindApparelName(ApparelType::Head, 12000), "Straw hat");
  // A record without a row: no exchange value, no rarity beyond the lowest.
  const auto coat = finder->FindApparelDefine(41000);
  EXPECT_EQ(coat.apparelId, 41000);
  EXPECT_EQ(coat.apparelType, ApparelType::Coat);
  EXPECT_EQ(coat.CurrencyAmount, 0);
  EXPECT_EQ(log.Sink().Lines().size(), 0u);
}

TEST_F(ApparelLookups, ARowWithoutARecordShowsApparelZeroAndAnIdNoSourceKnowsIsLoggedOnce) {
  TestSupport::CapturedLog log;
  // The leading 2 leads to the Eye list, which holds only 22000, so a default record is joined to
  // the row. Id, name and sprite are those of the default, while the amount 300 still comes from
  // row 2.
  const auto eye = infoFinder->FindApparelDefine(25000);
  EXPECT_EQ(eye.apparelId, 0);
  EXPECT_EQ(eye.apparelName, "");
  EXPECT_EQ(eye.apparelSprite, Engine::Sprite());
  EXPECT_EQ(eye.CurrencyAmount, 300);
  // The one line comes from looking up the name of the default record, not from the missing record
  // itself.
  EXPECT_EQ(log.Count(LogLevelEnum::Error, "cant find translated words! key: "), 1);
  for (int id : {77777, -5, 0}) {
    const auto unknown = infoFinder->FindApparelDefine(id);
    // An id that neither source knows is kept in the result, unlike 25000 above, which comes back
    // as 0.
    EXPECT_EQ(unknown.apparelId, id);
    EXPECT_EQ(unknown.apparelName, "");
    EXPECT_EQ(unknown.apparelSprite, Engine::Sprite());
    // The slot rule logs this same text for ids without a slot digit, such as -5 and 0. A count of
    // 1 means that the lookup reports them once overall, just like 77777, which does have a digit.
    EXPECT_EQ(log.Count(LogLevelEnum::Error, "Not found apparel id : " + std::to_string(id)), 1) << id;
  }
}

TEST_F(ApparelLookups, AwardsConvertBothWays) {
  // Looked up by row id, not by apparel id: row 1 is the pants 61000.
  Apparel::ApparelDefinition pants = table->GetApparelDefinitionById(1);
  const auto award = Apparel::ApparelDefinitionConverter(infoFinder).Convert(pants);
  // An award holds the slot as its number in text, "5" for Pants, and the apparel id as its index.
  // Its amount is the one piece given; the row's 200 goes into the separate currency amount.
  EXPECT_EQ(award->type, "5");
  EXPECT_EQ(award->awardIndex, 61000);
  EXPECT_EQ(award->amount, 1);
  EXPECT_EQ(award->CurrencyType, GameUI::CurrencyType::Coin);
  EXPECT_EQ(award->CurrencyAmount, 200);
  // The way back needs only the award: the info finder supplies the sprite again from the apparel
  // id.
  EXPECT_EQ(Apparel::ApparelDefinitionConverter(infoFinder).Convert(*award).apparelSprite,
            Engine::Sprite("ApparelIcon_61000"));
}

// Compares the shipped table file with the shipped records, so an apparel added to only one of
// them fails here.
TEST(ApparelCatalogue, EveryShippedApparelHasOneRecordWithANamedText) {
  TestSupport::TestFolders folders;
  auto table = std::make_shared<Apparel::ApparelDefinitionTable>();
  auto assets = TestSupport::ShippedAssets();
  Apparel::ApparelDefinitionLoader(table, TestSupport::MakeCsvTableLoader(assets))
      .Load(assets->assetPath + "/Apparel/ApparelDefinition.csv");
  const auto catalogue = Apparel::BuildApparelCatalogue(Apparel::ShippedApparelCatalogueEntries());
  const Apparel::ApparelDefineTableHolder holder(catalogue.decorations, catalogue.clothes,
                                                 std::make_shared<Apparel::ApparelTypeConverter>());
  const auto texts = TestSupport::ShippedEnglishTexts();
  const auto all = holder.GetPetAllApparelDefine();
  // Equal totals alone could hide one missing record behind another listed twice, so the loop also
  // counts the matches for each row.
  EXPECT_EQ(all.size(), table->GetAllDefinitions().size());
  bool wholeCoat = false;
  for (const auto& row : table->GetAllDefinitions()) {
    int found = 0;
    for (const auto& record : all) found += record->GetApparelId() == row.apparelId;
    EXPECT_EQ(found, 1) << row.apparelId;
    // The slot written in the row has to agree with the one derived from its id. Lookups by id
    // alone search the derived slot's list and would otherwise miss the record.
    EXPECT_EQ(Apparel::ApparelTypeConverter().ConvertApparelIdToType(row.apparelId), row.ApparelType);
    EXPECT_TRUE(texts->IsKeyExist(holder.GetPetApparelDefineById(row.apparelId)->GetName())) << row.apparelId;
    // The cast is null for anything that is not a coat, so other rows skip this step.
    if (auto coat = std::dynamic_pointer_cast<const Apparel::PetCoatDefine>(
            holder.GetPetApparelDefineById(row.apparelId))) {
      wholeCoat = wholeCoat || coat->coatInBody == Apparel::CoatBody::WholeBody;
    }
  }
  // At least one shipped coat must be whole-body, or the rule that keeps such coats and pants
  // apart would have no shipped piece to act on.
  EXPECT_TRUE(wholeCoat);
}

}  // namespace
