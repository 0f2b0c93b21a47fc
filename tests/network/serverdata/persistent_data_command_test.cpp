// The seven cached server replies: fresh cache files are read without a request, stale ones (version
// changed, file missing or garbled) are fetched and rewritten, and the shipped copies serve version 0.
#include "network/serverdata/persistent_data_command.h"

#include <gtest/gtest.h>

#include <optional>
#include <tuple>

#include "engine/core/runtime.h"
#include "framework/localdata/local_data_loader.h"
#include "framework/localdata/local_data_saver.h"
#include "support/protocol_rig.h"
#include "support/test_folders.h"

namespace {

using namespace GameNetwork;
using Engine::FakeHttpTransport;
using TestSupport::TestFolders;

// The build defines CATGAME_SOURCE_DIR as a string literal, so the compiler joins it with the text
// after it.
const std::string kShipped = CATGAME_SOURCE_DIR "/assets";

// One row's classes, wired by hand as the scene container would.
template <class Row>
struct RowRig {
  // Left null until Wire_ fills it, because the command has to come from the fixture's protocol
  // rig. The same goes for step.
  std::shared_ptr<typename Row::Command> command;
  std::shared_ptr<typename Row::PersistentData> data = std::make_shared<typename Row::PersistentData>();
  std::shared_ptr<LastReplyHolder<typename Row::Holder, typename Row::Reply>> holder =
      std::make_shared<LastReplyHolder<typename Row::Holder, typename Row::Reply>>();
  std::shared_ptr<PersistentDataCommand<Row>> step;
  // Raised by the callback registered in Wire_. It adds up over repeated runs, so a test that
  // executes a step more than once has to reset it.
  int ends = 0;
};

// Runs the same checks over seven steps whose classes all differ. The rows sit in a tuple and are
// visited by generic lambdas, so a check is written once and compiled for each row. No reader is
// installed at construction: a test first picks file or shipped readers and sets the versions,
// then executes.
class PersistentDataCommandTest : public ::testing::Test {
 protected:
  PersistentDataCommandTest() {
    // Only the asset path is pointed at the source tree. Cache and version files still go to the
    // test folder, so the shipped copies are read but not overwritten.
    folders.Folders()->assetPath = kShipped;
    ServerVersionRecorder::Ensure(*runtime);
    account->playerId = "p1";
    std::apply([this](auto&... row) { (Wire_(row), ...); }, rows);
  }

  // Calls f on every row from left to right, the order the comma fold guarantees. Each row has its
  // own type, so f has to be generic, as a lambda taking auto& is.
  template <class F>
  void ForEachRow(F f) {
    std::apply([&](auto&... row) { (f(row), ...); }, rows);
  }
  // Makes the steps read and write cache files. The lambda sees its row only as auto&, so the row
  // class is recovered through RowType; the same pattern returns in every lambda that needs Row.
  void InstallFileReaders() {
    ForEachRow([this](auto& row) {
      using Row = typename std::decay_t<decltype(row)>::RowType;
      row.data->SetReader(std::make_shared<typename Row::FileReader>(handler, folders.Folders()));
    });
  }
  // Makes the steps read the copies under the asset path, which is the set-up for data version 0.
  void InstallShippedReaders() {
    ForEachRow([this](auto& row) {
      using Row = typename std::decay_t<decltype(row)>::RowType;
      row.data->SetReader(std::make_shared<typename Row::AssetReader>(handler, folders.Folders()));
    });
  }
  // Writes every cache file from the shipped copy.
  void WriteValidCacheFiles() {
    ForEachRow([this](auto& row) {
      using Row = typename std::decay_t<decltype(row)>::RowType;
      TestFolders::Write(CachePath<Row>(), TestFolders::Read(ShippedPath<Row>()));
    });
  }
  // Asks a temporary reader for its path, so the tests follow the reader's own file name instead
  // of repeating it.
  template <class Row>
  std::string CachePath() const {
    return typename Row::FileReader(handler, folders.Folders()).FilePath();
  }
  template <class Row>
  std::string ShippedPath() const {
    return typename Row::AssetReader(handler, folders.Folders()).FilePath();
  }
  // Equal numbers let valid files be used, different numbers make every step fetch. The client
  // number goes through clientVersion, which writes a file unless its reader was swapped; the
  // server number goes to the recorder.
  void SetVersions(int client, int server) {
    clientVersion->WriteCurrentDataVersion(client);
    versionTool->RecordBoundAccount(server);
  }
  void ExecuteAll() {
    ForEachRow([](auto& row) { row.step->Execute(); });
  }
  // Counts requests from 0 in the order they were sent; at() throws if there were fewer.
  std::string PathOf(std::size_t request) const {
    return rig.transport->Requests().at(request).request.url.substr(rig.webUrl->GetBaseAddress().size());
  }
  // Counts messages equal to the whole text; one that merely contains it is not counted.
  int CountMessage(const std::string& text) const {
    auto messages = rig.Messages();
    return static_cast<int>(std::count(messages.begin(), messages.end(), text));
  }

  // Several initializers below use folders, runtime and loader, so these have to stay declared
  // before the members built from them.
  TestFolders folders;
  TestSupport::ProtocolRig rig;
  std::shared_ptr<Engine::Runtime> runtime = std::make_shared<Engine::Runtime>();
  std::shared_ptr<RecordServerVersionTool> versionTool = std::make_shared<RecordServerVersionTool>(runtime);
  std::shared_ptr<GameFramework::LocalDataLoader> loader =
      std::make_shared<GameFramework::LocalDataLoader>(folders.Folders());
  std::shared_ptr<ReceivePackageIOHandler> handler =
      std::make_shared<ReceivePackageIOHandler>(loader, std::make_shared<GameFramework::LocalDataSaver>());
  std::shared_ptr<ClientLastUpdateTimeLocalTxtHolder> clientVersion =
      std::make_shared<ClientLastUpdateTimeLocalTxtHolder>(std::make_shared<ClientLastUpdateTimeLocalTxtReader>(
          loader, std::make_shared<GameFramework::LocalDataSaver>(), folders.Folders()));
  std::shared_ptr<AccountInfo> account = std::make_shared<AccountInfo>();

  // Adds the row class as a nested name, which a generic lambda can reach from the object's type.
  template <class Row>
  struct Slot : RowRig<Row> {
    using RowType = Row;
  };
  // The order is relied on elsewhere: std::get<0> is taken as the store row, std::get<5> as the
  // announcement row, and the list of expected paths follows it.
  std::tuple<Slot<StoreInfoRow>, Slot<ItemDescriptionRow>, Slot<LoginAwardTableRow>, Slot<SceneObjectDefineTableRow>,
             Slot<StoreGiftPackInfoRow>, Slot<AnnouncementInfoRow>, Slot<SeasonPassDefineRow>>
      rows;

 private:
  // Builds the row's command, checker and step, then counts its ends. The callback keeps a
  // reference to the row, which holds because the tuple is a fixture member and stays in place for
  // the whole test.
  template <class Row>
  void Wire_(Slot<Row>& row) {
    row.command = rig.Make<typename Row::Command>();
    auto checker = std::make_shared<PersistentDataCommandChecker>(
        std::make_shared<PersistentDataUpdateChecker>(clientVersion, versionTool));
    row.step = std::make_shared<PersistentDataCommand<Row>>(checker, row.command, row.data, row.holder, account);
    row.step->SetUp();
    row.step->RegisterOnEndOfExecuted([&row] { ++row.ends; });
  }
};

// Equal versions alone are not enough to skip the server, so valid files are written first.
// Without them the steps would send requests.
TEST_F(PersistentDataCommandTest, EqualVersionsAndValidFilesReadEveryReplyWithoutARequest) {
  InstallFileReaders();
  WriteValidCacheFiles();
  SetVersions(7, 7);
  ExecuteAll();
  EXPECT_TRUE(rig.transport->Requests().empty());
  ForEachRow([this](auto& row) {
    using Row = typename std::decay_t<decltype(row)>::RowType;
    EXPECT_EQ(row.ends, 1) << CachePath<Row>();
    // Inside a lambda an ASSERT leaves only that lambda: the row's remaining checks, which
    // dereference the package, are skipped, and the other rows still run.
    ASSERT_NE(row.holder->GetNetProtocolPackage(), nullptr) << CachePath<Row>();
    // The shipped text is parsed and written again before comparing, so spacing and members left
    // at their defaults make no difference.
    EXPECT_EQ(ToJsonText(*row.holder->GetNetProtocolPackage()),
              ToJsonText(ParseRecord<typename Row::Reply>(TestFolders::Read(ShippedPath<Row>()))));
  });
  EXPECT_EQ(CountMessage("update persistent data from server"), 0);
}

TEST_F(PersistentDataCommandTest, DifferentVersionsFetchEveryReplyAndRewriteItsFile) {
  InstallFileReaders();
  ForEachRow([this](auto& row) {
    using Row = typename std::decay_t<decltype(row)>::RowType;
    // Puts a known poor text in each file, so the later comparison proves that it was replaced.
    TestFolders::Write(CachePath<Row>(), "{}\n");
  });
  SetVersions(7, 8);
  std::size_t request = 0;
  ForEachRow([&](auto& row) {
    using Row = typename std::decay_t<decltype(row)>::RowType;
    row.step->Execute();
    EXPECT_EQ(row.ends, 0);
    // Rows run one at a time, each adding one request: for the third row request is 2 and the
    // transport must hold 3.
    ASSERT_EQ(rig.transport->Requests().size(), request + 1);
    EXPECT_EQ(rig.transport->LastRequest().body, R"({"PlayerID":"p1"})");
    const std::string answer = TestFolders::Read(ShippedPath<Row>());
    const std::string expected = ToJsonText(ParseRecord<typename Row::Reply>(answer));
    rig.transport->CompleteLast(FakeHttpTransport::Ok(answer));
    rig.Frame();
    EXPECT_EQ(row.ends, 1) << CachePath<Row>();
    EXPECT_EQ(ToJsonText(*row.holder->GetNetProtocolPackage()), expected);
    // The file gets the record written out again, with a byte order mark before it and a line feed
    // after it, not the raw bytes of the answer.
    EXPECT_EQ(TestFolders::Read(CachePath<Row>()), "\xEF\xBB\xBF" + expected + "\n");
    ++request;
  });
  const char* paths[] = {"GetStoreInfo",        "GetItemDescription",   "GetLoginAwardTable", "GetSceneObjectDefineTable",
                         "GetStoreGiftPackInfo", "GetAnnouncementInfo", "GetSeasonPassDefine"};
  for (std::size_t i = 0; i < 7; ++i) EXPECT_EQ(PathOf(i), paths[i]);
  EXPECT_EQ(CountMessage("update persistent data from server"), 7);
  // This pass does not record the version; that is the loading sequence's to do.
  EXPECT_EQ(clientVersion->GetUpdateDataVersion(), 7);
}

TEST_F(PersistentDataCommandTest, AGarbledOrMissingFileIsFetchedAloneWhenVersionsAreEqual) {
  InstallFileReaders();
  WriteValidCacheFiles();
  SetVersions(3, 3);
  const std::string good = TestFolders::Read(CachePath<StoreInfoRow>());
  // In order: JSON cut in half, an empty file, text that is not JSON, and no file at all.
  const std::optional<std::string> broken[] = {good.substr(0, good.size() / 2), "", "not json\n", std::nullopt};
  for (const auto& content : broken) {
    if (content)
      TestFolders::Write(CachePath<StoreInfoRow>(), *content);
    else
      std::filesystem::remove(CachePath<StoreInfoRow>());
    const std::size_t before = rig.transport->Requests().size();
    ExecuteAll();
    // All seven steps ran but only one request was added, so the other six were served from their
    // files. The count keeps growing over the rounds, hence the comparison with before.
    ASSERT_EQ(rig.transport->Requests().size(), before + 1) << content.value_or("(missing)");
    EXPECT_EQ(PathOf(before), "GetStoreInfo");
    rig.transport->CompleteLast(FakeHttpTransport::Ok(good));
    rig.Frame();
    // Every row must have ended once in this round, whether from its file or from the server. The
    // reset lets the next round expect 1 again.
    ForEachRow([](auto& row) { EXPECT_EQ(row.ends, 1); row.ends = 0; });
    EXPECT_EQ(TestFolders::Read(CachePath<StoreInfoRow>()),
              "\xEF\xBB\xBF" + ToJsonText(ParseRecord<GetStoreInfoResultPackage>(good)) + "\n");
  }
}

TEST_F(PersistentDataCommandTest, ShippedCopiesServeVersionZeroWithoutRequestsOrWrites) {
  InstallShippedReaders();
  // Swapped for a memory reader because the file-backed one writes a 0 to a version file it cannot
  // find, which would create the folder that the last check expects to be absent.
  clientVersion->SetReader(std::make_shared<ClientLastUpdateTimeLocalTempReader>());
  versionTool->RecordBoundAccount(0);
  ExecuteAll();
  EXPECT_TRUE(rig.transport->Requests().empty());
  ForEachRow([](auto& row) {
    EXPECT_EQ(row.ends, 1);
    EXPECT_NE(row.holder->GetNetProtocolPackage(), nullptr);
  });
  EXPECT_FALSE(std::filesystem::exists(folders.Data("/AccountData")));
}

// This call only loads the file into the holder. It reports no end, so code waiting for the end
// callback would not go on after it.
TEST_F(PersistentDataCommandTest, LoadPersistentDataFromFileFillsTheHolderWithoutEnding) {
  InstallFileReaders();
  WriteValidCacheFiles();
  auto& row = std::get<0>(rows);
  row.step->LoadPersistentDataFromFile();
  EXPECT_EQ(row.ends, 0);
  EXPECT_FALSE(row.holder->GetNetProtocolPackage()->Stores.empty());
}

TEST_F(PersistentDataCommandTest, TheBuilderHandsOutItsOwnAnnouncementStep) {
  InstallFileReaders();
  auto& row = std::get<5>(rows);
  auto checker = std::make_shared<PersistentDataCommandChecker>(
      std::make_shared<PersistentDataUpdateChecker>(clientVersion, versionTool));
  // Shares the row's command, data, holder and account, so the two steps differ only in being
  // separate objects. It is not set up here directly; the test calls only the builder's SetUp.
  auto second = std::make_shared<GetAnnouncementInfoPersistentDataCommand>(checker, row.command, row.data,
                                                                            row.holder, account);
  PersistentDataCommandBuilder builder(second);
  builder.SetUp();
  ASSERT_EQ(builder.GetSequenceCommands().size(), 1u);
  int secondEnds = 0;
  builder.GetSequenceCommands()[0]->RegisterOnEndOfExecuted([&] { ++secondEnds; });
  // The download pass's step sends after the builder's step registered: its own answer still ends it.
  SetVersions(1, 2);
  // Versions 1 and 2 differ, so this sends a request. The other step was never executed, and the
  // shared command's answer must leave its count at 0.
  row.step->Execute();
  rig.transport->CompleteLast(FakeHttpTransport::Ok(R"({"PlayerID":"p1"})"));
  rig.Frame();
  EXPECT_EQ(row.ends, 1);
  EXPECT_EQ(secondEnds, 0);
}

}  // namespace
