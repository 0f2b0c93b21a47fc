/*
 * Tests the facade that chooses, from the server's data version, where the data holders read from:
 * version 0 selects shipped copies and memory, and the other versions tried here select files.
 * Each test builds one or more Scene containers over the fixture's folders and runtime, records a
 * version, calls SetUp and then inspects the installed readers, the order of installation or the
 * disk. The version has to be recorded before SetUp, because the facade reads it from the recorder
 * in the runtime and throws when there is none.
 */
#include "engine/container/factory.h"
#include "network/serverdata/switch_read_data_facade.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <type_traits>

#include "engine/container/type_name.h"
#include "engine/core/runtime.h"
#include "framework/definitions/stand_in_loaders.h"
#include "framework/exceptions.h"
#include "framework/localdata/game_local_txt_holder_module.h"
#include "framework/localdata/io_module.h"
#include "framework/localdata/local_data_loader.h"
#include "framework/localdata/local_data_saver.h"
#include "framework/localdata/regulate_date_time_parser.h"
#include "network/serverdata/reader_switch_handlers.h"
#include "network/serverdata/server_data_module.h"
#include "support/test_folders.h"

using namespace GameNetwork;
using namespace GameFramework;
using Engine::DI::Kernel;

namespace {

using Strings = std::vector<std::string>;

// One scene's container with the record registry and the server-data cache, sharing the device's folders
// and the version recorder that lives across scenes.
struct Scene {
  // Fills a fresh container in a fixed order: shared constants, then the caller's extra bindings,
  // then the modules. Two scenes built from the same folders and runtime share the disk and the
  // recorded version but no holder or reader.
  Scene(const std::shared_ptr<ApplicationFolders>& folders, const std::shared_ptr<Engine::Runtime>& runtime,
        const std::function<void(Kernel&)>& extra = {}) {
    kernel->Bind<ApplicationFolders>().ToConstant(folders);
    kernel->Bind<Engine::Runtime>().ToConstant(runtime);
    // An empty std::function tests false and is skipped, since calling one would throw. The extra
    // bindings go in before the registry's own, so they win by their condition and not by coming
    // last.
    if (extra) extra(*kernel);
    IOModule io;
    GameLocalTxtHolderModule records;
    ServerDataModule serverData;
    // The pointers are to the common base, so one loop serves the three modules. They are locals,
    // and only the bindings they make in the kernel outlast this constructor.
    for (SceneModule* module : std::initializer_list<SceneModule*>{&io, &records, &serverData}) {
      module->SetKernel(kernel);
      module->Load();
    }
  }
  // Resolved when a test asks for it, which leaves time to record a version or change readers
  // after the scene is built.
  std::shared_ptr<SwitchReadDataFacade> Facade() { return kernel->Get<SwitchReadDataFacade>(); }
  // The initializer runs before the constructor's body, which already binds into this kernel.
  // Holders and memory readers kept in it end with the Scene.
  std::shared_ptr<Kernel> kernel = std::make_shared<Kernel>();
};

// Holds what has to outlive a single Scene: the folders and the runtime with its recorder. Tests
// that build two scenes in turn use this to imitate a change of scene or a restart.
struct SwitchReadDataFacadeTest : ::testing::Test {
  // Assets come from the source tree, so shipped copies can really be loaded, while written data
  // still goes to the test's own folder.
  SwitchReadDataFacadeTest() { folders->assetPath = std::string(CATGAME_SOURCE_DIR) + "/assets"; }
  // Ensure creates the recorder when it is missing, so a test that never calls this runs without
  // one.
  void SetVersion(int version) { ServerVersionRecorder::Ensure(*runtime).SetServerDataVersion(version); }
  // An empty subfolder already counts as content, so this also catches code that creates a folder
  // and writes no file. The data folder itself has to exist, otherwise is_empty throws.
  bool DataFolderIsEmpty() const { return std::filesystem::is_empty(folders->persistentDataPath); }
  TestSupport::TestFolders dirs;
  // Initialised from dirs, so it has to stay declared below it.
  std::shared_ptr<ApplicationFolders> folders = dirs.Folders();
  std::shared_ptr<Engine::Runtime> runtime = std::make_shared<Engine::Runtime>();
};

template <class T, class Tag>
std::shared_ptr<T> Get(Kernel& kernel) {
  // A void Tag stands for a binding without a tag, where the plain lookup is enough. Otherwise the
  // request names both service and tag, because the lamp-score holders come in three instances
  // that share one interface and differ only in the tag.
  if constexpr (std::is_void_v<Tag>) {
    return kernel.Get<T>();
  } else {
    Engine::DI::Request request;
    request.service = &typeid(T);
    request.tag = &typeid(Tag);
    return kernel.Resolve<T>(request);
  }
}

// Whether the holder (of the tag's instance) forwards to the file reader or to the in-memory reader.
template <class IHolder, class Holder, class IReader, class TempReader, class Tag = void>
bool OnReader(Kernel& kernel, bool fileReader) {
  std::shared_ptr<Holder> holder;
  // Holders without an interface are listed with the same class twice and used as resolved. The
  // others are resolved through their interface and cast to the concrete class, on which Reader()
  // is called.
  if constexpr (std::is_same_v<IHolder, Holder>) {
    holder = Get<Holder, Tag>(kernel);
  } else {
    holder = std::dynamic_pointer_cast<Holder>(Get<IHolder, Tag>(kernel));
  }
  // Only the chosen side is evaluated, so the reader of the other mode is not resolved just for
  // this check. The tag goes into this lookup too, since each tagged holder has a reader of its
  // own.
  std::shared_ptr<IReader> expected =
      fileReader ? Get<IReader, Tag>(kernel) : std::shared_ptr<IReader>(Get<TempReader, Tag>(kernel));
  // A failed cast leaves holder null and counts as a mismatch instead of crashing. The comparison
  // is by address, so a second reader of the right class would not pass.
  return holder != nullptr && holder->Reader() == expected;
}

template <class PersistentData, class FileReader, class AssetReader>
bool OnCacheReader(Kernel& kernel, bool fileReader) {
  // The file and asset readers are different classes and neither pointer converts to the other, so
  // both sides are turned into the base pointer to give the conditional one type.
  std::shared_ptr<IPersistentDataLocalTxtReader> expected =
      fileReader ? std::shared_ptr<IPersistentDataLocalTxtReader>(kernel.Get<FileReader>())
                 : std::shared_ptr<IPersistentDataLocalTxtReader>(kernel.Get<AssetReader>());
  // No cast is needed here, because the cached replies are bound and resolved by their concrete
  // class.
  return kernel.Get<PersistentData>()->Reader() == expected;
}

// One row of the table: a label for failure messages and the check for that object.
struct Installed {
  const char* object;
  // Every instance of the two templates above has this signature, so a plain function pointer can
  // hold checks for unrelated holder and reader types.
  bool (*onReader)(Kernel&, bool fileReader);
};

// All 46 objects of the switch.
const Installed kEveryObject[] = {
    {"StoreInfo", OnCacheReader<GetStoreInfoProtocolPersistentData, GetStoreInfoLocalTxtReader, GetStoreInfoLocalAssetReader>},
    {"StoreGiftPackInfo", OnCacheReader<GetStoreGiftPackInfoProtocolPersistentData, GetStoreGiftPackInfoLocalTxtReader, GetStoreGiftPackInfoLocalAssetReader>},
    {"ItemDescription", OnCacheReader<GetItemDescriptionProtocolPersistentData, GetItemDescriptionLocalTxtReader, GetItemDescriptionLocalAssetReader>},
    {"LoginAwardTable", OnCacheReader<GetLoginAwardTableProtocolPersistentData, GetLoginAwardTableLocalTxtReader, GetLoginAwardTableLocalAssetReader>},
    {"SceneObjectDefine", OnCacheReader<GetSceneObjectDefineProtocolPersistentData, GetSceneObjectDefineLocalTxtReader, GetSceneObjectDefineLocalAssetReader>},
    {"AnnouncementInfo", OnCacheReader<GetAnnouncementInfoProtocolPersistentData, GetAnnouncementInfoLocalTxtReader, GetAnnouncementInfoLocalAssetReader>},
    {"SeasonPassDefine", OnCacheReader<GetSeasonPassDefineProtocolPersistentData, GetSeasonPassDefineLocalTxtReader, GetSeasonPassDefineLocalAssetReader>},
    {"NewApparelHint", OnReader<INewApparelHintLocalTxtHolder, NewApparelHintLocalTxtHolder, INewApparelHintLocalTxtReader, NewApparelHintLocalTempReader>},
    {"ClientLoginTime", OnReader<IClientLoginTimeLocalTxtHolder, ClientLoginTimeLocalTxtHolder, IClientLoginTimeLocalTxtReader, ClientLoginTimeLocalTempReader>},
    {"NewFacilityAreaHint", OnReader<INewFacilityAreaHintLocalTxtHolder, NewFacilityAreaHintLocalTxtHolder, INewFacilityAreaHintLocalTxtReader, NewFacilityAreaHintLocalTempReader>},
    {"AdsDailyAmount", OnReader<IAdsDailyAmountLocalTxtHolder, AdsDailyAmountLocalTxtHolder, IAdsDailyAmountLocalTxtReader, AdsDailyAmountLocalTempReader>},
    {"RecordPurchasedHistory", OnReader<IRecordPurchasedHistoryLocalTxtHolder, RecordPurchasedHistoryLocalTxtHolder, IRecordPurchasedHistoryLocalTxtReader, RecordPurchasedHistoryLocalTempReader>},
    {"AnnouncementAward", OnReader<IAnnouncementAwardLocalTxtHolder, AnnouncementAwardLocalTxtHolder, IAnnouncementAwardLocalTxtReader, AnnouncementAwardLocalTempReader>},
    {"PetCardSelectedStatus", OnReader<IPetCardSelectedStatusLocalTxtHolder, PetCardSelectedStatusLocalTxtHolder, IPetCardSelectedStatusLocalTxtReader, PetCardSelectedStatusLocalTempReader>},
    {"PetAwardCreditStatus", OnReader<IPetAwardCreditStatusLocalTxtHolder, PetAwardCreditStatusLocalTxtHolder, IPetAwardCreditStatusLocalTxtReader, PetAwardCreditStatusLocalTempReader>},
    {"NewFacilityHint", OnReader<INewFacilityHintLocalTxtHolder, NewFacilityHintLocalTxtHolder, INewFacilityHintLocalTxtReader, NewFacilityHintLocalTempReader>},
    {"ClientLastUpdateTime", OnReader<IClientLastUpdateTimeLocalTxtHolder, ClientLastUpdateTimeLocalTxtHolder, IClientLastUpdateTimeLocalTxtReader, ClientLastUpdateTimeLocalTempReader>},
    {"FeedRoomWatchAdRemainCounts", OnReader<IFeedRoomWatchAdRemainCountsLocalTxtHolder, FeedRoomWatchAdRemainCountsLocalTxtHolder, IFeedRoomWatchAdRemainCountsLocalTxtReader, FeedRoomWatchAdRemainCountsLocalTempReader>},
    {"AdsUIButtonRestTime", OnReader<IAdsUIButtonRestTimeLocalTxtHolder, AdsUIButtonRestTimeLocalTxtHolder, IAdsUIButtonRestTimeLocalTxtReader, AdsUIButtonRestTimeLocalTempReader>},
    {"NewDate", OnReader<INewDateLocalTxtHolder, NewDateLocalTxtHolder, INewDateLocalTxtReader, NewDateLocalTempReader>},
    {"NewHour", OnReader<INewHourLocalTxtHolder, NewHourLocalTxtHolder, INewHourLocalTxtReader, NewHourLocalTempReader>},
    {"InnateConversationProgress", OnReader<IInnateConversationProgressLocalTxtHolder, InnateConversationProgressLocalTxtHolder, IInnateConversationProgressLocalTxtReader, InnateConversationProgressTempReader>},
    {"LevelConversationProgress", OnReader<ILevelConversationProgressLocalTxtHolder, LevelConversationProgressLocalTxtHolder, ILevelConversationProgressLocalTxtReader, LevelConversationProgressTempReader>},
    {"AudioMute", OnReader<IAudioMuteLocalTxtHolder, AudioMuteLocalTxtHolder, IAudioMuteLocalTxtReader, AudioMuteLocalTempReader>},
    {"PurchaseProductLimit", OnReader<IPurchaseProductLimitHolder, PurchaseProductLimitHolder, IPurchaseProductLimitLocalTxtReader, PurchaseProductLimitTempReader>},
    {"DiminishingIntimacy", OnReader<DiminishingIntimacyHolder, DiminishingIntimacyHolder, IDiminishingIntimacyLocalTxtReader, DiminishingIntimacyLocalTempReader>},
    {"DailyScreenShotAward", OnReader<DailyScreenShotAwardLocalTxtHolder, DailyScreenShotAwardLocalTxtHolder, IDailyScreenShotAwardLocalTxtReader, DailyScreenShotAwardLocalTempReader>},
    {"DailyAdMob", OnReader<DailyAdMobLocalTxtHolder, DailyAdMobLocalTxtHolder, IDailyAdMobLocalTxtReader, DailyAdMobLocalTempReader>},
    {"DailyConsumeTreasure", OnReader<IDailyConsumeTreasureLocalCsvHolder, DailyConsumeTreasureLocalCsvHolder, IDailyConsumedTreasureLocalCSVReader, DailyConsumedTreasureLocalTempReader>},
    {"PersistentLampScore normal", OnReader<IPersistentLampScoreLocalCSVHolder, PersistentLampScoreLocalCSVHolder, IPersistentLampScoreLocalCSVReader, PersistentLampScoreLocalTempReader, NormalAwardScoreDataTableHandlerTag>},
    {"PersistentLampScore additional", OnReader<IPersistentLampScoreLocalCSVHolder, PersistentLampScoreLocalCSVHolder, IPersistentLampScoreLocalCSVReader, PersistentLampScoreLocalTempReader, AdditionalAwardScoreRecordTableHandlerTag>},
    {"PersistentLampScore once more", OnReader<IPersistentLampScoreLocalCSVHolder, PersistentLampScoreLocalCSVHolder, IPersistentLampScoreLocalCSVReader, PersistentLampScoreLocalTempReader, OnceMoreAwardScoreRecordTableHandlerTag>},
    {"DailyLampScore normal", OnReader<IDailyLampScoreLocalCSVHolder, DailyLampScoreLocalCSVHolder, IDailyLampScoreLocalCSVReader, DailyLampScoreLocalTempReader, NormalAwardScoreDataTableHandlerTag>},
    {"DailyLampScore additional", OnReader<IDailyLampScoreLocalCSVHolder, DailyLampScoreLocalCSVHolder, IDailyLampScoreLocalCSVReader, DailyLampScoreLocalTempReader, AdditionalAwardScoreRecordTableHandlerTag>},
    {"DailyLampScore once more", OnReader<IDailyLampScoreLocalCSVHolder, DailyLampScoreLocalCSVHolder, IDailyLampScoreLocalCSVReader, DailyLampScoreLocalTempReader, OnceMoreAwardScoreRecordTableHandlerTag>},
    {"PersistentLampCount", OnReader<IPersistentLampCountLocalCSVHolder, PersistentLampCountLocalCSVHolder, IPersistentLampCountRecordLocalCSVReader, PersistentLampCountRecordLocalTempReader>},
    {"DailyLampCount", OnReader<IDailyLampCountLocalCSVHolder, DailyLampCountLocalCSVHolder, IDailyLampCountRecordLocalCSVReader, DailyLampCountRecordLocalTempReader>},
    {"PersistentLevelCleared", OnReader<IPersistentLevelClearedRecordLocalCSVHolder, PersistentLevelClearedRecordLocalCSVHolder, IPersistentLevelClearedRecordLocalCSVReader, PersistentLevelClearedRecordLocalTempReader>},
    {"DailyLevelCleared", OnReader<IDailyLevelClearedRecordLocalCSVHolder, DailyLevelClearedRecordLocalCSVHolder, IDailyLevelClearedRecordLocalCSVReader, DailyLevelClearedRecordLocalTempReader>},
    {"InteractiveAchievement", OnReader<IInteractiveAchievementRecordLocalTxtHolder, InteractiveAchievementRecordLocalTxtHolder, IInteractiveAchievementRecordLocalTxtReader, InteractiveAchievementRecordLocalTempReader>},
    {"PetLevelAchievement", OnReader<IPetLevelAchievementRecordLocalTxtHolder, PetLevelAchievementRecordLocalTxtHolder, IPetAchievementRecordLocalTxtReader, PetAchievementRecordLocalTempReader>},
    {"DailyAchievement", OnReader<IDailyAchievementRecordLocalTxtHolder, DailyAchievementRecordLocalTxtHolder, IDailyAchievementRecordLocalTxtReader, DailyAchievementRecordLocalTempReader>},
    {"DailyPetBubbleGame", OnReader<IDailyPetBubbleGameLocalTxtHolder, DailyPetBubbleGameLocalTxtHolder, IDailyPetBubbleGameRecordLocalTxtReader, DailyPetBubbleGameRecordLocalTempReader>},
    {"BubbleGameAchievement", OnReader<IBubbleGameAchievementRecordLocalTxtHolder, BubbleGameAchievementRecordLocalTxtHolder, IBubbleGameAchievementRecordLocalTxtReader, BubbleGameAchievementRecordLocalTempReader>},
    {"DailyPinBallGame", OnReader<IDailyPinBallGameLocalTxtHolder, DailyPinBallGameLocalTxtHolder, IDailyPinBallGameRecordLocalTxtReader, DailyPinBallGameRecordLocalTempReader>},
    {"DailyGainIntimacy", OnReader<IDailyGainIntimacyRecordLocalTxtHolder, DailyGainIntimacyRecordLocalTxtHolder, IDailyGainIntimacyRecordLocalTxtReader, DailyGainIntimacyRecordLocalTempReader>},
};

}  // namespace

TEST_F(SwitchReadDataFacadeTest, EveryObjectGetsTheReaderOfTheVersionsMode) {
  // Ties the table to the count: 7 cached replies and 39 records. A row added or dropped without
  // changing the number stops the build.
  static_assert(std::size(kEveryObject) == 46);
  // The values show that the choice depends on zero and not on the sign: -1 uses files just as 3
  // does.
  struct Case {
    int version;
    bool files;
  } cases[] = {{3, true}, {-1, true}, {0, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.version);
    Scene scene(folders, runtime);
    // Start every object on the other mode's reader, so the switch has to change each one.
    if (c.files) {
      // All three handlers name the method SetFromAsset, but only the first installs shipped
      // copies. The other two install memory readers.
      scene.kernel->Get<ReadPersistentDataFromAssetHandler>()->SetFromAsset();
      scene.kernel->Get<ReadClientDataFromTempHandler>()->SetFromAsset();
      scene.kernel->Get<ReadAchievementDataFromTempHandler>()->SetFromAsset();
    }
    // The recorder lives in the runtime and not in the scene, so each pass has to overwrite the
    // number left by the previous case.
    SetVersion(c.version);
    scene.Facade()->SetUp();
    // EXPECT carries on after a mismatch, so one run names every object that has the wrong reader.
    for (const auto& object : kEveryObject) EXPECT_TRUE(object.onReader(*scene.kernel, c.files)) << object.object;
  }
}

namespace {

// A single list for the whole process, filled by the holders below. It keeps its entries between
// passes, so it has to be cleared before each run that is measured.
Strings& InstallLog() {
  static Strings log;
  return log;
}

// A holder that notes each reader installation, bound over the registry's own binding.
template <class Holder, class IReader>
class LoggingHolder : public Holder {
 public:
  using Holder::Holder;
  // Notes the call and then forwards it, so the holder still works with the new reader. A call
  // made by the base constructor would not reach this override, so only later installations are
  // logged.
  void SetReader(std::shared_ptr<IReader> reader) override {
    // Logs the name of the base class, not of LoggingHolder, so the expected list can use the
    // plain class names.
    InstallLog().push_back(Engine::DI::TypeName<Holder>());
    Holder::SetReader(std::move(reader));
  }
};
// Both template arguments are deduced from the FactoryOf parameter, so this one overload builds
// every kind of LoggingHolder used below.
template <class Holder, class IReader>
std::shared_ptr<void> EngineDIFactory(Engine::DI::FactoryOf<LoggingHolder<Holder, IReader>>, Engine::DI::Context& context) {
  return Engine::DI::Detail::MakeErased<LoggingHolder<Holder, IReader>>(context);
}

// A condition that always holds wins over the registry's own unconditional binding.
bool Always(const Engine::DI::Request&) { return true; }

template <class IHolder, class Holder, class IReader>
void BindLogging(Kernel& kernel) {
  // The return type of Bind depends on IHolder, so the word template is needed before To, or the <
  // after it would be read as less-than. Singleton scope gives one logging holder per kernel,
  // shared by repeated lookups.
  kernel.Bind<IHolder>()
      .template To<LoggingHolder<Holder, IReader>>()
      .When(&Always)
      .InSingletonScope();
}

// A cached reply is looked up by its concrete class, so that class serves both as the service and
// as the base of the logging holder.
template <class PersistentData>
void BindLoggingCache(Kernel& kernel) {
  BindLogging<PersistentData, PersistentData, IPersistentDataLocalTxtReader>(kernel);
}

// Covers 37 of the 46 objects: three holders without an interface and six tagged lamp-score
// holders are left out. The order of these lines does not affect the log, which is filled only
// when a reader is installed.
void BindLoggingHolders(Kernel& kernel) {
  BindLoggingCache<GetStoreInfoProtocolPersistentData>(kernel);
  BindLoggingCache<GetStoreGiftPackInfoProtocolPersistentData>(kernel);
  BindLoggingCache<GetItemDescriptionProtocolPersistentData>(kernel);
  BindLoggingCache<GetLoginAwardTableProtocolPersistentData>(kernel);
  BindLoggingCache<GetSceneObjectDefineProtocolPersistentData>(kernel);
  BindLoggingCache<GetAnnouncementInfoProtocolPersistentData>(kernel);
  BindLoggingCache<GetSeasonPassDefineProtocolPersistentData>(kernel);
  // The third argument has to be the exact type that the holder's SetReader takes, otherwise the
  // override in LoggingHolder does not compile.
  BindLogging<INewApparelHintLocalTxtHolder, NewApparelHintLocalTxtHolder, INewApparelHintLocalTxtReader>(kernel);
  BindLogging<IClientLoginTimeLocalTxtHolder, ClientLoginTimeLocalTxtHolder, IClientLoginTimeLocalTxtReader>(kernel);
  BindLogging<INewFacilityAreaHintLocalTxtHolder, NewFacilityAreaHintLocalTxtHolder, INewFacilityAreaHintLocalTxtReader>(kernel);
  BindLogging<IAdsDailyAmountLocalTxtHolder, AdsDailyAmountLocalTxtHolder, IAdsDailyAmountLocalTxtReader>(kernel);
  BindLogging<IRecordPurchasedHistoryLocalTxtHolder, RecordPurchasedHistoryLocalTxtHolder, IRecordPurchasedHistoryLocalTxtReader>(kernel);
  BindLogging<IAnnouncementAwardLocalTxtHolder, AnnouncementAwardLocalTxtHolder, IAnnouncementAwardLocalTxtReader>(kernel);
  BindLogging<IPetCardSelectedStatusLocalTxtHolder, PetCardSelectedStatusLocalTxtHolder, IPetCardSelectedStatusLocalTxtReader>(kernel);
  BindLogging<IPetAwardCreditStatusLocalTxtHolder, PetAwardCreditStatusLocalTxtHolder, IPetAwardCreditStatusLocalTxtReader>(kernel);
  BindLogging<INewFacilityHintLocalTxtHolder, NewFacilityHintLocalTxtHolder, INewFacilityHintLocalTxtReader>(kernel);
  BindLogging<IClientLastUpdateTimeLocalTxtHolder, ClientLastUpdateTimeLocalTxtHolder, IClientLastUpdateTimeLocalTxtReader>(kernel);
  BindLogging<IFeedRoomWatchAdRemainCountsLocalTxtHolder, FeedRoomWatchAdRemainCountsLocalTxtHolder, IFeedRoomWatchAdRemainCountsLocalTxtReader>(kernel);
  BindLogging<IAdsUIButtonRestTimeLocalTxtHolder, AdsUIButtonRestTimeLocalTxtHolder, IAdsUIButtonRestTimeLocalTxtReader>(kernel);
  BindLogging<INewDateLocalTxtHolder, NewDateLocalTxtHolder, INewDateLocalTxtReader>(kernel);
  BindLogging<INewHourLocalTxtHolder, NewHourLocalTxtHolder, INewHourLocalTxtReader>(kernel);
  BindLogging<IInnateConversationProgressLocalTxtHolder, InnateConversationProgressLocalTxtHolder, IInnateConversationProgressLocalTxtReader>(kernel);
  BindLogging<ILevelConversationProgressLocalTxtHolder, LevelConversationProgressLocalTxtHolder, ILevelConversationProgressLocalTxtReader>(kernel);
  BindLogging<IAudioMuteLocalTxtHolder, AudioMuteLocalTxtHolder, IAudioMuteLocalTxtReader>(kernel);
  BindLogging<IPurchaseProductLimitHolder, PurchaseProductLimitHolder, IPurchaseProductLimitLocalTxtReader>(kernel);
  BindLogging<IDailyConsumeTreasureLocalCsvHolder, DailyConsumeTreasureLocalCsvHolder, IDailyConsumedTreasureLocalCSVReader>(kernel);
  BindLogging<IPersistentLampCountLocalCSVHolder, PersistentLampCountLocalCSVHolder, IPersistentLampCountRecordLocalCSVReader>(kernel);
  BindLogging<IDailyLampCountLocalCSVHolder, DailyLampCountLocalCSVHolder, IDailyLampCountRecordLocalCSVReader>(kernel);
  BindLogging<IPersistentLevelClearedRecordLocalCSVHolder, PersistentLevelClearedRecordLocalCSVHolder, IPersistentLevelClearedRecordLocalCSVReader>(kernel);
  BindLogging<IDailyLevelClearedRecordLocalCSVHolder, DailyLevelClearedRecordLocalCSVHolder, IDailyLevelClearedRecordLocalCSVReader>(kernel);
  BindLogging<IInteractiveAchievementRecordLocalTxtHolder, InteractiveAchievementRecordLocalTxtHolder, IInteractiveAchievementRecordLocalTxtReader>(kernel);
  BindLogging<IPetLevelAchievementRecordLocalTxtHolder, PetLevelAchievementRecordLocalTxtHolder, IPetAchievementRecordLocalTxtReader>(kernel);
  BindLogging<IDailyAchievementRecordLocalTxtHolder, DailyAchievementRecordLocalTxtHolder, IDailyAchievementRecordLocalTxtReader>(kernel);
  BindLogging<IDailyPetBubbleGameLocalTxtHolder, DailyPetBubbleGameLocalTxtHolder, IDailyPetBubbleGameRecordLocalTxtReader>(kernel);
  BindLogging<IBubbleGameAchievementRecordLocalTxtHolder, BubbleGameAchievementRecordLocalTxtHolder, IBubbleGameAchievementRecordLocalTxtReader>(kernel);
  BindLogging<IDailyPinBallGameLocalTxtHolder, DailyPinBallGameLocalTxtHolder, IDailyPinBallGameRecordLocalTxtReader>(kernel);
  BindLogging<IDailyGainIntimacyRecordLocalTxtHolder, DailyGainIntimacyRecordLocalTxtHolder, IDailyGainIntimacyRecordLocalTxtReader>(kernel);
}

}  // namespace

// Cached replies, then client records, then achievement records, each column in its fixed order (the
// class holders without an interface and the tagged lamp-score instances are not overridable here).
TEST_F(SwitchReadDataFacadeTest, InstallsInTheFixedOrderInEitherMode) {
  // One entry for each of the 37 logged holders, namespace included. The whole list is compared,
  // so a holder that is skipped, installed twice or moved makes the test fail.
  const Strings expected = {
      "GameNetwork::GetStoreInfoProtocolPersistentData", "GameNetwork::GetStoreGiftPackInfoProtocolPersistentData",
      "GameNetwork::GetItemDescriptionProtocolPersistentData", "GameNetwork::GetLoginAwardTableProtocolPersistentData",
      "GameNetwork::GetSceneObjectDefineProtocolPersistentData", "GameNetwork::GetAnnouncementInfoProtocolPersistentData",
      "GameNetwork::GetSeasonPassDefineProtocolPersistentData",
      "GameFramework::NewApparelHintLocalTxtHolder", "GameNetwork::ClientLoginTimeLocalTxtHolder",
      "GameFramework::NewFacilityAreaHintLocalTxtHolder", "GameFramework::AdsDailyAmountLocalTxtHolder",
      "GameFramework::RecordPurchasedHistoryLocalTxtHolder", "GameFramework::AnnouncementAwardLocalTxtHolder",
      "GameFramework::PetCardSelectedStatusLocalTxtHolder", "GameFramework::PetAwardCreditStatusLocalTxtHolder",
      "GameFramework::NewFacilityHintLocalTxtHolder", "GameNetwork::ClientLastUpdateTimeLocalTxtHolder",
      "GameFramework::FeedRoomWatchAdRemainCountsLocalTxtHolder", "GameFramework::AdsUIButtonRestTimeLocalTxtHolder",
      "GameFramework::NewDateLocalTxtHolder", "GameFramework::NewHourLocalTxtHolder",
      "GameFramework::InnateConversationProgressLocalTxtHolder", "GameFramework::LevelConversationProgressLocalTxtHolder",
      "GameFramework::AudioMuteLocalTxtHolder", "GameFramework::PurchaseProductLimitHolder",
      "GameFramework::DailyConsumeTreasureLocalCsvHolder", "GameFramework::PersistentLampCountLocalCSVHolder",
      "GameFramework::DailyLampCountLocalCSVHolder", "GameFramework::PersistentLevelClearedRecordLocalCSVHolder",
      "GameFramework::DailyLevelClearedRecordLocalCSVHolder", "GameFramework::InteractiveAchievementRecordLocalTxtHolder",
      "GameFramework::PetLevelAchievementRecordLocalTxtHolder", "GameFramework::DailyAchievementRecordLocalTxtHolder",
      "GameFramework::DailyPetBubbleGameLocalTxtHolder", "GameFramework::BubbleGameAchievementRecordLocalTxtHolder",
      "GameFramework::DailyPinBallGameLocalTxtHolder", "GameFramework::DailyGainIntimacyRecordLocalTxtHolder",
  };
  // Both modes are held against the same list, so the order must not depend on which readers are
  // chosen.
  for (int version : {5, 0}) {
    SCOPED_TRACE(version);
    Scene scene(folders, runtime, BindLoggingHolders);
    SetVersion(version);
    // Cleared after the scene is built and just before SetUp, so entries from the previous pass or
    // from construction do not count.
    InstallLog().clear();
    scene.Facade()->SetUp();
    EXPECT_EQ(InstallLog(), expected);
  }
}

TEST_F(SwitchReadDataFacadeTest, VersionZeroPlaysFromShippedCopiesAndMemoryWithoutTouchingTheDisk) {
  SetVersion(0);
  {
    // The inner braces destroy this container before the next one is built, which is what makes
    // the mute flag written here disappear.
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
  // The values written from here on are not read back. They are there to provoke disk writes,
  // which the check of the data folder at the end would reveal.
  auto login = kernel.Get<IClientLoginTimeLocalTxtHolder>();
  login->WriteDefaultData();
  login->WriteLoginTime();
  kernel.Get<IAdsDailyAmountLocalTxtHolder>()->WriteDefaultData();
  kernel.Get<DailyAdMobLocalTxtHolder>()->WriteDefaultData();
  auto store = kernel.Get<GetStoreInfoProtocolPersistentData>();
  // True although nothing was saved, because the shipped copy counts as valid without a cache
  // file.
  EXPECT_TRUE(store->IsFileValidate());
  // The shipped copy ignores this save, so the load after it reads the asset. The cast then shows
  // that the result has the right reply type.
  store->SaveToFile(std::make_shared<GetStoreInfoResultPackage>());
  store->LoadFromFile();
  EXPECT_NE(std::dynamic_pointer_cast<GetStoreInfoResultPackage>(store->GetNetProtocolPackage()), nullptr);
  // This has to stay last, so that it covers the writes of both scenes.
  EXPECT_TRUE(DataFolderIsEmpty());
}

TEST_F(SwitchReadDataFacadeTest, OtherVersionsReadAndWriteTheRecordFiles) {
  SetVersion(4);
  {
    Scene first(folders, runtime);
    first.Facade()->SetUp();
    first.kernel->Get<IAudioMuteLocalTxtHolder>()->WriteBgmAudioIsMute();
    // Stores the same number as the server's version 4, as after a completed update. The check of
    // the file below looks for it.
    first.kernel->Get<IClientLastUpdateTimeLocalTxtHolder>()->WriteCurrentDataVersion(4);
    auto store = first.kernel->Get<GetStoreInfoProtocolPersistentData>();
    EXPECT_FALSE(store->IsFileValidate());  // no cache file yet: fetched from the server
    // A reply with no content is enough: what is saved has the reply's shape and passes validation
    // in the next scene.
    store->SaveToFile(std::make_shared<GetStoreInfoResultPackage>());
  }
  EXPECT_TRUE(std::filesystem::exists(dirs.Data("/AccountData/AudioMute.txt")));
  // The literal is split because a hex escape takes in every hex digit that follows: joined, \xBF4
  // would be read as one escape and the digit 4 would be lost.
  EXPECT_EQ(TestSupport::TestFolders::Read(dirs.Data("/AccountData/ServerLastUpdateVersion.txt")), "\xEF\xBB\xBF" "4\n");
  // The next start (a new container) finds what the first one saved.
  Scene next(folders, runtime);
  // The version is not set again. The recorder in the shared runtime still holds 4, so this scene
  // selects the file readers too.
  next.Facade()->SetUp();
  EXPECT_TRUE(next.kernel->Get<IAudioMuteLocalTxtHolder>()->GetBgmMuteStatus());
  EXPECT_EQ(next.kernel->Get<IClientLastUpdateTimeLocalTxtHolder>()->GetUpdateDataVersion(), 4);
  // The same check was false in the first scene. Only the cache file saved there makes the
  // difference, since the two containers share no objects.
  EXPECT_TRUE(next.kernel->Get<GetStoreInfoProtocolPersistentData>()->IsFileValidate());
}

TEST_F(SwitchReadDataFacadeTest, WithoutTheRecorderObjectTheSwitchFails) {
  Scene scene(folders, runtime);
  // SetVersion was never called, and each test gets a new fixture with its own runtime, so no
  // recorder exists. SetUp passes the lookup's exception on instead of falling back to one of the
  // modes.
  EXPECT_THROW(scene.Facade()->SetUp(), NullReferenceException);
}
