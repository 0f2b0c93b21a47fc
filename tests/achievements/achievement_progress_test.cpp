// The achievement rows: each slot's step from the server's quest steps, the amount by kind (today's or all
// time), the claimed flags, an unowned cat's inactive row, the daily rotation, and the tabs' marks with the
// room button's dot.
#include "achievements/progress/achievement_progress.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "achievements/achievement_setter.h"
#include "achievements/achievement_status.h"
#include "achievements/bubble_game_achievement_protocol_holder.h"
#include "achievements/definitions/achievement_settings.h"
#include "achievements/definitions/daily_achievement_setting.h"
#include "achievements/definitions/game_treasure_sprite_getter.h"
#include "achievements/localdata/achievement_records.h"
#include "achievements/localdata/daily_level_cleared_record.h"
#include "achievements/progress/achievement_hints.h"
#include "achievements/progress/achievement_protocol_holders.h"
#include "achievements/record_table_finder.h"
#include "apparel/definitions/apparel_define_finders.h"
#include "facilities/build_facility_setting_table.h"
#include "network/records/pet_records.h"
#include "petroom/function/function_button_presenter.h"
#include "petroom/get_player_pet_list_protocol_holder.h"
#include "petroom/holders/get_pet_room_info_protocol_holder.h"
#include "petslots/gateway/pin_ball_game_record.h"
#include "shop/draw_goods_setting_table.h"
#include "support/csv_loaders.h"
#include "support/fakes.h"
#include "support/test_folders.h"
#include "ui/widgets/ui_button_view.h"

namespace AchievementProgressTest {

namespace A = GameLogic::AchievementSystem;
using A::AchievementBookmarkType;
using A::AchievementType;
using Quests = std::vector<GameNetwork::QuestProgress>;

// All sprites share one name, because these tests check the rows' numbers and flags and not which
// picture a row gets.
std::shared_ptr<GameUI::SpriteWareHouse> Sprites(int count) {
  auto sprites = std::make_shared<GameUI::SpriteWareHouse>();
  sprites->SetSprites(std::vector<Engine::Sprite>(count, Engine::Sprite("Award")));
  return sprites;
}

// The tables and records of a small game: one slot of each kind the tabs show, a daily slot rotating
// through two spending quests.
struct Progress : ::testing::Test {
  // Runs after all members below are initialised, so the loaders and holders exist and only need
  // their content.
  Progress() {
    // Quest 0 has two steps, with targets 1000 and 5000.
    Table<A::IntimacyScoreAchievementLoader>(intimacy, "Quest1.csv",
                                             "0,0,0,Gain,1000,C,5\n1,0,1,Gain more,5000,C,5\n");
    // Quest 12 counts diamonds, with targets 20 and 50; quest 15 counts coins, with targets 300
    // and 900. The letter in the fourth column decides which currency is read.
    Table<A::ConsumedTreasureAchievementLoader>(
        spent, "Quest2.csv",
        "0,12,0,D,20,C,1,Spend diamonds\n1,12,1,D,50,C,1,More\n"
        "2,15,0,C,300,D,1,Spend coins\n3,15,1,C,900,D,1,More coins\n");
    // One step only: cat 3 has to reach level 5.
    Table<A::PetLevelAchievementLoader>(petLevel, "Quest4.csv", "0,0,0,3,5,C,1,Cat 3\n");
    // Quest 0 has a single step and quest 1 has two, with targets 5 and 9.
    Table<A::PetBubbleGameAchievementLoader>(
        bubble, "Quest5.csv", "0,0,0,0,5,C,1,Talk\n1,1,0,1,5,C,1,Watch\n2,1,1,1,9,C,1,Watch more\n");
    // The fourth column is the record type and the fifth the target. Quest 3 has record type 0,
    // the same as quest 0, so reading by quest id and reading by record type give different
    // amounts for it.
    Table<A::PinBallGameAchievementLoader>(pinBall, "Quest7.csv",
                                           "0,0,0,0,20,C,1,Balls\n1,1,0,1,3,C,1,Fish\n2,2,0,2,1,C,1,Gold\n"
                                           "3,3,0,0,1,C,1,Other\n");
    // Puts the intimacy quest on the interactive tab, the level quest on the pet tab and both
    // bubble quests on the bubble game tab.
    tabs->Load(
        dirs.Write(dirs.Asset("/Tags.csv"), "Id,Tag,Type,Quest\n0,1,1,0\n1,2,4,0\n2,3,5,0\n3,3,5,1\n"));
    // Both rows have repeat id 1, so they form one slot whose rotation is quest 12 at place 0 and
    // quest 15 at place 1. The loader is a temporary; the settings live on in the holder.
    A::DailyAchievementSettingLoader(csv, dailySettings)
        .Load(dirs.Write(dirs.Asset("/Daily.csv"), "No,Tag,Type,Repeat,Quest\n0,0,2,1,12\n1,0,2,1,15\n"));
    // Comes after the daily settings are loaded, because the reader behind these records shares
    // that holder.
    daily->Load("");
    // Four flags per tab are more than the slots need, as the fullest tab has two.
    interactiveClaims->SetTotalRecords(4);
    petClaims->SetTotalRecords(4);
    bubbleClaims->SetTotalRecords(4);
    dailyLevel->Load();
    persistentLevel->Load();
    dailyLampCounts->Load();
    dailyBubbles->WriteDefaultData();
  }
  // The first line holds no column names, yet the rows load, so cells are taken by position. A row
  // given here has to keep its loader's column order, and the header line must stay or the first
  // row would be taken for it.
  template <class Loader>
  void Table(const std::shared_ptr<Loader>& loader, const std::string& file, const std::string& rows) {
    loader->Load(dirs.Write(dirs.Asset("/" + file), "Header\n" + rows));
  }
  // Sends a pet list with this one cat at the given level, as if the server had replied.
  void Own(int petId, int level) {
    GameNetwork::GetPlayerPetListResultPackage reply;
    reply.PetStates.push_back({petId, level, 0, 7, 0, {}});
    petList->SetPetList(reply);
  }
  // Builds a new getter on each call, over the fixture's shared loaders. The lamp count,
  // interaction and room level loaders are created empty here, so steps of those three kinds
  // cannot be found in these tests.
  std::shared_ptr<A::AchievementSettingGetter> Getter() {
    return std::make_shared<A::AchievementSettingGetter>(
        std::make_shared<A::LampCountAchievementLoader>(csv, std::make_shared<A::RecordLampEnumParser>()),
        std::make_shared<A::PetInteractiveAchievementLoader>(csv), spent, petLevel, intimacy, bubble,
        std::make_shared<A::PetRoomLevelAchievementLoader>(csv), pinBall);
  }
  // Also fills the four finder members, so a test has to call this before it uses dailyFinder or
  // the others. A second call would replace them with new finders, while an earlier checker kept
  // the old ones.
  std::shared_ptr<A::AchievementStatusChecker> Checker() {
    // The apparel finder can be null because the award codes in the fixture's tables are only C
    // and D, and neither is an apparel code.
    auto sprites = std::make_shared<A::GameTreasureSpriteGetter>(
        Sprites(4), Sprites(2), Sprites(5), nullptr,
        std::make_shared<GameLogic::FacilitySystem::BuildFacilitySettingTable>(),
        std::make_shared<GameLogic::IAPSystem::DrawGoodsSettingTable>());
    dailyFinder =
        std::make_shared<A::DailyAchievementContentFinder>(Getter(), records, sprites, dailySettings, daily);
    feedPetFinder = std::make_shared<A::InterActiveAchievementContentFinder>(Getter(), records, sprites, tabs,
                                                                             interactiveClaims);
    petFinder = std::make_shared<A::PetAchievementContentFinder>(Getter(), records, sprites, tabs, petClaims,
                                                                 petList);
    bubbleFinder = std::make_shared<A::BubbleGameAchievementContentFinder>(Getter(), records, sprites, tabs,
                                                                           bubbleClaims);
    // The checker shares its finders with the fixture, so what it does to them shows in the rows a
    // test asks for directly.
    return std::make_shared<A::AchievementStatusChecker>(dailyFinder, feedPetFinder, petFinder, bubbleFinder,
                                                         parser);
  }

  // The order of the members matters from here down: each initialiser may use only those declared
  // above it, and csv needs these folders.
  TestSupport::TestFolders dirs;
  std::shared_ptr<GameFramework::CsvTableLoader> csv = TestSupport::MakeCsvTableLoader(dirs.Folders());
  std::shared_ptr<A::IntimacyScoreAchievementLoader> intimacy =
      std::make_shared<A::IntimacyScoreAchievementLoader>(csv);
  std::shared_ptr<A::ConsumedTreasureAchievementLoader> spent =
      std::make_shared<A::ConsumedTreasureAchievementLoader>(csv);
  std::shared_ptr<A::PetLevelAchievementLoader> petLevel =
      std::make_shared<A::PetLevelAchievementLoader>(csv);
  std::shared_ptr<A::PetBubbleGameAchievementLoader> bubble =
      std::make_shared<A::PetBubbleGameAchievementLoader>(csv);
  std::shared_ptr<A::PinBallGameAchievementLoader> pinBall =
      std::make_shared<A::PinBallGameAchievementLoader>(csv);
  std::shared_ptr<A::InteractiveAndPetAchievementSettingLoader> tabs =
      std::make_shared<A::InteractiveAndPetAchievementSettingLoader>(csv);
  // Shared by the setting loader, the daily record reader, the daily finder and the parser, so all
  // of them see the same rotation.
  std::shared_ptr<A::DailyAchievementSettingTableHolder> dailySettings =
      std::make_shared<A::DailyAchievementSettingTableHolder>();
  std::shared_ptr<A::DailyAchievementRecordLocalTxtHolder> daily =
      std::make_shared<A::DailyAchievementRecordLocalTxtHolder>(
          std::make_shared<A::DailyAchievementRecordLocalTempReader>(dailySettings));
  std::shared_ptr<A::InteractiveAchievementRecordLocalTxtHolder> interactiveClaims =
      std::make_shared<A::InteractiveAchievementRecordLocalTxtHolder>(
          std::make_shared<A::InteractiveAchievementRecordLocalTempReader>());
  std::shared_ptr<A::PetLevelAchievementRecordLocalTxtHolder> petClaims =
      std::make_shared<A::PetLevelAchievementRecordLocalTxtHolder>(
          std::make_shared<A::PetAchievementRecordLocalTempReader>());
  std::shared_ptr<A::BubbleGameAchievementRecordLocalTxtHolder> bubbleClaims =
      std::make_shared<A::BubbleGameAchievementRecordLocalTxtHolder>(
          std::make_shared<A::BubbleGameAchievementRecordLocalTempReader>());
  std::shared_ptr<A::DailyConsumeTreasureLocalCsvHolder> dailySpent =
      std::make_shared<A::DailyConsumeTreasureLocalCsvHolder>(
          std::make_shared<A::DailyConsumedTreasureLocalTempReader>());
  std::shared_ptr<A::DailyLevelClearedRecordLocalCSVHolder> dailyLevel =
      std::make_shared<A::DailyLevelClearedRecordLocalCSVHolder>(
          std::make_shared<A::DailyLevelClearedRecordLocalTempReader>());
  std::shared_ptr<A::PersistentLevelClearedRecordLocalCSVHolder> persistentLevel =
      std::make_shared<A::PersistentLevelClearedRecordLocalCSVHolder>(
          std::make_shared<A::PersistentLevelClearedRecordLocalTempReader>());
  std::shared_ptr<A::DailyLampCountLocalCSVHolder> dailyLampCounts =
      std::make_shared<A::DailyLampCountLocalCSVHolder>(
          std::make_shared<A::DailyLampCountRecordLocalTempReader>());
  // Built on the daily lamp count holder, which therefore has to be declared first.
  std::shared_ptr<A::PersistentLampCountLocalCSVHolder> lampCounts =
      std::make_shared<A::PersistentLampCountLocalCSVHolder>(
          dailyLampCounts, std::make_shared<A::PersistentLampCountRecordLocalTempReader>());
  std::shared_ptr<A::DailyPetBubbleGameLocalTxtHolder> dailyBubbles =
      std::make_shared<A::DailyPetBubbleGameLocalTxtHolder>(
          std::make_shared<A::DailyPetBubbleGameRecordLocalTempReader>());
  std::shared_ptr<A::DailyPinBallGameLocalTxtHolder> dailyPinBall =
      std::make_shared<A::DailyPinBallGameLocalTxtHolder>(
          std::make_shared<A::DailyPinBallGameRecordLocalTempReader>());
  std::shared_ptr<A::DailyGainIntimacyRecordLocalTxtHolder> dailyIntimacy =
      std::make_shared<A::DailyGainIntimacyRecordLocalTxtHolder>(
          std::make_shared<A::DailyGainIntimacyRecordLocalTempReader>());
  std::shared_ptr<A::QuestIntimacyProtocolHolder> questIntimacy =
      std::make_shared<A::QuestIntimacyProtocolHolder>();
  std::shared_ptr<A::GetPurchaseInfoProtocolHolder> purchases =
      std::make_shared<A::GetPurchaseInfoProtocolHolder>();
  std::shared_ptr<A::BubbleGameAchievementProtocolHolder> bubbleCounts =
      std::make_shared<A::BubbleGameAchievementProtocolHolder>();
  std::shared_ptr<GameLogic::PetRoomSystem::GetPetRoomInfoProtocolHolder> roomInfo =
      std::make_shared<GameLogic::PetRoomSystem::GetPetRoomInfoProtocolHolder>();
  std::shared_ptr<GameLogic::PetSlotSystem::PinBallGameRecordProtocolHolder> pinBallTotals =
      std::make_shared<GameLogic::PetSlotSystem::PinBallGameRecordProtocolHolder>();
  std::shared_ptr<GameLogic::PetRoomSystem::GetPlayerPetListProtocolHolder> petList =
      std::make_shared<GameLogic::PetRoomSystem::GetPlayerPetListProtocolHolder>();
  // Holds the very holders that the tests write to, so an amount set on one of them is seen by the
  // next read. Nothing has to be rebuilt between the two.
  std::shared_ptr<A::AchievementRecordGetter> records = std::make_shared<A::AchievementRecordGetter>(
      lampCounts, persistentLevel, dailySpent, dailyLampCounts, dailyLevel, dailyBubbles, dailyPinBall,
      dailyIntimacy, questIntimacy, purchases, bubbleCounts, roomInfo, pinBallTotals, petList);
  // Gets bubbleCounts as well, because the bubble game steps depend on whether those counts have
  // arrived.
  std::shared_ptr<A::AchievementProgressParser> parser =
      std::make_shared<A::AchievementProgressParser>(tabs, dailySettings, bubbleCounts);
  // This and the next three stay null until Checker() has run.
  std::shared_ptr<A::DailyAchievementContentFinder> dailyFinder;
  std::shared_ptr<A::InterActiveAchievementContentFinder> feedPetFinder;
  std::shared_ptr<A::PetAchievementContentFinder> petFinder;
  std::shared_ptr<A::BubbleGameAchievementContentFinder> bubbleFinder;
};

TEST_F(Progress, EachSlotsStepComesFromTheServersStepsAndAMissingQuestStartsAtZero) {
  // Each entry is kind, quest and step, so the first puts intimacy quest 0 at step 1. No entry has
  // kind 4, the pet level. Quests 12 and 15 get different steps on purpose: the daily slot's
  // result of 1 can only come from 12.
  parser->SetQuests({{1, 0, 1}, {2, 12, 1}, {2, 15, 0}, {5, 1, 1}});
  EXPECT_EQ(parser->GetInteractiveAchievementProgress(), std::vector<int>{1});
  EXPECT_EQ(parser->GetPetAchievementProgress(), std::vector<int>{0});    // no entry: step 0
  EXPECT_EQ(parser->GetDailyAchievementProgress(), std::vector<int>{1});  // the rotation's first quest
  // Bubble games: none before the counts arrive, then one per count by quest id.
  EXPECT_TRUE(parser->GetBubbleGameAchievementProgress().empty());
  // These are amounts, not steps. Their number decides how many steps come back, four here
  // although the tab has two slots. The 1 for quest 1 still comes from the server's entry set
  // above, and quests without an entry get 0.
  bubbleCounts->SetProgressFromProtocol({2, 3, 0, 0});
  EXPECT_EQ(parser->GetBubbleGameAchievementProgress(), (std::vector<int>{0, 1, 0, 0}));
}

TEST_F(Progress, AmountsByKindTodayAndAllTime) {
  // Looks up the first step of a quest. The amounts below depend on the step's kind, currency,
  // record type or cat, so the tests need real table rows.
  auto step = [&](AchievementType kind, int quest) { return Getter()->GetAchieveSetting(kind, quest, 0); };
  // Today's and all-time amounts differ for both currencies, so a value read from the wrong holder
  // or the wrong currency would show.
  dailySpent->IncreaseConsumedCoin(300);
  dailySpent->IncreaseConsumedDiamond(20);
  purchases->SetCoinAmount(1000);
  purchases->SetDiamondAmount(40);
  // Quest 12 is marked D and reads diamonds, while quest 15 is marked C and reads coins, first
  // from today's spending and then from the purchase totals.
  EXPECT_EQ(records->GetDailyAchievementRecord(*step(AchievementType::ConsumedTreasure, 12)), 20);
  EXPECT_EQ(records->GetDailyAchievementRecord(*step(AchievementType::ConsumedTreasure, 15)), 300);
  EXPECT_EQ(records->GetAchievementRecord(*step(AchievementType::ConsumedTreasure, 12)), 40);
  EXPECT_EQ(records->GetAchievementRecord(*step(AchievementType::ConsumedTreasure, 15)), 1000);
  // The total is larger than an int can hold, at most 2147483647, so the amount is held at that
  // limit and does not wrap round to a negative number.
  questIntimacy->SetTotalIntimacyAmount(3000000000ULL);
  EXPECT_EQ(records->GetAchievementRecord(*step(AchievementType::IntimacyScore, 0)),
            std::numeric_limits<int>::max());
  // Today's intimacy has a holder of its own, so the huge total above does not show in it.
  dailyIntimacy->IncreaseIntimacy(70);
  EXPECT_EQ(records->GetDailyAchievementRecord(*step(AchievementType::IntimacyScore, 0)), 70);
  // Pin-ball all time by quest id (3 reads 0), today by the record type.
  GameNetwork::GetPinBallGameRecordResultPackage totals;
  totals.CurrentBallCount = 80;
  totals.CurrentFishCupCount = 6;
  totals.CurrentGoldenCupCount = 2;
  pinBallTotals->SetPackage(totals);
  // Balls, fish cups and golden cups, in the order of record types 0, 1 and 2.
  dailyPinBall->IncreasePinBallGameRecordData({8, 1, 0});
  const int allTime[] = {80, 6, 2, 0};
  // Quest 3 has record type 0, so it reads the same 8 balls as quest 0 and does not follow its
  // quest id.
  const int today[] = {8, 1, 0, 8};
  for (int quest = 0; quest < 4; ++quest) {
    EXPECT_EQ(records->GetAchievementRecord(*step(AchievementType::PinBallGame, quest)), allTime[quest])
        << quest;
    EXPECT_EQ(records->GetDailyAchievementRecord(*step(AchievementType::PinBallGame, quest)), today[quest])
        << quest;
  }
  // A cat the player does not own is at level 0; bubble games before the counts are 0.
  EXPECT_EQ(records->GetAchievementRecord(*step(AchievementType::PetLevel, 0)), 0);
  // Cat 3 is the one named by the level quest's row, so its level becomes the amount.
  Own(3, 6);
  EXPECT_EQ(records->GetAchievementRecord(*step(AchievementType::PetLevel, 0)), 6);
  EXPECT_EQ(records->GetAchievementRecord(*step(AchievementType::PetBubbleGame, 1)), 0);
  // Quest 1 takes the count at index 1, which is 3.
  bubbleCounts->SetProgressFromProtocol({2, 3, 0, 0});
  EXPECT_EQ(records->GetAchievementRecord(*step(AchievementType::PetBubbleGame, 1)), 3);
}

TEST_F(Progress, RowsShowTodaysQuestTheStepsAmountsAndClaimsAndAnUnownedCatsRowIsInactive) {
  // Comes first because it creates the finders used below.
  auto checker = Checker();
  parser->SetQuests({{2, 12, 1}, {1, 0, 1}});
  // Hands the parser's steps on to the finders, which have no link to the parser themselves. It
  // therefore has to follow SetQuests.
  checker->SetProgress();
  // Today's quest of the daily slot is its second, 15, at the step of the first quest, 12.
  daily->InitAndSave();
  // Goes past 900, the target of quest 15 at step 1, to show that neither the amount nor the
  // percentage is capped: 950 of 900 gives about 1.06.
  dailySpent->IncreaseConsumedCoin(950);
  auto rows = dailyFinder->FindAchievements();
  // Stops the test before rows[0] is read if no row came back.
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].quest_id, 15);
  EXPECT_EQ(rows[0].progress, 1);
  EXPECT_EQ(rows[0].maxAmount, 900);
  EXPECT_EQ(rows[0].currentAmount, 950);
  EXPECT_FALSE(rows[0].canProgress);  // daily rows never advance
  EXPECT_FLOAT_EQ(rows[0].progressPercentage, 950.0f / 900.0f);
  // The claim belongs to the slot's index and not to the quest id. The rows are built anew on each
  // call, so the next one already shows it.
  daily->SetGainedAchievement(0);
  EXPECT_TRUE(dailyFinder->FindAchievements()[0].isGain);

  // Step 1 of the intimacy quest asks for 5000, so 6000 reaches it.
  questIntimacy->SetTotalIntimacyAmount(6000);
  // Index 0 is the tab's only slot.
  interactiveClaims->SetIsComplete(0, true);
  auto feedPet = feedPetFinder->FindAchievements();
  ASSERT_EQ(feedPet.size(), 1u);
  EXPECT_EQ(feedPet[0].maxAmount, 5000);
  EXPECT_EQ(feedPet[0].currentAmount, 6000);
  EXPECT_TRUE(feedPet[0].isGain);
  EXPECT_FALSE(feedPet[0].canProgress);  // the quest's last step

  auto pet = petFinder->FindAchievements();
  ASSERT_EQ(pet.size(), 1u);
  // No pet list has been set yet, so the player owns no cat. The row is still returned, just
  // inactive.
  EXPECT_FALSE(pet[0].IsActive);
  // Level 2 is below the target of 5, which shows that owning the cat is enough to make the row
  // active.
  Own(3, 2);
  EXPECT_TRUE(petFinder->FindAchievements()[0].IsActive);
  // Before the bubble counts arrive every bubble row is at step 0 with nothing gathered.
  auto bubbles = bubbleFinder->FindAchievements();
  // Guards the reads of bubbles[1] below.
  ASSERT_EQ(bubbles.size(), 2u);
  EXPECT_EQ(bubbles[1].progress, 0);
  EXPECT_EQ(bubbles[1].currentAmount, 0);
}

TEST_F(Progress, ADailyPlaceOutsideItsRotationResetsTheDailyRecordBeforeTheRows) {
  auto checker = Checker();
  // The rotation holds two quests, at places 0 and 1, so 2 is the first place past its end.
  daily->GetRecords()[0].record = 2;  // the rotation lost a quest
  // Marked as claimed so that the test can see the reset clear the flag along with the place.
  daily->GetRecords()[0].isGained = true;
  auto rows = dailyFinder->FindAchievements();
  ASSERT_EQ(rows.size(), 1u);
  // Place 0 is quest 12. The row shows that quest unclaimed, so it was built from the record after
  // the reset and not before.
  EXPECT_EQ(daily->GetRecords()[0].record, 0);
  EXPECT_EQ(rows[0].quest_id, 12);
  EXPECT_FALSE(rows[0].isGain);
}

// Records each call and also remembers the marks, because HasHint has to give an answer that fits
// the calls made so far.
class RecordingAchievementHandler : public TestSupport::Fake<A::AchievementHandler> {
 public:
  using Fake::Fake;
  // The tab's number is used as an index into marks_, which has room for 0 to 3.
  void OpenNewAchievementHint(AchievementBookmarkType tab) override {
    NoteCall_("Open", static_cast<int>(tab));
    marks_[static_cast<int>(tab)] = true;
  }
  void CloseNewAchievementHint(AchievementBookmarkType tab) override {
    NoteCall_("Close", static_cast<int>(tab));
    marks_[static_cast<int>(tab)] = false;
  }
  // Makes no note of being asked, so the expected call lists hold only the calls that change
  // something.
  bool HasHint() const override { return marks_[0] || marks_[1] || marks_[2] || marks_[3]; }
  // Drops the callback, so nothing registered here will run in these tests.
  void RegisterOnProgressNextFinished(std::function<void()>) override {}

 private:
  // The empty braces set all four marks to false, so the first check starts with no tab marked.
  bool marks_[4] = {};
};

class RecordingFunctionButton : public TestSupport::Fake<GameLogic::PetRoomSystem::FunctionButtonPresenter> {
 public:
  using Fake::Fake;
  // The flag is written out as true or false, which the expected strings below rely on.
  void SetNewAchievementHint(bool active) override { NoteCall_("SetNewAchievementHint", active); }
};

TEST_F(Progress, TheStatusCheckMarksTheTabsWithAClaimableRowAndTheButtonWhileAnyIsMarked) {
  // Both fakes write to this one recorder, so the lists below also check the order of calls
  // between them.
  auto recorder = std::make_shared<TestSupport::CallRecorder>();
  auto checker = Checker();
  A::AchievementNewHintHandler hints(checker, std::make_shared<RecordingAchievementHandler>(recorder),
                                     std::make_shared<RecordingFunctionButton>(recorder));
  // Comes before the first CheckNotify, whose results reach the two fakes through this handler.
  hints.SetUp();
  checker->CheckNotify();
  // Each tab gives a pair of calls: its own mark, then the button's state. The button is told
  // again after every tab and not once at the end, which makes eight calls for four tabs.
  const std::vector<std::string> none = {
      "AchievementHandler.Close(0)", "FunctionButtonPresenter.SetNewAchievementHint(false)",
      "AchievementHandler.Close(1)", "FunctionButtonPresenter.SetNewAchievementHint(false)",
      "AchievementHandler.Close(2)", "FunctionButtonPresenter.SetNewAchievementHint(false)",
      "AchievementHandler.Close(3)", "FunctionButtonPresenter.SetNewAchievementHint(false)"};
  EXPECT_EQ(recorder->Calls(), none);
  // Enough spent today: the daily tab is marked, and the button with it.
  dailySpent->IncreaseConsumedDiamond(20);
  // Drops the calls of the first check, so that the first and last entries below belong to the
  // second. The slot is still at quest 12's first step, whose target is 20 diamonds, so reaching a
  // target exactly is enough to make it claimable.
  recorder->Clear();
  checker->CheckNotify();
  EXPECT_EQ(recorder->Calls()[0], "AchievementHandler.Open(0)");
  // Tabs 1 to 3 have nothing to claim, and the button still ends on true because the mark of tab 0
  // stands.
  EXPECT_EQ(recorder->Calls().back(), "FunctionButtonPresenter.SetNewAchievementHint(true)");
  // Claimed: the mark and the dot go off; a second check changes nothing.
  daily->SetGainedAchievement(0);
  // The 20 diamonds still meet the target, so it is the claim that turns the mark off. Both runs
  // give the full list of eight calls, which shows that a check reports every tab each time and
  // not only those that changed.
  for (int run = 0; run < 2; ++run) {
    recorder->Clear();
    checker->CheckNotify();
    EXPECT_EQ(recorder->Calls(), none) << run;
  }
}

}  // namespace AchievementProgressTest
