// The definition tables the game ships: the whole load runs over assets/ without an error, every table
// has its rows, and the ids one table names exist in the table that defines them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "achievements/achievement_loader_module.h"
#include "achievements/definitions/achievement_settings.h"
#include "achievements/definitions/daily_achievement_setting.h"
#include "ads/ads_system_module.h"
#include "ads/definitions/ads_prize_wheel_loader.h"
#include "apparel/apparel_definition_tables.h"
#include "apparel/apparel_module.h"
#include "apparel/definitions/outfit_definition.h"
#include "engine/container/kernel.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "facilities/definitions/facility_loaders.h"
#include "framework/files/csv_table_loader.h"
#include "framework/localization/localization_module.h"
#include "framework/localization/localization_text_handler.h"
#include "game/definitions/game_definition_data_loader_module.h"
#include "game/definitions/game_definition_loader.h"
#include "game/localdata/game_local_txt_holder_module.h"
#include "game/localdata/io_module.h"
#include "network/weblinks/web_address_table.h"
#include "petroom/definitions/pet_info_tables.h"
#include "petroom/definitions/pet_level_tables.h"
#include "petroom/definitions/pet_room_loaders.h"
#include "petslots/definitions/pet_slot_loaders.h"
#include "rewards/definitions/treasure_box_definitions.h"
#include "rewards/definitions/treasure_box_loaders.h"
#include "shop/items/item_loader_module.h"
#include "shop/items/item_tables.h"
#include "shop/purchase/store_iap_product_table.h"
#include "slotgame/award/fruit_award.h"
#include "slotgame/award/probability_tables.h"
#include "support/captured_log.h"
#include "support/test_folders.h"

using namespace GameFramework;

namespace {

using Cells = std::vector<std::string>;

Cells Split(const std::string& text, char separator) {
  Cells pieces;
  std::stringstream in(text);
  std::string piece;
  while (std::getline(in, piece, separator)) pieces.push_back(piece);
  return pieces;
}

class ShippedDefinitionTablesTest : public ::testing::Test {
 protected:
  ShippedDefinitionTablesTest() {
    folders_->assetPath = std::string(CATGAME_SOURCE_DIR) + "/assets";
    Bind(kernel_);
    assetPath_ = folders_->assetPath;
  }
  void Bind(const std::shared_ptr<Engine::DI::Kernel>& kernel) {
    kernel->Bind<ApplicationFolders>().ToConstant(folders_);
    // The apparel module also binds the stage's templates, as in the scene.
    kernel->Bind<Engine::Runtime>().ToConstant(Engine::DI::NonOwning(&runtime_));
    // The wheel's table as the ads' module binds it: the one its loader fills.
    kernel->Bind<GameLogic::AdsSystem::AdsPrizeWheelAwardTable>().ToSelf().InSingletonScope();
    IOModule io;
    LocalizationModule localization;
    GameDefinitionDataLoaderModule definitions;
    GameLogic::AdsSystem::FeedRoomWatchAdModule feedRoomAds;
    GameLogic::ApparelSystem::ApparelModule apparel;  // the apparel tables the loaders fill
    GameLogic::IAPSystem::ItemLoaderModule items;     // and the item tables
    // The achievement loaders and the per-player records the achievement tables size.
    GameLogic::AchievementSystem::AchievementLoaderModule achievements;
    GameLocalTxtHolderModule records;
    records.LeaveOut<GameLogic::AdsSystem::IFeedRoomWatchAdRemainCountsLocalTxtHolder>();
    // The apparel box table the treasure-box module binds, and the scene's generator its boxes draw with.
    kernel->Bind<GameLogic::RewardSystem::ApparelBoxProbabilityTable>().ToSelf().InSingletonScope();
    kernel->Bind<Engine::Random>().ToConstant(std::make_shared<Engine::Random>(1u));
    for (SceneModule* module : std::initializer_list<SceneModule*>{
             &io, &localization, &definitions, &feedRoomAds, &apparel, &items, &achievements, &records}) {
      module->SetKernel(kernel);
      module->Load();
    }
    // The store products the loader fills, as the purchase module binds them.
    kernel->Bind<GameLogic::IAPSystem::StoreIAPProductTable>().ToSelf().InSingletonScope();
  }

  // Loads from a copy of the shipped folder from now on; returns its path.
  std::string UseCopyOfAssets() {
    std::filesystem::copy(
        assetPath_, dirs_.Folders()->assetPath,
        std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    folders_->assetPath = assetPath_ = dirs_.Folders()->assetPath;
    return assetPath_;
  }

  // The data rows of a shipped table, split into cells.
  std::vector<Cells> Rows(const std::string& file) {
    auto table = kernel_->Get<CsvTableLoader>()->Load(assetPath_ + file, 1);
    std::vector<Cells> rows;
    for (int i = 0; i < table->GetTotalCounts(); ++i) rows.push_back(Split(table->GetRowData(i), ','));
    return rows;
  }
  // The cells of one column, each split further at the separator when one is given.
  std::set<std::string> Values(const std::string& file, int column, char separator = 0) {
    std::set<std::string> values;
    for (const auto& row : Rows(file)) {
      if (column >= static_cast<int>(row.size())) {
        ADD_FAILURE() << file << " has a row without column " << column;
        continue;
      }
      for (const auto& piece : separator ? Split(row[column], separator) : Cells{row[column]}) {
        values.insert(piece);
      }
    }
    return values;
  }

  Engine::Runtime runtime_;
  TestSupport::TestFolders dirs_;
  std::shared_ptr<ApplicationFolders> folders_ = std::make_shared<ApplicationFolders>(*dirs_.Folders());
  TestSupport::CapturedLog log_;
  std::shared_ptr<Engine::DI::Kernel> kernel_ = std::make_shared<Engine::DI::Kernel>();
  std::string assetPath_;
};

TEST_F(ShippedDefinitionTablesTest, EveryTableLoadsWithItsRows) {
  ASSERT_NO_THROW(kernel_->Get<GameDefinitionLoader>()->SetUp());
  for (const auto& line : log_.Sink().Lines()) {
    EXPECT_NE(line.level, Logging::LogLevelEnum::Error) << line.text;
  }

  EXPECT_EQ(kernel_->Get<GameLogic::IAPSystem::StoreIAPProductTable>()->Get().size(), 5u);
  // The treasure-box tables (the weight tables column-wise: one box per column).
  namespace Rewards = GameLogic::RewardSystem;
  EXPECT_EQ(kernel_->Get<Rewards::StoreDefinitionLoader>()->Count(), 9);
  EXPECT_EQ(kernel_->Get<Rewards::TreasureBoxDefinitionLoader>()->GetAll().size(), 5u);
  EXPECT_EQ(kernel_->Get<Rewards::TreasureBoxLevelLoader>()->Count(), 4);
  EXPECT_EQ(kernel_->Get<Rewards::ApparelBoxProbabilityTable>()->GetAll().size(), 2u);
  EXPECT_EQ(kernel_->Get<Rewards::StoreBoxProbabilityLoader>()->GetAll().size(), 3u);
  // Each item table has its row of id 1, which the item model takes.
  namespace Shop = GameLogic::IAPSystem;
  EXPECT_EQ(kernel_->Get<Shop::CreditItemTable>()->Get(1)->name, "Lucky Coin");
  EXPECT_EQ(kernel_->Get<Shop::AttackItemTable>()->Get(1)->round, 5);
  EXPECT_EQ(kernel_->Get<Shop::IncreaseAdditionalAwardItemTable>()->Get(1)->magnification, 2.0f);
  EXPECT_EQ(kernel_->Get<Shop::IncreaseMagItemTable>()->Get(1)->magPercentage, 2.0f);
  // The achievement tables: each kind's steps, the tabs' slots (one on no tab) and the daily rotations.
  namespace A = GameLogic::AchievementSystem;
  EXPECT_EQ(kernel_->Get<A::LampCountAchievementLoader>()->GetAchievements().size(), 5u);
  EXPECT_EQ(kernel_->Get<A::IntimacyScoreAchievementLoader>()->GetAchievements().size(), 3u);
  EXPECT_EQ(kernel_->Get<A::ConsumedTreasureAchievementLoader>()->GetAchievements().size(), 4u);
  EXPECT_EQ(kernel_->Get<A::PetInteractiveAchievementLoader>()->GetAchievements().size(), 2u);
  EXPECT_EQ(kernel_->Get<A::PetLevelAchievementLoader>()->GetAchievements().size(), 5u);
  EXPECT_EQ(kernel_->Get<A::PetBubbleGameAchievementLoader>()->GetAchievements().size(), 5u);
  EXPECT_EQ(kernel_->Get<A::PetRoomLevelAchievementLoader>()->GetAchievements().size(), 3u);
  EXPECT_EQ(kernel_->Get<A::PinBallGameAchievementLoader>()->GetAchievements().size(), 3u);
  const auto tabs = kernel_->Get<A::InteractiveAndPetAchievementSettingLoader>();
  EXPECT_EQ(tabs->GetInteractiveSettings().size() + tabs->GetPetSettings().size() +
                tabs->GetBubbleGameSettings().size(),
            12u);
  EXPECT_EQ(kernel_->Get<A::DailyAchievementSettingTableHolder>()->Count(), 3);
  // The facility table: the areas' placeholders, then its rows.
  const auto facilityLoader = kernel_->Get<GameLogic::FacilitySystem::FacilitySettingLoader>();
  EXPECT_EQ(facilityLoader->GetTable()->GetFacilities().size(), 5u + 6u);
  // The gained backgrounds: one row per background slot of the first three areas.
  EXPECT_EQ(kernel_->Get<GameLogic::FacilitySystem::GainBackgroundObjectLoader>()->GetTable()->Get().size(),
            6u);
  // The outfits: four rows, the one-piece row dropped.
  EXPECT_EQ(kernel_->Get<GameLogic::ApparelSystem::OutfitDefinitionTable>()->GetOutfitAmount(), 3);

  // The ad prize wheel: a row for every room level the local server's rules reach (1 to 10).
  const auto wheel = kernel_->Get<GameLogic::AdsSystem::AdsPrizeWheelAwardTable>();
  EXPECT_EQ(wheel->Size(), 10u);
  for (int level = 1; level <= 10; ++level) EXPECT_NE(wheel->Get(level), nullptr) << level;

  // The wheel-award tables: one row each, every weight list within its tolerance (no error line above).
  namespace Feed = GameLogic::LittlePirrinGame;
  EXPECT_EQ(kernel_->Get<Feed::NormalProbabilityLoader>()->GetSettings().size(), 1u);
  EXPECT_EQ(kernel_->Get<Feed::AdditionalProbabilityLoader>()->GetSettings().size(), 1u);
  for (const auto& settings : {kernel_->Get<Feed::GoldSettingLoader>()->GetSettings().size(),
                               kernel_->Get<Feed::BarProbabilityLoader>()->GetSettings().size(),
                               kernel_->Get<Feed::TrainSettingLoader>()->GetSettings().size(),
                               kernel_->Get<Feed::FruitSettingLoader>()->GetSettings().size()}) {
    EXPECT_EQ(settings, 1u);
  }

  auto texts = kernel_->Get<LocalizationTextHandler>();
  for (const char* key : {"ExitGame", "ConnectProtocolFailed", "ServerVersion", "PlayerID", "GameVersion",
                          "AreYouSureToBuyThisItem", "CreditIsNotSufficient", "BindingThirdPartyFailed"}) {
    EXPECT_TRUE(texts->IsKeyExist(key)) << key;
  }
  EXPECT_TRUE(kernel_->Get<GameNetwork::WebAddressTable>()->Get("GoogleForm_Report").has_value());
  auto credits = kernel_->Get<GameLogic::PetSlotSystem::PetAwardCreditTable>();
  EXPECT_EQ(credits->Count(), 8);
  EXPECT_EQ(credits->GetAwardCreditDurationTime(7), 3600);
  EXPECT_EQ(credits->GetCredit(0, 99), 1000);
  // One unlock row per room slot, in slot order; slots 0 and 1 open from the start.
  const auto& unlocks = kernel_->Get<GameLogic::PetSlotSystem::UnlockPetSlotTable>()->Information();
  ASSERT_EQ(unlocks.size(), 20u);
  for (int slot = 0; slot < 20; ++slot) EXPECT_EQ(unlocks[slot].PetSlotIndex, slot);
  EXPECT_EQ(unlocks[2].UnlockPetRoomLevel, -1);  // bought with coins
  EXPECT_EQ(unlocks[2].UnlockCurrencyType, 2);

  // The cat tables' real loaders record nothing: their rows show in the tables they filled.
  namespace PetRoom = GameLogic::PetRoomSystem;
  EXPECT_EQ(kernel_->Get<PetRoom::PetInfoTable>()->GetTotal(), 8);
  EXPECT_EQ(kernel_->Get<PetRoom::EmotionDefinitionTable>()->GetEmotionVarietyAmount(), 9);
  auto levels = kernel_->Get<PetRoom::PetLevelUpgradeSettingTable>();
  for (int row = 0; row < 3; ++row) EXPECT_TRUE(levels->Get(row).has_value()) << row;
  EXPECT_FALSE(levels->Get(3).has_value());
  auto awards = kernel_->Get<PetRoom::UpgradeAwardCoinSettingTable>();
  for (int pet = 0; pet < 8; ++pet) EXPECT_TRUE(awards->Get(pet).has_value()) << pet;
  EXPECT_FALSE(awards->Get(8).has_value());
  // The room's tables: one level row, two rooms of five cats each, the milestones.
  EXPECT_EQ(kernel_->Get<PetRoom::PetRoomLevelLoader>()->GetSettings().size(), 1u);
  EXPECT_EQ(kernel_->Get<PetRoom::PetRoomLevelLoader>()->Get(0).upgradeAmounts.size(), 10u);
  auto rooms = kernel_->Get<PetRoom::PetRoomSettingLoader>();
  ASSERT_EQ(rooms->GetSettings().size(), 2u);
  for (const auto& room : rooms->GetSettings()) EXPECT_EQ(room.unlockSettings.size(), 5u) << room.id;
  EXPECT_EQ(kernel_->Get<PetRoom::MileStoneSettingLoader>()->GetTotalSettings(), 12);
  // The apparel tables.
  EXPECT_EQ(kernel_->Get<GameLogic::ApparelSystem::ApparelDefinitionTable>()->GetAllDefinitions().size(),
            15u);
  EXPECT_TRUE(kernel_->Get<GameLogic::ApparelSystem::ApparelRoomSettingTable>()->IsApparelDisable(7, 60002));
}

// Ids one table names, by (file, column, separator), and the ids the defining table has.
TEST_F(ShippedDefinitionTablesTest, IdsNamedInOneTableExistWhereTheyAreDefined) {
  const auto pets = Values("/Pet/PetSetting.csv", 0);
  auto apparels = Values("/Apparel/ApparelDefinition.csv", 2);
  apparels.insert("-1");  // no apparel
  struct Reference {
    const char* file;
    int column;
    char separator;
    std::set<std::string> defined;
    const char* what;
  };
  const Reference references[] = {
      {"/Pet/PetSetting.csv", 2, 0, Values("/PetConversations/PetConversation.csv", 1), "conversation"},
      {"/Pet/PetSetting.csv", 3, 0, Values("/Pet/PetLevel.csv", 0), "level table"},
      {"/Pet/PetSetting.csv", 4, 0, Values("/TreasureBox/TreasureBoxLevel.csv", 0), "treasure-box row"},
      {"/Pet/PetAwardCredit.csv", 0, 0, pets, "cat"},
      {"/Pet/UpgradeLevelAward.csv", 0, 0, pets, "cat"},
      {"/Pet/ConversationIntimacy.csv", 0, 0, pets, "cat"},
      {"/Pet/ConversationDiminishing.csv", 0, 0, pets, "cat"},
      {"/Apparel/ApparelRoomSetting.csv", 1, 0, pets, "cat"},
      {"/Achievement/Quest3_def.csv", 3, '_', pets, "cat"},
      {"/Achievement/Quest4_def.csv", 3, 0, pets, "cat"},
      {"/Apparel/OutfitDefinition.csv", 1, 0, Values("/LocalizationText.csv", 1), "text key"},
  };
  for (const auto& ref : references) {
    for (const auto& id : Values(ref.file, ref.column, ref.separator)) {
      EXPECT_EQ(ref.defined.count(id), 1u)
          << ref.file << " column " << ref.column << ": " << ref.what << " " << id;
    }
  }
  // Every cat has its coin yield, level awards and conversation rates.
  EXPECT_EQ(Values("/Pet/PetAwardCredit.csv", 0), pets);
  EXPECT_EQ(Values("/Pet/UpgradeLevelAward.csv", 0), pets);
  EXPECT_EQ(Values("/Pet/ConversationDiminishing.csv", 0), pets);
  for (int pair = 0; pair < 5; ++pair) {
    for (const auto& id : Values("/PetRoom/PetRoomSetting.csv", 3 + 2 * pair))
      EXPECT_EQ(pets.count(id), 1u) << id;
  }
  const auto boxIds = Values("/TreasureBox/TreasureBoxDefinition.csv", 0);
  for (std::size_t level = 1; level < Rows("/TreasureBox/TreasureBoxLevel.csv").front().size(); ++level) {
    for (const auto& id : Values("/TreasureBox/TreasureBoxLevel.csv", static_cast<int>(level), '_')) {
      EXPECT_EQ(boxIds.count(id), 1u) << "level " << level << " box " << id;
    }
  }
  for (int column = 2; column <= 7; ++column) {
    for (const auto& id : Values("/Apparel/ApparelRoomSetting.csv", column, '_'))
      EXPECT_EQ(apparels.count(id), 1u) << id;
    for (const auto& id : Values("/Apparel/OutfitDefinition.csv", column))
      EXPECT_EQ(apparels.count(id), 1u) << id;
  }

  // The column-wise box tables: one row per apparel definition id, one per store item, in order.
  const auto apparelRows = Rows("/TreasureBox/ApparelBoxProbability.csv");
  ASSERT_EQ(apparelRows.size(), Rows("/Apparel/ApparelDefinition.csv").size());
  for (std::size_t r = 0; r < apparelRows.size(); ++r) EXPECT_EQ(apparelRows[r][0], std::to_string(r));
  EXPECT_EQ(Rows("/TreasureBox/StoreBoxProbability.csv").size(),
            Rows("/TreasureBox/StoreDefinition.csv").size());
  // A box setting draws from an apparel box (type 0) or a store box (type 1) that exists.
  const std::size_t boxes[] = {apparelRows.front().size() - 1,
                               Rows("/TreasureBox/StoreBoxProbability.csv").front().size() - 1};
  for (const auto& row : Rows("/TreasureBox/TreasureBoxDefinition.csv")) {
    for (int setting = 0; setting < 5; ++setting) {
      const int type = std::stoi(row[3 + 3 * setting]);
      ASSERT_TRUE(type == 0 || type == 1) << row[0];
      EXPECT_LT(std::stoul(row[4 + 3 * setting]), boxes[type]) << "box " << row[0] << " setting " << setting;
    }
  }

  // Milestone awards name a facility (2) or a cat (3) that exists.
  const auto facilities = Values("/Facility/FacilitySetting.csv", 0);
  for (const auto& row : Rows("/MileStone/MileStoneSetting.csv")) {
    const std::set<std::string>* defined = row[2] == "2" ? &facilities : row[2] == "3" ? &pets : nullptr;
    if (defined) {
      EXPECT_EQ(defined->count(row[3]), 1u) << "milestone " << row[0];
    }
  }

  // The achievement tabs name quests (kind, quest id) that the kind's file has.
  auto questExists = [this](const std::string& kind, const std::string& quest) {
    return Values("/Achievement/Quest" + kind + "_def.csv", 1).count(quest) == 1;
  };
  for (const auto& row : Rows("/Achievement/AchievementUI/Quest_tag_def.csv")) {
    EXPECT_TRUE(questExists(row[2], row[3])) << "tab slot " << row[0];
  }
  for (const auto& row : Rows("/Achievement/AchievementUI/Daily_quest_tag_def.csv")) {
    EXPECT_TRUE(questExists(row[2], row[4])) << "daily row " << row[0];
  }

  // The ad prize wheel has a row for every room level.
  const auto roomLevels = Rows("/PetRoom/PetRoomLevel.csv").front().size() - 1;
  std::set<std::string> levels;
  for (std::size_t level = 1; level <= roomLevels; ++level) levels.insert(std::to_string(level));
  EXPECT_EQ(Values("/Ads/AdsPrizeAwardProbability.csv", 1), levels);
}

// A broken row in one table stops the load with one Error line that names the file and the cause.
TEST_F(ShippedDefinitionTablesTest, ABrokenRowIsLoggedNamingItsTable) {
  struct Case {
    const char* file;
    const char* row;
    const char* cause;
  } cases[] = {
      {"/LocalizationText.csv", "99,KeyWithoutText", "no text in column 2"},
      {"/TreasureBox/ApparelBoxProbability.csv", "12", "System.IndexOutOfRangeException"},
      {"/TreasureBox/StoreDefinition.csv", "9,C,0,lots", "data row 9: System.FormatException"},
      {"/TreasureBox/TreasureBoxLevel.csv", "4,1_x_3", "data row 4: System.FormatException"},
  };
  const std::string copy = UseCopyOfAssets();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    const std::string path = copy + c.file;
    const std::string original = TestSupport::TestFolders::Read(path);
    std::ofstream(path, std::ios::app) << c.row << "\n";
    log_.Sink().Clear();
    auto kernel = std::make_shared<Engine::DI::Kernel>();
    Bind(kernel);
    EXPECT_THROW(kernel->Get<GameDefinitionLoader>()->SetUp(), Exception);
    std::vector<std::string> errors;
    for (const auto& line : log_.Sink().Lines()) {
      if (line.level == Logging::LogLevelEnum::Error) errors.push_back(line.text);
    }
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Loading the definition table " + path), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find(c.cause), std::string::npos) << errors[0];
    TestSupport::TestFolders::Write(path, original);
  }
}

}  // namespace
