#include "game/definitions/game_definition_loader.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "achievements/achievement_loader_module.h"
#include "achievements/definitions/achievement_csv_loader.h"
#include "ads/ads_system_module.h"
#include "engine/container/kernel.h"
#include "engine/container/type_name.h"
#include "engine/core/random.h"
#include "facilities/definitions/facility_loaders.h"
#include "framework/exceptions.h"
#include "framework/files/csv_table_loader.h"
#include "framework/localization/localization_module.h"
#include "framework/localization/localization_text_handler.h"
#include "game/definitions/game_definition_data_loader_module.h"
#include "game/localdata/game_local_txt_holder_module.h"
#include "game/localdata/io_module.h"
#include "network/weblinks/web_address_table.h"
#include "petroom/definitions/pet_info_tables.h"
#include "petroom/definitions/pet_level_tables.h"
#include "petroom/definitions/pet_room_loaders.h"
#include "petslots/definitions/pet_slot_loaders.h"
#include "rewards/definitions/treasure_box_definitions.h"
#include "shop/items/item_loader_module.h"
#include "shop/items/item_tables.h"
#include "slotgame/award/fruit_award.h"
#include "slotgame/award/probability_tables.h"
#include "support/captured_log.h"
#include "support/test_folders.h"
#include "ui/definitions/stack_sprite_setting_loaders.h"

using namespace GameFramework;

namespace {

struct Step {
  int first;           // the entry's first global step
  int steps;           // how many it takes
  std::string loader;  // the loader's class name, without its namespace
};

std::string Unqualified(const std::string& name) { return name.substr(name.rfind(':') + 1); }

template <class... Tables>
std::vector<Step> StepsOf(TypeList<Tables...>) {
  return {Step{Tables::kPosition, Tables::kSteps,
               Unqualified(Engine::DI::TypeName<typename Tables::Loader>())}...};
}

class GameDefinitionLoaderTest : public ::testing::Test {
 protected:
  GameDefinitionLoaderTest() {
    Bind(kernel_);
    Asset("/LocalizationText.csv", "No,Key,Chinese,English\n0,ExitGame,zh-exit,Exit\n");
    Asset("/WebAddress/GoogleFormAddress.csv",
          "No,Name,Symbol,Address\n0,s,PlayStore,https://store.example\n");
    // Several loaders share this file and the one table: each sees its own full read. Rows 1 to 3 differ in
    // the train's cell (column 5).
    std::string special = "h\n";
    for (int row = 1; row <= 3; ++row) {
      special += std::to_string(row) + ",0.1,0.2,0.05,0.05,0.0" + std::to_string(row);
      for (int weight = 0; weight < 16; ++weight) special += ",0.0625";
      special += "\n";
    }
    Asset("/WheelAward/SpecialAwardProbabilities.csv", special);
    // Column-wise reads need their files: no rows there is an error.
    Asset("/TreasureBox/ApparelBoxProbability.csv", "h,a,b\nx,1,2\ny,3,4\n");
    Asset("/TreasureBox/StoreBoxProbability.csv", "h,a\nx,1\n");
    // The lines table's last row names the highest conversation id: no data row is an error.
    Asset("/PetConversations/PetConversation.csv", "No,ConversationId,Interval,Text\n0,0,0,Hi\n");
    Asset("/Facility/FacilitySetting.csv", "Id,A,P,N,L,T,M,Template,S\n7,0,0,Tower,1,0,0,TowerFacility,0\n");
  }
  void Bind(const std::shared_ptr<Engine::DI::Kernel>& kernel) {
    kernel->Bind<ApplicationFolders>().ToConstant(dirs_.Folders());
    IOModule io;
    LocalizationModule localization;
    GameDefinitionDataLoaderModule definitions;
    GameLogic::AdsSystem::FeedRoomWatchAdModule feedRoomAds;
    GameLogic::IAPSystem::ItemLoaderModule items;
    // The achievement loaders and the per-player records the achievement tables size.
    GameLogic::AchievementSystem::AchievementLoaderModule achievements;
    GameLocalTxtHolderModule records;
    records.LeaveOut<GameLogic::AdsSystem::IFeedRoomWatchAdRemainCountsLocalTxtHolder>();
    // The apparel box table the treasure-box module binds, and the scene's generator its boxes draw with.
    kernel->Bind<GameLogic::RewardSystem::ApparelBoxProbabilityTable>().ToSelf().InSingletonScope();
    kernel->Bind<Engine::Random>().ToConstant(std::make_shared<Engine::Random>(1u));
    for (SceneModule* module : std::initializer_list<SceneModule*>{
             &io, &localization, &definitions, &feedRoomAds, &items, &achievements, &records}) {
      module->SetKernel(kernel);
      module->Load();
    }
  }
  void Asset(const std::string& relative, const std::string& bytes) {
    dirs_.Write(dirs_.Asset(relative), bytes);
  }

  TestSupport::TestFolders dirs_;
  TestSupport::CapturedLog log_;
  std::shared_ptr<Engine::DI::Kernel> kernel_ = std::make_shared<Engine::DI::Kernel>();
};

}  // namespace

// The entries' steps are 1 to 40 (checked where the lists are joined); every table is filled.
TEST_F(GameDefinitionLoaderTest, RunsEveryTableOnceInStepOrder) {
  kernel_->Get<GameDefinitionLoader>()->SetUp();
  const Step last = StepsOf(GameDefinitionTables{}).back();
  EXPECT_EQ(last.first + last.steps - 1, 40);

  EXPECT_EQ(kernel_->Get<LocalizationTextHandler>()->GetTextByKey("ExitGame"), "zh-exit");
  EXPECT_EQ(kernel_->Get<GameNetwork::WebAddressTable>()->Get("PlayStore")->webAddress,
            "https://store.example");
  // The last step: the feed-room ad count starts again full.
  EXPECT_EQ(
      kernel_->Get<GameLogic::AdsSystem::IFeedRoomWatchAdRemainCountsLocalTxtHolder>()->GetRemainCounts(),
      100);

  namespace Feed = GameLogic::LittlePirrinGame;
  EXPECT_EQ(kernel_->Get<Feed::GoldSettingLoader>()->GetSettings().size(), 3u);
  EXPECT_EQ(kernel_->Get<Feed::FruitSettingLoader>()->GetSettings().size(), 3u);
  // A missing table reads as empty, without error.
  EXPECT_TRUE(kernel_->Get<Feed::AdditionalProbabilityLoader>()->GetSettings().empty());
  // After the shared table was refilled by two other files.
  ASSERT_EQ(kernel_->Get<Feed::TrainSettingLoader>()->GetSettings().size(), 3u);
  EXPECT_FLOAT_EQ(kernel_->Get<Feed::TrainSettingLoader>()->GetProbabilitySetting().Probability, 0.03f);
  // Column-wise: one box per value column.
  EXPECT_EQ(kernel_->Get<GameLogic::RewardSystem::ApparelBoxProbabilityTable>()->GetAll().size(), 2u);
}

// What the loaders that take several files or calls do within their step.
TEST_F(GameDefinitionLoaderTest, MultiFileLoadersReadTheirFilesInOrder) {
  kernel_->Get<GameDefinitionLoader>()->SetUp();
  // The areas' placeholders, then the file's rows.
  const auto facilityLoader = kernel_->Get<GameLogic::FacilitySystem::FacilitySettingLoader>();
  const auto& facilities = facilityLoader->GetTable()->GetFacilities();
  ASSERT_EQ(facilities.size(), 6u);
  EXPECT_EQ(facilities[4].facilityTemplateName, "AreaMark_4");
  EXPECT_EQ(facilities[5].facilityTemplateName, "TowerFacility");
  // The item tables: none given here, so none filled.
  EXPECT_TRUE(kernel_->Get<GameLogic::IAPSystem::CreditItemTable>()->GetAll().empty());
  // The achievement tables are read and the records they size are made.
  EXPECT_TRUE(std::filesystem::exists(
      dirs_.Data("/AccountData/Achievement/BubbleGameRecord/BubbleGameAchievementRecord.txt")));
  EXPECT_TRUE(
      std::filesystem::exists(dirs_.Data("/AccountData/Achievement/DailyRecords/DailyPinBallGame.txt")));
  // The feed-room ad count is set up (the file made anew, full) and then loaded back (appended again).
  EXPECT_EQ(TestSupport::TestFolders::Read(dirs_.Data("/AccountData/FeedRoomWatchAdRemainCounts.txt")),
            "\xEF\xBB\xBF"
            "100\n100\n");
}

// No step catches: the first failure ends the load.
TEST_F(GameDefinitionLoaderTest, StopsAtTheFirstFailure) {
  struct Case {
    const char* file;
    int step;
  } cases[] = {
      {"/Pet/PetSetting.csv", 1},
      {"/Pet/PetAwardCredit.csv", 4},
      {"/LocalizationText.csv", 18},
      {"/WebAddress/GoogleFormAddress.csv", 35},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    auto kernel = std::make_shared<Engine::DI::Kernel>();
    Bind(kernel);
    TestSupport::TestFolders::Write(dirs_.Asset(c.file), "");  // too short for the mark test
    EXPECT_THROW(kernel->Get<GameDefinitionLoader>()->SetUp(), IndexOutOfRangeException);
    dirs_.Write(dirs_.Asset(c.file), "h\n");
  }
}
