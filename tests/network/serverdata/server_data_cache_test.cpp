/*
 * Checks the readers behind the server-data cache and the handlers that decide which reader a data
 * holder uses. File readers save a reply and later judge whether the saved text is still usable,
 * while asset readers serve the shipped copy and ignore saves. The fixture in the second half
 * loads the real modules into one container, so a handler and the test resolve the same holders
 * and the installed reader can be compared.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/runtime.h"
#include "framework/exceptions.h"
#include "framework/files/csv_table_loader.h"
#include "framework/localdata/audio_mute_records.h"
#include "framework/localdata/local_data_loader.h"
#include "framework/localdata/local_data_saver.h"
#include "framework/localdata/regulate_date_time_parser.h"
#include "game/definitions/game_definition_data_loader_module.h"
#include "game/localdata/game_local_txt_holder_module.h"
#include "game/localdata/io_module.h"
#include "game/serverdata/reader_switch_handlers.h"
#include "game/serverdata/reader_switch_module.h"
#include "network/serverdata/client_login_time.h"
#include "network/serverdata/server_data_module.h"
#include "network/serverdata/server_version.h"
#include "support/captured_log.h"
#include "support/quiet_simple_tip.h"
#include "support/test_folders.h"

using namespace GameNetwork;

namespace {

// Uses the real loader and saver, so the tests see the actual bytes and failures of the disk.
std::shared_ptr<ReceivePackageIOHandler> MakeIo(const TestSupport::TestFolders& dirs) {
  return std::make_shared<ReceivePackageIOHandler>(
      std::make_shared<GameFramework::LocalDataLoader>(dirs.Folders()),
      std::make_shared<GameFramework::LocalDataSaver>());
}

}  // namespace

TEST(ServerDataCache, FileReaderSavesOneLineAndValidatesIt) {
  TestSupport::TestFolders dirs;
  GetItemDescriptionLocalTxtReader reader(MakeIo(dirs), dirs.Folders());
  EXPECT_EQ(reader.FilePath(), dirs.Data("/AccountData/ServerData/ItemDescription.txt"));
  // A file that does not exist yet counts as invalid and is not an error.
  EXPECT_FALSE(reader.IsValidate());
  auto reply = std::make_shared<GetItemDescriptionResultPackage>();
  reader.SaveToFile(reply);
  // The saved form is a UTF-8 byte order mark, the JSON on one line and a newline. The reader has
  // to accept its own mark, as the next check shows.
  EXPECT_EQ(TestSupport::TestFolders::Read(reader.FilePath()), "\xEF\xBB\xBF" + ToJsonText(*reply) + "\n");
  EXPECT_TRUE(reader.IsValidate());
  // An empty file, a cut-off object and an array where an object belongs. Validation answers false
  // for them, while loading throws, so a caller has to validate before it loads.
  for (const char* bad : {"", "{\"ItemDescriptions\":", "[]"}) {
    TestSupport::TestFolders::Write(reader.FilePath(), bad);
    EXPECT_FALSE(reader.IsValidate()) << bad;
    EXPECT_ANY_THROW(reader.GetLocalTxtFileData());
  }
  // Parses, but as an empty reply: the shape is not the reply's.
  TestSupport::TestFolders::Write(reader.FilePath(), "{}\n");
  EXPECT_FALSE(reader.IsValidate());
}

TEST(ServerDataCache, ACacheFileThatCannotBeWrittenIsFetchedAgainAndNeverStopsTheGame) {
  TestSupport::TestFolders dirs;
  TestSupport::CapturedLog log;
  GetItemDescriptionLocalTxtReader reader(MakeIo(dirs), dirs.Folders());
  auto reply = std::make_shared<GetItemDescriptionResultPackage>();
  // A folder in the file's place: invalid, kept aside, and the fetched reply is written in its place.
  std::filesystem::create_directories(reader.FilePath() + "/in-the-way");
  // This check also changes the disk: it moves the folder in the way to the same path with .bad
  // added. That frees the path, and without it the save below would have nowhere to write.
  EXPECT_FALSE(reader.IsValidate());
  EXPECT_TRUE(std::filesystem::is_directory(reader.FilePath() + ".bad/in-the-way"));
  reader.SaveToFile(reply);
  EXPECT_TRUE(reader.IsValidate());
  // A file in the cache folder's place: the write is named at Error and the game goes on.
  std::filesystem::remove_all(dirs.Data("/AccountData/ServerData"));
  TestSupport::TestFolders::Write(dirs.Data("/AccountData/ServerData"), "not a folder");
  // The save reports its failure only through the log, with one Error entry that names the path.
  // The reader then stays invalid, which is how a caller learns that nothing was cached.
  EXPECT_NO_THROW(reader.SaveToFile(reply));
  EXPECT_EQ(log.Count(Logging::LogLevelEnum::Error, reader.FilePath()), 1);
  EXPECT_FALSE(reader.IsValidate());
}

TEST(ServerDataCache, ShippedCopyIsReadOnlyAlwaysValidAndNamedWhenBroken) {
  TestSupport::TestFolders dirs;
  GetStoreInfoLocalAssetReader reader(MakeIo(dirs), dirs.Folders());
  // The test's asset folder holds no StoreInfo.txt, yet the answer is true: validity is not looked
  // up on disk here, and a missing copy shows only when it is loaded.
  EXPECT_TRUE(reader.IsValidate());
  reader.SaveToFile(std::make_shared<GetStoreInfoResultPackage>());
  EXPECT_FALSE(std::filesystem::exists(reader.FilePath()));
  try {
    reader.GetLocalTxtFileData();
    FAIL();
  } catch (const GameFramework::IOException& e) {
    // The message has to carry the full path, so that a broken installation can be traced to one
    // file.
    EXPECT_NE(std::string(e.what()).find(dirs.Asset("/ServerData/StoreInfo.txt")), std::string::npos);
  }
}

TEST(ServerDataCache, ShippedCopiesParseAsTheirRepliesAndMatchTheLocalServer) {
  TestSupport::TestFolders dirs;
  auto folders = dirs.Folders();
  // Only the asset path moves to the source tree. It is set before the readers are built, and the
  // loader in the loop uses the same folders object.
  folders->assetPath = std::string(CATGAME_SOURCE_DIR) + "/assets";
  auto io = MakeIo(dirs);
  // Holding the reader by its base interface lets seven unrelated reader classes go through one
  // loop.
  struct Copy {
    std::shared_ptr<IPersistentDataLocalTxtReader> reader;
    const char* serverFile;
  } copies[] = {
      {std::make_shared<GetStoreInfoLocalAssetReader>(io, folders), "StoreInfo.json"},
      {std::make_shared<GetStoreGiftPackInfoLocalAssetReader>(io, folders), "StoreGiftPackInfo.json"},
      {std::make_shared<GetItemDescriptionLocalAssetReader>(io, folders), "ItemDescription.json"},
      {std::make_shared<GetLoginAwardTableLocalAssetReader>(io, folders), "LoginAwardTable.json"},
      {std::make_shared<GetSceneObjectDefineLocalAssetReader>(io, folders), "SceneObjectDefineTable.json"},
      {std::make_shared<GetAnnouncementInfoLocalAssetReader>(io, folders), "AnnouncementInfo.json"},
      {std::make_shared<GetSeasonPassDefineLocalAssetReader>(io, folders), "SeasonPassDefine.json"},
  };
  for (const auto& copy : copies) {
    SCOPED_TRACE(copy.serverFile);
    EXPECT_NO_THROW(copy.reader->GetLocalTxtFileData());
    // The same content as the local server's definition, as one line.
    std::string server =
        TestSupport::TestFolders::Read(std::string(CATGAME_SOURCE_DIR) + "/server/data/" + copy.serverFile);
    std::string compact;
    bool inText = false;
    for (std::size_t i = 0; i < server.size(); ++i) {
      char c = server[i];
      // The test for i == 0 keeps the look-back from reading before the first character.
      if (c == '"' && (i == 0 || server[i - 1] != '\\')) inText = !inText;
      // Whitespace goes only outside strings: { "a": "x y" } becomes {"a":"x y"}.
      if (!inText && (c == ' ' || c == '\n' || c == '\r' || c == '\t')) continue;
      compact += c;
    }
    std::string name(copy.serverFile);
    name.replace(name.size() - 5, 5, ".txt");  // "StoreInfo.json" is shipped as "StoreInfo.txt"
    // This compares text, not parsed values, so the order of keys and the spelling of numbers have
    // to match as well.
    EXPECT_EQ(
        GameFramework::LocalDataLoader(folders).LoadFirstLine(folders->assetPath + "/ServerData/" + name),
        compact);
  }
}

namespace {

class ReaderSwitchTest : public ::testing::Test {
 protected:
  ReaderSwitchTest() {
    // The constants are bound before the modules load, so that bindings which need the folders or
    // the runtime can find them.
    kernel->Bind<GameFramework::ApplicationFolders>().ToConstant(dirs.Folders());
    kernel->Bind<Engine::Runtime>().ToConstant(runtime);
    TestSupport::BindQuietSimpleTip(*kernel);
    GameFramework::IOModule io;
    GameFramework::GameLocalTxtHolderModule records;
    ServerDataModule serverData;
    ReaderSwitchModule readerSwitch;
    // The modules are locals that end with this constructor, while their bindings stay in the
    // kernel. Each needs its kernel set before Load can bind anything.
    for (GameFramework::SceneModule* module :
         std::initializer_list<GameFramework::SceneModule*>{&io, &records, &serverData, &readerSwitch}) {
      module->SetKernel(kernel);
      module->Load();
    }
  }
  // Declared before the kernel and therefore destroyed after it, so the folders outlive the
  // holders that use them.
  TestSupport::TestFolders dirs;
  std::shared_ptr<Engine::Runtime> runtime = std::make_shared<Engine::Runtime>();
  std::shared_ptr<Engine::DI::Kernel> kernel = std::make_shared<Engine::DI::Kernel>();
};

}  // namespace

TEST_F(ReaderSwitchTest, FileColumnsInstallTheFileReaders) {
  kernel->Get<ReadPersistentDataFromFileHandler>()->SetFromFile();
  kernel->Get<ReadClientDataFromFileHandler>()->SetFromFile();
  kernel->Get<ReadAchievementDataFromFileHandler>()->SetFromFile();
  // Pointers are compared, so this holds only while the container returns the same reader on every
  // lookup.
  EXPECT_EQ(kernel->Get<GetStoreInfoProtocolPersistentData>()->Reader(),
            kernel->Get<GetStoreInfoLocalTxtReader>());
  auto audio = std::dynamic_pointer_cast<GameFramework::AudioMuteLocalTxtHolder>(
      kernel->Get<GameFramework::IAudioMuteLocalTxtHolder>());
  EXPECT_EQ(audio->Reader(), kernel->Get<GameFramework::IAudioMuteLocalTxtReader>());
}

TEST_F(ReaderSwitchTest, MemoryColumnsInstallShippedCopiesAndMemoryReadersThatWriteNothing) {
  kernel->Get<ReadPersistentDataFromAssetHandler>()->SetFromAsset();
  kernel->Get<ReadClientDataFromTempHandler>()->SetFromAsset();
  kernel->Get<ReadAchievementDataFromTempHandler>()->SetFromAsset();
  EXPECT_EQ(kernel->Get<GetSeasonPassDefineProtocolPersistentData>()->Reader(),
            kernel->Get<GetSeasonPassDefineLocalAssetReader>());
  auto audio = kernel->Get<GameFramework::IAudioMuteLocalTxtHolder>();
  audio->WriteDefaultData();
  audio->WriteBgmAudioIsMute();
  EXPECT_TRUE(audio->GetBgmMuteStatus());
  auto version = kernel->Get<IClientLastUpdateTimeLocalTxtHolder>();
  version->WriteDefaultData();
  EXPECT_EQ(version->GetUpdateDataVersion(), 0);
  kernel->Get<IClientLoginTimeLocalTxtHolder>()->WriteLoginTime();
  // A plain Get carries no tag, so the request is filled in by hand to pick one of the lamp-score
  // holders that share this interface.
  Engine::DI::Request request;
  request.service = &typeid(GameLogic::AchievementSystem::IDailyLampScoreLocalCSVHolder);
  request.tag = &typeid(GameLogic::AchievementSystem::OnceMoreAwardScoreRecordTableHandlerTag);
  auto lamp = std::dynamic_pointer_cast<GameLogic::AchievementSystem::DailyLampScoreLocalCSVHolder>(
      kernel->Resolve<GameLogic::AchievementSystem::IDailyLampScoreLocalCSVHolder>(request));
  EXPECT_NE(
      std::dynamic_pointer_cast<GameLogic::AchievementSystem::DailyLampScoreLocalTempReader>(lamp->Reader()),
      nullptr);
  // The writes above must not even have created the folder.
  EXPECT_FALSE(std::filesystem::exists(dirs.Data("/AccountData")));
}
