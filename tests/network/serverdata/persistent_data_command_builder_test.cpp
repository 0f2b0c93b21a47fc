// The seven cached-reply steps each ask their own path, and the loading sequence's announcement step
// (the builder's own) does not take the answer meant for the download pass's announcement step.
#include "network/serverdata/persistent_data_command_builder.h"

#include <gtest/gtest.h>

#include <tuple>

#include "facilities/facility/scene_object_catalogue.h"
#include "framework/localdata/local_data_loader.h"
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

namespace {

using namespace GameNetwork;
using Engine::FakeHttpTransport;

// Holds what the steps share: one transport, one account and one pair of versions. The shared
// objects are built from dirs in their initializers, so dirs has to stay above them.
struct CachedReplyStepsTest : ::testing::Test {
  // Server version 2 against client version 1 makes the data stale, so a step that executes sends
  // a request instead of reading a file.
  CachedReplyStepsTest() {
    account->playerId = "p1";
    ServerVersionRecorder::Ensure(*runtime).SetServerDataVersion(2);
    clientVersion->WriteCurrentDataVersion(1);  // stale: every step asks the server
  }
  // Wires one step from its four classes; Command is deduced from the argument, the other three
  // are named by the caller. Each call creates its own data, holder and checker, so two steps
  // share no more than the account, the versions and whatever command the caller passes to both.
  // SetUp has already run on the returned step, which can be subscribed to and executed at once.
  template <class Step, class Data, class Holder, class Command>
  std::shared_ptr<Step> Make(std::shared_ptr<Command> command) {
    auto data = std::make_shared<Data>();
    // The same reader class is used whichever reply Data is for. That works here because the
    // versions differ and the steps go to the server for their content.
    data->SetReader(std::make_shared<GetStoreInfoLocalAssetReader>(io, dirs.Folders()));  // saves nothing
    auto step = std::make_shared<Step>(
        std::make_shared<PersistentDataCommandChecker>(std::make_shared<PersistentDataUpdateChecker>(
            clientVersion, std::make_shared<RecordServerVersionTool>(runtime))),
        std::move(command), data, std::make_shared<Holder>(), account);
    step->SetUp();
    return step;
  }
  // Cuts the base address off the last request's URL, leaving the path text. It relies on a
  // request having been sent.
  std::string LastPath() const {
    return rig.transport->LastRequest().url.substr(rig.webUrl->GetBaseAddress().size());
  }

  TestSupport::ProtocolRig rig;
  TestSupport::TestFolders dirs;
  std::shared_ptr<Engine::Runtime> runtime = std::make_shared<Engine::Runtime>();
  std::shared_ptr<AccountInfo> account = std::make_shared<AccountInfo>();
  std::shared_ptr<ReceivePackageIOHandler> io = std::make_shared<ReceivePackageIOHandler>(
      std::make_shared<GameFramework::LocalDataLoader>(dirs.Folders()),
      std::make_shared<GameFramework::LocalDataSaver>());
  // Keeps the client version in memory, so the fixture needs no version file.
  std::shared_ptr<ClientLastUpdateTimeLocalTxtHolder> clientVersion =
      std::make_shared<ClientLastUpdateTimeLocalTxtHolder>(
          std::make_shared<ClientLastUpdateTimeLocalTempReader>());
};

TEST_F(CachedReplyStepsTest, EachStepAsksItsOwnPathWithThePlayerId) {
  // All seven steps are built and set up before the first one runs, so each request is made with
  // the other six already in place. The path beside each step is written out by hand, so a step
  // wired to another step's command shows up as a wrong path.
  std::vector<std::pair<std::shared_ptr<DeferredQueuedCommand>, std::string>> steps = {
      {Make<GetStoreInfoPersistentDataCommand, GetStoreInfoProtocolPersistentData,
            GetStoreInfoProtocolHolder>(rig.Make<GetStoreInfoCommand>()),
       "GetStoreInfo"},
      {Make<GetItemDescriptionPersistentDataCommand, GetItemDescriptionProtocolPersistentData,
            GetItemDescriptionProtocolHolder>(rig.Make<GetItemDescriptionCommand>()),
       "GetItemDescription"},
      {Make<GetLoginAwardTablePersistentDataCommand, GetLoginAwardTableProtocolPersistentData,
            GetLoginAwardTableProtocolHolder>(rig.Make<GetLoginAwardTableCommand>()),
       "GetLoginAwardTable"},
      {Make<GetSceneObjectDefineTablePersistentDataCommand, GetSceneObjectDefineProtocolPersistentData,
            GameLogic::FacilitySystem::GetSceneObjectDefineTableProtocolHolder>(
           rig.Make<GetSceneObjectDefineTableCommand>()),
       "GetSceneObjectDefineTable"},
      {Make<GetStoreGiftPackInfoPersistentDataCommand, GetStoreGiftPackInfoProtocolPersistentData,
            GetStoreGiftPackInfoProtocolHolder>(rig.Make<GetStoreGiftPackInfoCommand>()),
       "GetStoreGiftPackInfo"},
      {Make<GetAnnouncementInfoPersistentDataCommand, GetAnnouncementInfoProtocolPersistentData,
            GetAnnouncementInfoProtocolHolder>(rig.Make<GetAnnouncementInfoCommand>()),
       "GetAnnouncementInfo"},
      {Make<GetSeasonPassDefinePersistentDataCommand, GetSeasonPassDefineProtocolPersistentData,
            GetSeasonPassDefineProtocolHolder>(rig.Make<GetSeasonPassDefineCommand>()),
       "GetSeasonPassDefine"},
  };
  for (auto& [step, path] : steps) {
    // A new counter for each step, so a count of 1 means that this step ended once on its own
    // answer.
    int ends = 0;
    auto endSubscription = step->RegisterOnEndOfExecuted([&] { ++ends; });
    step->Execute();
    EXPECT_EQ(LastPath(), path);
    EXPECT_EQ(rig.transport->LastRequest().body, R"({"PlayerID":"p1"})");
    // An empty object is enough to end a step, since members that are absent take their defaults.
    // Completing the request and then running a frame carries the answer to the step.
    rig.transport->CompleteLast(FakeHttpTransport::Ok("{}"));
    rig.Frame();
    EXPECT_EQ(ends, 1) << path;
  }
}

TEST_F(CachedReplyStepsTest, TheBuildersAnnouncementStepLeavesTheDownloadPassAnswerAlone) {
  // Both steps below get this one command object. That is the case under test: an answer arriving
  // at the command could reach either step, and only the one that asked may end.
  auto command = rig.Make<GetAnnouncementInfoCommand>();
  auto pass = Make<GetAnnouncementInfoPersistentDataCommand, GetAnnouncementInfoProtocolPersistentData,
                   GetAnnouncementInfoProtocolHolder>(command);
  int passEnds = 0;
  auto passSubscription = pass->RegisterOnEndOfExecuted([&] { ++passEnds; });
  PersistentDataCommandBuilder builder(
      Make<GetAnnouncementInfoPersistentDataCommand, GetAnnouncementInfoProtocolPersistentData,
           GetAnnouncementInfoProtocolHolder>(command));
  builder.SetUp();
  // Stops the test unless there is exactly one command, because the lines below index element 0.
  ASSERT_EQ(builder.GetSequenceCommands().size(), 1u);
  // The builder has to hand out the step it was given, not the download pass's step, or the
  // counters below would watch the same object.
  EXPECT_NE(builder.GetSequenceCommands()[0], pass);
  int builderEnds = 0;
  auto builderSubscription =
      builder.GetSequenceCommands()[0]->RegisterOnEndOfExecuted([&] { ++builderEnds; });  // registers last
  // Only the download pass's step is executed, so one request goes out and one answer comes back.
  // The builder's step listens but has asked for nothing, and its count has to stay 0.
  pass->Execute();
  rig.transport->CompleteLast(FakeHttpTransport::Ok("{}"));
  rig.Frame();
  EXPECT_EQ(passEnds, 1);
  EXPECT_EQ(builderEnds, 0);
}

}  // namespace
