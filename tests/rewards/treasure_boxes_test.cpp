// The treasure-box tables, the boxes a cat is offered, the drawing of their awards and the award lookups.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "apparel/apparel_definition_tables.h"
#include "apparel/definitions/apparel_define_finders.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "framework/exceptions.h"
#include "petroom/models/pet_model.h"
#include "petroom/pet_room_model.h"
#include "petslots/select_pet_content.h"
#include "rewards/definitions/treasure_box_definitions.h"
#include "rewards/definitions/treasure_box_loaders.h"
#include "rewards/treasure/store_item_lookups.h"
#include "rewards/treasure/treasure_box_drawers.h"
#include "slotgame/analytics/little_pirrin_game_senders.h"
#include "slotgame/shell/send_little_pirrin_game_result_handler.h"
#include "support/captured_log.h"
#include "support/csv_loaders.h"
#include "support/fakes.h"
#include "support/test_folders.h"
#include "support/thrown_message.h"
#include "tutorial/tutorial_pin_ball_game_setting.h"
#include "ui/widgets/ui_button_view.h"

namespace {

namespace Rewards = GameLogic::RewardSystem;
namespace Apparel = GameLogic::ApparelSystem;
using Logging::LogLevelEnum;
using Strings = std::vector<std::string>;

// The headers match the columns the loaders read. In the box table three leading cells are
// followed by five groups of type, award index and weight, then by the cells read as consumedType,
// consumedAmounts and consumedIntimacy: 21 cells a row.
constexpr const char* kStoreHeader = "No,Type,AwardIndex,Amount\n";
constexpr const char* kBoxHeader =
    "Id,Name,Description,T1,A1,P1,T2,A2,P2,T3,A3,P3,T4,A4,P4,T5,A5,P5,CT,CA,CI\n";

// Store items: 0 and 1 share store box 0 evenly, item 2 is store box 1's only prize; item 3's type is not
// a letter. Boxes: 1 always draws store box 0; 2 has no weights (its first setting, store box 1); 3's first
// setting reads as apparel box 1 with weight 0, its second is apparel box 1; 4 holds the empty award.
// Cats of treasure-box index 0 get boxes 1, 2, 3 at level 1 and 3, 3, 4 at level 2.
struct TreasureTables {
  // The files are written before LoadAll() reads them. The drawers were built earlier, as members,
  // and see the loaded rows because they share the tables by pointer.
  TreasureTables() {
    Write("/TreasureBox/StoreDefinition.csv",
          std::string(kStoreHeader) + "0,C,0,100\n1,D,0,5\n2,I,2,1\n3,I2,0,1\n");
    Write("/TreasureBox/TreasureBoxDefinition.csv",
          std::string(kBoxHeader) +
              "1,Paper,Coins,1,0,1,1,1,0,0,0,0,0,0,0,0,0,0,2,100,100\n"
              "2,Zero,None,1,1,0,1,0,0,0,0,0,0,0,0,0,0,0,1,5,300\n"
              "3,Apparel,Cloth,0.9,1.6,x,0,1,2,7,0,0,7,0,0,7,0,0,1,10,600\n"
              "4,Empty,Nothing,7,0,1,7,0,0,7,0,0,7,0,0,7,0,0,2,50,900\n");
    // Each row is a cat's treasure-box index, each further column a level, and underscores part
    // the box ids. Row 1 differs from row 0 at both levels, so a wrong row shows.
    Write("/TreasureBox/TreasureBoxLevel.csv", "Id,Level1,Level2\n0,1_2_3,3_3_4\n1,4,1\n");
    // Read downwards: Box0 weighs the first two apparels evenly and Box1 has the third alone,
    // which makes every draw from Box1 certain.
    Write("/TreasureBox/ApparelBoxProbability.csv", "Id,Box0,Box1\n0,1,0\n1,1,0\n2,0,1\n");
    Write("/TreasureBox/StoreBoxProbability.csv", "Id,Box0,Box1\n0,1,0\n1,1,0\n2,0,1\n3,0,0\n");
    LoadAll();
    // The three definitions line up by order with the three prize rows of the apparel box table.
    // Their ids, 10001, 20001 and 30002, are what the tests look for in an award.
    apparelDefinitions->AddApparelDefinition({0, Apparel::ApparelType::Head, Apparel::ApparelRarity::Star1,
                                              GameUI::CurrencyType::Coin, 100, 10001});
    apparelDefinitions->AddApparelDefinition({1, Apparel::ApparelType::Eye, Apparel::ApparelRarity::Star1,
                                              GameUI::CurrencyType::Coin, 100, 20001});
    apparelDefinitions->AddApparelDefinition({2, Apparel::ApparelType::Body, Apparel::ApparelRarity::Star2,
                                              GameUI::CurrencyType::Diamond, 20, 30002});
    // The level getter finds its row through the current cat, and SetTreasureBoxIndex goes through
    // it as well, so the room needs a cat before either is used.
    room->AddRoomPet(std::make_shared<GameLogic::PetRoomSystem::PetModel>(
        std::make_shared<GameLogic::PetRoomSystem::PetIntimacyModel>(), 0, 0));
  }
  // Returns the full path, which the broken-row test looks for in the error text. Writing to an
  // existing name replaces that table for the next LoadAll().
  std::string Write(const std::string& file, const std::string& bytes) {
    return TestSupport::TestFolders::Write(folders.Asset(file), bytes);
  }
  // Can be called again after a file has changed. The apparel loader is a temporary that fills the
  // shared apparelBoxes table, whereas the other loaders keep their rows themselves.
  void LoadAll() {
    storeItems->Load(folders.Asset("/TreasureBox/StoreDefinition.csv"));
    boxes->Load(folders.Asset("/TreasureBox/TreasureBoxDefinition.csv"));
    levels->Load(folders.Asset("/TreasureBox/TreasureBoxLevel.csv"));
    Rewards::ApparelBoxProbabilityLoader(csv, apparelBoxes, random)
        .Load(folders.Asset("/TreasureBox/ApparelBoxProbability.csv"));
    storeBoxes->Load(folders.Asset("/TreasureBox/StoreBoxProbability.csv"));
  }
  void SetTreasureBoxIndex(int index) { room->GetCurrentPetModel()->SetTreasureBoxIndex(index); }
  static Strings Names(const Rewards::TreasureBoxes& boxes) {
    Strings names;
    for (const auto& box : boxes) names.push_back(box->name);
    return names;
  }

  // The members depend on each other from top to bottom: the folders feed the CSV loader, that
  // feeds the table loaders, and those feed the drawers. Reordering them would hand out pointers
  // not yet built.
  TestSupport::TestFolders folders;
  TestSupport::CapturedLog log;
  // A fixed seed, shared by the loaders and the drawer, so a run's draws can be repeated.
  std::shared_ptr<Engine::Random> random = std::make_shared<Engine::Random>(11u);
  std::shared_ptr<GameFramework::CsvTableLoader> csv = TestSupport::MakeCsvTableLoader(folders.Folders());
  std::shared_ptr<Rewards::StoreDefinitionLoader> storeItems =
      std::make_shared<Rewards::StoreDefinitionLoader>(csv);
  std::shared_ptr<Rewards::TreasureBoxDefinitionLoader> boxes =
      std::make_shared<Rewards::TreasureBoxDefinitionLoader>(csv);
  std::shared_ptr<Rewards::TreasureBoxLevelLoader> levels =
      std::make_shared<Rewards::TreasureBoxLevelLoader>(csv);
  std::shared_ptr<Rewards::ApparelBoxProbabilityTable> apparelBoxes =
      std::make_shared<Rewards::ApparelBoxProbabilityTable>();
  std::shared_ptr<Rewards::StoreBoxProbabilityLoader> storeBoxes =
      std::make_shared<Rewards::StoreBoxProbabilityLoader>(csv, random);
  std::shared_ptr<Apparel::ApparelDefinitionTable> apparelDefinitions =
      std::make_shared<Apparel::ApparelDefinitionTable>();
  std::shared_ptr<GameLogic::PetRoomSystem::PetRoomModel> room =
      std::make_shared<GameLogic::PetRoomSystem::PetRoomModel>(
          std::make_shared<GameLogic::PetSlotSystem::SelectPetContent>());
  std::shared_ptr<Rewards::TreasureAwardDrawer> awardDrawer = std::make_shared<Rewards::TreasureAwardDrawer>(
      apparelBoxes, storeItems, storeBoxes, apparelDefinitions,
      std::make_shared<Apparel::ApparelDefinitionConverter>(nullptr));
  std::shared_ptr<Rewards::TreasureBoxGetter> levelGetter =
      std::make_shared<Rewards::TreasureBoxGetter>(boxes, levels, room);
  std::shared_ptr<Rewards::TreasureBoxAwardDrawer> drawer =
      std::make_shared<Rewards::TreasureBoxAwardDrawer>(awardDrawer, random, levelGetter);
};

// Goes past the choice among a box's settings and draws from one given setting. Type 0 means an
// apparel box and type 1 a store box; index is the number of that box.
std::shared_ptr<const Rewards::StoreItemDefine> DrawSetting(TreasureTables& t, int type, int index) {
  t.awardDrawer->SetAwardBox({type, index, 1.0f});
  return t.awardDrawer->Draw();
}

TEST(TreasureBoxTables, LoadInFileOrderWithTheirCellsAsWritten) {
  TreasureTables t;
  ASSERT_EQ(t.storeItems->Count(), 4);
  EXPECT_EQ(t.storeItems->Get(2)->type, "I");
  EXPECT_EQ(t.storeItems->Get(2)->awardIndex, 2);
  EXPECT_EQ(t.storeItems->Get(0)->amount, 100);
  EXPECT_EQ(t.storeItems->Get(3)->type, "I2");  // not a letter: kept as written
  // Four items have the positions 0 to 3, so 4 is the first one out of range.
  EXPECT_EQ(ThrownMessage<GameFramework::Exception>([&] { t.storeItems->Get(4); }),
            "get index out of range: 4");

  // Boxes are found by the id in their row, not by position: id 3 is the third row, which a
  // position counted from 0 would miss.
  const auto apparelBox = t.boxes->Get(3);
  EXPECT_EQ(apparelBox->name, "Apparel");
  EXPECT_EQ(apparelBox->consumedType, GameUI::CurrencyType::Diamond);
  EXPECT_EQ(apparelBox->consumedAmounts, 10);
  EXPECT_EQ(apparelBox->consumedIntimacy, 600);
  // Float cells truncated to type and index; a weight that is no number reads 0.
  const auto first = apparelBox->GetAwardBoxSettingByIndex(0);
  // The cells are 0.9 and 1.6; rounding would give 1 and 2 and so turn an apparel setting into a
  // store one.
  EXPECT_EQ(first.type, 0);
  EXPECT_EQ(first.awardIndex, 1);
  EXPECT_EQ(first.probability, 0.0f);
  EXPECT_EQ(apparelBox->GetAwardBoxSettingByIndex(1).probability, 2.0f);
  // A box has five settings, 0 to 4.
  EXPECT_EQ(ThrownMessage<GameFramework::Exception>([&] { apparelBox->GetAwardBoxSettingByIndex(5); }),
            "out of awardSetting length");
  EXPECT_THROW(t.boxes->Get(9), GameFramework::IndexOutOfRangeException);

  ASSERT_EQ(t.levels->Count(), 2);
  ASSERT_EQ(t.levels->Get(0).boxId.size(), 2u);
  // Entry 1 is level 2. A repeated id stays in the list, since each entry stands for one box on
  // offer.
  EXPECT_EQ(t.levels->Get(0).boxId[1].boxIds, (std::vector<int>{3, 3, 4}));
  EXPECT_EQ(t.levels->Get(1).boxId[0].boxIds, (std::vector<int>{4}));

  // Column-wise: one box per column, numbered from 0, one weight per prize row.
  ASSERT_EQ(t.apparelBoxes->GetAll().size(), 2u);
  // The Box1 column from top to bottom; read by rows, it would come out differently.
  EXPECT_EQ(t.apparelBoxes->Get(1)->GetProbabilities(), (std::vector<float>{0, 0, 1}));
  ASSERT_EQ(t.storeBoxes->GetAll().size(), 2u);
  EXPECT_EQ(t.storeBoxes->Get(0)->GetPercents(), (std::vector<float>{1, 1, 0, 0}));
  EXPECT_THROW(t.storeBoxes->Get(2), GameFramework::IndexOutOfRangeException);
  EXPECT_THROW(t.apparelBoxes->Get(2), GameFramework::IndexOutOfRangeException);
}

TEST(TreasureBoxTables, ABrokenRowStopsTheLoadNamingTheFileTheRowAndTheCause) {
  // A valid row up to its last cell, so that whatever is added becomes the intimacy and is the
  // only thing wrong.
  const std::string fullBox = "1,B,D,1,0,1,1,0,0,1,0,0,1,0,0,1,0,0,2,100,";
  // The faults are a word for a number, a row cut inside its last setting (17 cells), one cut
  // after the currency type (19 of 21), an empty id between underscores and a missing weight. Data
  // rows are counted from 0 without the header, so "data row 1" is the second.
  struct Case {
    const char* file;
    std::string rows;
    const char* cause;
  } cases[] = {
      {"/TreasureBox/StoreDefinition.csv", std::string(kStoreHeader) + "0,C,0,100\n1,C,zero,100\n",
       "data row 1: System.FormatException"},
      {"/TreasureBox/TreasureBoxDefinition.csv", std::string(kBoxHeader) + fullBox + "lots\n",
       "data row 0: System.FormatException"},
      {"/TreasureBox/TreasureBoxDefinition.csv",
       std::string(kBoxHeader) + "1,B,D,1,0,1,1,0,0,1,0,0,1,0,0,1,0\n",
       "data row 0: System.ArgumentException"},
      {"/TreasureBox/TreasureBoxDefinition.csv",
       std::string(kBoxHeader) + "1,B,D,1,0,1,1,0,0,1,0,0,1,0,0,1,0,0,2\n",
       "data row 0: System.IndexOutOfRangeException"},
      {"/TreasureBox/TreasureBoxLevel.csv", "Id,Level1\n0,1_2_3\n1,1__3\n",
       "data row 1: System.FormatException"},
      {"/TreasureBox/StoreBoxProbability.csv", "Id,Box0\n0,1\n1\n", "System.IndexOutOfRangeException"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    // New tables for each case: the constructor loads the good files, then one is overwritten. The
    // second load can thus fail on the broken file alone.
    TreasureTables t;
    const std::string path = t.Write(c.file, c.rows);
    try {
      t.LoadAll();
      ADD_FAILURE() << "loaded";
    } catch (const GameFramework::Exception& error) {
      // The path and the cause are sought in the full text, which takes in more than the outermost
      // message.
      EXPECT_NE(error.FullText().find(path), std::string::npos) << error.FullText();
      EXPECT_NE(error.FullText().find(c.cause), std::string::npos) << error.FullText();
    }
  }
}

TEST(TreasureBoxGetter, GivesTheBoxesOfTheCatsRowAtItsLevel) {
  TreasureTables t;
  EXPECT_EQ(TreasureTables::Names(t.levelGetter->GetLevelOfTreasureBox(1)),
            (Strings{"Paper", "Zero", "Apparel"}));
  // A repeated id is the same definition twice.
  const auto level2 = t.levelGetter->GetLevelOfTreasureBox(2);
  EXPECT_EQ(TreasureTables::Names(level2), (Strings{"Apparel", "Apparel", "Empty"}));
  // Compares pointers: both entries share one definition, so nothing may be changed for one of
  // them alone.
  EXPECT_EQ(level2[0], level2[1]);
  t.SetTreasureBoxIndex(1);
  EXPECT_EQ(TreasureTables::Names(t.levelGetter->GetLevelOfTreasureBox(1)), Strings{"Empty"});
  // Below level 1, past the row's levels, or past the rows: an index error.
  for (int level : {0, 3}) {
    EXPECT_THROW(t.levelGetter->GetLevelOfTreasureBox(level), GameFramework::IndexOutOfRangeException)
        << level;
  }
  t.SetTreasureBoxIndex(2);
  EXPECT_THROW(t.levelGetter->GetLevelOfTreasureBox(1), GameFramework::IndexOutOfRangeException);
}

TEST(TreasureAwardDrawer, DrawsAnApparelAStoreItemOrTheEmptyAward) {
  TreasureTables t;
  // Apparel box 1 has weight on its third prize alone, so the draw is certain: the body apparel
  // 30002.
  const auto apparel = DrawSetting(t, 0, 1);
  // Asks for the exact class and ends the test if it differs, as the static_cast below would then
  // be undefined.
  ASSERT_EQ(typeid(*apparel), typeid(Apparel::ApparelAwardDefine));
  const auto& award = static_cast<const Apparel::ApparelAwardDefine&>(*apparel);
  EXPECT_EQ(award.type, "3");  // the apparel type's number, never a letter
  EXPECT_EQ(award.awardIndex, 30002);
  EXPECT_EQ(award.amount, 1);
  EXPECT_EQ(award.CurrencyType, GameUI::CurrencyType::Diamond);
  EXPECT_EQ(award.CurrencyAmount, 20);
  EXPECT_EQ(t.log.Count(LogLevelEnum::Info, "服飾 Index : 1"), 1);
  EXPECT_EQ(t.log.Count(LogLevelEnum::Info, "apparelType: 3"), 1);
  EXPECT_EQ(t.log.Count(LogLevelEnum::Info, "apparelId: 30002"), 1);

  // The table's own record.
  const auto item = DrawSetting(t, 1, 1);
  EXPECT_EQ(typeid(*item), typeid(Rewards::StoreItemDefine));
  // The same pointer, not an equal copy, whereas an apparel award is built anew for each draw.
  EXPECT_EQ(item, t.storeItems->Get(2));
  EXPECT_EQ(t.log.Count(LogLevelEnum::Info, "金幣、鑽石、道具, Index : 1"), 1);

  // Taken before the draws, so the comparison after them shows that an empty award logs nothing.
  const std::size_t lines = t.log.Sink().Lines().size();
  for (int type : {2, -1}) {
    const auto empty = DrawSetting(t, type, 0);
    EXPECT_EQ(typeid(*empty), typeid(Rewards::StoreItemDefine));
    EXPECT_EQ(empty->type, "");
    EXPECT_EQ(empty->amount, 0);
    EXPECT_EQ(empty->awardIndex, 0);
  }
  EXPECT_EQ(t.log.Sink().Lines().size(), lines);
  // Both kinds have the boxes 0 and 1 only. An unknown box of a known type is an error, while an
  // unknown type gives the empty award.
  EXPECT_THROW(DrawSetting(t, 1, 5), GameFramework::IndexOutOfRangeException);
  EXPECT_THROW(DrawSetting(t, 0, 5), GameFramework::IndexOutOfRangeException);
}

// A store box keeps its counts for the session (its draws balance across all of them); an apparel box draws
// only where its weights are.
TEST(TreasureAwardDrawer, StoreBoxesCountEveryDrawOfTheSession) {
  TreasureTables t;
  for (int draw = 0; draw < 10; ++draw) {
    const auto item = DrawSetting(t, 1, 0);
    EXPECT_TRUE(item == t.storeItems->Get(0) || item == t.storeItems->Get(1)) << draw;
  }
  const auto& lots = t.storeBoxes->Get(0)->GetLotContainer();
  // All ten draws are found in the box's own counts, so its container lives on between draws. The
  // two items of weight 0 never come up.
  EXPECT_EQ(lots.GetCount(0) + lots.GetCount(1), 10);
  EXPECT_EQ(lots.GetCount(2) + lots.GetCount(3), 0);
  // Apparel box 0 weighs the first two prizes only, so 30002 must never appear.
  for (int draw = 0; draw < 10; ++draw) {
    const int id = DrawSetting(t, 0, 0)->awardIndex;
    EXPECT_TRUE(id == 10001 || id == 20001) << id;
  }
}

TEST(TreasureBoxAwardDrawer, KeepsTheEntryLevelAndDrawsOneAwardPerBox) {
  TreasureTables t;
  t.drawer->SetEnterFeedRoomLevel(1);
  // A level-up after entry changes nothing: the entry level is kept.
  t.room->GetCurrentPetModel()->SetPetIntimacy(2, 0);
  // Drops the lines written so far, so the counts below belong to this one GetTreasureBox() call.
  t.log.Sink().Clear();
  EXPECT_EQ(TreasureTables::Names(t.drawer->GetTreasureBox()), (Strings{"Paper", "Zero", "Apparel"}));
  EXPECT_EQ(t.log.Count(LogLevelEnum::Info, "Paper"), 1);
  EXPECT_EQ(t.log.Count(LogLevelEnum::Info, "Apparel"), 1);

  // Repeated because a single lucky draw could hide a setting of weight 0 being picked.
  for (int run = 0; run < 10; ++run) {
    const auto awards = t.drawer->DrawCurrentLevelTreasureBox();
    ASSERT_EQ(awards.size(), 3u);
    // A setting of weight 0 is never drawn: always store box 0.
    EXPECT_TRUE(awards[0] == t.storeItems->Get(0) || awards[0] == t.storeItems->Get(1)) << run;
    // No weights at all: the first setting.
    EXPECT_EQ(awards[1], t.storeItems->Get(2)) << run;
    // Box 3's first setting has weight 0 and its second weight 2, so it comes down to apparel box
    // 1 and its only prize.
    EXPECT_EQ(awards[2]->awardIndex, 30002) << run;
  }

  // The same box twice draws twice.
  t.drawer->SetEnterFeedRoomLevel(2);
  const auto awards = t.drawer->DrawCurrentLevelTreasureBox();
  ASSERT_EQ(awards.size(), 3u);
  // Two separate objects with the same apparel: both boxes are drawn from, and the first result is
  // not reused.
  EXPECT_NE(awards[0], awards[1]);
  EXPECT_EQ(awards[0]->awardIndex, awards[1]->awardIndex);
  // All five settings of box 4 have type 7, which is neither apparel nor store, so whichever is
  // picked gives the empty award.
  EXPECT_EQ(awards[2]->type, "");
}

TEST(TreasureBoxGetterSwitchHandler, TheTutorialsFixedBoxesServeAnyLevelUntilTheSwitchBack) {
  TreasureTables t;
  auto contents = std::make_shared<GameLogic::TutorialSystem::TreasureBoxSettingContents>();
  auto fixed = std::make_shared<Rewards::TreasureBoxDefinition>();
  fixed->name = "Tutorial box";
  // Store box 1 has item 2 as its only prize, so the draw from the fixed box can be checked
  // exactly.
  fixed->awardSetting_[0] = {1, 1, 1.0f};
  contents->treasureBoxSetting_ = {fixed};
  Rewards::TreasureBoxGetterSwitchHandler handler(
      t.drawer, t.levelGetter, std::make_shared<Rewards::FixedTreasureBoxGetter>(contents));
  handler.SwitchToFixedTreasureBox();
  // Levels 0 and 7 would be index errors with the level-based getter, so getting the box shows
  // that the level is not looked up at all.
  for (int level : {0, 1, 7}) {
    t.drawer->SetEnterFeedRoomLevel(level);
    EXPECT_EQ(TreasureTables::Names(t.drawer->GetTreasureBox()), Strings{"Tutorial box"}) << level;
  }
  const auto awards = t.drawer->DrawCurrentLevelTreasureBox();
  ASSERT_EQ(awards.size(), 1u);
  EXPECT_EQ(awards[0], t.storeItems->Get(2));
  handler.SwitchToLevelTreasureBox();
  // The entry level still stands at 7 from the loop, which the level-based getter could not serve,
  // so it is set again after the switch.
  t.drawer->SetEnterFeedRoomLevel(1);
  EXPECT_EQ(TreasureTables::Names(t.drawer->GetTreasureBox()), (Strings{"Paper", "Zero", "Apparel"}));
}

// The apparel lookup's answer for any id: a picture named after the id.
class FakeApparelInfoFinder : public TestSupport::NullBuilt<Apparel::PetApparelInfoFinder> {
 public:
  // Putting the id into the picture's name lets the test see which id the parser asked for.
  Apparel::PetApparelDefine FindApparelDefine(int apparelId) const override {
    Apparel::PetApparelDefine define;
    define.apparelId = apparelId;
    define.apparelSprite = Engine::Sprite("apparel " + std::to_string(apparelId));
    return define;
  }
};

// Adds nothing to its base, so only its class can make the parser treat it differently.
struct OtherAward : Rewards::StoreItemDefine {};

TEST(StoreItemSpriteParser, PicksThePictureByTheAwardsClassAndLetter) {
  Engine::Runtime runtime;
  auto sprites = [&runtime](const char* name, std::vector<Engine::Sprite> pictures) {
    auto* store = runtime.CreateObject(name).AddComponent<GameUI::SpriteWareHouse>();
    store->SetSprites(std::move(pictures));
    return Engine::ComponentHandle<GameUI::SpriteWareHouse>(store).Share();
  };
  // The first store is picked from by an "I" award's index; the second holds the coin at 0 and the
  // diamond at 1.
  const Rewards::StoreItemSpriteParser parser(
      sprites("Items", {Engine::Sprite("item 0"), Engine::Sprite("item 1"), Engine::Sprite("item 2")}),
      sprites("Treasure", {Engine::Sprite("coin"), Engine::Sprite("diamond")}),
      std::make_shared<Apparel::ApparelDefinitionConverter>(std::make_shared<FakeApparelInfoFinder>()));
  auto letter = [](const char* type, int index) {
    Rewards::StoreItemDefine award;
    award.type = type;
    award.awardIndex = index;
    return award;
  };
  // The diamond is also the fallback: besides "D" it stands for any text here that is not exactly
  // one of the letters, the lower-case "c" included.
  const std::pair<Rewards::StoreItemDefine, const char*> cases[] = {
      {letter("C", 0), "coin"},     {letter("D", 0), "diamond"}, {letter("I", 2), "item 2"},
      {letter("I2", 0), "diamond"}, {letter("", 0), "diamond"},  {letter("c", 0), "diamond"},
  };
  for (const auto& [award, picture] : cases) EXPECT_EQ(parser.Parse(award).Name(), picture) << award.type;
  // An apparel award goes by its class, whatever its type text says.
  Apparel::ApparelAwardDefine apparel;
  apparel.type = "C";
  apparel.awardIndex = 30002;
  EXPECT_EQ(parser.Parse(apparel).Name(), "apparel 30002");
  OtherAward other;
  other.type = "C";
  // A plain award of type "C" shows the coin. The derived one falls to the diamond, so the letter
  // is read only when the class is exactly StoreItemDefine.
  EXPECT_EQ(parser.Parse(other).Name(), "diamond");
}

TEST(StoreItemTypeConverter, NamesTheThreeLettersOnly) {
  // The match is on the whole text: "I2" begins with a known letter and still gets no word, and
  // neither does "3", the kind of type an apparel award carries.
  const std::pair<const char*, const char*> cases[] = {
      {"C", "金幣"}, {"D", "鑽石"}, {"I", "道具"}, {"I2", ""}, {"", ""}, {"3", ""},
  };
  for (const auto& [type, word] : cases) {
    Rewards::StoreItemDefine award;
    award.type = type;
    EXPECT_EQ(Rewards::StoreItemTypeConverter::GetStoreItemType(award), word) << type;
  }
}

// Keeps the last result sent. The score starts at -1, which no test sends, so a result that never
// arrived cannot pass for a real one.
class HeardResult : public GameLogic::LittlePirrinGame::ILittlePirrinGameRecordSender {
 public:
  void SetSender(std::shared_ptr<GameLogic::LittlePirrinGame::ILittlePirrinGameSender>) override {}
  void SendGameResult(int score, const std::vector<int>& flags) override {
    this->score = score;
    this->flags = flags;
  }
  int score = -1;
  std::vector<int> flags;
};

// The slot game's result names, per box of the entry level, whether the score reached it.
TEST(TreasureBoxAwardDrawer, HandsTheSlotGameTheBoxesOfItsEntryLevel) {
  TreasureTables t;
  auto heard = std::make_shared<HeardResult>();
  GameLogic::LittlePirrinGame::SendLittlePirrinGameResultHandler handler(heard, t.drawer);
  t.drawer->SetEnterFeedRoomLevel(1);
  handler.SendLittlePirrinGameResult(300);
  EXPECT_EQ(heard->score, 300);
  // The thresholds are 100, 300 and 600. A score of 300 equals the second, so reaching a threshold
  // exactly counts.
  EXPECT_EQ(heard->flags, (std::vector<int>{1, 1, 0}));
  t.drawer->SetEnterFeedRoomLevel(2);
  handler.SendLittlePirrinGameResult(600);
  // Level 2 offers boxes 3, 3 and 4 with thresholds 600, 600 and 900: the repeated box gets a flag
  // for each place, and 900 is not reached.
  EXPECT_EQ(heard->flags, (std::vector<int>{1, 1, 0}));
}

}  // namespace
