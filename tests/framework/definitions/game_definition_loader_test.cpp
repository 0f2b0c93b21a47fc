#include "framework/definitions/game_definition_loader.h"

#include <gtest/gtest.h>

#include "engine/container/kernel.h"
#include "framework/definitions/game_definition_data_loader_module.h"
#include "framework/exceptions.h"
#include "framework/files/csv_table_loader.h"
#include "framework/localdata/io_module.h"
#include "framework/localization/localization_module.h"
#include "framework/localization/localization_text_handler.h"
#include "network/weblinks/web_address_table.h"
#include "support/captured_log.h"
#include "support/test_folders.h"

using namespace GameFramework;

namespace {

// The stand-in calls of the 40 steps, in order (the two real steps, 18-19 and 35, are not recorded).
const std::vector<std::pair<std::string, std::string>> kStandInCalls = {
    {"PetInfoTableLoader::Load", "/Pet/PetSetting.csv"},
    {"PetLevelUpgradeSettingLoader::Load", "/Pet/PetLevel.csv"},
    {"EmotionDefinitionLoader::Load", "/Pet/EmotionDefinition.csv"},
    {"PetAwardCreditLoader::Load", "/Pet/PetAwardCredit.csv"},
    {"PetConversationIntimacyLoader::Load", "/Pet/ConversationIntimacy.csv"},
    {"ConversationDiminishingLoader::Load", "/Pet/ConversationDiminishing.csv"},
    {"UnlockPetSlotLoader::Load", "/Pet/UnlockPetSlot.csv"},
    {"PetRoomLevelLoader::Load", "/PetRoom/PetRoomLevel.csv"},
    {"PetRoomSettingLoader::Load", "/PetRoom/PetRoomSetting.csv"},
    {"PetConversationLoader::Load", "/PetConversations/PetConversation.csv"},
    {"PetConversationIntervalLoader::Load", "/PetConversations/PetConversationInterval.csv"},
    {"FacilitySettingLoader::SetEmptyFacility", ""},
    {"FacilitySettingLoader::Load", "/Facility/FacilitySetting.csv"},
    {"MileStoneSettingLoader::Load", "/MileStone/MileStoneSetting.csv"},
    {"StoreDefinitionLoader::Load", "/TreasureBox/StoreDefinition.csv"},
    {"TreasureBoxDefinitionLoader::Load", "/TreasureBox/TreasureBoxDefinition.csv"},
    {"TreasureBoxLevelLoader::Load", "/TreasureBox/TreasureBoxLevel.csv"},
    // 18, 19: localization
    {"ApparelDefinitionLoader::Load", "/Apparel/ApparelDefinition.csv"},
    {"ApparelRoomSettingLoader::Load", "/Apparel/ApparelRoomSetting.csv"},
    {"OutfitDefinitionLoader::Load", "/Apparel/OutfitDefinition.csv"},
    {"GoldSettingLoader::Load", "/WheelAward/SpecialAwardProbabilities.csv"},
    {"FruitSettingLoader::Load", "/WheelAward/SpecialAwardProbabilities.csv"},
    {"BarProbabilityLoader::Load", "/WheelAward/SpecialAwardProbabilities.csv"},
    {"AdditionalProbabilityLoader::Load", "/WheelAward/AdditionalAwardProbabilities.csv"},
    {"NormalProbabilityLoader::Load", "/WheelAward/NormalAwardProbabilities.csv"},
    {"TrainSettingLoader::Load", "/WheelAward/SpecialAwardProbabilities.csv"},
    {"ApparelBoxProbabilityLoader::Load", "/TreasureBox/ApparelBoxProbability.csv"},
    {"StoreBoxProbabilityLoader::Load", "/TreasureBox/StoreBoxProbability.csv"},
    {"StackCoinSpriteSettingLoader::Load", "/Product/StackCoinSpriteSetting.csv"},
    {"StackDiamondSpriteSettingLoader::Load", "/Product/StackDiamondSpriteSetting.csv"},
    {"ItemSettingLoader::Load", "/Item/SkillRoundItem.csv"},
    {"ItemSettingLoader::Load", "/Item/AttackItem.csv"},
    {"ItemSettingLoader::Load", "/Item/CreditItem.csv"},
    {"ItemSettingLoader::Load", "/Item/IncreaseAdditionalAwardItem.csv"},
    {"ItemSettingLoader::Load", "/Item/IncreaseMagItem.csv"},
    {"PetUpgradeLevelAwardLoader::Load", "/Pet/UpgradeLevelAward.csv"},
    // 35: web addresses
    {"StoreIAPProductLoader::Load", "/Product/GooglePlayProduct.csv"},
    {"AchievementCsvLoader::Load", "/Achievement/Quest0_def.csv"},
    {"AchievementCsvLoader::Load", "/Achievement/Quest1_def.csv"},
    {"AchievementCsvLoader::Load", "/Achievement/Quest2_def.csv"},
    {"AchievementCsvLoader::Load", "/Achievement/Quest3_def.csv"},
    {"AchievementCsvLoader::Load", "/Achievement/Quest4_def.csv"},
    {"AchievementCsvLoader::Load", "/Achievement/Quest5_def.csv"},
    {"AchievementCsvLoader::Load", "/Achievement/Quest6_def.csv"},
    {"AchievementCsvLoader::Load", "/Achievement/Quest7_def.csv"},
    {"AchievementCsvLoader::Load", "/Achievement/AchievementUI/Quest_tag_def.csv"},
    {"AchievementCsvLoader::Load", "/Achievement/AchievementUI/Daily_quest_tag_def.csv"},
    {"AchievementCsvLoader::PrepareRecords", ""},
    {"GainBackgroundObjectLoader::Load", "/BackgroundObject/GainBackgroundObjectSetting.csv"},
    {"AdsPrizeWheelLoader::Load", "/Ads/AdsPrizeAwardProbability.csv"},
    {"FeedRoomWatchAdRemainCountsLocalTxtHolder::SetUp", ""},
    {"FeedRoomWatchAdRemainCountsLocalTxtHolder::Load", ""},
};
// The number of recorded calls before the localization step, entries 0 to 16 of the list. It must
// be changed whenever a call is added or removed ahead of that step.
constexpr std::size_t kBeforeLocalization = 17;
// The number of recorded calls before the web address step: the 17 above plus the 19 between the
// two real steps.
constexpr std::size_t kBeforeWebAddresses = 36;

// Owns the asset folder and a ready container. A test that needs a fresh recorder makes another
// kernel and passes it to Bind, with the same folder behind it.
class GameDefinitionLoaderTest : public ::testing::Test {
 protected:
  GameDefinitionLoaderTest() {
    Bind(kernel_);
    // Three names follow the key in spirit but only one is read back: the test expects the Chinese
    // column, so zh-exit and not Exit.
    Asset("/LocalizationText.csv", "No,Key,Chinese,English\n0,ExitGame,zh-exit,Exit\n");
    Asset("/WebAddress/GoogleFormAddress.csv", "No,Name,Symbol,Address\n0,s,PlayStore,https://store.example\n");
    // Two loaders share this file and the one table: each sees its own full read.
    Asset("/WheelAward/SpecialAwardProbabilities.csv", "h\n1\n2\n3\n");
    // Column-wise reads need their files: no rows there is an error.
    Asset("/TreasureBox/ApparelBoxProbability.csv", "h,a,b\nx,1,2\ny,3,4\n");
    Asset("/TreasureBox/StoreBoxProbability.csv", "h,a\nx,1\n");
  }
  // Takes the kernel as a parameter so that the failure test can fill one container per case.
  void Bind(const std::shared_ptr<Engine::DI::Kernel>& kernel) {
    // The folders are bound first, as they tell the loaders where to read.
    kernel->Bind<ApplicationFolders>().ToConstant(dirs_.Folders());
    // The modules are locals and end with this call while the kernel stays in use, so their
    // bindings must not refer back to them.
    IOModule io;
    LocalizationModule localization;
    GameDefinitionDataLoaderModule definitions;
    // The pointers are to the common base, so one loop can give each module its kernel and then
    // load it. The kernel has to be set before Load, which binds into it.
    for (SceneModule* module : std::initializer_list<SceneModule*>{&io, &localization, &definitions}) {
      module->SetKernel(kernel);
      module->Load();
    }
  }
  void Asset(const std::string& relative, const std::string& bytes) { dirs_.Write(dirs_.Asset(relative), bytes); }
  // Turns the recorder's calls into pairs that can be compared with the expected list. The
  // recorder fetched here must be the instance the loaders wrote to, so it has to be shared within
  // a kernel.
  std::vector<std::pair<std::string, std::string>> Recorded(const std::shared_ptr<Engine::DI::Kernel>& kernel) {
    std::vector<std::pair<std::string, std::string>> calls;
    for (const auto& call : kernel->Get<StandInLoadRecorder>()->Calls()) {
      // Cuts the asset folder off the front, because that folder differs from run to run: a full
      // path ending in /Pet/PetSetting.csv becomes just that. Calls that read no file have an
      // empty path, which substr would reject with an out-of-range error, so they are handled
      // apart.
      std::string path = call.path.empty() ? "" : call.path.substr(dirs_.Folders()->assetPath.size());
      calls.emplace_back(call.name, path);
    }
    return calls;
  }
  // Gives the expected calls up to a failing step. A count of 0 yields an empty list, and the
  // count must not exceed the size of the full list.
  static std::vector<std::pair<std::string, std::string>> First(std::size_t count) {
    return {kStandInCalls.begin(), kStandInCalls.begin() + static_cast<std::ptrdiff_t>(count)};
  }

  TestSupport::TestFolders dirs_;
  TestSupport::CapturedLog log_;
  // Declared last, so the container is released before the folders its loaders read from.
  std::shared_ptr<Engine::DI::Kernel> kernel_ = std::make_shared<Engine::DI::Kernel>();
};

}  // namespace

TEST_F(GameDefinitionLoaderTest, RunsTheFortyStepsInOrder) {
  // One call runs every step. The checks below only read what it left in the container.
  kernel_->Get<GameDefinitionLoader>()->SetUp();
  EXPECT_EQ(Recorded(kernel_), kStandInCalls);
  // The two real steps leave no entry in the recorder, so their effect is checked through the text
  // handler and the address table.
  EXPECT_EQ(kernel_->Get<LocalizationTextHandler>()->GetTextByKey("ExitGame"), "zh-exit");
  EXPECT_EQ(kernel_->Get<GameNetwork::WebAddressTable>()->Get("PlayStore")->webAddress, "https://store.example");
  // The indexes are positions in the expected list, counted from 0, and move if a call is inserted
  // before them. Entries 20, 21, 22 and 25 read the same file, with two other files read between
  // 22 and 25.
  const auto& calls = kernel_->Get<StandInLoadRecorder>()->Calls();
  EXPECT_EQ(calls[20].rows, 3);  // Gold
  EXPECT_EQ(calls[23].rows, 0);  // a missing table reads as empty, without error
  EXPECT_EQ(calls[25].rows, 3);  // Train, after the shared table was refilled by two other files
  EXPECT_EQ(calls[26].rows, 2);  // transposed: two value columns
}

// The three files belong to the first step, the localization step and the web address step, so the
// failure falls at the start and at each of the real steps.
TEST_F(GameDefinitionLoaderTest, StopsAtTheFirstFailure) {
  struct Case {
    const char* file;
    // The failing step isn't counted: with PetSetting.csv unreadable the recorder must be empty.
    std::size_t callsBefore;
  } cases[] = {
      {"/Pet/PetSetting.csv", 0},
      {"/LocalizationText.csv", kBeforeLocalization},
      {"/WebAddress/GoogleFormAddress.csv", kBeforeWebAddresses},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    // A new kernel brings a new recorder, so calls from the previous case can't leak into the
    // comparison.
    auto kernel = std::make_shared<Engine::DI::Kernel>();
    Bind(kernel);
    // An empty file is not the same as a missing one. Many tables in the full run have no file and
    // read as empty, but a file that exists with no bytes must raise.
    TestSupport::TestFolders::Write(dirs_.Asset(c.file), "");  // too short for the mark test
    EXPECT_THROW(kernel->Get<GameDefinitionLoader>()->SetUp(), IndexOutOfRangeException);
    // Comparing the whole prefix shows both that the earlier steps ran in order and that nothing
    // ran after the exception.
    EXPECT_EQ(Recorded(kernel), First(c.callsBefore));
    // Leaves a file with only a header, which loads without error. The next case can then get past
    // this step and fail at its own: the last one has to pass both earlier files to reach 36
    // calls.
    dirs_.Write(dirs_.Asset(c.file), "h\n");
  }
}
