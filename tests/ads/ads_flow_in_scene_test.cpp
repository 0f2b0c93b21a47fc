// The watch-ad button, window and prize wheel in the running main scene (embedded server, a device clock the
// test moves, fixed frames): the first cooldown, a watched ad through the wheel to the next cooldown, an ad
// closed early, the exit, a pause while an ad plays, a stale server time, the period's ads used up, a room
// level without prizes, the coin prize's count-up and the developers' key.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "ads/ads_initializers.h"
#include "ads/ads_settings.h"
#include "ads/ads_ui_presenter.h"
#include "ads/localdata/ads_records.h"
#include "ads/views/ads_prize_wheel_view.h"
#include "engine/container/kernel.h"
#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/services/ad_networks.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphics.h"
#include "framework/kernel/kernel_initializer.h"
#include "network/account/account_info.h"
#include "network/serverdata/server_clock.h"
#include "petroom/pet_room_model.h"
#include "petroom/texts/remain_time_former.h"
#include "rewards/localdata/reward_records.h"
#include "support/main_scene_runner.h"

namespace {

namespace fs = std::filesystem;
using namespace GameLogic::AdsSystem;
using Engine::UI::ClickResult;

constexpr const char* kButton = "FunctionUIView/advertisingButton_";

struct AdsFlowInSceneTest : ::testing::Test {
  void SetUp() override {
    ASSERT_TRUE(TestSupport::StartInMainScene(runner, folder, status, nullptr, clock));
    Frames(120);
    TestSupport::AnswerDownload(Rt());
    kernel = GameFramework::KernelInitializer::GetInstance().GetKernel();
    account = kernel->Get<GameNetwork::AccountInfo>();
    serverClock = kernel->Get<GameNetwork::GameDateTimeTempHolder>();
    restTime = kernel->Get<IAdsUIButtonRestTimeLocalTxtHolder>();
    dailyAmount = kernel->Get<IAdsDailyAmountLocalTxtHolder>();
  }
  void TearDown() override {
    kernel.reset();
    TestSupport::StopMainScene(runner, folder);
  }
  Engine::Runtime& Rt() { return runner->GetRuntime(); }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) Rt().Step();
  }
  // Seconds of the device's clock, in frames of a second's sixtieth (16 or 17 ms, adding up to the second).
  void Pass(int seconds) {
    for (int i = 0; i < seconds * 60; ++i) {
      clock->Advance(std::chrono::milliseconds((i % 60 + 1) * 1000 / 60 - (i % 60) * 1000 / 60));
      Rt().Step();
    }
  }
  template <class F>
  bool FramesUntil(F done, int limit = 1200) {
    for (int frame = 0; frame < limit && !done(); ++frame) Rt().Step();
    return done();
  }
  bool Shown(const std::string& name) {
    Engine::GameObject* object = Rt().FindAny(name);
    return object != nullptr && object->ActiveInHierarchy();
  }
  std::string Text(const std::string& name) {
    Engine::GameObject* object = Rt().FindAny(name);
    auto* text = object ? object->GetComponent<Engine::UI::Text>() : nullptr;
    return text ? text->GetText() : "(no text)";
  }
  ClickResult Click(const std::string& name) { return Rt().Extension<Engine::UI::EventSystem>().Click(name); }
  // The wait the button shows ("" when none), and whether its mask is up.
  std::string Countdown() { return Shown(std::string(kButton) + "/timeObject_") ? Text("timeText_") : ""; }
  bool Masked() { return Shown(std::string(kButton) + "/maskObject_"); }
  long long CooldownSeconds() {
    const auto now = serverClock->GetAccuracyServerTime();
    return std::chrono::duration_cast<std::chrono::seconds>(restTime->GetNextWatchDateTime(now) - now)
        .count();
  }
  // Past the first start's cooldown, the button pressed and the window's play button usable.
  void OpenWindow() {
    Pass(31);
    ASSERT_EQ(Countdown(), "");
    ASSERT_EQ(Click(kButton), ClickResult::Clicked);
    Frames(2);
    ASSERT_TRUE(Shown("AdsUIView"));
    ASSERT_FALSE(Shown("AdsUIView/blockAdsObject_")) << "the network has an ad";
  }

  fs::path folder = fs::temp_directory_path() / ("catgame-ads-flow-" + std::to_string(::getpid()));
  std::ostringstream status;
  std::shared_ptr<Engine::FakeClock> clock = std::make_shared<Engine::FakeClock>();
  std::unique_ptr<CatGame::Runner> runner;
  std::shared_ptr<Engine::DI::Kernel> kernel;
  std::shared_ptr<GameNetwork::AccountInfo> account;
  std::shared_ptr<GameNetwork::GameDateTimeTempHolder> serverClock;
  std::shared_ptr<IAdsUIButtonRestTimeLocalTxtHolder> restTime;
  std::shared_ptr<IAdsDailyAmountLocalTxtHolder> dailyAmount;
};

TEST_F(AdsFlowInSceneTest, AWatchedAdSpinsTheWheelGrantsThePrizeAndStartsTheCooldown) {
  // A first start has no record: the wait is the whole cooldown, and a press during it does nothing.
  EXPECT_EQ(Countdown(), "00:30");
  EXPECT_TRUE(Masked());
  EXPECT_EQ(Click(kButton), ClickResult::Clicked);
  Frames(2);
  EXPECT_FALSE(Shown("AdsUIView"));
  Pass(12);
  Frames(61);  // a check after the clock's 12 s
  EXPECT_EQ(Countdown(), "00:18");

  OpenWindow();
  EXPECT_FALSE(Masked());
  EXPECT_EQ(Text("remainWatchTimeText_"), "5");
  const int credits = account->CurrentCredits, diamonds = account->CurrentDiamonds;
  ASSERT_EQ(Click("AdsUIView/playAdsButton_"), ClickResult::Clicked);
  ASSERT_TRUE(FramesUntil([&] { return Shown("AdsPrizeWheelView"); }, 10));
  EXPECT_EQ(runner->VungleAds()->PlayOptions().size(), 1u) << "the first network is Vungle";
  // The drawn prize is the big number and the first slot.
  Engine::GameObject* number = Rt().FindAny("wheelAwardText_");
  ASSERT_NE(number, nullptr);
  const std::string prize = Text("drawAwardImages_0/drawAwardAmount");
  EXPECT_NE(prize, "(no text)");
  EXPECT_TRUE(Shown("AdsUIView")) << "the window stays under the wheel until the grant is answered";

  ASSERT_TRUE(FramesUntil([&] { return !Shown("AdsUIView"); }, 30)) << "the grant's answer hides the window";
  EXPECT_EQ(dailyAmount->GetCurrentRemainWatchAmount(), 4);
  EXPECT_EQ(Text("remainWatchTimeText_"), "4");
  EXPECT_TRUE(Shown("AdsPrizeWheelView"));
  ASSERT_TRUE(FramesUntil([&] { return !Shown("AdsPrizeWheelView"); }, 1200));
  // Coins or diamonds counted up to the refreshed balance; an item leaves both.
  const int gained = std::stoi(prize);
  EXPECT_TRUE(account->CurrentCredits == credits + gained || account->CurrentDiamonds == diamonds + gained ||
              (account->CurrentCredits == credits && account->CurrentDiamonds == diamonds))
      << account->CurrentCredits << " coins, " << account->CurrentDiamonds << " diamonds, prize " << prize;
  // The close wrote the cooldown from the server time; the next check shows it.
  EXPECT_EQ(CooldownSeconds(), 30);
  Frames(61);
  EXPECT_EQ(Countdown(), "00:30");
  EXPECT_TRUE(Masked());
}

TEST_F(AdsFlowInSceneTest, AnAdClosedEarlyOrTheExitCostsNothing) {
  runner->VungleAds()->SetOutcome(Engine::AdOutcome::NotFinished);
  OpenWindow();
  ASSERT_EQ(Click("AdsUIView/playAdsButton_"), ClickResult::Clicked);
  ASSERT_TRUE(FramesUntil([&] { return !Shown("AdsUIView"); }, 10));
  Frames(61);
  EXPECT_FALSE(Shown("AdsPrizeWheelView"));
  EXPECT_EQ(dailyAmount->GetCurrentRemainWatchAmount(), 5);
  EXPECT_LE(CooldownSeconds(), 0);
  EXPECT_EQ(Countdown(), "");
  EXPECT_EQ(kernel->Get<AdsUIPresenter>()->CurrentAdType(), SelectAdType::Vungle) << "the same network next";

  // The exit closes the window; the button opens it again.
  ASSERT_EQ(Click(kButton), ClickResult::Clicked);
  Frames(2);
  ASSERT_TRUE(Shown("AdsUIView"));
  ASSERT_EQ(Click("AdsUIView/exitButton_"), ClickResult::Clicked);
  Frames(2);
  EXPECT_FALSE(Shown("AdsUIView"));
  EXPECT_EQ(dailyAmount->GetCurrentRemainWatchAmount(), 5);
}

TEST_F(AdsFlowInSceneTest, APauseWhileAnAdPlaysReachesTheCurrentNetworkOnly) {
  OpenWindow();
  auto presenter = kernel->Get<AdsUIPresenter>();
  ASSERT_EQ(Click("AdsUIView/playAdsButton_"), ClickResult::Clicked);
  presenter->OnPause();
  presenter->OnResume();
  EXPECT_EQ(runner->VungleAds()->PauseCount(), 1);
  EXPECT_EQ(runner->VungleAds()->ResumeCount(), 1);
  // Another network's ad: Vungle hears nothing.
  presenter->SelectAdType(SelectAdType::Google);
  presenter->OnPause();
  presenter->OnResume();
  EXPECT_EQ(runner->VungleAds()->PauseCount(), 1);
  EXPECT_EQ(runner->VungleAds()->ResumeCount(), 1);
}

TEST_F(AdsFlowInSceneTest, ACooldownFarAheadOfTheServerTimeIsCutToTheCooldown) {
  restTime->WriteNextWatchTime(serverClock->GetAccuracyServerTime() + std::chrono::hours(2));
  Frames(61);
  EXPECT_EQ(Countdown(), "00:30");
  EXPECT_EQ(CooldownSeconds(), 30);
}

TEST_F(AdsFlowInSceneTest, WithThePeriodsAdsUsedUpTheButtonNamesTheNextRefill) {
  for (int i = 0; i < 5; ++i) dailyAmount->DecreaseWatchAmount();
  // What a start with the count at 0 shows: the exhausted look at once, whatever the cooldown.
  kernel->Get<AdsUIInitializer>()->InitializeAdButtonActive();
  Pass(31);
  EXPECT_TRUE(Masked());
  EXPECT_EQ(Countdown(), "");
  EXPECT_TRUE(Shown(std::string(kButton) + "/resetTimeObject_"));
  EXPECT_EQ(Text("resetTimeText_"), "");
  ASSERT_EQ(Click(kButton), ClickResult::Clicked);
  Frames(2);
  EXPECT_FALSE(Shown("AdsUIView"));
  ASSERT_TRUE(Shown("SimpleTipView"));
  const auto boundary = kernel->Get<GameLogic::RewardSystem::INewHourLocalTxtHolder>()->GetUpdateNewHour(
      serverClock->GetAccuracyServerTime());
  const std::string at =
      kernel->Get<GameLogic::PetRoomSystem::RemainTimeFormer>()->ParseLocalizationTime(boundary);
  EXPECT_NE(at.find(":00"), std::string::npos) << at;
  const std::string title = Text("SimpleTipView/title_");
  EXPECT_TRUE(title.size() > at.size() && title.ends_with(at)) << title << " names the next boundary " << at;
}

TEST_F(AdsFlowInSceneTest, TheLastAdOfThePeriodEndsInTheTipAndItsCloseLeavesTheExhaustedLook) {
  for (int i = 0; i < 4; ++i) dailyAmount->DecreaseWatchAmount();
  OpenWindow();
  EXPECT_EQ(Text("remainWatchTimeText_"), "1");
  ASSERT_EQ(Click("AdsUIView/playAdsButton_"), ClickResult::Clicked);
  ASSERT_TRUE(FramesUntil([&] { return Shown("AdsPrizeWheelView"); }, 10));
  ASSERT_TRUE(FramesUntil([&] { return !Shown("AdsPrizeWheelView"); }, 1200));
  EXPECT_EQ(dailyAmount->GetCurrentRemainWatchAmount(), 0);
  ASSERT_TRUE(Shown("SimpleTipView")) << "the wheel closed, then the tip names the next refill";
  ASSERT_EQ(Click("SimpleTipView/confirmBtn_"), ClickResult::Clicked);
  Frames(61);
  EXPECT_TRUE(Masked());
  EXPECT_EQ(Countdown(), "");
  EXPECT_TRUE(Shown(std::string(kButton) + "/resetTimeObject_"));
  // Not clickable: a press names the refill again.
  ASSERT_EQ(Click(kButton), ClickResult::Clicked);
  Frames(2);
  EXPECT_TRUE(Shown("SimpleTipView"));
  EXPECT_FALSE(Shown("AdsUIView"));
  ASSERT_EQ(Click("SimpleTipView/confirmBtn_"), ClickResult::Clicked);
  // The refill at the boundary: the next check brings the cooldown back.
  dailyAmount->WriteNewHourData();
  Frames(61);
  EXPECT_NE(Countdown(), "");
  EXPECT_FALSE(Shown(std::string(kButton) + "/resetTimeObject_"));
}

TEST_F(AdsFlowInSceneTest, AStaleServerTimeIsFetchedBeforeTheWindowOpens) {
  // The device's clock ran 31 s while the server's ran a little: the fetched time shows the wait left.
  Pass(31);
  Frames(61);
  ASSERT_EQ(Countdown(), "");
  auto correctTime = kernel->Get<GameNetwork::ApplicationGettingCorrectTimePresenter>();
  correctTime->ResetGetServerTimeStatus();
  ASSERT_EQ(Click(kButton), ClickResult::Clicked);
  ASSERT_TRUE(FramesUntil([&] { return correctTime->AlreadyGetServerTimeAfterOnFocus(); }, 60));
  Frames(1);
  EXPECT_FALSE(Shown("AdsUIView"));
  EXPECT_NE(Countdown(), "");
  EXPECT_TRUE(Masked());
}

TEST_F(AdsFlowInSceneTest, ARoomLevelWithoutAPrizeRowSkipsTheWheelAndGrantsNothing) {
  kernel->Get<GameLogic::PetRoomSystem::IPetRoomModel>()->SetPetRoomLevel(0);
  OpenWindow();
  const int credits = account->CurrentCredits, diamonds = account->CurrentDiamonds;
  ASSERT_EQ(Click("AdsUIView/playAdsButton_"), ClickResult::Clicked);
  Frames(30);
  EXPECT_FALSE(Shown("AdsPrizeWheelView"));
  EXPECT_FALSE(Shown("AdsUIView"));
  EXPECT_EQ(dailyAmount->GetCurrentRemainWatchAmount(), 5);
  EXPECT_EQ(account->CurrentCredits, credits);
  EXPECT_EQ(account->CurrentDiamonds, diamonds);
  // The button's check runs again: no cooldown was written.
  Frames(61);
  EXPECT_EQ(Countdown(), "");
  EXPECT_FALSE(Masked());
}

TEST_F(AdsFlowInSceneTest, ACoinPrizeCountsUpFromTheOldBalanceOnceTheGrantAndTheAnimationBothEnded) {
  // Clips of no length: the gain animation ends before the grant is answered.
  Engine::GameObject* wheel = Rt().FindAny("AdsPrizeWheelView");
  ASSERT_NE(wheel, nullptr);
  wheel->GetComponent<AdsPrizeWheelView>()->SetClips({0, 0, 0, 0, 0.5f});
  OpenWindow();
  const int credits = account->CurrentCredits;
  // This seed draws the second prize of the level's row: 300 coins.
  Rt().GetRandom().Seed(1);
  ASSERT_EQ(Click("AdsUIView/playAdsButton_"), ClickResult::Clicked);
  ASSERT_TRUE(FramesUntil([&] { return Shown("AdsPrizeWheelView"); }, 10));
  ASSERT_EQ(Text("drawAwardImages_0/drawAwardAmount"), "300");
  std::vector<int> shown;
  const std::string counter = "GameLogicControllerCanvas/creditView_/currencyText_";
  for (int frame = 0; frame < 600 && Shown("AdsPrizeWheelView"); ++frame) {
    const int number = std::stoi(Text(counter));
    if (shown.empty() || shown.back() != number) shown.push_back(number);
    Rt().Step();
  }
  EXPECT_FALSE(Shown("AdsPrizeWheelView"));
  EXPECT_EQ(account->CurrentCredits, credits + 300);
  ASSERT_GE(shown.size(), 3u) << "the old balance, numbers on the way, the new balance";
  EXPECT_EQ(shown.front(), credits);
  EXPECT_EQ(shown.back(), credits + 300);
  EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
}

TEST_F(AdsFlowInSceneTest, KeyADrawsAPrizeWithoutAnAdOnlyInDeveloperBuildsWithTheSettingOn) {
  auto& input = Rt().GetInput();
  auto tap = [&] {
    input.PressKey(Engine::KeyCode::A);
    Rt().Step();
    input.ReleaseKey(Engine::KeyCode::A);
    Frames(2);
  };
  tap();
  EXPECT_FALSE(Shown("AdsPrizeWheelView")) << "the setting is off by default";
  kernel->Get<AdsDeveloperSetting>()->drawPrizeWithKeyA = true;
  tap();
#ifdef CATGAME_DEVELOPER_HOTKEYS
  EXPECT_TRUE(Shown("AdsPrizeWheelView"));
#else
  EXPECT_FALSE(Shown("AdsPrizeWheelView")) << "other builds have no such key";
#endif
}

}  // namespace
