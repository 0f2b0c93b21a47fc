/*
 * Follows one cached reply, the store catalogue, through its step: use the stored copy when it is
 * current and readable, otherwise ask the server and store the answer. The fixture fixes the
 * server's version at 7, and each test chooses the client's version and the reader before it
 * builds and executes the step. A fake transport shows whether a request went out and supplies the
 * answer, which arrives once a frame is run. Results are then read from the holder, the end
 * counter and the cache file.
 */
#include "network/serverdata/persistent_data_steps.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>

#include "engine/core/runtime.h"
#include "framework/localdata/local_data_loader.h"
#include "framework/localdata/local_data_saver.h"
#include "network/account/account_info.h"
#include "network/commands/item_commands.h"
#include "network/commands/login_award_commands.h"
#include "network/commands/room_object_commands.h"
#include "network/commands/season_pass_commands.h"
#include "network/commands/store_commands.h"
#include "network/serverdata/persistent_data_records.h"
#include "network/serverdata/server_version.h"
#include "support/protocol_rig.h"
#include "support/test_folders.h"

using namespace GameNetwork;

namespace {

class PersistentDataStepTest : public ::testing::Test {
 protected:
  // Server version 7 is the default here: a client version of 7 counts as current and 3 as stale.
  // Tests that need another reader replace the file reader set here.
  PersistentDataStepTest() {
    account->playerId = "p1";
    ServerVersionRecorder::Ensure(*runtime).SetServerDataVersion(7);
    data->SetReader(fileReader);
  }
  // Builds the step from the fixture's current members and subscribes the end counter. One call
  // per test is assumed, since ends and endSubscription are shared by every step made here.
  std::shared_ptr<GetStoreInfoPersistentDataCommand> MakeStep() {
    auto checker =
        std::make_shared<PersistentDataCommandChecker>(std::make_shared<PersistentDataUpdateChecker>(
            clientVersion, std::make_shared<RecordServerVersionTool>(runtime)));
    auto step = std::make_shared<GetStoreInfoPersistentDataCommand>(checker, command, data, holder, account);
    step->SetUp();
    endSubscription = step->RegisterOnEndOfExecuted([this] { ++ends; });
    return step;
  }
  // Written out in full, so a change to the reader's folder or file name shows up in the tests
  // that write to this path.
  std::string CacheFile() const { return dirs.Data("/AccountData/ServerData/StoreInfo.txt"); }
  // Counts the Info lines that contain the text; each comparison adds 1 or 0.
  int InfoLines(const std::string& text) {
    int n = 0;
    for (const auto& line : rig.log->Lines())
      n += line.level == Logging::LogLevelEnum::Info && line.text.find(text) != std::string::npos;
    return n;
  }

  TestSupport::ProtocolRig rig;
  TestSupport::TestFolders dirs;
  std::shared_ptr<Engine::Runtime> runtime = std::make_shared<Engine::Runtime>();
  std::shared_ptr<AccountInfo> account = std::make_shared<AccountInfo>();
  std::shared_ptr<ReceivePackageIOHandler> io = std::make_shared<ReceivePackageIOHandler>(
      std::make_shared<GameFramework::LocalDataLoader>(dirs.Folders()),
      std::make_shared<GameFramework::LocalDataSaver>());
  std::shared_ptr<ClientLastUpdateTimeLocalTxtHolder> clientVersion =
      std::make_shared<ClientLastUpdateTimeLocalTxtHolder>(
          std::make_shared<ClientLastUpdateTimeLocalTxtReader>(
              std::make_shared<GameFramework::LocalDataLoader>(dirs.Folders()),
              std::make_shared<GameFramework::LocalDataSaver>(), dirs.Folders()));
  std::shared_ptr<GetStoreInfoLocalTxtReader> fileReader =
      std::make_shared<GetStoreInfoLocalTxtReader>(io, dirs.Folders());
  std::shared_ptr<GetStoreInfoProtocolPersistentData> data =
      std::make_shared<GetStoreInfoProtocolPersistentData>();
  std::shared_ptr<GetStoreInfoProtocolHolder> holder = std::make_shared<GetStoreInfoProtocolHolder>();
  std::shared_ptr<GetStoreInfoCommand> command = rig.Make<GetStoreInfoCommand>();
  int ends = 0;
  Engine::Subscription endSubscription;
  // The smallest reply used as valid: a store with its Des, Name and Items members, even though
  // Items is empty.
  const std::string reply = R"({"Stores":[{"Des":"d","Name":"Coin","Items":[]}]})";
};

}  // namespace

TEST_F(PersistentDataStepTest, StaleReplyIsFetchedAndItsFileRewritten) {
  clientVersion->WriteCurrentDataVersion(3);
  auto step = MakeStep();
  EXPECT_TRUE(step->IsDataNeedUpdate());
  step->Execute();
  ASSERT_EQ(rig.transport->Requests().size(), 1u);
  EXPECT_EQ(InfoLines("update persistent data from server"), 1);
  EXPECT_EQ(ends, 0);
  rig.transport->CompleteLast(Engine::FakeHttpTransport::Ok(reply));
  rig.Frame();
  EXPECT_EQ(ends, 1);
  ASSERT_NE(holder->GetNetProtocolPackage(), nullptr);
  EXPECT_EQ(holder->GetNetProtocolPackage()->Stores.at(0).Name, "Coin");
  // No cache file existed before, so a valid one here can only come from the step saving the
  // answer.
  EXPECT_TRUE(fileReader->IsValidate());
  EXPECT_EQ(clientVersion->GetUpdateDataVersion(), 3);  // the version file is not this step's
}

TEST_F(PersistentDataStepTest, FreshFileIsReadWithoutARequestAndABrokenOneIsFetched) {
  clientVersion->WriteCurrentDataVersion(7);
  // A file without a byte order mark is accepted too, although the reader writes one itself.
  TestSupport::TestFolders::Write(CacheFile(), reply + "\n");
  auto step = MakeStep();
  step->Execute();
  EXPECT_EQ(rig.transport->Requests().size(), 0u);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(holder->GetNetProtocolPackage()->Stores.at(0).Name, "Coin");

  // Not JSON, and JSON of another shape that would read as an empty catalogue: both are fetched again.
  const std::string broken[] = {reply.substr(0, 20), "{}", R"({"Stores":[{"Name":"Coin"}]})"};
  // The first 20 characters end inside the string "d", so that text does not parse. The other two
  // are valid JSON but lack Stores, or lack Des and Items inside a store.
  for (std::size_t i = 0; i < std::size(broken); ++i) {
    TestSupport::TestFolders::Write(CacheFile(), broken[i] + "\n");
    step->Execute();
    ASSERT_EQ(rig.transport->Requests().size(), i + 1) << broken[i];
    rig.transport->CompleteLast(Engine::FakeHttpTransport::Ok(reply));
    rig.Frame();
    // One end was already counted for the fresh read above, so the first broken file (i = 0)
    // brings the total to 2 and the third to 4.
    EXPECT_EQ(ends, static_cast<int>(i) + 2) << broken[i];
    // The fetched answer has replaced the broken text, so the file reads as valid again.
    EXPECT_TRUE(fileReader->IsValidate()) << broken[i];
    EXPECT_EQ(holder->GetNetProtocolPackage()->Stores.at(0).Name, "Coin");
  }
}

TEST_F(PersistentDataStepTest, DataVersionZeroUsesTheShippedCopyAndWritesNothing) {
  // Replaces the 7 set by the fixture's constructor.
  ServerVersionRecorder::Ensure(*runtime).SetServerDataVersion(0);
  clientVersion->SetReader(std::make_shared<ClientLastUpdateTimeLocalTempReader>());
  auto shipped = dirs.Folders();
  // Changes only where shipped files are read from. The data folder stays the test's own, so the
  // final check would notice anything written there.
  shipped->assetPath = std::string(CATGAME_SOURCE_DIR) + "/assets";
  data->SetReader(std::make_shared<GetStoreInfoLocalAssetReader>(io, shipped));
  auto step = MakeStep();
  step->Execute();
  EXPECT_EQ(rig.transport->Requests().size(), 0u);
  EXPECT_EQ(ends, 1);
  ASSERT_NE(holder->GetNetProtocolPackage(), nullptr);
  // Tied to the shipped catalogue: adding or removing a store there means changing this number.
  EXPECT_EQ(holder->GetNetProtocolPackage()->Stores.size(), 4u);
  EXPECT_FALSE(std::filesystem::exists(dirs.Data("/AccountData")));
}

namespace {
// Valid at the staleness test, gone at the read.
struct VanishingReader : IPersistentDataLocalTxtReader {
  // Drops the fetched reply, so in the test below it can reach the holder but no file.
  void SaveToFile(std::shared_ptr<NetProtocolPackage>) override {}
  std::shared_ptr<NetProtocolPackage> GetLocalTxtFileData() override {
    // Stands for a file deleted between the check and the read; IsValidate still answers true.
    throw GameFramework::FileNotFoundException("gone");
  }
  bool IsValidate() override { return true; }
};
}  // namespace

TEST_F(PersistentDataStepTest, AFileGoneAfterTheStalenessTestIsFetched) {
  clientVersion->WriteCurrentDataVersion(7);
  data->SetReader(std::make_shared<VanishingReader>());
  auto step = MakeStep();
  // The versions match and the reader claims to be valid, so the step does choose the local read.
  // The request seen below therefore comes from handling the exception, not from the staleness
  // test.
  EXPECT_FALSE(step->IsDataNeedUpdate());
  step->Execute();
  ASSERT_EQ(rig.transport->Requests().size(), 1u);
  EXPECT_EQ(ends, 0);
  rig.transport->CompleteLast(Engine::FakeHttpTransport::Ok(reply));
  rig.Frame();
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(holder->GetNetProtocolPackage()->Stores.at(0).Name, "Coin");
}
