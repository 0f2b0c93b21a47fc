/*
 * Plays whole rounds of the slot game without a screen: bets are raised, a draw is paid for, an
 * award is drawn and its animation queued, and auto play decides whether to go on. RoundRig binds
 * these classes as singletons in one container and links the draw event to the award set-up, so a
 * test works on the same objects as the round. Views are replaced by silent or recording ones, and
 * the call log shows what was asked of them and in which order. Credits and ratio have to be set
 * before bets, since a bet that the credits do not cover is refused.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "award_rig.h"
#include "engine/core/runtime.h"
#include "framework/timer/time_event.h"
#include "slotgame/animation/animator_sets.h"
#include "slotgame/animation/draw_award_animation.h"
#include "slotgame/animation/lamp_animator_setter.h"
#include "slotgame/animation/once_more_award.h"
#include "slotgame/award/auto_play.h"
#include "slotgame/award/auto_play_model.h"
#include "slotgame/award/bet_amounts.h"
#include "slotgame/award/draw_award_handling.h"
#include "slotgame/betting/bet_views.h"
#include "slotgame/betting/gambling.h"
#include "slotgame/credit/credit_views.h"
#include "slotgame/lamps/lamps_room.h"
#include "slotgame/shell/little_game_cat.h"
#include "slotgame/show_services.h"

namespace AwardTest {
namespace {

// Ignores the number; the tests read the current bet from the presenter instead.
struct NoCurrentBetView : ICurrentBetView {
  void SetNumber(int) override {}
};

// Writes the looks and sounds auto play asks for on the call log.
class RecordingAutoPlayView : public IAutoPlayView {
 public:
  explicit RecordingAutoPlayView(std::shared_ptr<TestSupport::CallRecorder> recorder)
      : recorder_(std::move(recorder)) {}
  void SetStartAutoPlayButtons() override { recorder_->Record("AutoPlayView.SetStartAutoPlayButtons"); }
  void InitializeAutoPlayButton() override { recorder_->Record("AutoPlayView.InitializeAutoPlayButton"); }
  Engine::Subscription RegisterOnClickCancelButton(std::function<void()>) override { return {}; }
  Engine::Subscription RegisterOnClickAutoPlayButtonEvent(std::function<void()>) override { return {}; }
  void CloseAllButtons() override { recorder_->Record("AutoPlayView.CloseAllButtons"); }
  void ClearButtonsAction() override {}
  void PlayOnClickButtonSound() override { recorder_->Record("AutoPlayView.PlayOnClickButtonSound"); }
  void PlayStopAutoPlayButtonClickSound() override {}

 private:
  std::shared_ptr<TestSupport::CallRecorder> recorder_;
};

// A ring that stays dark: switching a lamp has no effect and IsLampOn answers false for any index.
struct NoBrightLamps : IBrightLampsView {
  void TurnOnLamp(int) override {}
  void TurnOffLamp(int) override {}
  void TurnOffAll() override {}
  bool IsLampOn(int) const override { return false; }
  void SetUp() override {}
};

// The feed room's bet and credit state, with the classes of the round bound as the slot game binds them.
class RoundRig : public AwardRig {
 public:
  // The order matters: the replaced views and settings are bound first, then the classes of the
  // round, then the lamp shows. Only after SetUp has installed the quiet set are the presenters
  // fetched for the subscriptions.
  RoundRig() {
    Kernel().Bind<ICurrentBetView>().ToConstant(std::make_shared<NoCurrentBetView>());
    Kernel().Bind<BetSetting>().ToConstant(std::make_shared<BetSetting>());
    Kernel().Bind<ILittlePirrinGameCreditView>().ToConstant(
        std::make_shared<MockLittlePirrinGameCreditView>());
    Kernel().Bind<IAutoPlayView>().ToConstant(
        std::make_shared<RecordingAutoPlayView>(Get<TestSupport::CallRecorder>()));
    // The list holds pointers to instances of the member template Single. They all have the same
    // type, so one loop can call each of them on this rig.
    for (auto bind : {&RoundRig::Single<CurrentBetPresenter>,
                      &RoundRig::Single<LittlePirrinGameCreditPresenter>, &RoundRig::Single<BetAmountHandler>,
                      &RoundRig::Single<DrawAwardModel>, &RoundRig::Single<DrawAwardPresenter>,
                      &RoundRig::Single<DrawAwardDataStack>, &RoundRig::Single<DrawAwardHandler>,
                      &RoundRig::Single<AwardDataSetter>, &RoundRig::Single<SequenceAwardDrawer>,
                      &RoundRig::Single<AutoPlayModel>, &RoundRig::Single<AutoPlayPresenter>,
                      &RoundRig::Single<AutoPlayHandler>, &RoundRig::Single<DrawerSwitchHandler>}) {
      (this->*bind)();
    }
    BindLampShows_();
    SetUp(QuietSet());
    subscriptions_.push_back(
        Get<BetNumberPresenter>()->RegisterOnBetCreditNotEnoughEvent([this] { ++betCreditNotEnough; }));
    subscriptions_.push_back(
        Get<DrawAwardPresenter>()->RegisterOnCreditNotEnoughEvent([this] { ++drawCreditNotEnough; }));
    // What the gambling set-up wires to auto play's two events.
    subscriptions_.push_back(Get<AutoPlayPresenter>()->RegisterNeedStartDrawWheelAwardEvent(
        [this] { Get<TestSupport::CallRecorder>()->Record("AutoPlayPresenter.NeedStartDrawWheelAward"); }));
    subscriptions_.push_back(Get<AutoPlayPresenter>()->RegisterCreditNoEnoughEvent(
        [this] { Get<TestSupport::CallRecorder>()->Record("AutoPlayPresenter.CreditNoEnough"); }));
    // Links the draw to the award set-up: the event makes AwardDataSetter take the pushed award
    // and start its show. The count goes up first, so a draw is counted even if the set-up throws.
    subscriptions_.push_back(Get<DrawAwardPresenter>()->RegisterOnDrawEvent([this] {
      ++draws;
      Get<AwardDataSetter>()->GenerateAwardGameData();
    }));
  }
  template <class T>
  void Single() {
    // One shared object for each type, so a Get in a test returns the instance that the other
    // classes of the round were given.
    Kernel().Bind<T>().ToSelf().InSingletonScope();
  }
  void Credits(int credits, int ratio) {
    Get<LittlePirrinGameCreditPresenter>()->SetEnterFeedRoomCredits(credits);
    Get<BetRatioPresenter>()->SetBetRatio(ratio);
  }
  std::vector<int> Counts() {
    std::vector<int> counts;
    for (int i = 0; i < 9; ++i) counts.push_back(Get<BetNumberPresenter>()->GetBetByIndex(i));
    return counts;
  }
  // The amount in credits, that is the number of bets times the ratio: 270 bets at ratio 10 make
  // 2700.
  int CurrentBet() { return Get<CurrentBetPresenter>()->GetCurrentBets(); }

  int betCreditNotEnough = 0;
  int drawCreditNotEnough = 0;
  int draws = 0;

 private:
  // The award shows the round starts, over a dark ring, set up as the slot game's set-up does.
  void BindLampShows_() {
    // Everything the shows need is bound before the modules are loaded, and the two SetUp calls at
    // the end come last because they fetch objects those modules have bound.
    Kernel().Bind<Engine::Runtime>().ToConstant(Engine::DI::NonOwning(&runtime_));
    Kernel().Bind<IBrightLampsView>().ToConstant(std::make_shared<NoBrightLamps>());
    Kernel().Bind<LampsRoomModel>().ToConstant(std::make_shared<LampsRoomModel>(std::vector<int>(24, 0)));
    Kernel().Bind<LampRoomHolder>().ToSelf().InSingletonScope();
    Kernel().Bind<WheelLampPerformanceSetting>().ToConstant(std::make_shared<WheelLampPerformanceSetting>());
    auto& sound = runtime_.CreateObject("SoundPlayer");
    Kernel().Bind<GameFramework::Audio::GameSoundPlayer>().ToConstant(
        std::make_shared<GameFramework::Audio::GameSoundPlayer>(
            Engine::DI::NonOwning(sound.AddComponent<GameFramework::Audio::SoundPlayer>(
                sound.AddComponent<Engine::AudioSource>())),
            std::make_shared<GameFramework::Audio::SoundPackage>()));
    SlotGameTest::BindShowServices(Kernel(), runtime_);
    SlotGameTest::LoadShowModules(Engine::DI::NonOwning(&Kernel()), runtime_, false);
    // The cast is to a reference, so a view that is not a ScreenViewBase throws std::bad_cast here
    // instead of giving a null pointer.
    dynamic_cast<GameFramework::ScreenViewBase&>(*Get<IOnceMoreAwardView>()).SetUp();
    Get<GameLogic::AnimationSystem::LampAnimatorSetter>()->SetUp();
  }

  Engine::Runtime runtime_;
  // Holds the subscriptions for the life of the rig, because their callbacks use this object.
  std::vector<Engine::Subscription> subscriptions_;
};

// One pass tries a bet on each of the nine slots, and the number of passes is the credits divided
// by nine bets, rounded up. With 1000 credits at ratio 10 that is ceiling(1000 / 90) = 12: eleven
// full passes use 990, and the last 10 go to slot 0. The 9 credits still give one pass, in which
// all nine slots report too little credit. A slot at its maximum of 30 gives no notice.
TEST(BetAmountHandler, BetAllCredits) {
  struct Case {
    int credits;
    int ratio;
    std::vector<int> counts;
    int currentBet;
    int notices;
  };
  const Case cases[] = {
      // 12 passes; the last raises slot 0 and finds no credit for the other eight.
      {1000, 10, {12, 11, 11, 11, 11, 11, 11, 11, 11}, 1000, 8},
      // ceiling(100 / 90) = 2 passes: one on every slot, then slot 0 and eight notices.
      {100, 10, {2, 1, 1, 1, 1, 1, 1, 1, 1}, 100, 8},
      // Every slot stops at the maximum; the later passes change nothing.
      {1000000, 10, {30, 30, 30, 30, 30, 30, 30, 30, 30}, 2700, 0},
      {2147483647, 1, {30, 30, 30, 30, 30, 30, 30, 30, 30}, 270, 0},
      {9, 10, {0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, 9},
      {0, 10, {0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, 0},  // no pass at all
  };
  for (const auto& c : cases) {
    RoundRig rig;
    rig.Credits(c.credits, c.ratio);
    rig.Get<BetAmountHandler>()->IncreaseBetsByAllCredit();
    EXPECT_EQ(rig.Counts(), c.counts) << c.credits;
    EXPECT_EQ(rig.CurrentBet(), c.currentBet) << c.credits;
    EXPECT_EQ(rig.betCreditNotEnough, c.notices) << c.credits;
  }
}

// At ratio 0 the cost of a full pass would be 0, which cannot serve as a divisor. A single bet is
// still accepted and costs nothing, so slot 3 keeps its count of 1.
TEST(BetAmountHandler, BetAllWithARatioBelowOneDoesNothing) {
  RoundRig rig;
  rig.Credits(1000, 0);
  rig.Get<BetAmountHandler>()->IncreaseOneBet(3);  // a count the bet-all must leave alone
  rig.Get<BetAmountHandler>()->IncreaseBetsByAllCredit();
  EXPECT_EQ(rig.Counts(), (std::vector<int>{0, 0, 0, 1, 0, 0, 0, 0, 0}));
}

TEST(BetAmountHandler, CannotBetComesBeforeTheSlotMaximum) {
  RoundRig rig;
  rig.Credits(95, 10);
  auto handler = rig.Get<BetAmountHandler>();
  // Nine bets at ratio 10 make 90 of the 95 credits. A tenth would need 100, so the next attempts
  // are refused.
  for (int i = 0; i < 9; ++i) handler->IncreaseOneBet(i);
  EXPECT_EQ(rig.CurrentBet(), 90);
  EXPECT_EQ(rig.betCreditNotEnough, 0);

  handler->IncreaseOneBet(0);
  // The credit is checked once for the whole group, so this adds one notice and not nine.
  handler->IncreaseAllBetsByOne();  // one notice, no per-slot calls
  EXPECT_EQ(rig.betCreditNotEnough, 2);
  EXPECT_EQ(rig.CurrentBet(), 90);

  handler->ResetAllBets();
  EXPECT_EQ(rig.Counts(), std::vector<int>(9, 0));
  EXPECT_EQ(rig.CurrentBet(), 0);
}

TEST(BetAmountHandler, AFullSlotIgnoresItsButtonSilently) {
  RoundRig rig;
  rig.Credits(100000, 1);
  auto handler = rig.Get<BetAmountHandler>();
  // The 31st press finds the slot at 30 and changes nothing. The call that follows raises the
  // other eight slots to 1, so the bet is 30 + 8 = 38 at ratio 1.
  for (int i = 0; i < 31; ++i) handler->IncreaseOneBet(4);
  handler->IncreaseAllBetsByOne();
  EXPECT_EQ(rig.Counts(), (std::vector<int>{1, 1, 1, 1, 30, 1, 1, 1, 1}));
  EXPECT_EQ(rig.CurrentBet(), 38);
  EXPECT_EQ(rig.betCreditNotEnough, 0);
}

TEST(IncreaseAllPresenter, ForwardsEveryOperationToItsView) {
  // Stores the two button callbacks so that the test can press the buttons, and writes the other
  // calls on a list. The callbacks write on that list too, which puts both directions in one
  // sequence.
  class FakeView : public IIncreaseAllView {
   public:
    Engine::Subscription RegisterIncreaseAllButtonClickEvent(std::function<void()> action) override {
      return byOne.Register(std::move(action));
    }
    Engine::Subscription RegisterOnClickIncreaseAllByAllCreditButtonEvent(
        std::function<void()> action) override {
      return byAllCredit.Register(std::move(action));
    }
    void PlayClickButtonSound() override { calls.push_back("sound"); }
    void EnableButton() override { calls.push_back("enable"); }
    void DisableButton() override { calls.push_back("disable"); }
    void ClearButtonsAction() override { calls.push_back("clear"); }
    void OnUpdate(float dt) override { calls.push_back("update " + std::to_string(dt)); }
    Engine::SingleListener<> byOne;
    Engine::SingleListener<> byAllCredit;
    std::vector<std::string> calls;
  };
  auto view = std::make_shared<FakeView>();
  IncreaseAllPresenter presenter(view);
  auto a = presenter.RegisterOnClickIncreaseAllInOneTimeButtonEvent([&] { view->calls.push_back("byOne"); });
  auto b =
      presenter.RegisterOnClickIncreaseAllByAllCreditButtonEvent([&] { view->calls.push_back("byAll"); });
  view->byOne();
  view->byAllCredit();
  presenter.PlayClickIncreaseAllButtonSound();
  presenter.EnableButton();
  presenter.DisableButton();
  presenter.ClearButtonsAction();
  presenter.OnUpdate(0.5f);
  EXPECT_EQ(view->calls, (std::vector<std::string>{"byOne", "byAll", "sound", "enable", "disable", "clear",
                                                   "update 0.500000"}));
}

TEST(DrawAwardHandler, NoBetsFiresCreditNotEnoughWithoutPayingOrDrawing) {
  RoundRig rig;
  rig.Credits(500, 10);
  auto handler = rig.Get<DrawAwardHandler>();
  handler->SetDrawer(rig.Get<AwardDrawer>());
  // With no bet placed the round is refused through the credit event, although the 500 credits
  // would cover any bet made at this point.
  handler->DrawWheelAwardAfterCheck();
  EXPECT_EQ(rig.drawCreditNotEnough, 1);
  EXPECT_EQ(rig.draws, 0);
  EXPECT_EQ(rig.Get<LittlePirrinGameCreditPresenter>()->GetCurrentCredits(), 500);
}

TEST(DrawAwardHandler, CreditsEqualToTheBetPayDownToZeroAndDraw) {
  RoundRig rig;
  rig.Credits(30, 10);
  // One pass, as 30 / 90 rounds up to 1. Slots 0 to 2 take the 30 credits and the other six are
  // refused.
  rig.Get<BetAmountHandler>()->IncreaseBetsByAllCredit();
  EXPECT_EQ(rig.CurrentBet(), 30);
  auto handler = rig.Get<DrawAwardHandler>();
  // Compares the credits with the current bet and not with zero: 30 against 30 is enough. After
  // the draw the bet of 30 is still placed and 0 credits remain, so the same call answers true
  // although the credits are not below zero.
  EXPECT_FALSE(handler->IsOwnedCreditNegative());
  handler->SetDrawer(rig.Get<AwardDrawer>());
  rig.ClearCalls();
  handler->DrawWheelAwardAfterCheck();

  EXPECT_EQ(rig.Get<LittlePirrinGameCreditPresenter>()->GetCurrentCredits(), 0);
  EXPECT_EQ(rig.Get<LittlePirrinGameCreditPresenter>()->GetSpendCredits(), 30);
  EXPECT_EQ(rig.draws, 1);
  auto award = rig.Get<AwardDataSetter>()->GetAfterModifiedDrawAwardData();
  ASSERT_NE(award, nullptr);
  EXPECT_EQ(award->AwardID, 2);  // the quiet set's apple
  // Empty again because the draw event has already handed the drawn award to AwardDataSetter.
  EXPECT_TRUE(rig.Get<DrawAwardDataStack>()->IsEmpty());
  EXPECT_TRUE(handler->IsOwnedCreditNegative());
}

TEST(DrawAwardHandler, DrawingWithoutADrawerIsAnError) {
  RoundRig rig;
  rig.Credits(30, 10);
  rig.Get<BetAmountHandler>()->IncreaseOneBet(0);
  EXPECT_THROW(rig.Get<DrawAwardHandler>()->DrawWheelAwardAfterCheck(),
               GameFramework::InvalidOperationException);
  // The missing drawer is noticed before the bet is paid, so a failed draw costs no credits.
  EXPECT_EQ(rig.Get<LittlePirrinGameCreditPresenter>()->GetCurrentCredits(), 30);
}

// The spin starts at once; the award's own phase waits behind it in the queue.
TEST(AwardDataSetter, EachAwardTypePlaysItsOneAnimation) {
  using Strings = std::vector<std::string>;
  struct Case {
    AwardType type;
    std::size_t waiting;    // phases queued behind the spin
    Strings atSetUp;        // recorded while the show is queued and started
    Strings atSecondPhase;  // recorded when the phase after the spin starts
  } cases[] = {
      {AwardType::Fruit, 1, {}, {"LittleGameCatPresenter.PlayGainBonusAnim"}},
      {AwardType::BarAward,
       1,
       {"GrandChampionFlashingAnimator.SetDrawAward 6"},
       {"GrandChampionFlashingAnimator.Start"}},
      {AwardType::GoldenCoin,
       1,
       {"GrandChampionFlashingAnimator.SetDrawAward 4"},
       {"GrandChampionFlashingAnimator.Start"}},
      {AwardType::Train, 1, {"TrainAnimatorSet.SetDrawAward 5"}, {"TrainAnimatorSet.Start"}},
      {AwardType::Additional, 1, {}, {}},
      {AwardType::Normal, 0, {}, {}},
      {AwardType::OnceMore, 0, {}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    RoundRig rig;
    std::shared_ptr<BaseAwardData> award;
    if (c.type == AwardType::GoldenCoin) {
      award = std::make_shared<GoldAward>();
    } else {
      auto extra = std::make_shared<DrawAwardData>();
      // The extra phase plays the entries of this list, so the award gets one before it is pushed.
      if (c.type == AwardType::Additional) extra->AdditionalAwards.push_back({LampEnum::Apple, 9, 5});
      award = extra;
    }
    award->awardType = c.type;
    rig.Get<DrawAwardDataStack>()->Push(award);
    // Drops the calls made while the rig was built, so that only this award's own calls are
    // compared.
    rig.ClearCalls();
    rig.Get<AwardDataSetter>()->GenerateAwardGameData();
    // The setter passes on the very object that was pushed; the pointers are compared, not the
    // contents.
    EXPECT_EQ(rig.Get<AwardDataSetter>()->GetAfterModifiedDrawAwardData(), award);
    auto container = rig.Get<GameLogic::AnimationSystem::AnimatorSetContainer>();
    // The spin has already left the queue when this is read, so a normal award shows 0 and a bar
    // award 1.
    EXPECT_EQ(container->GetQueuedCount(), c.waiting);
    EXPECT_EQ(rig.Calls(), c.atSetUp);
    EXPECT_EQ(rig.Get<DrawAwardDataAnimationAudioChecker>()->GetThisRoundAwardType(), c.type);
    if (c.waiting == 0) continue;
    rig.ClearCalls();
    // Called directly in place of the end of the spin, this starts the next phase in the queue.
    // The additional award has such a phase too, but nothing in it writes on the call log.
    container->StartAnimatorSets();
    EXPECT_EQ(rig.Calls(), c.atSecondPhase);
  }
  RoundRig rig;
  // On a new rig the stack has no award, and asking for the set-up then is an error and not an
  // empty round.
  EXPECT_THROW(rig.Get<AwardDataSetter>()->GenerateAwardGameData(), GameFramework::InvalidOperationException);
}

// An award carries a position id and not a lamp, so each one is translated back through the ring
// before it can be compared with the script. Scripted awards have to be of the normal type.
std::vector<LampEnum> Lamps(SequenceAwardDrawer& drawer, int rounds) {
  std::vector<LampEnum> lamps;
  PositionIdAndLampEnumConverter ring(std::make_shared<Engine::Random>(1));
  for (int i = 0; i < rounds; ++i) {
    auto award = drawer.Draw();
    EXPECT_EQ(award->awardType, AwardType::Normal);
    lamps.push_back(ring.GetLampEnum(award->AwardID));
  }
  return lamps;
}

TEST(SequenceAwardDrawer, PlaysTheScriptRoundAfterRoundAndWrapsAShorterList) {
  RoundRig rig;
  auto drawer = rig.Get<SequenceAwardDrawer>();
  EXPECT_THROW(drawer->Draw(), GameFramework::InvalidOperationException);
  drawer->SetSequenceLamps({{LampEnum::Cherry, LampEnum::Seven, LampEnum::Bonus, LampEnum::RedOnceMore}});
  // Three draws use indexes 0 to 2, so the fourth lamp is not played and the next index is 3.
  EXPECT_EQ(Lamps(*drawer, 3), (std::vector<LampEnum>{LampEnum::Cherry, LampEnum::Seven, LampEnum::Bonus}));
  // Index 3 kept; on two lamps it wraps to 1.
  drawer->SetSequenceLamps({{LampEnum::Cherry, LampEnum::Seven}});
  // A new list does not reset the index: 3 modulo 2 is 1, which gives Seven, and then the draws
  // alternate with Cherry.
  EXPECT_EQ(Lamps(*drawer, 3), (std::vector<LampEnum>{LampEnum::Seven, LampEnum::Cherry, LampEnum::Seven}));
}

TEST(DrawerSwitchHandler, TheTutorialsScriptPlaysOnlyWhileSwitchedOn) {
  RoundRig rig;
  rig.Credits(1000, 10);
  rig.Get<BetAmountHandler>()->IncreaseOneBet(8);
  rig.Get<SequenceAwardDrawer>()->SetSequenceLamps({{LampEnum::Cherry}});
  auto switcher = rig.Get<DrawerSwitchHandler>();
  auto setter = rig.Get<AwardDataSetter>();
  PositionIdAndLampEnumConverter ring(std::make_shared<Engine::Random>(1));
  std::vector<LampEnum> lamps;
  // The bet of 10 stays placed through all three rounds. Each draw pays it once, which takes the
  // credits from 1000 to 970. Switching back in the third round must bring the quiet set's apple
  // again.
  for (bool scripted : {false, true, false}) {
    scripted ? switcher->SwitchToSequenceDrawer() : switcher->SwitchToNormalDrawer();
    rig.Get<DrawAwardHandler>()->DrawWheelAwardAfterCheck();
    lamps.push_back(ring.GetLampEnum(setter->GetAfterModifiedDrawAwardData()->AwardID));
  }
  EXPECT_EQ(lamps, (std::vector<LampEnum>{LampEnum::Apple, LampEnum::Cherry, LampEnum::Apple}));
  EXPECT_EQ(rig.Get<LittlePirrinGameCreditPresenter>()->GetCurrentCredits(), 970);
}

TEST(AutoPlayHandler, StartNeedsBetsAndCredit) {
  struct Case {
    int credits;
    int betSlots;
    bool running;
    std::vector<std::string> calls;
    int empty;
    int smaller;
  };
  // Without bets, only the event for an empty bet fires and auto play stays off. Two slots at
  // ratio 10 make a bet of 20, which 100 credits cover, so auto play is switched on and asks for a
  // draw unless a round is already running.
  const Case cases[] = {
      {100, 0, false, {}, 1, 0},
      {100,
       2,
       false,
       {"AutoPlayView.SetStartAutoPlayButtons", "AutoPlayView.PlayOnClickButtonSound",
        "AutoPlayPresenter.NeedStartDrawWheelAward"},
       0,
       0},
      // Pressed mid-round: switched on, no second round.
      {100, 2, true, {"AutoPlayView.SetStartAutoPlayButtons", "AutoPlayView.PlayOnClickButtonSound"}, 0, 0},
  };
  for (const auto& c : cases) {
    RoundRig rig;
    rig.Credits(c.credits, 10);
    for (int i = 0; i < c.betSlots; ++i) rig.Get<BetAmountHandler>()->IncreaseOneBet(i);
    int empty = 0;
    int smaller = 0;
    auto model = rig.Get<AutoPlayModel>();
    auto a = model->RegisterOnBetNumberEmptyEvent([&] { ++empty; });
    auto b = model->RegisterOnOwnedCreditSmallerThenBetCreditEvent([&] { ++smaller; });
    model->SetGameIsRunningFlag(c.running);
    rig.ClearCalls();
    rig.Get<AutoPlayHandler>()->PrepareForStartAutoPlayAfterCheck();
    EXPECT_EQ(rig.Calls(), c.calls);
    EXPECT_EQ(empty, c.empty);
    EXPECT_EQ(smaller, c.smaller);
    EXPECT_EQ(model->GetPlayerSpecifiedState(), c.betSlots > 0);
  }
}

TEST(AutoPlayHandler, StartWithTooLittleCreditFiresTheSmallerEvent) {
  RoundRig rig;
  rig.Credits(20, 10);
  rig.Get<BetAmountHandler>()->IncreaseOneBet(0);
  // The bet of 10 has to be placed while the credits cover it. Lowering them to 5 afterwards gives
  // a bet larger than the credits, which IncreaseOneBet would have refused.
  rig.Get<LittlePirrinGameCreditPresenter>()->SetEnterFeedRoomCredits(5);
  int smaller = 0;
  auto s = rig.Get<AutoPlayModel>()->RegisterOnOwnedCreditSmallerThenBetCreditEvent([&] { ++smaller; });
  rig.ClearCalls();
  rig.Get<AutoPlayHandler>()->PrepareForStartAutoPlayAfterCheck();
  // The button look and the sound still come, but no draw is asked for.
  EXPECT_EQ(rig.Calls(), (std::vector<std::string>{"AutoPlayView.SetStartAutoPlayButtons",
                                                   "AutoPlayView.PlayOnClickButtonSound"}));
  EXPECT_EQ(smaller, 1);
}

TEST(AutoPlayHandler, CreditsEqualToTheBetPlayOneMoreRoundThenStop) {
  RoundRig rig;
  rig.Credits(40, 10);
  rig.Get<BetAmountHandler>()->IncreaseOneBet(0);
  rig.Get<BetAmountHandler>()->IncreaseOneBet(1);  // bet 20, two rounds' worth
  auto handler = rig.Get<AutoPlayHandler>();
  auto draw = rig.Get<DrawAwardHandler>();
  draw->SetDrawer(rig.Get<AwardDrawer>());

  // Off: the bet state's check does nothing.
  rig.ClearCalls();
  handler->NeedContinueAutoPlayAfterCheck();
  EXPECT_TRUE(rig.Calls().empty());

  handler->PrepareForStartAutoPlayAfterCheck();
  std::vector<std::string> continues;
  // The draw request is only recorded by the rig, so the loop makes the draws itself. The first
  // leaves 20 credits for a bet of 20 and auto play goes on; the second leaves 0 and switches it
  // off, which ends the loop. The bound of 3 keeps a fault from looping forever and still lets a
  // third draw show in the count.
  for (int round = 0; round < 3 && rig.Get<AutoPlayModel>()->GetPlayerSpecifiedState(); ++round) {
    draw->DrawWheelAwardAfterCheck();
    rig.Get<AutoPlayModel>()->SetGameIsRunningFlag(false);  // the bet state is entered again
    // Removes what the draw and its animations have recorded, so that the list collects only the
    // calls made by the decision to continue.
    rig.ClearCalls();
    handler->NeedContinueAutoPlayAfterCheck();
    rig.Get<AutoPlayPresenter>()->OnUpdate(0.1f);  // a continued round starts after its delay
    for (const auto& call : rig.Calls()) continues.push_back(call);
  }
  EXPECT_EQ(rig.draws, 2);
  EXPECT_EQ(continues, (std::vector<std::string>{"AutoPlayPresenter.NeedStartDrawWheelAward",
                                                 "AutoPlayView.InitializeAutoPlayButton",
                                                 "AutoPlayPresenter.CreditNoEnough"}));
  EXPECT_FALSE(rig.Get<AutoPlayModel>()->GetPlayerSpecifiedState());
}

}  // namespace
}  // namespace AwardTest
