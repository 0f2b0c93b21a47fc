// The catalogue, the bag and both hint records as the real loading leaves them: a first start against the
// embedded server, and a start whose server's data version is 0 (the shipped catalogue, nothing written).
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "facilities/facility/facility_bag.h"
#include "facilities/localdata/facility_hint_records.h"
#include "framework/kernel/kernel_initializer.h"
#include "network/records/room_object_records.h"
#include "network/serverdata/persistent_data_steps.h"
#include "support/main_scene_runner.h"
#include "support/test_folders.h"

namespace {

using namespace GameLogic::FacilitySystem;

// Works only once a runner has started, because it reads the catalogue from the global kernel. The
// payment and background checks sit here so both tests run them, and as EXPECTs they still let the
// ids be returned when one fails.
std::vector<int> SortedFacilityIds() {
  auto catalogue = GameFramework::KernelInitializer::GetInstance()
                       .GetKernel()
                       ->Get<GameNetwork::IGetSceneObjectDefineTableProtocolHolder>();
  std::vector<int> ids;
  for (const auto& row : catalogue->GetSortedFacilityObjectDefines()) {
    ids.push_back(row.ObjectID);
    // The facility store sells for silver vine or diamonds only.
    EXPECT_TRUE(row.PaymentType == 4 || row.PaymentType == 1) << row.ObjectID;
  }
  EXPECT_EQ(catalogue->GetBackgroundAmount(), 6);
  return ids;
}

// Looked up afresh on each call, so the presenter always belongs to the kernel of the runner now
// running.
std::shared_ptr<FacilityBagPresenter> Bag() {
  return GameFramework::KernelInitializer::GetInstance().GetKernel()->Get<FacilityBagPresenter>();
}

TEST(FacilityLoading, AFirstStartFillsTheCatalogueAndWritesBothHintRecords) {
  // The process id keeps test processes running at the same time out of each other's folders.
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("catgame_facility_loading-" + std::to_string(::getpid()));
  std::unique_ptr<CatGame::Runner> runner;
  std::ostringstream status;
  ASSERT_TRUE(TestSupport::StartInMainScene(runner, folder, status)) << status.str();
  Engine::Runtime& rt = runner->GetRuntime();
  // Steps until the download view appears, at most 120 frames; the answer below needs it on
  // screen.
  for (int i = 0; i < 120 && rt.Find("DownloadConfirmView") == nullptr; ++i) rt.Step();
  TestSupport::AnswerDownload(rt, 240);
  EXPECT_EQ(SortedFacilityIds(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
  EXPECT_TRUE(Bag()->GetBag().empty());  // a new player owns none
  const std::string data = (folder / "data" / "AccountData").string();
  // Compared byte for byte: a UTF-8 byte order mark, an empty list and a newline. An empty record
  // is therefore still written out, not skipped.
  EXPECT_EQ(TestSupport::TestFolders::Read(data + "/NewFacilityHintStatus.txt"),
            "\xEF\xBB\xBF{\"Items\":[]}\n");
  EXPECT_EQ(TestSupport::TestFolders::Read(data + "/NewFacilityAreaHintStatus.txt"),
            "\xEF\xBB\xBF{\"Items\":[]}\n");
  EXPECT_TRUE(std::filesystem::exists(data + "/ServerData/SceneObjectDefineTable.txt"));
  TestSupport::StopMainScene(runner, folder);
}

TEST(FacilityLoading, AtDataVersionZeroTheShippedCatalogueIsReadAndNoHintIsWritten) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("catgame_facility_loading_v0-" + std::to_string(::getpid()));
  // A private copy of the server's data, so that changing its version below leaves the source tree
  // untouched.
  const std::filesystem::path serverData =
      std::filesystem::temp_directory_path() / ("catgame_facility_rules_v0-" + std::to_string(::getpid()));
  // Copying without options fails on a file that already exists, so leftovers under the same
  // process id have to go first.
  std::filesystem::remove_all(serverData);
  std::filesystem::copy(std::string(CATGAME_SOURCE_DIR) + "/server/data", serverData);
  TestSupport::TestFolders::Write((serverData / "DataVersion.txt").string(), "0\n");
  // The checks at the end expect files to be absent, which means something only if the data folder
  // starts out empty.
  std::filesystem::remove_all(folder);
  CatGame::RunnerOptions options;
  options.dataFolder = (folder / "data").string();
  options.assetFolder = CatGame::DefaultAssetFolder();
  // Points the embedded server at the edited copy; the version file must be in place before Start.
  options.serverDataFolder = serverData.string();
  std::ostringstream status;
  auto runner = std::make_unique<CatGame::Runner>(options, status, std::make_shared<Engine::FakeClock>());
  runner->Start();
  Engine::Runtime& rt = runner->GetRuntime();
  for (int i = 0; i < 60; ++i) rt.Step();
  auto& events = rt.Extension<Engine::UI::EventSystem>();
  // Asserted, since without the login nothing below would be loaded.
  ASSERT_EQ(events.Click("LoginPageView/localLoginBtn_"), Engine::UI::ClickResult::Clicked);
  ASSERT_EQ(events.Click("LocalLoginConfirmView/yesBtn_"), Engine::UI::ClickResult::Clicked);
  for (int i = 0; i < 120; ++i) rt.Step();
  EXPECT_EQ(SortedFacilityIds(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
  const std::string data = (folder / "data" / "AccountData").string();
  EXPECT_FALSE(std::filesystem::exists(data + "/NewFacilityHintStatus.txt"));
  EXPECT_FALSE(std::filesystem::exists(data + "/NewFacilityAreaHintStatus.txt"));
  // The six ids were found above although no table was saved here, so they were not read from this
  // path.
  EXPECT_FALSE(std::filesystem::exists(data + "/ServerData/SceneObjectDefineTable.txt"));
  TestSupport::StopMainScene(runner, folder);
  // Removed only after the runner has stopped, as its server was given this folder.
  std::filesystem::remove_all(serverData);
}

}  // namespace
