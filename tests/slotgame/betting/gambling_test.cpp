/*
 * Plays rounds of the betting panel from click to draw. Real button views raise clicks, presenters
 * turn them into events, and the handlers wired by GamblingRig pass them to GamblingFacade, which
 * changes bets, credits and the buttons on show. The rig also acts for the game's states: a draw
 * raises the running flag, EnterBetState lowers it and asks whether auto play goes on, and Tick
 * lets the delayed draw come due. Tests set credits and a ratio, click, then compare counters and
 * a string of visibility flags. The order in which controls are switched off and on is checked
 * with logging views and a call recorder.
 */
#include "slotgame/betting/gambling.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../feed_room_rig.h"
#include "engine/container/kernel.h"
#include "framework/animators/animation_player.h"
#include "framework/timer/time_event.h"
#include "shop/items_status_handler.h"
#include "slotgame/award/auto_play.h"
#include "slotgame/award/auto_play_model.h"
#include "slotgame/award/award_records.h"
#include "slotgame/award/bet_amounts.h"
#include "slotgame/award/draw_award_handling.h"
#include "slotgame/betting/bet_control_views.h"
#include "slotgame/betting/bet_models.h"
#include "slotgame/betting/bet_presenters.h"
#include "slotgame/betting/bet_views.h"
#include "slotgame/betting/gambling_views.h"
#include "slotgame/credit/credit_views.h"
#include "slotgame/lamps/lamp_views.h"
#include "slotgame/shell/leave_little_pirrin_game_button.h"
#include "support/call_recorder.h"
#include "support/shop_fakes.h"

namespace {

using namespace GameLogic::LittlePirrinGame;
using Names = std::vector<std::string>;

// Drops the number it is given; the tests read the stake from CurrentBetPresenter instead.
struct NoCurrentBetView : ICurrentBetView {
  void SetNumber(int) override {}
};

// The leave button's view, noting its switches under its presenter's name.
struct RecordingLeaveButtonView : ILeaveLittlePirrinGameButtonView {
  explicit RecordingLeaveButtonView(std::shared_ptr<TestSupport::CallRecorder> recorder)
      : recorder(std::move(recorder)) {}
  // Returns an empty subscription: the leave button is never clicked here, only switched on and
  // off.
  Engine::Subscription RegisterOnClick(std::function<void()>) override { return {}; }
  void DisableAction() override { recorder->Record("LeaveLittlePirrinGameButtonPresenter.DisableAction"); }
  void EnableAction() override { recorder->Record("LeaveLittlePirrinGameButtonPresenter.EnableAction"); }
  std::shared_ptr<TestSupport::CallRecorder> recorder;
};

// Gives each draw a new, default-filled award, enough for a draw to go through. The tests look at
// the credits and counters, not at what was won.
struct PlainDrawer : IDrawAwardHandler {
  std::shared_ptr<BaseAwardData> Draw() override { return std::make_shared<DrawAwardData>(); }
};

// The panel over its real views, wired the way the slot game's set-up wires it; the bet state and the
// animation are played by the test.
class GamblingRig : public FeedRoomTest::ViewRig {
 public:
  // The order matters. The views and types are bound first, because getting a presenter or the
  // facade needs its dependencies in the container. Then come the set-ups, the handlers and
  // finally the opening button state.
  GamblingRig() {
    auto& k = *kernel_;
    k.Bind<TestSupport::CallRecorder>().ToConstant(recorder_);
    k.Bind<GameFramework::Timer::EventInvoker>().ToSelf();
    k.Bind<BetSetting>().ToConstant(std::make_shared<BetSetting>());
    k.Bind<IBetNumbersView>().ToConstant(
        std::shared_ptr<IBetNumbersView>(std::make_shared<MockBetNumbersView>()));
    k.Bind<IBetRatioView>().ToConstant(std::shared_ptr<IBetRatioView>(std::make_shared<MockBetRatioView>()));
    k.Bind<ICurrentBetView>().ToConstant(
        std::shared_ptr<ICurrentBetView>(std::make_shared<NoCurrentBetView>()));
    k.Bind<ILittlePirrinGameCreditView>().ToConstant(
        std::shared_ptr<ILittlePirrinGameCreditView>(std::make_shared<MockLittlePirrinGameCreditView>()));
    // Bound without a singleton scope, unlike BetNumberPresenter. The rig reads the bets through
    // that presenter and not through a model fetched from the kernel.
    k.Bind<BetNumbersModel>().ToSelf();
    k.Bind<ILeaveLittlePirrinGameButtonView>().ToConstant(std::shared_ptr<ILeaveLittlePirrinGameButtonView>(
        std::make_shared<RecordingLeaveButtonView>(recorder_)));
    View<IGamblingStartView, GamblingStartView>(GamblingStartViewTemplate());
    View<IAutoPlayView, AutoPlayView>(AutoPlayViewTemplate());
    View<IBlockadeStartView, BlockadeStartView>(BlockadeStartViewTemplate());
    View<IResetAllView, ResetAllView>(ResetAllViewTemplate());
    View<IIncreaseAllView, IncreaseAllView>(IncreaseAllViewTemplate());
    View<IBetButtonsView, BetButtonsView>(BetButtonsViewTemplate());
    View<ILittlePirrinGameBuyCreditButtonView, LittlePirrinGameBuyCreditButtonView>(
        LittlePirrinGameBuyCreditButtonViewTemplate());
    // Built by hand because this view needs an animation player, which the View helper does not
    // provide.
    auto* notice = Make<CreditNotEnoughView>(CreditNotEnoughViewTemplate());
    notice->SetAnimationPlayer(std::make_shared<GameFramework::Animators::AnimationPlayer>(
        std::make_shared<GameFramework::Timer::EventInvoker>()));
    notice->SetUp();
    k.Bind<ICreditNotEnoughView>().ToConstant(Share<ICreditNotEnoughView>(notice));
    // Singletons, so that a test's Get returns the very presenter the handlers were registered on.
    // With separate instances, the credits set by Credits() would not be the ones a draw is paid
    // from.
    Singles<BetNumberPresenter, BetRatioModel, BetRatioPresenter, CurrentBetPresenter,
            LittlePirrinGameCreditPresenter, BetAmountHandler, DrawAwardModel, DrawAwardPresenter,
            DrawAwardDataStack, DrawAwardHandler, AutoPlayModel, AutoPlayPresenter, AutoPlayHandler,
            GamblingStartPresenter, BlockadeStartPresenter, ResetAllPresenter, IncreaseAllPresenter,
            BetButtonsPresenter, CreditNotEnoughPresenter, GamblingFacade,
            LittlePirrinGameBuyCreditButtonPresenter, LeaveLittlePirrinGameButtonPresenter,
            LittlePirrinGameButtonStatusHandler>();
    // Shares the recorder with the leave button's view, so the order between the item buttons and
    // the leave button can be read from one list.
    TestSupport::BindFake<GameLogic::IAPSystem::ItemsStatusHandler, TestSupport::FakeItemsStatusHandler>(
        k, recorder_);
    // Needed before the first bet: until then changes are not shown, and a later SetUp would reset
    // the bets to zero.
    Get<BetNumberPresenter>()->SetUp();
    Get<BetRatioPresenter>()->SetUp();
    Get<DrawAwardHandler>()->SetDrawer(std::make_shared<PlainDrawer>());
    Wire_();
    Get<GamblingFacade>()->InitializeGamblingButtons();
    // Empties the list of sounds, so a test hears just what its own clicks cause.
    Heard();
  }
  template <class T>
  std::shared_ptr<T> Get() {
    return kernel_->Get<T>();
  }
  // The ratio is the price of one bet: at ratio 10, five bets make a stake of 50. The credits are
  // charged when a draw starts, not when a bet is placed.
  void Credits(int credits, int ratio) {
    Get<LittlePirrinGameCreditPresenter>()->SetEnterFeedRoomCredits(credits);
    Get<BetRatioPresenter>()->SetBetRatio(ratio);
  }
  // What the bet state does on entering: auto play may continue.
  void EnterBetState() {
    // Lowered before the check, because a running game holds back a new draw. The check can raise
    // the flag again at once: it does so when it schedules the next automatic draw.
    Get<AutoPlayPresenter>()->SetGameIsRunningFlag(false);
    Get<GamblingFacade>()->CheckNeedContinueAutoPlay();
  }
  // Moves auto play's delay forward but gives the notice zero seconds, so a notice that has
  // appeared stays up for the test to see however long the tick is.
  void Tick(float seconds) {
    Get<AutoPlayPresenter>()->OnUpdate(seconds);
    Get<CreditNotEnoughPresenter>()->OnUpdate(0.0f);
  }
  bool Shown(const std::string& path) { return runtime.FindAny(path)->ActiveInHierarchy(); }
  // Start, blocked start, and the auto-play group's three parts.
  std::string Panel() {
    // One digit per part, 1 for visible. "11100" means that start, blocked start and the auto-play
    // button are visible, while the cancel button and the pressing image are not.
    std::string panel;
    for (const char* path : {"GamblingStartView", "BlockadeStartView", "AutoPlayView/autoPlayButton_",
                             "AutoPlayView/cancelAutoPlayButton_", "AutoPlayView/pressingAutoPlayImage_"})
      panel += Shown(path) ? '1' : '0';
    return panel;
  }
  int Bets() { return Get<BetNumberPresenter>()->GetTotalBetCount(); }
  bool NoticeShown() { return Shown("CreditNotEnoughView"); }
  // What the player has switched on, which is separate from whether a game is running: the switch
  // can be on while a draw is still in progress.
  bool AutoPlayOn() { return Get<AutoPlayModel>()->GetPlayerSpecifiedState(); }

  // Counts draws that were really started; a refused start does not reach this counter.
  int draws = 0;
  // Counts requests to place a bet. They come from two places: auto play switched on with no bets,
  // and a click on the blocked start button.
  int tips = 0;
  std::shared_ptr<TestSupport::CallRecorder> recorder_ = std::make_shared<TestSupport::CallRecorder>();

 private:
  // Sets the view up before binding it, so whoever receives the interface from the container gets
  // a view that is ready for use.
  template <class Interface, class ViewClass>
  void View(const Engine::ObjectTemplate& objectTemplate) {
    auto* view = Make<ViewClass>(objectTemplate);
    // Only views derived from SoundingView are given the player. With if constexpr the call is not
    // compiled for the others, which therefore don't need such a method.
    if constexpr (std::is_base_of_v<GameUI::SoundingView, ViewClass>) view->SetGameSoundPlayer(sound);
    view->SetUp();
    kernel_->Bind<Interface>().ToConstant(Share<Interface>(view));
  }
  // The fold over the comma operator makes one singleton binding for each listed type, from left
  // to right.
  template <class... T>
  void Singles() {
    (kernel_->Bind<T>().ToSelf().InSingletonScope(), ...);
  }
  // The handlers the slot game's set-up registers.
  void Wire_() {
    auto facade = Get<GamblingFacade>();
    auto autoPlay = Get<AutoPlayPresenter>();
    // Must come before the registrations below: SetUp clears the panel's click handlers, so a
    // later call would leave the start, auto-play, reset and increase-all buttons without effect.
    facade->SetUp();
    // The subscriptions are stored in keep_, so the handlers stay registered as long as the rig
    // lives and not just until this method returns.
    keep_.push_back(Get<GamblingStartPresenter>()->RegisterOnClickGamblingStartButtonEvent(
        [facade] { facade->StartDrawWheelAward(); }));
    keep_.push_back(
        autoPlay->RegisterOnClickAutoPlayButtonEvent([facade] { facade->PrepareForStartAutoPlay(); }));
    // Cancelling restores the opening buttons and plays the sound. A draw that is already
    // scheduled is not withdrawn by it.
    keep_.push_back(autoPlay->RegisterOnClickCancelButtonEvent([facade] {
      facade->InitializeGamblingButtons();
      facade->PlayStopAutoPlayButtonClickSound();
    }));
    // Auto play starts its draws through the same facade call as the start button, so the checks
    // on bets and credits apply to both.
    keep_.push_back(
        autoPlay->RegisterNeedStartDrawWheelAwardEvent([facade] { facade->StartDrawWheelAward(); }));
    keep_.push_back(autoPlay->RegisterCreditNoEnoughEvent([facade] { facade->CreditNoEnoughEvent(); }));
    keep_.push_back(autoPlay->RegisterOnBetNumberEmptyEvent([this] { ++tips; }));
    keep_.push_back(autoPlay->RegisterOnOwnedCreditSmallerThenBetCreditEvent(
        [facade] { facade->CreditNoEnoughEvent(); }));
    keep_.push_back(
        Get<ResetAllPresenter>()->RegisterResetAllOnButtonClickEvent([facade] { facade->ResetAllBets(); }));
    keep_.push_back(Get<IncreaseAllPresenter>()->RegisterOnClickIncreaseAllInOneTimeButtonEvent(
        [facade] { facade->IncreaseAllInOneTime(); }));
    keep_.push_back(Get<IncreaseAllPresenter>()->RegisterOnClickIncreaseAllByAllCreditButtonEvent(
        [facade] { facade->IncreaseAllByAllCredit(); }));
    keep_.push_back(Get<BlockadeStartPresenter>()->RegisterOnClickBlockadeStartEvent([this] { ++tips; }));
    Get<BetButtonsPresenter>()->SetUp();
    keep_.push_back(Get<BetButtonsPresenter>()->RegisterOnClickBetButtonsEvent(
        [facade](int i) { facade->IncreaseOneBet(i); }));
    // The one notice serves two refusals: a bet the credits can't pay for and a draw they can't
    // pay for.
    auto notice = Get<CreditNotEnoughPresenter>();
    keep_.push_back(
        Get<BetNumberPresenter>()->RegisterOnBetCreditNotEnoughEvent([notice] { notice->Show(); }));
    keep_.push_back(Get<DrawAwardPresenter>()->RegisterOnCreditNotEnoughEvent([notice] { notice->Show(); }));
    // The bet state: a draw starts the animation.
    keep_.push_back(Get<DrawAwardPresenter>()->RegisterOnDrawEvent([this, autoPlay] {
      ++draws;
      autoPlay->SetGameIsRunningFlag(true);
    }));
  }

  std::shared_ptr<Engine::DI::Kernel> kernel_ = std::make_shared<Engine::DI::Kernel>();
  // Declared after the kernel and therefore destroyed before it, so the handlers are released
  // before the container lets go of its presenters.
  std::vector<Engine::Subscription> keep_;
};

constexpr const char* kStart = "GamblingStartView/startButton_";
constexpr const char* kAutoPlay = "AutoPlayView/autoPlayButton_";
constexpr const char* kCancel = "AutoPlayView/cancelAutoPlayButton_";

TEST(GamblingFacade, EnteringShowsTheStartButtonAndAutoPlayOff) {
  GamblingRig rig;
  // The blocked start button keeps its scene state: it lies over the start button until a bet is placed.
  EXPECT_EQ(rig.Panel(), "11100");
  EXPECT_FALSE(rig.AutoPlayOn());
}

// With no bets the stake is 0, which 100 credits would cover, so the refusal is due to the missing
// bets. Unlike a start with too few credits, it leaves the panel as it was.
TEST(GamblingFacade, AStartWithNoBetsOnlyShowsTheNotice) {
  GamblingRig rig;
  rig.Credits(100, 10);
  const std::string panel = rig.Panel();
  rig.Click(kStart);
  EXPECT_EQ(rig.Heard(), Names{"Bet"});
  EXPECT_TRUE(rig.NoticeShown());
  EXPECT_EQ(rig.draws, 0);
  EXPECT_EQ(rig.Panel(), panel);
  EXPECT_EQ(rig.Get<LittlePirrinGameCreditPresenter>()->GetCurrentCredits(), 100);
}

TEST(GamblingFacade, AStartWithTheCreditBelowTheStakeClearsTheBetsAndBlocksTheStart) {
  GamblingRig rig;
  rig.Credits(100, 10);
  for (int slot = 0; slot < 5; ++slot) rig.Click("BetButtonsView/uiPressButtonViews_" + std::to_string(slot));
  // Bets are not reserved from the credits, so a stake that was affordable when placed can exceed
  // what is left by the time of the start. The draw has to check again.
  rig.Get<LittlePirrinGameCreditPresenter>()->DecreaseCredit(60);  // 40 left, stake 50
  rig.Click(kStart);
  EXPECT_EQ(rig.draws, 0);
  EXPECT_TRUE(rig.NoticeShown());
  // The refusal also wipes the bets and the stake, and the panel falls back to the blocked start,
  // so the player must bet again before another start.
  EXPECT_EQ(rig.Bets(), 0);
  EXPECT_EQ(rig.Get<CurrentBetPresenter>()->GetCurrentBets(), 0);
  EXPECT_EQ(rig.Panel(), "01000") << "blocked start shown, auto-play group closed";
  EXPECT_EQ(rig.Click("BlockadeStartView/blockadeStartView_"), Engine::UI::ClickResult::Clicked);
  EXPECT_EQ(rig.tips, 1) << "the blocked start button asks for a bet";
}

TEST(GamblingFacade, AStartWithBetsAndCoinsDraws) {
  GamblingRig rig;
  rig.Credits(100, 10);
  rig.Click("BetButtonsView/uiPressButtonViews_3");
  rig.Click(kStart);
  EXPECT_EQ(rig.draws, 1);
  // One bet at ratio 10 costs 10, charged by the draw: 100 - 10 = 90.
  EXPECT_EQ(rig.Get<LittlePirrinGameCreditPresenter>()->GetCurrentCredits(), 90);
  EXPECT_EQ(rig.Bets(), 1) << "the bets stay for the next draw";
}

TEST(GamblingFacade, ResetAllClearsTheBetsAndBlocksTheStart) {
  GamblingRig rig;
  rig.Credits(100, 10);
  rig.Click("IncreaseAllView/increaseAllInOneTimeButton_");
  EXPECT_EQ(rig.Bets(), 9);
  // Discards the sound of the increase-all click, so that the next check hears the reset button
  // alone.
  rig.Heard();
  rig.Click("ResetAllView/resetAllButton_");
  EXPECT_EQ(rig.Heard(), Names{"Bet"});
  EXPECT_EQ(rig.Bets(), 0);
  EXPECT_EQ(rig.Get<CurrentBetPresenter>()->GetCurrentBets(), 0);
  EXPECT_EQ(rig.Panel(), "01000");
}

// A bet attempt swaps the blocked start for the real one and brings the auto-play button back,
// whether or not the bet is accepted. The notice and the bet count tell the two outcomes apart.
TEST(GamblingFacade, ABetShowsTheStartButtonAgainEvenWhenRefused) {
  struct Case {
    const char* button;
    int credits;
    int bets;
    bool notice;
  };
  // At ratio 10 a single bet costs 10 and one on all nine slots costs 90. So 100 and 95 credits
  // are enough for their cases, and 5 credits are too few for either.
  const Case cases[] = {
      {"BetButtonsView/uiPressButtonViews_0", 100, 1, false},
      {"BetButtonsView/uiPressButtonViews_0", 5, 0, true},
      {"IncreaseAllView/increaseAllInOneTimeButton_", 95, 9, false},
      {"IncreaseAllView/increaseAllInOneTimeButton_", 5, 0, true},
  };
  for (const auto& c : cases) {
    // A new rig for each case, since the bets and a visible notice would otherwise carry over into
    // the next.
    GamblingRig rig;
    rig.Credits(c.credits, 10);
    rig.Get<GamblingFacade>()->ResetAllBets();
    ASSERT_EQ(rig.Panel(), "01000");
    rig.Click(c.button);
    EXPECT_EQ(rig.Bets(), c.bets) << c.button << " " << c.credits;
    EXPECT_EQ(rig.NoticeShown(), c.notice) << c.button << " " << c.credits;
    EXPECT_EQ(rig.Panel(), "10100") << c.button << " " << c.credits;
  }
  // The bet-with-all-credit flow, its button hidden.
  GamblingRig rig;
  rig.Credits(100, 10);
  rig.Get<GamblingFacade>()->ResetAllBets();
  rig.Get<GamblingFacade>()->IncreaseAllByAllCredit();
  // 100 credits at ratio 10 pay for ten bets, one more than a single bet on each of the nine
  // slots.
  EXPECT_EQ(rig.Bets(), 10);
  EXPECT_EQ(rig.Panel(), "10100");
}

TEST(AutoPlay, ItStopsWhenTheCoinsNoLongerCoverTheStake) {
  GamblingRig rig;
  rig.Credits(120, 10);
  for (int i = 0; i < 10; ++i) rig.Click("BetButtonsView/uiPressButtonViews_1");  // stake 100
  rig.Heard();
  // Switching auto play on with bets placed and no game running draws at once, without the delay
  // that later rounds have. The draw takes 100 of the 120 credits.
  rig.Click(kAutoPlay);
  EXPECT_EQ(rig.Heard(), (Names{"Bet", "Bet"})) << "auto play's, then the start's";
  EXPECT_EQ(rig.draws, 1);
  EXPECT_EQ(rig.Panel(), "00011") << "start hidden, the running look";
  EXPECT_EQ(rig.Get<LittlePirrinGameCreditPresenter>()->GetCurrentCredits(), 20);

  // The check is made on entering the bet state, before any draw is scheduled. The tick that
  // follows is long enough for a scheduled draw, so an unchanged count shows that there was none.
  rig.EnterBetState();  // 20 - 100 < 0
  rig.Tick(0.1f);
  EXPECT_EQ(rig.draws, 1);
  EXPECT_FALSE(rig.AutoPlayOn());
  EXPECT_TRUE(rig.NoticeShown());
  EXPECT_EQ(rig.Bets(), 0);
  EXPECT_EQ(rig.Panel(), "01000");
}

// The limit case: the first draw leaves 100 of 200 credits for a stake of 100. A remainder of
// exactly 0 counts as enough, and the second draw spends the last credit.
TEST(AutoPlay, ExactlyTheStakeLeftPlaysOnAfterATenthOfASecond) {
  GamblingRig rig;
  rig.Credits(200, 10);
  for (int i = 0; i < 10; ++i) rig.Click("BetButtonsView/uiPressButtonViews_2");
  rig.Click(kAutoPlay);
  rig.EnterBetState();  // 100 - 100 = 0 still covers it
  // Scheduling raises the running flag before the draw takes place, so the wait already counts as
  // a running game.
  EXPECT_TRUE(rig.Get<AutoPlayModel>()->IsGameRunning()) << "a draw is scheduled";
  // Two ticks of 0.05 s: the first falls short of the 0.1 s delay, the second completes it.
  rig.Tick(0.05f);
  EXPECT_EQ(rig.draws, 1);
  rig.Tick(0.05f);
  EXPECT_EQ(rig.draws, 2);
  EXPECT_EQ(rig.Get<LittlePirrinGameCreditPresenter>()->GetCurrentCredits(), 0);
}

// Cancelling turns the switch off and restores the buttons at once, but the draw scheduled by
// EnterBetState still comes due at 0.1 s. That makes two draws: the one from the click and this
// one.
TEST(AutoPlay, ACancelWithinTheDelayStillGetsTheScheduledDraw) {
  GamblingRig rig;
  rig.Credits(1000, 10);
  rig.Click("BetButtonsView/uiPressButtonViews_0");
  rig.Click(kAutoPlay);
  rig.EnterBetState();
  rig.Tick(0.05f);
  rig.Heard();
  rig.Click(kCancel);
  EXPECT_EQ(rig.Heard(), Names{"Bet"});
  EXPECT_FALSE(rig.AutoPlayOn());
  EXPECT_EQ(rig.Panel(), "10100");
  rig.Tick(0.05f);
  EXPECT_EQ(rig.draws, 2);
  // With the switch off, entering the bet state schedules nothing, even though the credits would
  // pay for many more rounds.
  rig.EnterBetState();
  rig.Tick(1.0f);
  EXPECT_EQ(rig.draws, 2) << "off from then on";
}

TEST(AutoPlay, SwitchingItOnDuringADrawWaitsForTheNextBetState) {
  GamblingRig rig;
  rig.Credits(1000, 10);
  rig.Click("BetButtonsView/uiPressButtonViews_0");
  rig.Click(kStart);
  ASSERT_EQ(rig.draws, 1);
  rig.Get<LittlePirrinGameButtonStatusHandler>()->DisableAllButtons();  // the animation
  EXPECT_EQ(rig.Click(kAutoPlay), Engine::UI::ClickResult::Clicked) << "not among the disabled controls";
  // The click is accepted during the draw but only sets the player's switch. The running flag
  // holds the draw back until EnterBetState lowers it and the delay has passed.
  EXPECT_TRUE(rig.AutoPlayOn());
  EXPECT_EQ(rig.draws, 1) << "no second draw";
  rig.Get<LittlePirrinGameButtonStatusHandler>()->EnableAllButtons();
  rig.EnterBetState();
  rig.Tick(0.1f);
  EXPECT_EQ(rig.draws, 2);
}

// Auto play without bets takes a different way out than the start button: it asks for a bet
// through its own event, and the switch does not stay on.
TEST(AutoPlay, NoBetsAsksForABetAndLeavesAutoPlayOff) {
  GamblingRig rig;
  rig.Credits(1000, 10);
  rig.Click(kAutoPlay);
  EXPECT_EQ(rig.tips, 1);
  EXPECT_FALSE(rig.AutoPlayOn());
  EXPECT_EQ(rig.draws, 0);
}

TEST(AutoPlay, AStartRefusedForLackOfCoinsSwitchesAutoPlayOff) {
  GamblingRig rig;
  rig.Credits(100, 10);
  for (int i = 0; i < 5; ++i) rig.Click("BetButtonsView/uiPressButtonViews_0");
  rig.Get<LittlePirrinGameCreditPresenter>()->DecreaseCredit(60);  // 40 left, stake 50
  // The stake of 50 exceeds the 40 credits, so the immediate draw is refused. The switch has to go
  // back off with it, or the next manual round would carry on by itself.
  rig.Click(kAutoPlay);
  EXPECT_EQ(rig.draws, 0);
  EXPECT_TRUE(rig.NoticeShown());
  EXPECT_EQ(rig.Bets(), 0);
  EXPECT_FALSE(rig.AutoPlayOn());
  EXPECT_EQ(rig.Panel(), "01000");
  // A later manual round does not turn into auto play.
  rig.Credits(1000, 10);
  rig.Click("BetButtonsView/uiPressButtonViews_0");
  rig.Click(kStart);
  rig.EnterBetState();
  rig.Tick(1.0f);
  // The one draw is the manual start. A switch left on would have scheduled a second, and the 1 s
  // tick is far longer than the delay.
  EXPECT_EQ(rig.draws, 1);
}

TEST(LittlePirrinGameButtonStatusHandler, SwitchesEveryControlButAutoPlayInItsOrders) {
  GamblingRig rig;
  rig.Credits(1000, 10);
  auto status = rig.Get<LittlePirrinGameButtonStatusHandler>();
  // Drops the calls recorded so far, so that the list starts with DisableAllButtons.
  rig.recorder_->Clear();
  status->DisableAllButtons();
  EXPECT_EQ(rig.recorder_->Calls(), (Names{"ItemsStatusHandler.DisableAllBtnsAction",
                                           "LeaveLittlePirrinGameButtonPresenter.DisableAction"}));
  for (const char* button :
       {"BlockadeStartView/blockadeStartView_", "IncreaseAllView/increaseAllInOneTimeButton_",
        "ResetAllView/resetAllButton_", kStart, "BetButtonsView/uiPressButtonViews_4"}) {
    // Calls the facade directly, which still works while the bet buttons are disabled; five passes
    // give the five bets counted below. With both start buttons visible, a click without effect is
    // due to the disabling and not to a hidden object.
    rig.Get<GamblingFacade>()->IncreaseOneBet(0);  // shows both start buttons' owners again
    rig.Get<BlockadeStartPresenter>()->Show();
    rig.Click(button);
  }
  EXPECT_EQ(rig.Bets(), 5) << "only the direct bets went in";
  EXPECT_EQ(rig.draws, 0);
  EXPECT_EQ(rig.tips, 0);
  rig.recorder_->Clear();
  status->EnableAllButtons();
  EXPECT_EQ(rig.recorder_->Calls(), (Names{"ItemsStatusHandler.EnableAllBtnsAction",
                                           "LeaveLittlePirrinGameButtonPresenter.EnableAction"}));
  // The sixth bet comes from a real click, showing that the bet buttons respond again.
  rig.Click("BetButtonsView/uiPressButtonViews_4");
  EXPECT_EQ(rig.Bets(), 6);
}

// The two orders, over views that write on one log.
TEST(LittlePirrinGameButtonStatusHandler, DisablesAndEnablesInItsTwoOrders) {
  auto log = std::make_shared<Names>();
  // These local views log a minus when disabled and a plus when enabled. Their other methods do
  // nothing, since the status handler's two calls are all this test exercises.
  struct Start : IGamblingStartView {
    std::shared_ptr<Names> log;
    Engine::Subscription RegisterOnClickGamblingStartButtonEvent(std::function<void()>) override {
      return {};
    }
    void DisableButton() override { log->push_back("-start"); }
    void EnableButton() override { log->push_back("+start"); }
    void Hide() override {}
    void Show() override {}
    void ClearButtonsAction() override {}
    void PlayInputButtonSound() override {}
  };
  struct Reset : IResetAllView {
    std::shared_ptr<Names> log;
    Engine::Subscription RegisterOnButtonClickEvent(std::function<void()>) override { return {}; }
    void DisableButton() override { log->push_back("-reset"); }
    void EnableButton() override { log->push_back("+reset"); }
    void ClearButtonsAction() override {}
    void PlayClickButtonSound() override {}
  };
  struct Blockade : IBlockadeStartView {
    std::shared_ptr<Names> log;
    void Show() override {}
    void Hide() override {}
    void DisableButton() override { log->push_back("-blocked"); }
    void EnableButton() override { log->push_back("+blocked"); }
    Engine::Subscription RegisterBlockadeStartButtonClick(std::function<void()>) override { return {}; }
  };
  struct IncreaseAll : IIncreaseAllView {
    std::shared_ptr<Names> log;
    void DisableButton() override { log->push_back("-increase"); }
    void ClearButtonsAction() override {}
    void EnableButton() override { log->push_back("+increase"); }
    Engine::Subscription RegisterIncreaseAllButtonClickEvent(std::function<void()>) override { return {}; }
    Engine::Subscription RegisterOnClickIncreaseAllByAllCreditButtonEvent(std::function<void()>) override {
      return {};
    }
    void PlayClickButtonSound() override {}
    void OnUpdate(float) override {}
  };
  struct Bets : IBetButtonsView {
    std::shared_ptr<Names> log;
    void SetUp() override {}
    // Zero buttons: the presenter is used here just to pass on DisableAll and EnableAll.
    int GetButtonAmount() const override { return 0; }
    Engine::Subscription RegisterOnButtonClickEvent(int, std::function<void()>) override { return {}; }
    void DisableAll() override { log->push_back("-bets"); }
    void EnableAll() override { log->push_back("+bets"); }
    void PlayOnButtonClickSound() override {}
    void OnUpdate(float) override {}
  };
  struct Buy : ILittlePirrinGameBuyCreditButtonView {
    std::shared_ptr<Names> log;
    Engine::Subscription RegisterOnClickCreditEvent(std::function<void()>) override { return {}; }
    void DisableAction() override { log->push_back("-buy"); }
    void EnableAction() override { log->push_back("+buy"); }
    void PlayClickSound() override {}
  };
  auto recorder = std::make_shared<TestSupport::CallRecorder>();
  auto start = std::make_shared<Start>();
  auto reset = std::make_shared<Reset>();
  auto blockade = std::make_shared<Blockade>();
  auto increase = std::make_shared<IncreaseAll>();
  auto bets = std::make_shared<Bets>();
  auto buy = std::make_shared<Buy>();
  // The views share one list, so the entries keep the order across controls and not merely within
  // one of them.
  start->log = reset->log = blockade->log = increase->log = bets->log = buy->log = log;
  LittlePirrinGameButtonStatusHandler status(
      std::make_shared<GamblingStartPresenter>(start), std::make_shared<ResetAllPresenter>(reset),
      std::make_shared<BlockadeStartPresenter>(blockade), std::make_shared<IncreaseAllPresenter>(increase),
      std::make_shared<BetButtonsPresenter>(bets),
      std::make_shared<TestSupport::FakeItemsStatusHandler>(recorder),
      std::make_shared<LittlePirrinGameBuyCreditButtonPresenter>(buy),
      std::make_shared<LeaveLittlePirrinGameButtonPresenter>(
          std::make_shared<RecordingLeaveButtonView>(recorder)));
  status.DisableAllButtons();
  EXPECT_EQ(*log, (Names{"-blocked", "-increase", "-reset", "-start", "-bets", "-buy"}));
  log->clear();
  status.EnableAllButtons();
  // Enabling is not the reverse of disabling. The bet buttons move from fifth place to first,
  // while the other five keep their relative order.
  EXPECT_EQ(*log, (Names{"+bets", "+blocked", "+increase", "+reset", "+start", "+buy"}));
  // The item buttons first, the leave button last.
  EXPECT_EQ(
      recorder->Calls(),
      (Names{"ItemsStatusHandler.DisableAllBtnsAction", "LeaveLittlePirrinGameButtonPresenter.DisableAction",
             "ItemsStatusHandler.EnableAllBtnsAction", "LeaveLittlePirrinGameButtonPresenter.EnableAction"}));
}

// Calling SetUp again on a wired rig removes the click handlers even though the rig still holds
// their subscriptions. Whoever calls it has to register them anew.
TEST(GamblingFacade, SetUpClearsThePanelsClickHandlers) {
  GamblingRig rig;
  rig.Credits(1000, 10);
  rig.Click("BetButtonsView/uiPressButtonViews_0");
  rig.Get<GamblingFacade>()->SetUp();
  for (const char* button :
       {kStart, kAutoPlay, "ResetAllView/resetAllButton_", "IncreaseAllView/increaseAllInOneTimeButton_"})
    rig.Click(button);
  EXPECT_EQ(rig.draws, 0);
  // The bet placed earlier survives: SetUp clears handlers, not bets, and the reset and
  // increase-all clicks no longer reach the facade.
  EXPECT_EQ(rig.Bets(), 1);
  EXPECT_FALSE(rig.AutoPlayOn());
}

}  // namespace
