// The achievement definitions: the step lookups and their three failures, the intimacy target's clamp, the
// tabs (daily slots grouped by repeat id, hidden tags), the award pictures' test order, and the shipped
// tables loaded with the records they size.
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "achievements/definitions/achievement_csv_loader.h"
#include "achievements/definitions/achievement_settings.h"
#include "achievements/definitions/daily_achievement_setting.h"
#include "achievements/definitions/game_treasure_sprite_getter.h"
#include "achievements/localdata/claimed_flag_records.h"
#include "achievements/localdata/daily_play_records.h"
#include "achievements/record_table_finder.h"
#include "apparel/definitions/apparel_define_finders.h"
#include "facilities/build_facility_setting_table.h"
#include "framework/exceptions.h"
#include "framework/localdata/local_data_loader.h"
#include "framework/localdata/local_data_saver.h"
#include "shop/draw_goods_setting_table.h"
#include "support/captured_log.h"
#include "support/csv_loaders.h"
#include "support/fakes.h"
#include "support/test_folders.h"
#include "support/thrown_message.h"
#include "ui/widgets/ui_button_view.h"

namespace AchievementDefinitionsTest {

namespace A = GameLogic::AchievementSystem;
using A::AchievementType;

// Gives each test its own folder and CSV loader. GoogleTest builds a new fixture for every test,
// so rows loaded in one do not reach another.
struct Definitions : ::testing::Test {
  // The returned value is the path that the loaders' Load takes.
  std::string Asset(const std::string& relative, const std::string& bytes) const {
    return dirs.Write(dirs.Asset(relative), bytes);
  }
  // Writes the table and loads it in one go. Each call uses the same file name, so a test that
  // needs two tables on disk at once has to write one of them through Asset.
  template <class Loader>
  std::shared_ptr<Loader> Loaded(const std::string& bytes) {
    auto loader = std::make_shared<Loader>(csv);
    loader->Load(Asset("/Achievement/Quest.csv", bytes));
    return loader;
  }
  // Only the pet level loader handed in can hold rows. The other seven are new and have loaded
  // nothing, which is why a lookup of quest 4 under another kind has to fail.
  std::shared_ptr<A::AchievementSettingGetter> Getter(
      std::shared_ptr<A::PetLevelAchievementLoader> petLevel) {
    return std::make_shared<A::AchievementSettingGetter>(
        std::make_shared<A::LampCountAchievementLoader>(csv, std::make_shared<A::RecordLampEnumParser>()),
        std::make_shared<A::PetInteractiveAchievementLoader>(csv),
        std::make_shared<A::ConsumedTreasureAchievementLoader>(csv), std::move(petLevel),
        std::make_shared<A::IntimacyScoreAchievementLoader>(csv),
        std::make_shared<A::PetBubbleGameAchievementLoader>(csv),
        std::make_shared<A::PetRoomLevelAchievementLoader>(csv),
        std::make_shared<A::PinBallGameAchievementLoader>(csv));
  }

  // Stays above csv: members are initialised in the order they are declared, and csv's initialiser
  // calls dirs.Folders().
  TestSupport::TestFolders dirs;
  std::shared_ptr<GameFramework::CsvTableLoader> csv = TestSupport::MakeCsvTableLoader(dirs.Folders());
};

// Quest 4 belongs to cat 2 and lists its steps 0, 1, 2 in order, with targets 3, 6 and 10. Quest 5
// belongs to cat 3 and lists step 1 before step 0, so a rule that goes by row position and one
// that counts rows can be told apart.
const std::string kPetLevels =
    "Id,QuestId,Progress,CatId,TargetAmount,AwardType,AwardCounts,Description\n"
    "0,4,0,2,3,C,500,Level 3\n1,4,1,2,6,F1,1,Level 6\n2,4,2,2,10,D,50,Level 10\n"
    "3,5,1,3,3,C,1,Out of order\n4,5,0,3,6,C,1,Out of order\n";

// The key of a lookup is kind, quest and step together; leaving one of them without a match leads
// to a different exception text, checked word for word below.
TEST_F(Definitions, StepLookupsGoByKindQuestAndStepAndEachMissingOneHasItsText) {
  auto getter = Getter(Loaded<A::PetLevelAchievementLoader>(kPetLevels));
  auto step = getter->GetAchieveSetting(AchievementType::PetLevel, 4, 1);
  EXPECT_EQ(step->targetAmount, 6);
  EXPECT_EQ(step->awardType, "F1");
  EXPECT_EQ(step->questType, AchievementType::PetLevel);
  // A cast to a reference throws std::bad_cast on a mismatch, so this line checks the step's real
  // type as well as its cat.
  EXPECT_EQ(dynamic_cast<const A::PetLevelAchievement&>(*step).catId, 2);
  // Each entry is a step, whether it can advance, and whether it is the last. With three rows in
  // quest 4, steps 0 and 1 can advance and step 2 is the end.
  for (const auto& [progress, can, last] :
       std::vector<std::tuple<int, bool, bool>>{{0, true, false}, {1, true, false}, {2, false, true}}) {
    EXPECT_EQ(getter->CanProgress(AchievementType::PetLevel, 4, progress), can) << progress;
    EXPECT_EQ(getter->IsReachLastProgress(AchievementType::PetLevel, 4, progress), last) << progress;
  }
  // Out of order, each rule answers by its own: step 0 is the last row, and two rows make 0 progressable.
  EXPECT_TRUE(getter->IsReachLastProgress(AchievementType::PetLevel, 5, 0));
  EXPECT_TRUE(getter->CanProgress(AchievementType::PetLevel, 5, 0));
  // The same quest id of another kind is another quest.
  EXPECT_EQ(ThrownMessage<GameFramework::Exception>(
                [&] { getter->GetAchieveSetting(AchievementType::PetRoomLevel, 4, 1); }),
            "cant find achievement type: PetRoomLevel,quest_id: 4, progress1");
  // No row has quest 9, and this text names the id alone, without the kind or the step.
  EXPECT_EQ(
      ThrownMessage<GameFramework::Exception>([&] { getter->CanProgress(AchievementType::PetLevel, 9, 0); }),
      "cant find achievement settings in id: 9");
  // The cast makes a kind that no loader answers for, so this failure is about the kind, although
  // quest 4 and step 1 do exist for pet levels.
  EXPECT_EQ(ThrownMessage<GameFramework::Exception>(
                [&] { getter->GetAchieveSetting(static_cast<AchievementType>(8), 4, 1); }),
            "cant find loader");
}

// Covers the conversion on its own first, then the same limit through a loaded table.
TEST_F(Definitions, TheIntimacyTargetIsAFloatTruncatedAndHeldBelowTwoToThe31) {
  struct Case {
    std::string cell;
    int target;
    int errors;
  };
  // Truncation goes towards zero, so -3.9 gives -3 and not -4. Floats just below two to the 31 are
  // 128 apart, which makes 2147483520 the largest that still fits. 2147483647 rounds up to
  // 2147483648 as a float, so it logs the error even though the int it ends up as is the number in
  // the cell.
  for (const Case& c : std::vector<Case>{{"1000", 1000, 0},
                                         {"12.7", 12, 0},
                                         {"-3.9", -3, 0},
                                         {"2147483520", 2147483520, 0},
                                         {"2147483647", std::numeric_limits<int>::max(), 1},
                                         {"3000000000", std::numeric_limits<int>::max(), 1}}) {
    // Made anew for each cell, so the error count belongs to that cell alone.
    TestSupport::CapturedLog log;
    EXPECT_EQ(A::ParseIntimacyTarget(c.cell), c.target) << c.cell;
    EXPECT_EQ(log.Count(Logging::LogLevelEnum::Error, "Number in intimacy score achievement is too large."),
              c.errors)
        << c.cell;
  }
  // An oversized target does not cost the row: it loads with the target held at the int limit and
  // its other cells intact. In this table the description comes before the target, unlike in the
  // pet level table.
  auto intimacy = Loaded<A::IntimacyScoreAchievementLoader>(
      "Id,QuestId,Progress,Description,TargetAmount,AwardType,AwardCounts\n0,0,0,Gain a "
      "lot,3000000000,C,500\n");
  EXPECT_EQ(intimacy->Get(0, 0)->targetAmount, std::numeric_limits<int>::max());
  EXPECT_EQ(intimacy->Get(0, 0)->description, "Gain a lot");
}

TEST_F(Definitions, DailySlotsGroupByRepeatIdInFirstSeenOrderAndOtherTagsAreOnNoTab) {
  auto holder = std::make_shared<A::DailyAchievementSettingTableHolder>();
  A::DailyAchievementSettingLoader daily(csv, holder);
  // Rows 0 and 1 share repeat id 5 and become one slot with quests 0 and 1. The slot takes its
  // kind from the first row, type 2, although the second row says 7 and has another tag. Row 2 has
  // repeat id 7 and makes a slot of its own.
  daily.Load(Asset("/Daily.csv", "No,Tag,Type,Repeat,Quest\n0,0,2,5,0\n1,9,7,5,1\n2,0,7,7,3\n"));
  const auto slots = holder->GetAchievementSettings();
  // An ASSERT ends the test here when the size is wrong; an EXPECT would go on and index past the
  // end.
  ASSERT_EQ(slots.size(), 2u);
  EXPECT_EQ(slots[0].id, 5);
  EXPECT_EQ(slots[0].quest_type, AchievementType::ConsumedTreasure);
  EXPECT_EQ(slots[0].mount_requestIDs_, (std::vector<int>{0, 1}));
  EXPECT_EQ(slots[1].repeat_id, 7);
  EXPECT_EQ(slots[1].QuestCount(), 1);

  A::InteractiveAndPetAchievementSettingLoader tabs(csv);
  // Tag 1 fills the interactive tab with rows 0 and 3, tag 2 the pet tab with row 2, and tag 3 the
  // bubble game tab with row 4. Row 1 has tag 4 and appears in none of the three lists.
  tabs.Load(Asset("/Tags.csv", "Id,Tag,Type,Quest\n0,1,0,0\n1,4,0,1\n2,2,4,0\n3,1,3,0\n4,3,5,0\n"));
  ASSERT_EQ(tabs.GetInteractiveSettings().size(), 2u);
  EXPECT_EQ(tabs.GetInteractiveSettings()[1].quest_type, AchievementType::PetInteractive);
  EXPECT_EQ(tabs.GetPetSettings().size(), 1u);
  EXPECT_EQ(tabs.GetBubbleGameSettings().size(), 1u);
}

// Answers every id with a sprite named after it, so the sprite's name shows which id the getter
// read out of the code.
class FakeApparelFinder : public TestSupport::NullBuilt<GameLogic::ApparelSystem::PetApparelInfoFinder> {
 public:
  GameLogic::ApparelSystem::PetApparelDefine FindApparelDefine(int apparelId) const override {
    GameLogic::ApparelSystem::PetApparelDefine define;
    define.apparelSprite = Engine::Sprite("Apparel" + std::to_string(apparelId));
    return define;
  }
};

// Names the sprites by position, such as Item0 to Item3 for a count of 4, so an expected name
// tells both the warehouse and the index.
std::shared_ptr<GameUI::SpriteWareHouse> Sprites(const std::string& name, int count) {
  auto sprites = std::make_shared<GameUI::SpriteWareHouse>();
  std::vector<Engine::Sprite> list;
  for (int i = 0; i < count; ++i) list.emplace_back(name + std::to_string(i));
  sprites->SetSprites(std::move(list));
  return sprites;
}

TEST(GameTreasureSpriteGetter, TestsTheCodesInOrderDiamondsByEqualityAndDrawsByHead) {
  auto facilities = std::make_shared<GameLogic::FacilitySystem::BuildFacilitySettingTable>();
  // The facility has id 1, which the code F1 refers to.
  facilities->Add({1, "CatTower", Engine::Sprite("TowerIcon"), {}});
  GameLogic::IAPSystem::DrawGoodsSetting machine;
  machine.DrawGoodsId = 3001;
  machine.ProductIcon = Engine::Sprite("ApparelMachine");
  auto draws = std::make_shared<GameLogic::IAPSystem::DrawGoodsSettingTable>(
      std::vector<GameLogic::IAPSystem::DrawGoodsSetting>{machine});
  // The counts set which indexes exist. Item has 0 to 3, so I2 finds a picture and I9 finds none;
  // Payment needs all five for the index 4 that V uses.
  A::GameTreasureSpriteGetter getter(Sprites("Item", 4), Sprites("StoreItem", 2), Sprites("Payment", 5),
                                     std::make_shared<FakeApparelFinder>(), facilities, draws);
  struct Case {
    std::string code;
    std::string sprite;  // "" for none
  };
  // D has to match as a whole code, or Draw_3001 would get the diamond picture instead of the
  // machine's. C matches whole too, so CC has no picture. Y goes by its first letter, so Yarn gets
  // the same picture as Y. For A10001_0 only the part before the underscore picks the sprite.
  for (const Case& c : std::vector<Case>{{"I2", "Item2"},
                                         {"I9", ""},
                                         {"D", "StoreItem1"},
                                         {"C", "StoreItem0"},
                                         {"Draw_3001", "ApparelMachine"},
                                         {"F1", "TowerIcon"},
                                         {"A10001_0", "Apparel10001"},
                                         {"Y", "Payment3"},
                                         {"Yarn", "Payment3"},
                                         {"V", "Payment4"},
                                         {"CC", ""},
                                         {"X", ""}}) {
    // An empty result is compared as an empty name, so codes without a picture can sit in the same
    // table as the others.
    const auto sprite = getter.GetSprite(c.code);
    EXPECT_EQ(sprite ? sprite->Name() : "", c.sprite) << c.code;
  }
  A::ApparelAchievementAwardSettingParser parser;
  // The leading letter is dropped and the rest is split at the underscore, giving 10001 and 3. In
  // the next case neither the x nor the empty part is a number, and each becomes 0 without an
  // exception.
  EXPECT_EQ(parser.ParseSetting("A10001_3"), (std::vector<int>{10001, 3}));
  EXPECT_EQ(parser.ParseSetting("Ax_"), (std::vector<int>{0, 0}));
}

// Runs against the real tables, so an edit to them can fail this test without any change to code.
TEST_F(Definitions, TheShippedTablesLoadAndSizeTheClaimedFlagRecords) {
  auto shipped = TestSupport::ShippedAssets();
  // Tables are still read from the shipped assets, but record files go to the test's own folder.
  // This is set before the loaders and readers below are handed the same object.
  shipped->persistentDataPath = dirs.Folders()->persistentDataPath;
  auto shippedCsv = TestSupport::MakeCsvTableLoader(shipped);
  auto loader = std::make_shared<GameFramework::LocalDataLoader>(shipped);
  // Each reader gets a saver of its own, while they share one loader.
  auto saver = [] { return std::make_shared<GameFramework::LocalDataSaver>(); };
  auto settings = std::make_shared<A::DailyAchievementSettingTableHolder>();
  auto tabs = std::make_shared<A::InteractiveAndPetAchievementSettingLoader>(shippedCsv);
  auto petLevel = std::make_shared<A::PetLevelAchievementLoader>(shippedCsv);
  // The reader holds the same settings holder that the daily setting loader fills during Load,
  // which is how the number of daily records can follow the table.
  auto daily = std::make_shared<A::DailyAchievementRecordLocalTxtHolder>(
      std::make_shared<A::DailyAchievementRecordLocalTxtReader>(settings, saver(), loader));
  auto interactive = std::make_shared<A::InteractiveAchievementRecordLocalTxtHolder>(
      std::make_shared<A::InteractiveAchievementRecordLocalTxtReader>(saver(), loader));
  auto pets = std::make_shared<A::PetLevelAchievementRecordLocalTxtHolder>(
      std::make_shared<A::PetAchievementRecordLocalTxtReader>(saver(), loader));
  auto bubbles = std::make_shared<A::BubbleGameAchievementRecordLocalTxtHolder>(
      std::make_shared<A::BubbleGameAchievementRecordLocalTxtReader>(saver(), loader));
  auto pinBall = std::make_shared<A::DailyPinBallGameLocalTxtHolder>(
      std::make_shared<A::DailyPinBallGameRecordLocalTxtReader>(loader, saver(), shipped));
  auto lampCount = std::make_shared<A::LampCountAchievementLoader>(
      shippedCsv, std::make_shared<A::RecordLampEnumParser>());
  auto intimacy = std::make_shared<A::IntimacyScoreAchievementLoader>(shippedCsv);
  auto spent = std::make_shared<A::ConsumedTreasureAchievementLoader>(shippedCsv);
  auto interactions = std::make_shared<A::PetInteractiveAchievementLoader>(shippedCsv);
  auto bubbleGames = std::make_shared<A::PetBubbleGameAchievementLoader>(shippedCsv);
  auto roomLevel = std::make_shared<A::PetRoomLevelAchievementLoader>(shippedCsv);
  auto pinBallGames = std::make_shared<A::PinBallGameAchievementLoader>(shippedCsv);
  // Takes the same loaders and holders that the checks below read, so one Load fills all of them.
  A::AchievementCsvLoader csvLoader(shipped, lampCount, intimacy, spent, interactions, petLevel, bubbleGames,
                                    roomLevel, pinBallGames, tabs,
                                    std::make_shared<A::DailyAchievementSettingLoader>(shippedCsv, settings),
                                    daily, interactive, pets, bubbles, pinBall);
  // Besides reading the tables this leaves the record files on disk, which the counts further down
  // rely on.
  csvLoader.Load();
  EXPECT_EQ(petLevel->Get(1, 1)->awardType, "Draw_3001");
  // Every tab slot and every daily quest names a quest whose first step exists.
  A::AchievementSettingGetter getter(lampCount, interactions, spent, petLevel, intimacy, bubbleGames,
                                     roomLevel, pinBallGames);
  // The lookup throws when a quest lacks the step asked for, so not throwing shows that the row is
  // there.
  for (const auto& tab :
       {tabs->GetInteractiveSettings(), tabs->GetPetSettings(), tabs->GetBubbleGameSettings()})
    for (const auto& slot : tab)
      EXPECT_NO_THROW(getter.GetAchieveSetting(slot.quest_type, slot.quest_id, 0)) << slot.id;
  // A daily slot has one kind for all the quests it rotates through, so every quest id has to
  // exist under that kind.
  for (const auto& slot : settings->GetAchievementSettings())
    for (int quest : slot.mount_requestIDs_)
      EXPECT_NO_THROW(getter.GetAchieveSetting(slot.quest_type, quest, 0)) << quest;
  // Reads the file at the moment of the call; the files are expected only after Load has run.
  const auto Records = [&](const std::string& relative) {
    return dirs.Read(dirs.Data("/AccountData/Achievement" + relative));
  };
  // Counts how often the flag's key occurs, which is once per record, so two records give 2.
  // Searching again from one past the last hit keeps the loop moving.
  const auto count = [](const std::string& text) {
    int n = 0;
    for (std::size_t at = text.find("isGained"); at != std::string::npos; at = text.find("isGained", at + 1))
      ++n;
    return n;
  };
  EXPECT_EQ(count(Records("/InteractiveRecord/InteractiveAchievementRecord.txt")),
            static_cast<int>(tabs->GetInteractiveSettings().size()));
  EXPECT_EQ(count(Records("/PetAchievementRecord/PetAchievementRecord.txt")),
            static_cast<int>(tabs->GetPetSettings().size()));
  // Compared with a fixed 4 and not with the size of the bubble game tab, unlike the two checks
  // above.
  EXPECT_EQ(count(Records("/BubbleGameRecord/BubbleGameAchievementRecord.txt")), 4);
  EXPECT_EQ(count(Records("/DailyUISettingRecord/DailyUISettingRecord.txt")), settings->Count());
  // Fixes the number of daily slots in the shipped table, so adding a slot there means changing
  // this number.
  EXPECT_EQ(settings->Count(), 3);
  // The pin-ball file exists right after loading and starts with a count of zero.
  EXPECT_NE(Records("/DailyRecords/DailyPinBallGame.txt").find("\"BallCount\":0"), std::string::npos);
}

}  // namespace AchievementDefinitionsTest
