// The definition pass of the main scene's loading with the shipped copies (server data version 0): read at
// once, nothing asked, nothing written; a broken shipped copy stops the loading visibly.
#include "network/loading/instant_play_request_procedure.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/runtime.h"
#include "engine/device/device.h"
#include "facilities/facility/scene_object_catalogue.h"
#include "framework/application_folders.h"
#include "framework/localdata/local_data_loader.h"
#include "framework/localdata/local_data_saver.h"
#include "network/account/account_info.h"
#include "network/commands/account_commands.h"
#include "network/commands/item_commands.h"
#include "network/commands/login_award_commands.h"
#include "network/commands/room_object_commands.h"
#include "network/commands/season_pass_commands.h"
#include "network/commands/store_commands.h"
#include "network/loading/loading_failure_reporter.h"
#include "network/loading/persistent_data_request_commands_handler.h"
#include "network/login/device_id_parser.h"
#include "network/login/download_confirm.h"
#include "network/login/game_version_getter.h"
#include "network/queued/queued_steps.h"
#include "network/serverdata/persistent_data_records.h"
#include "network/serverdata/persistent_data_steps.h"
#include "network/serverdata/server_version.h"
#include "support/protocol_rig.h"
#include "support/test_folders.h"
#include "ui/widgets/count_models.h"
#include "ui/widgets/loading_bar.h"

namespace {

using namespace GameNetwork;

struct FakeDownloadConfirmView : IDownloadConfirmView {
  Engine::Subscription RegisterOnDownloadButtonClickEvent(std::function<void()> action) override {
    return click.Register(std::move(action));
  }
  void SetDownloadCapacityText(const std::string& text) override { capacity = text; }
  void Show() override { shown = true; }
  void Hide() override { shown = false; }
  Engine::SingleListener<> click;
  std::string capacity;
  bool shown = false;
};

struct FakeLoadingBarView : GameUI::ILoadingBarView {
  void Show() override { shown = true; }
  void Hide() override { shown = false; }
  void SetProgressPercentage(float) override {}
  void SetProgressAmount(const std::string& amount) override { amounts.push_back(amount); }
  bool shown = false;
  std::vector<std::string> amounts;
};

// Builds the real procedure with its real steps, readers and holders, and leaves only the two
// views and the protocol rig as fakes. Member initialisers run before the constructor body and in
// declaration order, so the body may already use runtime and account, and folders and io may use
// dirs because it is declared above them.
struct ShippedCopiesTest : ::testing::Test {
  ShippedCopiesTest() {
    // The server version is recorded on the same runtime that each RecordServerVersionTool below
    // is given, so it has to be in place before a test runs its check.
    ServerVersionRecorder::Ensure(*runtime).SetServerDataVersion(0);
    account->playerId = "p1";
  }
  // Builds one definition step from its parts: Data reads through AssetReader, Command is the
  // request to the server, and Holder is where the test finds the result. All five types are named
  // by the caller, so a wrong pairing shows up in the calls in MakeProcedure.
  template <class Step, class Data, class AssetReader, class Holder, class Command>
  std::shared_ptr<Step> Make(std::shared_ptr<Holder>& holder) {
    auto data = std::make_shared<Data>();
    // The reader gets the fixture's own folders object, whose asset path leads to the shipped
    // copies. A test that wants another asset path changes it before calling MakeProcedure.
    data->SetReader(std::make_shared<AssetReader>(io, folders));
    // Fills the caller's pointer with a new holder that the step shares, so the test looks at the
    // very object the step writes to.
    holder = std::make_shared<Holder>();
    // Each step has checkers of its own, but all of them look at the one clientVersion and the one
    // runtime. Setting the two versions once therefore decides for every step alike.
    return std::make_shared<Step>(
        std::make_shared<PersistentDataCommandChecker>(std::make_shared<PersistentDataUpdateChecker>(
            clientVersion, std::make_shared<RecordServerVersionTool>(runtime))),
        rig.Make<Command>(), data, holder, account);
  }
  // Call this once per test: a second call would replace the seven holders and the completed
  // subscription, and the earlier procedure would no longer be the one observed.
  std::shared_ptr<InstantPlayRequestProcedure> MakeProcedure() {
    // Seven definition steps come from Make, each with its own holder field. The client version
    // command stands between the announcement and season pass steps and is built by hand, because
    // it brings no definitions and has no holder to check.
    auto handler = std::make_shared<PersistentDataRequestCommandsHandler>(
        Make<GetStoreInfoPersistentDataCommand, GetStoreInfoProtocolPersistentData,
             GetStoreInfoLocalAssetReader, GetStoreInfoProtocolHolder, GetStoreInfoCommand>(storeInfo),
        Make<GetItemDescriptionPersistentDataCommand, GetItemDescriptionProtocolPersistentData,
             GetItemDescriptionLocalAssetReader, GetItemDescriptionProtocolHolder, GetItemDescriptionCommand>(
            itemDescription),
        Make<GetLoginAwardTablePersistentDataCommand, GetLoginAwardTableProtocolPersistentData,
             GetLoginAwardTableLocalAssetReader, GetLoginAwardTableProtocolHolder, GetLoginAwardTableCommand>(
            loginAwardTable),
        Make<GetSceneObjectDefineTablePersistentDataCommand, GetSceneObjectDefineProtocolPersistentData,
             GetSceneObjectDefineLocalAssetReader,
             GameLogic::FacilitySystem::GetSceneObjectDefineTableProtocolHolder,
             GetSceneObjectDefineTableCommand>(sceneObjectDefine),
        Make<GetStoreGiftPackInfoPersistentDataCommand, GetStoreGiftPackInfoProtocolPersistentData,
             GetStoreGiftPackInfoLocalAssetReader, GetStoreGiftPackInfoProtocolHolder,
             GetStoreGiftPackInfoCommand>(storeGiftPackInfo),
        Make<GetAnnouncementInfoPersistentDataCommand, GetAnnouncementInfoProtocolPersistentData,
             GetAnnouncementInfoLocalAssetReader, GetAnnouncementInfoProtocolHolder,
             GetAnnouncementInfoCommand>(announcementInfo),
        std::make_shared<UpdatePlayerClientVersionProtocolQueueCommand>(
            rig.Make<UpdatePlayerClientVersionProtocolCommand>(),
            std::make_shared<DeviceIDParser>(std::make_shared<Engine::Device>()),
            std::make_shared<GameVersionGetter>(std::make_shared<GameFramework::LocalDataLoader>(
                                                    std::make_shared<GameFramework::ApplicationFolders>()),
                                                std::make_shared<GameFramework::ApplicationFolders>())),
        Make<GetSeasonPassDefinePersistentDataCommand, GetSeasonPassDefineProtocolPersistentData,
             GetSeasonPassDefineLocalAssetReader, GetSeasonPassDefineProtocolHolder,
             GetSeasonPassDefineCommand>(seasonPassDefine));
    // The procedure shares clientVersion with the steps, so both judge by the same client data
    // version. The failure reporter writes to the rig's presenter, which is how an error reaches
    // the panel that the second test inspects.
    auto procedure = std::make_shared<InstantPlayRequestProcedure>(
        std::make_shared<GameUI::LoadingBarPresenter>(bar, std::make_shared<GameUI::ProgressModel>()),
        std::make_shared<QueuedCommandSequenceTrigger>(), handler,
        std::make_shared<DownloadConfirmPresenter>(confirm), clientVersion,
        std::make_shared<RecordServerVersionTool>(runtime),
        std::make_shared<LoadingFailureReporter>(rig.presenter));
    procedure->SetUp();
    // The subscription is kept in a field so that it outlives this method. The callback uses the
    // fixture, which is safe to rely on here since the tests hold the procedure in a local that
    // ends before the fixture does.
    completed = procedure->RegisterOnLoadingPersistentDataComplete([this] { ++completions; });
    return procedure;
  }

  TestSupport::ProtocolRig rig;
  TestSupport::TestFolders dirs;
  // Works on a copy of the test folders, so pointing the asset path elsewhere leaves the object
  // from dirs untouched.
  std::shared_ptr<GameFramework::ApplicationFolders> folders = [this] {
    auto shipped = std::make_shared<GameFramework::ApplicationFolders>(*dirs.Folders());
    // Reads the assets of the source tree itself, so a shipped copy that can no longer be read
    // fails the test. The other paths stay those of the test folders.
    shipped->assetPath = std::string(CATGAME_SOURCE_DIR) + "/assets";
    return shipped;
  }();
  std::shared_ptr<Engine::Runtime> runtime = std::make_shared<Engine::Runtime>();
  std::shared_ptr<AccountInfo> account = std::make_shared<AccountInfo>();
  std::shared_ptr<ReceivePackageIOHandler> io = std::make_shared<ReceivePackageIOHandler>(
      std::make_shared<GameFramework::LocalDataLoader>(dirs.Folders()),
      std::make_shared<GameFramework::LocalDataSaver>());
  // Memory mode: the client data version lives in memory, 0 from the default record.
  std::shared_ptr<ClientLastUpdateTimeLocalTxtHolder> clientVersion =
      std::make_shared<ClientLastUpdateTimeLocalTxtHolder>(
          std::make_shared<ClientLastUpdateTimeLocalTempReader>());
  std::shared_ptr<FakeDownloadConfirmView> confirm = std::make_shared<FakeDownloadConfirmView>();
  std::shared_ptr<FakeLoadingBarView> bar = std::make_shared<FakeLoadingBarView>();
  // This and the other six holder pointers are null until MakeProcedure fills them.
  std::shared_ptr<GetStoreInfoProtocolHolder> storeInfo;
  std::shared_ptr<GetItemDescriptionProtocolHolder> itemDescription;
  std::shared_ptr<GetLoginAwardTableProtocolHolder> loginAwardTable;
  std::shared_ptr<GameLogic::FacilitySystem::GetSceneObjectDefineTableProtocolHolder> sceneObjectDefine;
  std::shared_ptr<GetStoreGiftPackInfoProtocolHolder> storeGiftPackInfo;
  std::shared_ptr<GetAnnouncementInfoProtocolHolder> announcementInfo;
  std::shared_ptr<GetSeasonPassDefineProtocolHolder> seasonPassDefine;
  Engine::Subscription completed;
  // A count rather than a flag, so that completing twice can be told from completing once.
  int completions = 0;
};

TEST_F(ShippedCopiesTest, VersionZeroReadsTheShippedCopiesAtOnceAsksNothingAndWritesNoFile) {
  auto procedure = MakeProcedure();
  // Puts the default record, version 0, into the memory holder. It equals the server's 0, so there
  // is no newer data to fetch.
  clientVersion->WriteDefaultData();
  // The expectations follow directly, with no frame or reply in between, so the whole pass has to
  // finish inside this call.
  procedure->CheckPersistentDataDownloadState_();
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(confirm->shown);
  EXPECT_FALSE(bar->shown);
  // Covers the client version command as well as the seven definition steps, since they all get
  // their commands from the same rig.
  EXPECT_TRUE(rig.transport->Requests().empty());
  // A definition step added to MakeProcedure needs its holder in this list too, or its shipped
  // copy goes unchecked.
  for (bool filled :
       {storeInfo->GetNetProtocolPackage() != nullptr, itemDescription->GetNetProtocolPackage() != nullptr,
        loginAwardTable->GetNetProtocolPackage() != nullptr,
        sceneObjectDefine->GetNetProtocolPackage() != nullptr,
        storeGiftPackInfo->GetNetProtocolPackage() != nullptr,
        announcementInfo->GetNetProtocolPackage() != nullptr,
        seasonPassDefine->GetNetProtocolPackage() != nullptr}) {
    EXPECT_TRUE(filled);
  }
  EXPECT_EQ(clientVersion->GetUpdateDataVersion(), 0);
  // The data folder has to exist for this question to be answered, and a single file or subfolder
  // in it is enough to fail.
  EXPECT_TRUE(std::filesystem::is_empty(dirs.Data("")));
}

TEST_F(ShippedCopiesTest, AMissingShippedCopyIsAnErrorOnThePanelAndTheLoadingStops) {
  // Must come before MakeProcedure, as the readers are built there from this folders object.
  folders->assetPath = dirs.Asset("");  // holds no copy
  auto procedure = MakeProcedure();
  procedure->CheckPersistentDataDownloadState_();
  EXPECT_EQ(completions, 0);
  // The store info step is the first one handed to the handler, so its copy is the one reported.
  // Exactly one such error is expected, not one per retry.
  EXPECT_EQ(rig.log->Count(Logging::LogLevelEnum::Error, "/ServerData/StoreInfo.txt"), 1);
  EXPECT_EQ(rig.view->visible, TestSupport::FakeNetworkPanelView::Part::Message);
  // A missing copy is not made up for by asking the server.
  EXPECT_TRUE(rig.transport->Requests().empty());
}

}  // namespace
