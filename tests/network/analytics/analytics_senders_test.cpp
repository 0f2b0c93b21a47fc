/*
 * Runs the analytics senders against a fake service and compares the events it recorded and the
 * text that reached the console or the game log. Real senders are given the service, while the
 * log-only ones get at most a console and just write what they would have sent. The later tests
 * bind both sorts in a container, where forwarders pass calls on to the sender they currently
 * hold, and check that a facade's SetUp moves them to the real one. Service and console are shared
 * within a test, so an expected console list holds all lines written so far, in order.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/container/kernel.h"
#include "engine/core/console.h"
#include "engine/services/analytics.h"
#include "network/analytics/ad_senders.h"
#include "network/analytics/analytics_bindings.h"
#include "network/analytics/create_account_senders.h"
#include "network/analytics/exit_game_senders.h"
#include "network/analytics/record_senders.h"
#include "network/analytics/switch_analytic_sender_facade.h"
#include "network/analytics/switch_sender_analytic_facade.h"
#include "rewards/analytics/purchase_treasure_box_senders.h"
#include "slotgame/analytics/little_pirrin_game_senders.h"
#include "support/call_recorder.h"
#include "support/captured_log.h"
#include "support/tutorial_fakes.h"
#include "tutorial/analytics/tutorial_section_senders.h"

namespace {

using namespace GameNetwork;
using Engine::AnalyticsParameters;
using Strings = std::vector<std::string>;

// Each test gets a new service, console and log capture, so counts start from zero. The capture is
// a member and thus already listening when the test body builds its senders.
class AnalyticsSendersTest : public ::testing::Test {
 protected:
  // Keeps only the text of each line, so that tests can compare whole lists of plain strings.
  std::vector<std::string> ConsoleTexts() const {
    Strings texts;
    for (const auto& line : console->Lines()) texts.push_back(line.text);
    return texts;
  }
  std::shared_ptr<Engine::FakeAnalyticsService> analytics = std::make_shared<Engine::FakeAnalyticsService>();
  std::shared_ptr<Engine::Console> console = std::make_shared<Engine::Console>();
  TestSupport::CapturedLog log;
};

// Runs one table of calls through the real senders, then changes the service's answer to show that
// the reported result follows it.
TEST_F(AnalyticsSendersTest, RealSendersSendTheirEventsAndWriteTheResult) {
  CreateAccountSender account(analytics, console);
  DailyAdSender dailyAd(analytics, console);
  FeedRoomAdSender feedRoomAd(analytics, console);
  ExitGameSender exitGame(analytics, console);
  GaShaPonRecordSender gacha(analytics, console);
  LittleGameRecordSender littleGame(analytics, console);
  TakePhotoRecordSender photo(analytics, console);
  struct Case {
    // Wrapping the call lets one loop run methods with different parameters. The closures refer to
    // the senders above, which must therefore outlive the table.
    std::function<void()> send;
    std::string name;
    // Kept apart from the parameters because an event sent without any and one sent with an empty
    // set would both compare equal to an empty list.
    bool hasParameters;
    AnalyticsParameters parameters;
  };
  // The ad states are numbered per sender: the daily ad has start 0 and finished 1, while the feed
  // room ad begins with appear 0, which moves start to 1 and finished to 2. In the little game
  // result the credits and intimacy are passed as whole numbers but expected as floats (300
  // becomes 300.0f), while the game type stays an integer.
  const Case cases[] = {
      {[&] { account.SendAccountID("42"); }, "account id", true, {{"AccountID", std::string("42")}}},
      {[&] { dailyAd.SendAdStart(); }, "daily advertisement state", true, {{"AdState", 0}}},
      {[&] { dailyAd.SendAdFinished(); }, "daily advertisement state", true, {{"AdState", 1}}},
      {[&] { feedRoomAd.SendAdAppear(); }, "feed room advertisement state", true, {{"AdState", 0}}},
      {[&] { feedRoomAd.SendAdStart(); }, "feed room advertisement state", true, {{"AdState", 1}}},
      {[&] { feedRoomAd.SendAdFinished(); }, "feed room advertisement state", true, {{"AdState", 2}}},
      {[&] { exitGame.SendExitFeedRoom(); }, "exit game", true, {{"GameID", 0}}},
      {[&] { gacha.SendDraw35PetRecord(); }, "Draw35Pet", false, {}},
      {[&] { gacha.SendDraw14PetRecord(); }, "Draw14Pet", false, {}},
      {[&] { gacha.SendDraw35ClothRecord(1); }, "Draw35Cloth", true, {{"DrawCount", 1}}},
      {[&] { gacha.SendDraw15ClothRecord(10); }, "Draw15Cloth", true, {{"DrawCount", 10}}},
      {[&] { littleGame.SendGameResultRecord(LittleGameRecordGameType::PinBall, 0.5f, 300, 700, 12); },
       "LittleGameResult",
       true,
       {{"GameType", 1},
        {"Ratio", 0.5f},
        {"SpendCredits", 300.0f},
        {"RemainCredits", 700.0f},
        {"WinIntimacy", 12.0f}}},
      {[&] { photo.SendSharePhotoRecord(); }, "Share Photo", false, {}},
  };
  for (const auto& c : cases) {
    // Without this the first event would still be that of an earlier case, and the size check
    // below could not show that one call sends exactly one event.
    analytics->Clear();
    c.send();
    // Has to stop the test, because the next line reads element 0.
    ASSERT_EQ(analytics->Events().size(), 1u) << c.name;
    const auto& event = analytics->Events()[0];
    EXPECT_EQ(event.name, c.name);
    EXPECT_EQ(event.hasParameters, c.hasParameters) << c.name;
    EXPECT_EQ(event.parameters, c.parameters) << c.name;
  }
  // The first seven write the result to the console, the others to the game log.
  EXPECT_EQ(ConsoleTexts(), Strings(7, "AnalyticsResult: Ok"));
  EXPECT_EQ(log.Count(Logging::LogLevelEnum::Info, "Send Draw15Cloth record result:Ok"), 1);
  EXPECT_EQ(log.Count(Logging::LogLevelEnum::Info, "Send LittleGameResult record result:Ok"), 1);
  EXPECT_EQ(log.Count(Logging::LogLevelEnum::Info, "Send share photo record result:Ok"), 1);

  // From here the service answers differently, and the new last console line, the eighth, must
  // carry that answer.
  analytics->SetResult(Engine::AnalyticsResult::TooManyRequests);
  exitGame.SendExitFeedRoom();
  EXPECT_EQ(ConsoleTexts().back(), "AnalyticsResult: TooManyRequests");
}

// The senders that are given a console write there; the three built without one write to the game
// log, so the two halves are checked in different places.
TEST_F(AnalyticsSendersTest, LogOnlySendersSendNothing) {
  CreateAccountLocalSender(console).SendAccountID("42");
  DailyAdLocalSender(console).SendAdFinished();
  FeedRoomAdLocalSender(console).SendAdAppear();
  ExitGameLocalSender(console).SendExitFeedRoom();
  EXPECT_EQ(ConsoleTexts(), (Strings{"Send account ID : 42", "Send daily ad finished",
                                     "Send feed room ad appear", "Send player exit game analytic."}));
  GaShaPonRecordLocalSender().SendDraw35ClothRecord(3);
  // The ratio 2 and the 50.5f credits must appear as "2" and "50.5", without padding zeros, and
  // the game type by its name.
  LittleGameRecordLocalSender().SendGameResultRecord(LittleGameRecordGameType::LittlePirrin, 2, 100, 50.5f,
                                                     7);
  TakePhotoRecordLocalSender().SendSharePhotoRecord();
  EXPECT_EQ(log.Count(Logging::LogLevelEnum::Info, "Simulate send Draw35Cloth record, drawCount:3"), 1);
  EXPECT_EQ(log.Count(Logging::LogLevelEnum::Info,
                      "Simulate send LittleGameResult record, GameType:LittlePirrin Ratio:2 SpendCredits:100 "
                      "RemainCredits:50.5 WinIntimacy:7"),
            1);
  EXPECT_EQ(log.Count(Logging::LogLevelEnum::Info, "Simulate send share photo record"), 1);
  EXPECT_TRUE(analytics->Events().empty());
}

// The event has one field for each of three boxes, so a list of another length is reported on the
// console and not sent.
TEST_F(AnalyticsSendersTest, SlotGameResultNeedsThreeBoxes) {
  GameLogic::LittlePirrinGame::LittlePirrinGameSender sender(analytics, console);
  sender.SendGameResult(90, {1, 0});
  EXPECT_TRUE(analytics->Events().empty());
  // The list's order gives the field numbers: 1, 0, 1 becomes OpenBox1 = 1, OpenBox2 = 0 and
  // OpenBox3 = 1.
  sender.SendGameResult(90, {1, 0, 1});
  ASSERT_EQ(analytics->Events().size(), 1u);
  EXPECT_EQ(analytics->Events()[0].name, "little pirrin game result");
  EXPECT_EQ(analytics->Events()[0].parameters,
            (AnalyticsParameters{{"Score", 90}, {"OpenBox1", 1}, {"OpenBox2", 0}, {"OpenBox3", 1}}));
  GameLogic::LittlePirrinGame::LittlePirrinGameLocalSender(console).SendGameResult(5, {0, 1, 1});
  // The three lines come from the refused call, the real send and the log-only sender, which shows
  // that the refusal wrote no result line.
  EXPECT_EQ(ConsoleTexts(), (Strings{"Treasure box amount not equal 3.", "AnalyticsResult: Ok",
                                     "Score : 5, Box active state : 0, 1, 1"}));
  GameLogic::RewardSystem::PurchaseTreasureBoxSender(analytics, console).SendPurchaseTreasureBoxIndex(2);
  // The slot game's event is still recorded in front of this one, hence the last element.
  EXPECT_EQ(analytics->Events().back().name, "purchase treasure box");
  EXPECT_EQ(analytics->Events().back().parameters, (AnalyticsParameters{{"PurchaseBoxIndex", 2}}));
}

// Both scenes' switch facades over the container, as the scenes bind them.
class SwitchFacadesTest : public AnalyticsSendersTest {
 protected:
  // Binds the fixture's own objects as constants, so that whatever the container builds reports
  // into the fakes the tests look at.
  SwitchFacadesTest() {
    kernel.Bind<Engine::IAnalyticsService>().ToConstant(analytics);
    kernel.Bind<Engine::Console>().ToConstant(console);
    kernel.Bind<TestSupport::CallRecorder>().ToConstant(recorder);
  }
  Engine::DI::Kernel kernel;
  std::shared_ptr<TestSupport::CallRecorder> recorder = std::make_shared<TestSupport::CallRecorder>();
};

// The forwarder is first set to the log-only sender, so an event can arrive only if SetUp has
// replaced it.
TEST_F(SwitchFacadesTest, TheLoginFacadePointsTheAccountIdForwarderAtTheRealSender) {
  BindLoginSceneAnalytics(kernel);
  auto forwarder = kernel.Get<ICreateAccountRecordSender>();
  forwarder->SetReader(kernel.Get<CreateAccountLocalSender>());
  kernel.Get<SwitchSenderAnalyticFacade>()->SetUp();
  forwarder->SendAccountID("7");
  ASSERT_EQ(analytics->EventsNamed("account id").size(), 1u);
  // The log-only sender would have written "Send account ID : 7" here, so this single line shows
  // it was not called as well.
  EXPECT_EQ(ConsoleTexts(), Strings{"AnalyticsResult: Ok"});
}

// Puts one call through each of six forwarders after the switch. Five must arrive at the service
// and the sixth, the tutorial's, at the recording fake.
TEST_F(SwitchFacadesTest, TheMainFacadePointsEverySwitchedForwarderAtItsRealSender) {
  GameLogic::LittlePirrinGame::BindLittlePirrinGameAnalytics(kernel);
  GameLogic::RewardSystem::BindPurchaseTreasureBoxAnalytics(kernel);
  GameLogic::TutorialSystem::BindTutorialSectionAnalytics(kernel);
  // The tutorial's real sender, as the test's own recording fake.
  TestSupport::BindFake<GameLogic::TutorialSystem::ITutorialSectionSender,
                        TestSupport::FakeTutorialSectionSender>(kernel, recorder);
  BindAdsAnalytics(kernel);
  BindExitGameAnalytics(kernel);
  kernel.Bind<SwitchAnalyticSenderFacade>().ToSelf().InSingletonScope();
  // Start from the log-only senders, so that only the switch can make them send.
  kernel.Get<IDailyAdRecordSender>()->SetSender(kernel.Get<DailyAdLocalSender>());
  // Only the daily ad and the exit game are set by hand; the other forwarders start with whatever
  // their bindings give them.
  kernel.Get<IExitGameRecordSender>()->SetSender(kernel.Get<ExitGameLocalSender>());
  // Must come after the two SetSender calls, which would otherwise undo the switch.
  kernel.Get<SwitchAnalyticSenderFacade>()->SetUp();

  kernel.Get<GameLogic::LittlePirrinGame::ILittlePirrinGameRecordSender>()->SendGameResult(1, {0, 0, 0});
  kernel.Get<GameLogic::RewardSystem::IPurchaseTreasureBoxRecordSender>()->SendPurchaseTreasureBoxIndex(0);
  // The forwarder's SendTutorialCompleted arrives at the sender under another name,
  // SendTutorialFinished, as the last check shows.
  kernel.Get<GameLogic::TutorialSystem::ITutorialSectionRecordSender>()->SendTutorialCompleted();
  kernel.Get<IDailyAdRecordSender>()->SendAdStart();
  kernel.Get<IFeedRoomAdRecordSender>()->SendAdFinished();
  kernel.Get<IExitGameRecordSender>()->SendExitFeedRoom();
  Strings names;
  for (const auto& event : analytics->Events()) names.push_back(event.name);
  // Five names for six calls, in the order of the calls; comparing the whole list also rules out
  // an event sent twice.
  EXPECT_EQ(names, (Strings{"little pirrin game result", "purchase treasure box", "daily advertisement state",
                            "feed room advertisement state", "exit game"}));
  EXPECT_EQ(recorder->Calls(), Strings{"TutorialSectionSender.SendTutorialFinished"});
}

}  // namespace
