/*
 * Checks which holder and reader objects the container hands out once GameLocalTxtHolderModule has
 * bound the local records. The fixture binds the folders, the runtime and two ad settings, loads
 * the module into a fresh kernel, and the tests then resolve holders and cast them to their
 * concrete classes to look at the reader each one starts on. Pointer equality stands for "same
 * single instance" throughout. The last test builds its own kernel, because records must be left
 * out before the module loads.
 */
#include "game/localdata/game_local_txt_holder_module.h"

#include <gtest/gtest.h>

#include "ads/ads_settings.h"
#include "ads/localdata/ads_records.h"
#include "engine/core/runtime.h"
#include "framework/localdata/audio_mute_records.h"
#include "framework/localdata/local_data_loader.h"
#include "framework/localdata/local_data_saver.h"
#include "framework/localdata/regulate_date_time_parser.h"
#include "game/localdata/game_local_records.h"
#include "network/serverdata/client_login_time.h"
#include "support/test_folders.h"

using namespace GameFramework;
using namespace GameLogic::AchievementSystem;
using namespace GameLogic::AdsSystem;
using namespace GameLogic::PetBubbleSystem;

namespace {

// Resolves a service that is bound once per tag, by filling in the request by hand with both the
// service type and the tag type. The type_info objects live as long as the program, so the request
// can hold plain pointers to them.
template <class T, class Tag>
std::shared_ptr<T> GetTagged(Engine::DI::Kernel& kernel) {
  Engine::DI::Request request;
  request.service = &typeid(T);
  request.tag = &typeid(Tag);
  return kernel.Resolve<T>(request);
}

// Each test gets its own folders, kernel and module. The members are destroyed in reverse order,
// so the folders outlast the kernel and the holders whose readers name files in them.
class GameLocalTxtHolderModuleTest : public ::testing::Test {
 protected:
  GameLocalTxtHolderModuleTest() {
    kernel_->Bind<ApplicationFolders>().ToConstant(dirs_.Folders());
    kernel_->Bind<Engine::Runtime>().ToConstant(runtime_);
    kernel_->Bind<HourWatchAdsSetting>().ToConstant(std::make_shared<HourWatchAdsSetting>());
    kernel_->Bind<UnLimitWatchAdsSetting>().ToConstant(std::make_shared<UnLimitWatchAdsSetting>());
    // The kernel has to be set first, since Load makes its bindings in it.
    module_.SetKernel(kernel_);
    module_.Load();
  }
  TestSupport::TestFolders dirs_;
  std::shared_ptr<Engine::Runtime> runtime_ = std::make_shared<Engine::Runtime>();
  std::shared_ptr<Engine::DI::Kernel> kernel_ = std::make_shared<Engine::DI::Kernel>();
  GameLocalTxtHolderModule module_;
};

}  // namespace

TEST_F(GameLocalTxtHolderModuleTest, HoldersStartOnTheirSingleFileReaders) {
  auto audio = kernel_->Get<IAudioMuteLocalTxtHolder>();
  // Two lookups must give one holder: with two, a reader switched on one would not be seen through
  // the other.
  EXPECT_EQ(audio, kernel_->Get<IAudioMuteLocalTxtHolder>());
  auto* holder = dynamic_cast<AudioMuteLocalTxtHolder*>(audio.get());
  ASSERT_NE(holder, nullptr);
  // Not merely a reader of the same type but the very instance the container gives for the reader
  // interface.
  EXPECT_EQ(holder->Reader(), kernel_->Get<IAudioMuteLocalTxtReader>());
  EXPECT_NE(std::dynamic_pointer_cast<AudioMuteLocalTxtReader>(holder->Reader()), nullptr);
  // The in-memory reader is a single instance too, although the holder does not start on it.
  EXPECT_EQ(kernel_->Get<AudioMuteLocalTempReader>(), kernel_->Get<AudioMuteLocalTempReader>());

  auto ads =
      std::dynamic_pointer_cast<AdsDailyAmountLocalTxtHolder>(kernel_->Get<IAdsDailyAmountLocalTxtHolder>());
  // ASSERT ends the test here if the cast failed, before the next line would use a null pointer.
  ASSERT_NE(ads, nullptr);
  auto adsReader = std::dynamic_pointer_cast<AdsDailyAmountLocalTxtReader>(ads->Reader());
  ASSERT_NE(adsReader, nullptr);
  // The expected path is built from this test's folders, so it matches only if the reader took the
  // bound ApplicationFolders.
  EXPECT_EQ(adsReader->FilePath(), dirs_.Data("/AccountData/AdsDailyAmount.txt"));
  auto login = std::dynamic_pointer_cast<GameNetwork::ClientLoginTimeLocalTxtHolder>(
      kernel_->Get<GameNetwork::IClientLoginTimeLocalTxtHolder>());
  ASSERT_NE(login, nullptr);
  EXPECT_NE(std::dynamic_pointer_cast<GameNetwork::ClientLoginTimeLocalTxtReader>(login->Reader()), nullptr);
  // A holder without an interface is bound to itself.
  auto diminishing = kernel_->Get<DiminishingIntimacyHolder>();
  EXPECT_EQ(diminishing, kernel_->Get<DiminishingIntimacyHolder>());
  auto diminishingReader =
      std::dynamic_pointer_cast<GameLogic::PetBubbleSystem::DiminishingIntimacyLocalTxtReader>(
          diminishing->Reader());
  ASSERT_NE(diminishingReader, nullptr);
  // This file name does not follow the class name, so it cannot be derived from it and is pinned
  // here.
  EXPECT_EQ(diminishingReader->FilePath(), dirs_.Data("/AccountData/InteractConversationAmount.txt"));
  auto feedRoom = std::dynamic_pointer_cast<FeedRoomWatchAdRemainCountsLocalTxtHolder>(
      kernel_->Get<IFeedRoomWatchAdRemainCountsLocalTxtHolder>());
  ASSERT_NE(feedRoom, nullptr);
  auto feedRoomReader =
      std::dynamic_pointer_cast<FeedRoomWatchAdRemainCountsLocalTxtReader>(feedRoom->Reader());
  ASSERT_NE(feedRoomReader, nullptr);
  EXPECT_EQ(feedRoomReader->FilePath(), dirs_.Data("/AccountData/FeedRoomWatchAdRemainCounts.txt"));
}

// The three holders share one interface, so the tag alone decides which one a request gets.
TEST_F(GameLocalTxtHolderModuleTest, EachLampScoreTagHasItsOwnHolderAndReaders) {
  auto normal = GetTagged<IPersistentLampScoreLocalCSVHolder, NormalAwardScoreDataTableHandlerTag>(*kernel_);
  auto additional =
      GetTagged<IPersistentLampScoreLocalCSVHolder, AdditionalAwardScoreRecordTableHandlerTag>(*kernel_);
  auto onceMore =
      GetTagged<IPersistentLampScoreLocalCSVHolder, OnceMoreAwardScoreRecordTableHandlerTag>(*kernel_);
  EXPECT_NE(normal, additional);
  EXPECT_NE(additional, onceMore);
  // The extra parentheses keep the comma between the template arguments from splitting the macro's
  // argument in two.
  EXPECT_EQ(normal,
            (GetTagged<IPersistentLampScoreLocalCSVHolder, NormalAwardScoreDataTableHandlerTag>(*kernel_)));
  auto normalReader = std::dynamic_pointer_cast<PersistentLampScoreLocalCSVHolder>(normal)->Reader();
  auto additionalReader = std::dynamic_pointer_cast<PersistentLampScoreLocalCSVHolder>(additional)->Reader();
  EXPECT_NE(normalReader, additionalReader);
  EXPECT_EQ(normalReader,
            (GetTagged<IPersistentLampScoreLocalCSVReader, NormalAwardScoreDataTableHandlerTag>(*kernel_)));
  // The in-memory readers are separate per tag as well, so scores kept in memory under one tag do
  // not show up under another.
  EXPECT_NE((GetTagged<DailyLampScoreLocalTempReader, NormalAwardScoreDataTableHandlerTag>(*kernel_)),
            (GetTagged<DailyLampScoreLocalTempReader, OnceMoreAwardScoreRecordTableHandlerTag>(*kernel_)));
}

TEST(GameLocalTxtHolderModule, LeavesOutTheRecordsAnotherModuleBinds) {
  TestSupport::TestFolders dirs;
  auto kernel = std::make_shared<Engine::DI::Kernel>();
  kernel->Bind<ApplicationFolders>().ToConstant(dirs.Folders());
  GameLocalTxtHolderModule module;
  // LeaveOut takes the type a holder is bound under, be it an interface or the class itself, and
  // returns the module so that calls chain. It has to come before Load, which makes the bindings.
  module.LeaveOut<IAudioMuteLocalTxtHolder>().LeaveOut<DailyAdMobLocalTxtHolder>();
  module.SetKernel(kernel);
  module.Load();
  // Only the other module's bindings would make these now; none of the record's three is bound.
  EXPECT_ANY_THROW(kernel->Get<IAudioMuteLocalTxtHolder>());
  EXPECT_ANY_THROW(kernel->Get<IAudioMuteLocalTxtReader>());
  // The container still builds an unbound concrete class, but a new one for each request. So two
  // different pointers show that the single-instance binding is gone, where the fixture's module
  // gives two equal ones.
  EXPECT_NE(kernel->Get<AudioMuteLocalTempReader>(), kernel->Get<AudioMuteLocalTempReader>());
  EXPECT_ANY_THROW(kernel->Get<IDailyAdMobLocalTxtReader>());
  // A record that was not named keeps its single holder.
  EXPECT_EQ(kernel->Get<IAdsDailyAmountLocalTxtHolder>(), kernel->Get<IAdsDailyAmountLocalTxtHolder>());
}
