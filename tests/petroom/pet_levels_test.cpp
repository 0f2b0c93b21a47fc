/*
 * Checks how cats and the room gain levels, from the CSV rows of needs and coin awards to the
 * results shown after a game. The loaders fill tables that map an index to a row, and a cat's own
 * record names the row it uses. Two calculations then spend a gain against these needs: one starts
 * from the state held from before the game, the other from the live slot model and room, and also
 * turns gained levels into room experience. The slot models are tested for their clamping, and the
 * shipped rows are compared with the server's rules.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/container/kernel.h"
#include "framework/exceptions.h"
#include "framework/files/csv_table_loader.h"
#include "petroom/definitions/pet_info_tables.h"
#include "petroom/definitions/pet_level_tables.h"
#include "petroom/definitions/pet_room_loaders.h"
#include "petroom/levels/pet_level_calculators.h"
#include "petroom/models/pet_model.h"
#include "petroom/pet_room_model.h"
#include "petroom/roomlevel/pet_room_level_ui.h"
#include "petroom/roomlevel/pet_room_presenter.h"
#include "petslots/definitions/pet_slot_loaders.h"
#include "petslots/select_pet_content.h"
#include "rewards/before_statement_pet_state_holder.h"
#include "support/award_credit_store.h"
#include "support/call_recorder.h"
#include "support/room_cats.h"
#include "support/slot_strip.h"
#include "support/test_folders.h"
#include "support/thrown_message.h"

namespace {

using namespace GameLogic::PetRoomSystem;

// "id" and count coin cells first, first + 1, ...
std::string AwardRow(int id, int count, int first = 1) {
  std::string row = std::to_string(id);
  for (int i = 0; i < count; ++i) row += "," + std::to_string(first + i);
  return row;
}

class PetLevelTablesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    kernel_.Bind<GameFramework::CsvTableLoader>().ToSelf().InSingletonScope();
    kernel_.Bind<PetLevelUpgradeSettingTable>().ToSelf().InSingletonScope();
    kernel_.Bind<UpgradeAwardCoinSettingTable>().ToSelf().InSingletonScope();
  }
  // The header names two columns while the rows are much wider, so a loader must take the width
  // from the row itself and not from the header.
  std::string Write(const std::string& name, const std::string& rows) {
    return TestSupport::TestFolders::Write(dirs_.Asset(name), "Id,Values\n" + rows);
  }
  TestSupport::TestFolders dirs_;
  Engine::DI::Kernel kernel_;
};

TEST_F(PetLevelTablesTest, LevelRowsRunToTheLineEndAndATrailingCommaIsAFormatError) {
  auto loader = kernel_.Get<PetLevelUpgradeSettingLoader>();
  // Rows of different lengths are valid, and the index is the id in the first cell, not the
  // position: id 4 is the second row and id 1 does not exist.
  loader->Load(Write("/Pet/PetLevel.csv", "0,10,20,40\n4,5\n0,1\n"));
  EXPECT_EQ(loader->Get(0)->upgradeAmounts, (std::vector<int>{10, 20, 40}));
  EXPECT_EQ(loader->Get(4)->upgradeAmounts, (std::vector<int>{5}));
  EXPECT_FALSE(loader->Get(1).has_value());
  // The trailing comma leaves an empty last cell, which is not read as a number or skipped.
  EXPECT_THROW(loader->Load(Write("/Pet/PetLevel.csv", "2,10,20,\n")), GameFramework::FormatException);
}

TEST_F(PetLevelTablesTest, AwardRowsNeedOneHundredCoinCells) {
  auto loader = kernel_.Get<PetUpgradeLevelAwardLoader>();
  // Row 3 fits exactly: the id and the coins 1 to 100. Row 5 has three cells too many, which do
  // not matter.
  loader->Load(Write("/Pet/UpgradeLevelAward.csv", AwardRow(3, 100) + "\n" + AwardRow(5, 103, 7) + "\n"));
  ASSERT_EQ(loader->Get(3)->coinAmounts_.size(), 100u);
  EXPECT_EQ(loader->Get(3)->coinAmounts_.back(), 100);
  EXPECT_EQ(loader->Get(5)->coinAmounts_.size(), 100u);  // cells after the hundredth are ignored
  EXPECT_FALSE(loader->Get(4).has_value());

  // With the id the row has 100 cells, but the coins are read from cell 1 up to, not including,
  // cell 101. One is missing, so the load throws. The message is compared word for word, with its
  // missing spaces.
  const std::string path = Write("/Pet/UpgradeLevelAward.csv", AwardRow(6, 99) + "\n");
  EXPECT_EQ(ThrownMessage<GameFramework::ArgumentException>([&] { loader->Load(path); }),
            "total values: 100want to get values from: 1to: 101");
}

TEST(PetLevelUpCalculatorTest, GainsBecomeLevelsWithTheLastNeedRepeatingAtTheTop) {
  const std::vector<int> needs{10, 20, 40};
  struct Case {
    // The first line holds the input, the next two the expected result. First case: 5 + 30 = 35
    // pays 10 for level 1 and 20 for level 2, which leaves 5 of the 40 of level 3. The record
    // lists the levels that were completed, not the ones reached. Second case: 30 + 20 = 50 pays
    // the 40 of level 3 once; the level stays 3, with 10 left.
    int level, intimacy, gain;
    int petLevel, petIntimacy, nextNeed;
    std::vector<int> record;
  } cases[] = {
      {1, 5, 30, 3, 5, 40, {1, 2}}, {3, 30, 20, 3, 10, 40, {3}},
      {1, 0, 4, 1, 4, 10, {}},      {1, 0, 200, 3, 200 - 10 - 20 - 40, 0, {1, 2, 3}},  // the table ran out
      {0, 0, 10, 1, 0, 10, {0}},  // level 0 reads the first need
  };
  // A need that is met exactly completes the level, as the last case shows: 10 against 10 leaves
  // 0. In the case with 200, three needs are paid, 130 stays as intimacy and the next need is
  // reported as 0.
  for (const auto& c : cases) {
    const PetLevelUpInfo info = PetLevelUpCalculator::Calculate(needs, c.level, c.intimacy, c.gain);
    EXPECT_EQ(info.petLevel, c.petLevel) << c.level << "+" << c.gain;
    EXPECT_EQ(info.petIntimacy, c.petIntimacy) << c.level << "+" << c.gain;
    EXPECT_EQ(info.nextPetLevelUpIntimacy, c.nextNeed) << c.level << "+" << c.gain;
    EXPECT_EQ(info.upgradeLevelRecord, c.record) << c.level << "+" << c.gain;
  }
}

TEST(PetLevelUpCalculatorTest, ReadsTheSelectedCatsStateBeforeTheGameAndItsLevelRow) {
  struct SelectedCat : GameLogic::PetSlotSystem::ISelectPetContent {
    int GetSelectPetID() const override { return 6; }
    int GetSelectRoomSlotIndex() const override { return 0; }
  };
  auto before = std::make_shared<GameLogic::RewardSystem::BeforeStatementPetStateHolder>();
  // Level 1 with 5 intimacy and a gain of 30: the numbers of the first case above, now collected
  // from the holder, the selection and the tables.
  before->SetPetState(1, 5);
  before->SetIncreasePetIntimacy(30);
  auto pets = std::make_shared<PetInfoTable>();
  pets->Add({6, 0, 2, 0, PetRarity::Star1, 0});
  auto levels = std::make_shared<PetLevelUpgradeSettingTable>();
  // Row 0 is a decoy. Cat 6 names row 2 in its record; if row 0 were used, 35 would not reach 1000
  // and the level would stay 1.
  levels->Add({0, {1000}});
  levels->Add({2, {10, 20, 40}});
  PetLevelUpCalculator calculator(std::make_shared<SelectedCat>(), before, pets, levels);
  const PetLevelUpInfo info = calculator.GetPetLevelUpInfo();
  EXPECT_EQ(info.petLevel, 3);
  EXPECT_EQ(info.upgradeLevelRecord, (std::vector<int>{1, 2}));
}

TEST(PetLevelUpgradeInfoParserTest, CatLevelsAndTheRoomsExperience) {
  PetLevelUpgradeInfoParser parser;
  // The order is the cat's level, intimacy, maximum level and needs, then the room's level,
  // experience and needs. A room need of 100 keeps the room from levelling here.
  PetLevelUpgradeStart start{1, 5, 3, {10, 20, 40}, 1, 0, {100}};
  const PetLevelUpgradeData cat = parser.GetIncreaseIntimacyData(4, 30, start);
  EXPECT_EQ(cat.PetId, 4);
  EXPECT_EQ(cat.PetLevel, 3);
  EXPECT_EQ(cat.PetLevelUpTimes, 2);
  EXPECT_EQ(cat.PetIntimacyAmount, 5);
  // The whole part counts the completed levels and the fraction is the progress in the new one: 2
  // + 5/40 = 2.125. The value before the gain is 5/10 = 0.5.
  EXPECT_FLOAT_EQ(cat.PetIntimacyPercent, 2.125f);
  EXPECT_FLOAT_EQ(cat.PrevPetIntimacyPercent, 0.5f);
  EXPECT_EQ(cat.RoomExpStarAmount, 2);
  EXPECT_EQ(parser.LastResult().PetLevel, 3);

  // First case: the room has 2 of 3 and gains 2 stars, so 4 - 3 leaves 1 at level 2, below the
  // next need of 5. In the last case both needs are paid, yet the level stops at 2, the number of
  // needs.
  struct RoomCase {
    std::vector<int> needs;
    int level, exp, stars;
    int roomLevel, roomExp;
  } rooms[] = {
      {{3, 5}, 1, 2, 2, 2, 1},
      {{1, 3, 10}, 1, 0, 2, 2, 1},  // the second level is measured against its own need
      {{1, 1}, 1, 0, 2, 2, 0},      // the loop ran its length: the experience keeps its 0
  };
  for (const auto& r : rooms) {
    // A gain of exactly r.stars levels over needs of 1 each.
    PetLevelUpgradeStart s{1, 0, 10, std::vector<int>(10, 1), r.level, r.exp, r.needs};
    const PetLevelUpgradeData data = parser.GetIncreaseIntimacyData(0, r.stars, s);
    ASSERT_EQ(data.RoomExpStarAmount, r.stars);
    EXPECT_EQ(data.PrevRoomLevel, r.level);
    EXPECT_EQ(data.PrevRoomExp, r.exp);
    EXPECT_EQ(data.RoomLevel, r.roomLevel) << r.needs.size();
    EXPECT_EQ(data.RoomExp, r.roomExp) << r.needs.size();
  }
}

TEST(PetLevelUpgradeInfoParserTest, AtTheMaximumTheLevelStaysAndAFullLoopLeavesTheAmountAtZero) {
  PetLevelUpgradeInfoParser parser;
  // At the maximum level the last need is paid again and again, and the level-up count rises while
  // the level does not. The fraction follows the same rule as below the maximum: 2 + 20/40 = 2.5.
  const PetLevelUpgradeData data = parser.GetIncreaseIntimacyData(0, 100, {3, 0, 3, {10, 20, 40}, 1, 0, {}});
  EXPECT_EQ(data.PetLevel, 3);
  EXPECT_EQ(data.PetLevelUpTimes, 2);
  EXPECT_EQ(data.PetIntimacyAmount, 20);  // 100 - 40 - 40 still below the third 40
  EXPECT_FLOAT_EQ(data.PetIntimacyPercent, 2.5f);
  // 300 pays 40 three times, as often as the table has entries. 180 would remain, but the amount
  // and the percentage are both reported as 0, so they must not be read as what is left of the
  // gain.
  const PetLevelUpgradeData full = parser.GetIncreaseIntimacyData(0, 300, {3, 0, 3, {10, 20, 40}, 1, 0, {}});
  EXPECT_EQ(full.PetLevelUpTimes, 3);
  EXPECT_EQ(full.PetIntimacyAmount, 0);
  EXPECT_FLOAT_EQ(full.PetIntimacyPercent, 0);
  // Stars come from levels really gained, not from the level-up count of 3. That is why the empty
  // room needs do no harm here.
  EXPECT_EQ(full.RoomExpStarAmount, 0);
}

// The level bar's view, silent.
struct SilentLevelBar : IPetRoomLevelUIView {
  void SetPetRoomLevel(int) override {}
  void PlayPetRoomUpgradeAnim() override {}
  void SetExpText(int, int) override {}
  void SetFlyingStarAmount(int) override {}
  void PlayGainStarSound() override {}
  void PlayStarFlyingAnim() override {}
  void Show() override {}
  void Hide() override {}
  float GetFlayAnimationDurationTime() const override { return 0; }
  float GetLevelUpAnimationDurationTime() const override { return 0; }
  void SetExpBarPercentage(float) override {}
  void PlayPetRoomUpgradeSound() override {}
};

TEST(PetLevelUpgradeInfoParserTest, StartsFromTheCatsSlotModelItsLevelRowAndTheRoom) {
  TestSupport::TestFolders dirs;
  Engine::Runtime runtime;
  TestSupport::RoomCats cats(runtime, 1);
  Engine::DI::Kernel kernel;
  kernel.Bind<CompositePetViewContainer>().ToConstant(cats.container);
  kernel.Bind<TestSupport::CallRecorder>().ToConstant(std::make_shared<TestSupport::CallRecorder>());
  // The runtime is a local of this test, so the kernel gets a pointer that does not own it. It is
  // also declared before the kernel, and so outlives it.
  kernel.Bind<Engine::Runtime>().ToConstant(Engine::DI::NonOwning(&runtime));
  TestSupport::BindSlotStrip(kernel, runtime);
  TestSupport::BindMemoryAwardCreditStore(kernel);
  kernel.Bind<GameLogic::PetSlotSystem::ISelectPetContent>().ToConstant(
      std::make_shared<GameLogic::PetSlotSystem::SelectPetContent>());
  // A singleton, so the room filled below is the same one the parser reads.
  kernel.Bind<IPetRoomModel>().To<PetRoomModel>().InSingletonScope();
  kernel.Bind<IPetRoomLevelUIView>().ToConstant(std::make_shared<SilentLevelBar>());
  // The unary plus turns each lambda into a plain function pointer. Lambdas have a type of their
  // own each, and without it the braced list would have no common type to loop over.
  for (auto bind :
       {+[](Engine::DI::Kernel& k) { k.Bind<PetRoomLevelUIPresenter>().ToSelf().InSingletonScope(); },
        +[](Engine::DI::Kernel& k) { k.Bind<PetRoomPresenter>().ToSelf().InSingletonScope(); },
        +[](Engine::DI::Kernel& k) { k.Bind<PetInfoTable>().ToSelf().InSingletonScope(); },
        +[](Engine::DI::Kernel& k) { k.Bind<PetLevelUpgradeSettingTable>().ToSelf().InSingletonScope(); },
        +[](Engine::DI::Kernel& k) { k.Bind<PetRoomLevelLoader>().ToSelf().InSingletonScope(); },
        +[](Engine::DI::Kernel& k) { k.Bind<GameFramework::CsvTableLoader>().ToSelf().InSingletonScope(); }})
    bind(kernel);
  // The cat's record leads to row 2, so both entries are needed to find its needs 10, 20 and 40.
  // The room's needs come separately, from the written file.
  kernel.Get<PetInfoTable>()->Add({6, 0, 2, 0, PetRarity::Star1, 0});
  kernel.Get<PetLevelUpgradeSettingTable>()->Add({2, {10, 20, 40}});
  kernel.Get<PetRoomLevelLoader>()->Load(
      TestSupport::TestFolders::Write(dirs.Asset("/PetRoomLevel.csv"), "Id,L1,L2\n0,3,5\n"));
  auto model = std::make_shared<PetModel>(std::make_shared<PetIntimacyModel>(), 0, 0);
  model->SetUpgradeLevelSetting({2, {10, 20, 40}});
  auto room = kernel.Get<IPetRoomModel>();
  // The cat is placed in slot 0 before its level 2 and intimacy 5 are set, as that call finds its
  // model by cat id.
  room->AddRoomPet(model);
  room->SetPetModelState(6, 0);
  room->SetPetIntimacy(6, 2, 5);
  room->SetUpgradeSetting({0, {3, 5}});
  auto presenter = kernel.Get<PetRoomPresenter>();
  // The presenter holds the room's level and experience that the parser starts from; both are set
  // before the start is read.
  presenter->SetPetRoomLevelWithoutView(1);
  presenter->SetRoomExp(2);

  auto parser = kernel.Get<PetLevelUpgradeInfoParser>();
  const PetLevelUpgradeStart start = parser->GetStart(6);
  EXPECT_EQ(start.petLevel, 2);
  EXPECT_EQ(start.petIntimacy, 5);
  // The maximum level is the number of needs in the cat's row.
  EXPECT_EQ(start.petMaxLevel, 3);
  EXPECT_EQ(start.petNeeds, (std::vector<int>{10, 20, 40}));
  EXPECT_EQ(start.roomLevel, 1);
  EXPECT_EQ(start.roomExp, 2);
  EXPECT_EQ(start.roomNeeds, (std::vector<int>{3, 5}));
  // 5 + 20 completes level 2 (need 20) and leaves 5 of level 3's 40; one star takes the room to 3 of 3.
  const PetLevelUpgradeData data = parser->GetIncreaseIntimacyData(6, 20);
  EXPECT_EQ(data.PetLevel, 3);
  EXPECT_EQ(data.PetIntimacyAmount, 5);
  EXPECT_EQ(data.RoomLevel, 2);
  EXPECT_EQ(data.RoomExp, 0);
  // A cat in no slot starts at level 1 with nothing.
  EXPECT_EQ(parser->GetStart(9).petLevel, 1);
  EXPECT_EQ(parser->GetStart(9).petIntimacy, 0);
}

TEST(CompositePetModelTest, CreatesEmptyInactiveSlotModels) {
  auto pets = std::make_shared<PetInfoTable>();
  // The box index 9 is there to be recognised: the empty models below must show it, although they
  // hold no cat.
  pets->Add({0, 0, 0, 9, PetRarity::Star1, 0});
  CompositePetModel composite(pets, std::make_shared<GameLogic::PetSlotSystem::PetAwardCreditTable>(),
                              nullptr);
  composite.CreatePets(3);
  ASSERT_EQ(composite.GetPetAmount(), 3);
  for (int slot = 0; slot < 3; ++slot) {
    auto model = composite.GetPetModel(slot);
    // An empty slot has cat id -1, because 0 is a valid id and could not mark it. Level 1 with no
    // intimacy is the start for a slot without a cat.
    EXPECT_EQ(model->GetPetId(), -1);
    EXPECT_EQ(model->GetPetSlotIndex(), slot);
    EXPECT_EQ(model->GetLevel(), 1);
    EXPECT_EQ(model->GetCurrentIntimacy(), 0);
    EXPECT_EQ(model->GetTreasureBoxIndex(), 9);
    EXPECT_FALSE(model->IsPetActive());
  }
  // Slots count from 0, so with three models the index 3 is the first one out of range.
  EXPECT_THROW(composite.GetPetModel(3), GameFramework::ArgumentOutOfRangeException);
}

TEST(PetModelTest, LevelTablesGiveTheCurrentNeedAndClampLevelsIntoTheTable) {
  PetModel model(std::make_shared<PetIntimacyModel>(), 0, 0);
  EXPECT_EQ(model.GetCurrentUpgradeAmount(), 0);  // no table yet
  // The level is set before there is a table. Supplying the table afterwards must work out the
  // need for the current level 2, which is 20.
  model.SetPetIntimacy(2, 7);
  model.SetUpgradeLevelSetting({0, {10, 20, 40}});
  EXPECT_EQ(model.IntimacyModel().upgradeLevelAmount, 20);
  EXPECT_EQ(model.GetPetMaxLevel(), 3);
  // Levels count from 1, so level n reads need n - 1. Level 0 is clamped to the first need and
  // level 4 to the last.
  struct Case {
    int level, need;
  } cases[] = {{0, 10}, {1, 10}, {3, 40}, {4, 40}};
  for (const auto& c : cases) {
    model.SetPetIntimacy(c.level, 0);
    EXPECT_EQ(model.GetCurrentUpgradeAmount(), c.need) << c.level;
  }
  // Unlike the needs, the awards are read by an index from 0: 1 gives the second entry, 6. An
  // index past the end gives the last entry, 7.
  model.SetUpgradeLevelAward({0, {5, 6, 7}});
  EXPECT_EQ(model.GetUpgradeCoinAwardAmount(1), 6);
  EXPECT_EQ(model.GetUpgradeCoinAwardAmount(99), 7);
  model.UnlockPetModel();
  EXPECT_TRUE(model.IsPetActive());
  model.LockPetModel();
  EXPECT_FALSE(model.IsPetActive());
}

}  // namespace

namespace {

// Client and server level a cat alike: every shipped cat's level row is the server's rule.
TEST(ShippedCatLevelsTest, EveryCatsLevelRowEqualsTheServersRule) {
  // The path is put together at compile time from the source folder, so the real server and asset
  // files are read, whatever the working directory is.
  std::ifstream rulesFile(CATGAME_SOURCE_DIR "/server/data/Rules.json");
  const auto rules = nlohmann::json::parse(rulesFile)["PetLevelIntimacy"].get<std::vector<int>>();
  Engine::DI::Kernel kernel;
  kernel.Bind<GameFramework::CsvTableLoader>().ToSelf().InSingletonScope();
  kernel.Bind<PetInfoTable>().ToSelf().InSingletonScope();
  // Bound because loading the cats also fills the draw weights, though this test does not look at
  // them.
  kernel.Bind<DrawPetProbabilityTable>().ToSelf().InSingletonScope();
  kernel.Bind<PetLevelUpgradeSettingTable>().ToSelf().InSingletonScope();
  kernel.Get<PetInfoTableLoader>()->Load(CATGAME_SOURCE_DIR "/assets/Pet/PetSetting.csv");
  kernel.Get<PetLevelUpgradeSettingLoader>()->Load(CATGAME_SOURCE_DIR "/assets/Pet/PetLevel.csv");
  auto pets = kernel.Get<PetInfoTable>()->GetAllPetInformation();
  // The fixed count keeps the loop below from passing on an empty or shortened table. A new cat in
  // the asset file has to be counted here too.
  ASSERT_EQ(pets.size(), 8u);
  std::set<PetRarity> rarities;
  for (const auto& pet : pets) {
    rarities.insert(pet.Rarity);
    const auto row = kernel.Get<PetLevelUpgradeSettingTable>()->Get(pet.UpgradeSettingIndex);
    // Stops before the row is used: a cat that names a row missing from the level file fails here
    // with its id.
    ASSERT_TRUE(row.has_value()) << pet.Id;
    EXPECT_EQ(row->upgradeAmounts, rules) << pet.Id;
  }
  // The set drops repeats, so the eight cats must cover five different rarities between them, and
  // the same level rule holds across these.
  EXPECT_EQ(rarities.size(), 5u);
}

}  // namespace
