/*
 * Checks how the recorded server version picks between file-backed readers and in-memory ones: 0
 * selects memory, and the other values tried here select files. Each test builds one or more
 * containers over the fixture's shared folders and runtime, records a version, runs the facade's
 * SetUp, and then looks at the holders or at the disk. The version has to be recorded before
 * SetUp, which throws when no recorder exists. The first two tests walk a compile-time list of
 * entries, so they cover the cached replies and the feature records alike.
 */
#include "game/serverdata/switch_read_data_facade.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <type_traits>

#include "engine/container/factory.h"
#include "engine/container/type_name.h"
#include "engine/core/runtime.h"
#include "framework/exceptions.h"
#include "framework/localdata/audio_mute_records.h"
#include "framework/localdata/local_data_loader.h"
#include "framework/localdata/local_data_saver.h"
#include "framework/localdata/regulate_date_time_parser.h"
#include "game/localdata/game_local_records.h"
#include "game/localdata/game_local_txt_holder_module.h"
#include "game/localdata/io_module.h"
#include "game/serverdata/reader_switch_handlers.h"
#include "game/serverdata/reader_switch_module.h"
#include "network/serverdata/client_login_time.h"
#include "network/serverdata/server_data_module.h"
#include "network/serverdata/server_version.h"
#include "petslots/localdata/pet_award_credit_records.h"
#include "petslots/localdata/pet_slot_records.h"
#include "support/quiet_simple_tip.h"
#include "support/test_folders.h"

using namespace GameNetwork;
using namespace GameFramework;
using Engine::DI::Kernel;
using GameLogic::AdsSystem::DailyAdMobLocalTxtHolder;
using GameLogic::AdsSystem::IAdsDailyAmountLocalTxtHolder;

namespace {

using Strings = std::vector<std::string>;

// One scene's container with the record registry and the server-data cache, sharing the device's folders
// and the version recorder that lives across scenes.
struct Scene {
  Scene(const std::shared_ptr<ApplicationFolders>& folders, const std::shared_ptr<Engine::Runtime>& runtime,
        const std::function<void(Kernel&)>& extra = {}) {
    kernel->Bind<ApplicationFolders>().ToConstant(folders);
    kernel->Bind<Engine::Runtime>().ToConstant(runtime);
    TestSupport::BindQuietSimpleTip(*kernel);
    // Runs before the modules load, so a binding made here sits beside the one a module adds later
    // for the same interface. BindLogging therefore attaches a condition to have its own chosen.
    if (extra) extra(*kernel);
    IOModule io;
    GameLocalTxtHolderModule records;
    ServerDataModule serverData;
    ReaderSwitchModule readerSwitch;
    // The module objects last only until the constructor ends, while the kernel keeps what they
    // bound. Load takes no argument, so each module needs its kernel handed over first.
    for (SceneModule* module :
         std::initializer_list<SceneModule*>{&io, &records, &serverData, &readerSwitch}) {
      module->SetKernel(kernel);
      module->Load();
    }
  }
  std::shared_ptr<SwitchReadDataFacade> Facade() { return kernel->Get<SwitchReadDataFacade>(); }
  // The default initializer runs before the constructor body, so the kernel already exists when
  // the first Bind is made.
  std::shared_ptr<Kernel> kernel = std::make_shared<Kernel>();
};

// Each test gets its own folders and runtime, so no version carries over from another test. The
// member order matters: folders is initialized from dirs.
struct SwitchReadDataFacadeTest : ::testing::Test {
  SwitchReadDataFacadeTest() { folders->assetPath = std::string(CATGAME_SOURCE_DIR) + "/assets"; }
  void SetVersion(int version) { ServerVersionRecorder::Ensure(*runtime).SetServerDataVersion(version); }
  // Even an empty subfolder makes this false, and a missing data folder throws instead of counting
  // as empty.
  bool DataFolderIsEmpty() const { return std::filesystem::is_empty(folders->persistentDataPath); }
  TestSupport::TestFolders dirs;
  std::shared_ptr<ApplicationFolders> folders = dirs.Folders();
  std::shared_ptr<Engine::Runtime> runtime = std::make_shared<Engine::Runtime>();
};

// A void Tag marks an untagged entry and takes the plain lookup. With a tag, the request is filled
// in by hand so that it selects that tag's instance.
template <class T, class Tag>
std::shared_ptr<T> Get(Kernel& kernel) {
  if constexpr (std::is_void_v<Tag>) {
    return kernel.Get<T>();
  } else {
    Engine::DI::Request request;
    request.service = &typeid(T);
    request.tag = &typeid(Tag);
    return kernel.Resolve<T>(request);
  }
}

// Every object the switch installs a reader in: the cached replies and all features' records.
using EveryEntry = Join<NetworkCachedReplies, GameLocalRecords>;

// Whether the entry's holder (of its tag's instance) forwards to the reader of the given mode.
template <class Entry>
bool OnReader(Kernel& kernel, bool fileMode) {
  using Tag = typename Entry::MarkerTag;
  // The cast yields null when the interface resolves to some other class; the entry then fails by
  // name in the test instead of crashing it.
  auto holder = std::dynamic_pointer_cast<typename Entry::HolderClass>(
      Get<typename Entry::HolderInterface, Tag>(kernel));
  if (holder == nullptr) return false;
  // Compares pointers, not contents, so it holds only if the kernel hands out the same reader
  // instance that the switch installed.
  if (fileMode) return holder->Reader() == Get<typename Entry::FileModeReader, Tag>(kernel);
  return holder->Reader() == Get<typename Entry::MemoryModeReader, Tag>(kernel);
}

struct Installed {
  std::string object;
  ReaderColumn column;
  int position;
  // A holder whose SetReader a test holder can override (untagged, with a virtual SetReader).
  bool overridable;
  // A plain function pointer hides the entry's type, so entries of different types fit in one
  // vector and can be looped over at run time.
  bool (*onReader)(Kernel&, bool fileMode);
};

template <class Entry>
Installed Describe() {
  // The tag keeps instances of one holder class apart in failure messages. Untagged names stay
  // bare, which is what LoggingHolder writes, so the two can be compared.
  std::string name = Engine::DI::TypeName<typename Entry::HolderClass>();
  if constexpr (!std::is_void_v<typename Entry::MarkerTag>)
    name += " " + Engine::DI::TypeName<typename Entry::MarkerTag>();
  return {name, Entry::kColumn, Entry::kPosition,
          std::is_void_v<typename Entry::MarkerTag> && std::is_polymorphic_v<typename Entry::HolderClass>,
          OnReader<Entry>};
}

template <class... Entries>
std::vector<Installed> DescribeAll(TypeList<Entries...>) {
  return {Describe<Entries>()...};
}

}  // namespace

TEST_F(SwitchReadDataFacadeTest, EveryObjectGetsTheReaderOfTheVersionsMode) {
  const auto objects = DescribeAll(EveryEntry{});
  EXPECT_EQ(objects.size(), 46u);
  // The -1 case shows that file mode is not limited to positive versions.
  struct Case {
    int version;
    bool files;
  } cases[] = {{3, true}, {-1, true}, {0, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.version);
    Scene scene(folders, runtime);
    // Start every object on the other mode's reader, so the switch has to change each one.
    if (c.files) {
      scene.kernel->Get<ReadPersistentDataFromAssetHandler>()->SetFromAsset();
      scene.kernel->Get<ReadClientDataFromTempHandler>()->SetFromAsset();
      scene.kernel->Get<ReadAchievementDataFromTempHandler>()->SetFromAsset();
    }
    SetVersion(c.version);
    scene.Facade()->SetUp();
    for (const auto& object : objects) EXPECT_TRUE(object.onReader(*scene.kernel, c.files)) << object.object;
  }
}

namespace {

// One log for the whole process, shared by all logging holders, so a test must clear it before the
// SetUp it wants to observe.
Strings& InstallLog() {
  static Strings log;
  return log;
}

// A holder that notes each reader installation, bound over the registry's own binding.
template <class Holder>
class LoggingHolder : public Holder {
 public:
  using Reader = typename std::decay_t<decltype(std::declval<Holder&>().Reader())>::element_type;
  using Holder::Holder;
  void SetReader(std::shared_ptr<Reader> reader) override {
    // Logs the wrapped class's name rather than the wrapper's, to match Describe, then forwards so
    // the reader is really installed.
    InstallLog().push_back(Engine::DI::TypeName<Holder>());
    Holder::SetReader(std::move(reader));
  }
};

// Nothing here calls this by name. It is an overload keyed on the wrapper type and kept in the
// wrapper's namespace, where argument-dependent lookup can find it.
template <class Holder>
std::shared_ptr<void> EngineDIFactory(Engine::DI::FactoryOf<LoggingHolder<Holder>>,
                                      Engine::DI::Context& context) {
  return Engine::DI::Detail::MakeErased<LoggingHolder<Holder>>(context);
}

// A condition that always holds wins over the registry's own unconditional binding.
bool Always(const Engine::DI::Request&) { return true; }

template <class Entry>
void BindLogging(Kernel& kernel) {
  using Holder = typename Entry::HolderClass;
  // Must stay the same condition as Installed::overridable, or the expected list and the log would
  // cover different holders.
  if constexpr (std::is_void_v<typename Entry::MarkerTag> && std::is_polymorphic_v<Holder>) {
    kernel.Bind<typename Entry::HolderInterface>()
        .template To<LoggingHolder<Holder>>()
        .When(&Always)
        .InSingletonScope();
  }
}

template <class... Entries>
void BindLoggingHolders(Kernel& kernel, TypeList<Entries...>) {
  (BindLogging<Entries>(kernel), ...);
}

}  // namespace

// Cached replies, then client records, then achievement records, each column in the order of its entries'
// places (the class holders without an interface and the tagged lamp-score instances are not overridable
// here).
TEST_F(SwitchReadDataFacadeTest, InstallsInTheColumnsOrderInEitherMode) {
  auto objects = DescribeAll(EveryEntry{});
  // Pairs compare by column first, so position 9 of one column still comes before position 0 of
  // the next. Equal pairs keep their order in the type list.
  std::stable_sort(objects.begin(), objects.end(), [](const Installed& a, const Installed& b) {
    return std::pair(a.column, a.position) < std::pair(b.column, b.position);
  });
  Strings expected;
  for (const auto& object : objects) {
    if (object.overridable) expected.push_back(object.object);
  }
  // 38 of the 46 entries can be logged; the order of the other eight is not observed.
  EXPECT_EQ(expected.size(), 38u);
  for (int version : {5, 0}) {
    SCOPED_TRACE(version);
    Scene scene(folders, runtime, [](Kernel& kernel) { BindLoggingHolders(kernel, EveryEntry{}); });
    SetVersion(version);
    // Drops the previous pass's entries and anything logged while the scene was built.
    InstallLog().clear();
    scene.Facade()->SetUp();
    EXPECT_EQ(InstallLog(), expected);
  }
}

TEST_F(SwitchReadDataFacadeTest, VersionZeroPlaysFromShippedCopiesAndMemoryWithoutTouchingTheDisk) {
  SetVersion(0);
  {
    Scene login(folders, runtime);
    login.Facade()->SetUp();
    login.kernel->Get<IAudioMuteLocalTxtHolder>()->WriteBgmAudioIsMute();
  }
  Scene main(folders, runtime);
  main.Facade()->SetUp();
  main.Facade()->SetUp();  // a second run installs the same readers
  auto& kernel = *main.kernel;
  auto audio = kernel.Get<IAudioMuteLocalTxtHolder>();
  EXPECT_FALSE(audio->GetBgmMuteStatus());  // the login scene's memory is gone with its container
  audio->WriteDefaultData();
  audio->WriteEffectAudioIsMute();
  EXPECT_TRUE(audio->GetEffectMuteStatus());
  auto version = kernel.Get<IClientLastUpdateTimeLocalTxtHolder>();
  version->WriteDefaultData();
  EXPECT_EQ(version->GetUpdateDataVersion(), 0);  // equal to the server's 0: no reply is stale
  version->WriteCurrentDataVersion(0);
  auto login = kernel.Get<IClientLoginTimeLocalTxtHolder>();
  login->WriteDefaultData();
  login->WriteLoginTime();
  kernel.Get<IAdsDailyAmountLocalTxtHolder>()->WriteDefaultData();
  kernel.Get<DailyAdMobLocalTxtHolder>()->WriteDefaultData();
  auto store = kernel.Get<GetStoreInfoProtocolPersistentData>();
  // True before anything has been saved, unlike file mode, where the same call is false until a
  // cache file exists.
  EXPECT_TRUE(store->IsFileValidate());
  store->SaveToFile(std::make_shared<GetStoreInfoResultPackage>());
  store->LoadFromFile();
  EXPECT_NE(std::dynamic_pointer_cast<GetStoreInfoResultPackage>(store->GetNetProtocolPackage()), nullptr);
  // Stays last so that it covers the writes of both scenes.
  EXPECT_TRUE(DataFolderIsEmpty());
}

TEST_F(SwitchReadDataFacadeTest, OtherVersionsReadAndWriteTheRecordFiles) {
  // Set once for both scenes: the recorder hangs on the shared runtime, not on a container.
  SetVersion(4);
  {
    Scene first(folders, runtime);
    first.Facade()->SetUp();
    first.kernel->Get<IAudioMuteLocalTxtHolder>()->WriteBgmAudioIsMute();
    first.kernel->Get<IClientLastUpdateTimeLocalTxtHolder>()->WriteCurrentDataVersion(4);
    auto store = first.kernel->Get<GetStoreInfoProtocolPersistentData>();
    EXPECT_FALSE(store->IsFileValidate());  // no cache file yet: fetched from the server
    store->SaveToFile(std::make_shared<GetStoreInfoResultPackage>());
  }
  EXPECT_TRUE(std::filesystem::exists(dirs.Data("/AccountData/AudioMute.txt")));
  // The file holds a UTF-8 byte order mark, the number and a newline. The literal is split because
  // a hex escape takes every hex digit that follows, so an adjoining 4 would be read as part of
  // \xBF.
  EXPECT_EQ(TestSupport::TestFolders::Read(dirs.Data("/AccountData/ServerLastUpdateVersion.txt")),
            "\xEF\xBB\xBF"
            "4\n");
  // The next start (a new container) finds what the first one saved.
  Scene next(folders, runtime);
  next.Facade()->SetUp();
  EXPECT_TRUE(next.kernel->Get<IAudioMuteLocalTxtHolder>()->GetBgmMuteStatus());
  EXPECT_EQ(next.kernel->Get<IClientLastUpdateTimeLocalTxtHolder>()->GetUpdateDataVersion(), 4);
  EXPECT_TRUE(next.kernel->Get<GetStoreInfoProtocolPersistentData>()->IsFileValidate());
}

TEST_F(SwitchReadDataFacadeTest, WithoutTheRecorderObjectTheSwitchFails) {
  // SetVersion is left out on purpose. Building the scene works without a recorder; only SetUp is
  // expected to throw.
  Scene scene(folders, runtime);
  EXPECT_THROW(scene.Facade()->SetUp(), NullReferenceException);
}
