// The after-game treasure-box check-out: the intimacy bar's fills and pauses, the free and paid boxes, the
// skip, the grants in play and in the tutorial, and the way to the level-up panel.
#include "rewards/treasure/treasure_box_check_out.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ads/addition_number_effect_handler.h"
#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphics.h"
#include "framework/exceptions.h"
#include "framework/numbers/ui_number.h"
#include "petroom/increase_pet_intimacy_holder.h"
#include "petslots/views/game_check_out_view.h"
#include "rewards/analytics/purchase_treasure_box_senders.h"
#include "rewards/levelup/pet_level_up_panel.h"
#include "rewards/treasure/store_item_lookups.h"
#include "rewards/treasure/treasure_box_drawers.h"
#include "rewards/views/treasure_box_panel_view.h"
#include "shop/items/item_info_bag_handler.h"
#include "support/captured_log.h"
#include "support/fakes.h"
#include "support/heard_sounds.h"
#include "support/recording_cat.h"
#include "support/recording_currency.h"
#include "tutorial/tutorial_services.h"
#include "ui/widgets/ui_button_view.h"

namespace {

namespace Rewards = GameLogic::RewardSystem;
using Strings = std::vector<std::string>;

// Builds one award as the drawer would hand it out. The letter decides where it goes: "C" to the
// coins, "D" to the diamonds and "I" to the item bag, where index picks the item.
std::shared_ptr<const Rewards::StoreItemDefine> Award(const std::string& type, int amount, int index = 0) {
  auto award = std::make_shared<Rewards::StoreItemDefine>();
  award->type = type;
  award->amount = amount;
  award->awardIndex = index;
  return award;
}

// Makes one box per threshold, with ids from 1 and prices rising by 100. All cost coins except the
// last, which takes lastPrice: {100, 300, 600} gives prices of 100 coins, 200 coins and 300
// diamonds.
Rewards::TreasureBoxes Boxes(std::vector<int> thresholds,
                             GameUI::CurrencyType lastPrice = GameUI::CurrencyType::Diamond) {
  Rewards::TreasureBoxes boxes;
  for (std::size_t i = 0; i < thresholds.size(); ++i) {
    auto box = std::make_shared<Rewards::TreasureBoxDefinition>();
    box->id = static_cast<int>(i) + 1;
    box->consumedIntimacy = thresholds[i];
    box->consumedType = i + 1 == thresholds.size() ? lastPrice : GameUI::CurrencyType::Coin;
    box->consumedAmounts = 100 * (static_cast<int>(i) + 1);
    boxes.push_back(box);
  }
  return boxes;
}

// Takes the luck out of the draw: the boxes and awards are plain fields, matched by position, so
// box 1 holds the 20 diamonds. A test that wants other boxes sets them before Open().
class FakeDrawer : public TestSupport::Fake<Rewards::TreasureBoxAwardDrawer> {
 public:
  using Fake::Fake;
  Rewards::TreasureBoxes GetTreasureBox() override { return boxes; }
  std::vector<std::shared_ptr<const Rewards::StoreItemDefine>> DrawCurrentLevelTreasureBox() override {
    return awards;
  }
  Rewards::TreasureBoxes boxes = Boxes({100, 300, 600});
  Rewards::TreasureAwards awards = {Award("C", 500), Award("D", 20), Award("I", 2, 1)};
};

// Notes each call in the shared recorder and does nothing else, so the order of the level-up
// panel's calls can be compared with those of the cat and the grants.
class FakeLevelUpPanel : public TestSupport::Fake<Rewards::PetLevelUpPanelPresenter> {
 public:
  using Fake::Fake;
  void InitLevelUpPanel() override { Note_("InitLevelUpPanel"); }
  void Close() override { Note_("Close"); }
  void Initialize() override { Note_("Initialize"); }
  void SetTotalIncreasedIntimacy(int amount) override { NoteCall_("SetTotalIncreasedIntimacy", amount); }
  void SetScore(int score) override { NoteCall_("SetScore", score); }
  void Open() override { Note_("Open"); }
  void Start() override { Note_("Start"); }
  void SetPetLevelUpSkipButtonActive(bool active) override {
    NoteCall_("SetPetLevelUpSkipButtonActive", active);
  }
};

class FakeTutorial : public TestSupport::Fake<GameLogic::TutorialSystem::TutorialProgressRecorder> {
 public:
  using Fake::Fake;
  bool IsTeaching() const override { return teaching; }
  bool teaching = false;
};

// Grants at once, or when the test says.
class FakeAwardHandler : public Rewards::ITreasureAwardAcquiredHandler {
 public:
  explicit FakeAwardHandler(std::shared_ptr<TestSupport::CallRecorder> recorder)
      : recorder_(std::move(recorder)) {}
  void AcquiredAward(const std::shared_ptr<const Rewards::StoreItemDefine>& award) override {
    recorder_->Record("Grant(" + award->type + "," + std::to_string(award->amount) + ")");
    // With grantAtOnce the finish callback runs inside AcquiredAward, so a click has already
    // opened its box when it returns. With it off, the box waits for Finish().
    if (grantAtOnce) onFinished_();
  }
  // There is one slot: a later registration replaces the earlier one.
  void RegisterOnIncreasedFinishedEvent(std::function<void()> action) override {
    onFinished_ = std::move(action);
  }
  void Finish() { onFinished_(); }
  bool grantAtOnce = true;

 private:
  std::shared_ptr<TestSupport::CallRecorder> recorder_;
  // Starts as an empty action because calling an unset std::function throws; a grant made before
  // anyone registers is then harmless.
  std::function<void()> onFinished_ = [] {};
};

class FakePurchaseRecord : public Rewards::IPurchaseTreasureBoxRecordSender {
 public:
  explicit FakePurchaseRecord(std::shared_ptr<TestSupport::CallRecorder> recorder)
      : recorder_(std::move(recorder)) {}
  void SetSender(std::shared_ptr<Rewards::IPurchaseTreasureBoxSender>) override {}
  void SendPurchaseTreasureBoxIndex(int index) override {
    recorder_->Record("PurchaseTreasureBox(" + std::to_string(index) + ")");
  }

 private:
  std::shared_ptr<TestSupport::CallRecorder> recorder_;
};

// Wraps a raw pointer for constructors that want a shared_ptr, without taking ownership. The
// aliasing constructor with an empty owner keeps a use count of 0 and never deletes, so the object
// must outlive its users. A weak_ptr made from the result counts as expired from the start.
template <class T>
std::shared_ptr<T> Borrow(T* object) {
  return std::shared_ptr<T>(std::shared_ptr<void>{}, object);
}

// The real panel view, bar, panel, buyer, handler and statement over a fake drawer, grants and level-up
// panel; frames of 0.01 s tick the statement, the panel and the shared number counter.
struct CheckOutTest : ::testing::Test {
  // Builds the chain from the outside in: the views first, then the buyer and bar, the panel over
  // them, the handler over the panel and the statement over the handler. Each takes the one before
  // it as a constructor argument, so the order cannot be changed freely.
  CheckOutTest() {
    view = Rewards::TreasureBoxPanelViewTemplate().InstantiateAs<Rewards::TreasureBoxPanelView>(
        runtime.CreateObject("Canvas"));
    view->SetGameSoundPlayer(sounds.sound);
    view->SetUp();
    checkOutView = GameLogic::LittlePirrinGame::GameCheckOutViewTemplate()
                       .InstantiateAs<GameLogic::LittlePirrinGame::GameCheckOutView>(
                           runtime.CreateObject("CheckOutCanvas"));
    checkOutView->SetUp();
    // The order of the names matters, since pictures are picked by position: an "I" award of index
    // 1 shows the second item, "IntimacyFruit", and a diamond price shows "DiamondIcon".
    auto sprites = [&](const std::string& name, Strings names) {
      auto* store = runtime.CreateObject(name).AddComponent<GameUI::SpriteWareHouse>();
      std::vector<Engine::Sprite> list;
      for (const auto& n : names) list.emplace_back(n);
      store->SetSprites(list);
      return Borrow(store);
    };
    auto parser = std::make_shared<Rewards::StoreItemSpriteParser>(
        sprites("Items", {"LuckyCoin", "IntimacyFruit", "Firework", "Cheese"}),
        sprites("Treasure", {"Coin", "Diamond"}), nullptr);
    buyer = std::make_shared<Rewards::TreasureBoxBuyer>(
        nullptr, sounds.sound, select, nullptr, std::make_shared<FakePurchaseRecord>(recorder), grants);
    // The bar counts through the shared counter, which has to be ticked as well: Frames() does
    // that, and without it the bar's number would stand still.
    bar = std::make_shared<Rewards::BoxProgressPresenter>(sounds.sound, counter);
    panel = std::make_shared<Rewards::TreasureBoxPanelPresenter>(
        bar, Borrow<Rewards::ITreasureBoxPanelView>(view), cat, parser, buyer, select,
        sprites("Payment", {"USD", "DiamondIcon", "CoinIcon", "Yarn", "SilverVine"}));
    panel->SetUp();
    handler = std::make_shared<Rewards::OpenAwardBoxHandler>(
        std::make_shared<GameLogic::LittlePirrinGame::GameCheckOutPresenter>(
            Borrow<GameLogic::LittlePirrinGame::IGameCheckOutView>(checkOutView)),
        gain, buyer, levelUp, cat, panel, tutorial,
        std::make_shared<TestSupport::RecordingCurrencyDisplayer>(recorder));
    statement = std::make_shared<Rewards::StatementPresenter>(handler, drawer);
    statement->SetUp();
    // Puts the end of the bar into the same recorder as the fakes' calls. PlayTheBar() waits for
    // this entry, and tests without a bar run check that it is missing.
    barEnd = handler->RegisterOnEndOfProgress([this] { recorder->Record("BarEnd"); });
  }

  // Advances all three clocks by the same 0.01 s, so 100 frames make one second.
  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      statement->OnUpdate(0.01f);
      panel->OnUpdate(0.01f);
      counter->OnUpdate(0.01f);
    }
  }
  // Asks done() before the first tick, so a condition that already holds returns 0. A timeout
  // returns -1, which is why callers assert a result of at least 0; the default limit is about 20
  // s of game time.
  int FramesUntil(const std::function<bool()>& done, int limit = 2000) {
    for (int frame = 0; frame <= limit; ++frame) {
      if (done()) return frame;
      Frames(1);
    }
    return -1;
  }
  // The game's gain, then the check-out opened and its boxes shown.
  void Open(int gained) {
    // The gain goes in before the opening, because opening already passes the total on to the
    // level-up panel.
    gain->AddIntimacy(gained);
    statement->OpenAndPlayLuckDraw();
    // A failed ASSERT in a helper leaves only the helper. The calling test goes on, so its later
    // failures may just follow from this one.
    ASSERT_GE(FramesUntil([&] { return checkOutView->IsActive(); }), 0);
  }
  void PlayTheBar() {
    // Waits for exactly one end of the bar, counted since the recorder was last cleared.
    ASSERT_GE(FramesUntil([&] { return Count("BarEnd") == 1; }), 0);
  }
  Engine::GameObject& Part(const std::string& path) { return *view->GetGameObject().FindChild(path); }
  bool Shown(const std::string& path) { return Part(path).ActiveSelf(); }
  std::string Box(int i) { return "SingleAwardBoxView" + std::to_string(i); }
  // The free and paid buttons sit under treasureBoxBtn_. ActiveSelf() tells an object's own flag,
  // so a button counts as shown only if its parent is active too; FreeShown and PaidShown
  // therefore check both.
  bool PairShown(int i) { return Shown(Box(i) + "/treasureBoxBtn_"); }
  bool FreeShown(int i) { return PairShown(i) && Shown(Box(i) + "/treasureBoxBtn_/freeBtn_"); }
  bool PaidShown(int i) { return PairShown(i) && Shown(Box(i) + "/treasureBoxBtn_/paymentBtn_"); }
  std::string BoxState(int i) {
    return Part(Box(i)).GetComponent<Engine::Animator>()->GetCurrentAnimatorStateInfo(0).name;
  }
  std::string Text(const std::string& path) { return Part(path).GetComponent<Engine::UI::Text>()->GetText(); }
  int Number() {
    return Part("treasureBoxNumber_").GetComponent<GameFramework::Numbers::UINumber>()->GetNumber();
  }
  // Goes through the event system instead of invoking the button's event, so the result also tells
  // whether the click reached the button.
  Engine::UI::ClickResult Click(const std::string& path) {
    return runtime.Extension<Engine::UI::EventSystem>().Click(Part(path));
  }
  // Compares whole entries, arguments included. The Fake-based classes are listed with their class
  // name in front, as in "PetLevelUpPanelPresenter.Open", while the grant and purchase fakes write
  // bare entries such as "Grant(C,500)".
  int Count(const std::string& call) {
    const auto calls = recorder->Calls();
    return static_cast<int>(std::count(calls.begin(), calls.end(), call));
  }
  // Moves the newly played clips into heard before searching it, so a clip is still found on later
  // calls. A test that cares about a certain stretch clears heard at its start.
  bool Heard(const std::string& clip) {
    for (const auto& played : sounds.Heard()) heard.push_back(played);
    return std::find(heard.begin(), heard.end(), clip) != heard.end();
  }
  int HeardCount(const std::string& clip) {
    Heard(clip);
    return static_cast<int>(std::count(heard.begin(), heard.end(), clip));
  }

  Engine::Runtime runtime;
  TestSupport::HeardSounds sounds{runtime};
  Strings heard;
  // Has to stay above the fakes, whose initializers take it: declared below them, it would still
  // be unbuilt when they copy it.
  std::shared_ptr<TestSupport::CallRecorder> recorder = std::make_shared<TestSupport::CallRecorder>();
  std::shared_ptr<GameLogic::AdsSystem::AdditionNumberEffectHandler> counter =
      std::make_shared<GameLogic::AdsSystem::AdditionNumberEffectHandler>();
  std::shared_ptr<Rewards::TreasureBoxSelectContent> select =
      std::make_shared<Rewards::TreasureBoxSelectContent>();
  std::shared_ptr<FakeAwardHandler> grants = std::make_shared<FakeAwardHandler>(recorder);
  std::shared_ptr<SlotGameTest::RecordingLittleGameCatPresenter> cat =
      std::make_shared<SlotGameTest::RecordingLittleGameCatPresenter>(recorder);
  std::shared_ptr<GameLogic::PetRoomSystem::IncreasePetIntimacyHolder> gain =
      std::make_shared<GameLogic::PetRoomSystem::IncreasePetIntimacyHolder>();
  std::shared_ptr<FakeLevelUpPanel> levelUp = std::make_shared<FakeLevelUpPanel>(recorder);
  std::shared_ptr<FakeTutorial> tutorial = std::make_shared<FakeTutorial>(recorder);
  std::shared_ptr<FakeDrawer> drawer = std::make_shared<FakeDrawer>(recorder);
  Rewards::TreasureBoxPanelView* view = nullptr;
  GameLogic::LittlePirrinGame::GameCheckOutView* checkOutView = nullptr;
  std::shared_ptr<Rewards::TreasureBoxBuyer> buyer;
  std::shared_ptr<Rewards::BoxProgressPresenter> bar;
  std::shared_ptr<Rewards::TreasureBoxPanelPresenter> panel;
  std::shared_ptr<Rewards::OpenAwardBoxHandler> handler;
  std::shared_ptr<Rewards::StatementPresenter> statement;
  Engine::Subscription barEnd;
};

// The bar alone, thresholds 100, 300 and 600: what happens when, in frames of 0.01 s.
TEST_F(CheckOutTest, TheBarFillsOneThresholdAtATimeWithPausesAndEndsWhereTheGainDoes) {
  struct Case {
    int gain;
    Strings events;       // in order, with their frames
    std::vector<int> at;  // the frame of each event, within 5 (a frame of drift a phase)
    // One medal sound per completed fill, partial ones included: 450 stops at 100, 300 and 450,
    // which makes 3, while 300 stops at 100 and 300, which makes 2.
    int medals;
  };
  const Case cases[] = {
      // 0.6 s wait, 0.6 s fills, 0.6 s pauses; the last fill 300 to 450 takes 0.45 s.
      {450, {"Unlock(0)", "Unlock(1)", "CloseSkip", "End"}, {120, 240, 345, 345}, 3},
      // At the second threshold: it ends 0.6 s after the second unlock.
      {300, {"Unlock(0)", "Unlock(1)", "End"}, {120, 240, 300}, 2},
      // Above the last: three unlocks, then a last fill to the gain.
      {700, {"Unlock(0)", "Unlock(1)", "Unlock(2)", "CloseSkip", "End"}, {120, 240, 360, 480, 480}, 4},
      // Below the first: one partial fill (0.3 s), then the end at once.
      {50, {"CloseSkip", "End"}, {90, 90}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gain);
    auto events = std::make_shared<std::vector<std::pair<std::string, int>>>();
    int frame = 0;
    std::vector<int> numbers;
    // A bar of the test's own hides the fixture's, which is never played here. A new one for each
    // case keeps one case's registrations and progress out of the next.
    Rewards::BoxProgressPresenter bar(sounds.sound, counter);
    // The index is captured by value and the frame by reference, so each callback reports its own
    // box together with the frame in which it ran.
    for (int i = 0; i < 3; ++i)
      bar.RegisterOnOpenBoxEvent(i, [&, i] {
        events->push_back({"Unlock(" + std::to_string(i) + ")", frame});
      });
    bar.RegisterOnCloseSkipButtonEvent([&] { events->push_back({"CloseSkip", frame}); });
    bar.RegisterOnStopOfProgress([&] { events->push_back({"End", frame}); });
    bar.RegisterOnNumberAddEvent([&](int number) { numbers.push_back(number); });
    bar.SetMaxAmounts({100, 300, 600});
    bar.SetIntimacyAmount(c.gain);
    bar.Init();
    bar.Play();
    heard.clear();
    // Clearing heard is not enough: clips still waiting in the sound player from the case before
    // would be collected later and counted as this case's medals.
    sounds.Heard();
    // 7 s, well past the longest case's end at frame 480, so a surplus event after the end would
    // show up in the count. The counter lives outside the loop because the callbacks read it.
    for (frame = 1; frame <= 700; ++frame) {
      bar.OnUpdate(0.01f);
      counter->OnUpdate(0.01f);
      Heard("");  // the bar cuts its sounds at each arrival
    }
    std::string happened;
    for (const auto& [event, at] : *events) happened += event + "@" + std::to_string(at) + " ";
    SCOPED_TRACE(happened);
    // Must be fatal: the loop below indexes the events by the expected count and would read past
    // the end of a shorter list.
    ASSERT_EQ(events->size(), c.events.size());
    for (std::size_t i = 0; i < c.events.size(); ++i) {
      EXPECT_EQ((*events)[i].first, c.events[i]);
      EXPECT_NEAR((*events)[i].second, c.at[i], 5) << c.events[i];
    }
    EXPECT_EQ(numbers.back(), c.gain);
    // The number never runs backwards, not even where one fill ends and the next begins.
    EXPECT_TRUE(std::is_sorted(numbers.begin(), numbers.end()));
    EXPECT_EQ(HeardCount("GetMedal"), c.medals);
  }
}

TEST_F(CheckOutTest, FreeBoxesOpenFirstThenThePaidOneAndNext) {
  // 450 reaches the thresholds 100 and 300 but not 600, so boxes 0 and 1 become free and box 2 has
  // to be paid for.
  Open(450);
  EXPECT_TRUE(Shown("skipButton_"));
  EXPECT_EQ(Text(Box(1) + "/unlockScoreText_"), "300分");
  EXPECT_EQ(Text(Box(0) + "/awardAmount_"), "500");
  // The third box's price, 100 * 3, in the default last currency, diamonds.
  EXPECT_EQ(Text(Box(2) + "/treasureBoxBtn_/paymentAmount_"), "300");
  EXPECT_EQ(Part(Box(2) + "/treasureBoxBtn_/paymentTypeImage_")
                .GetComponent<Engine::UI::Image>()
                ->GetSprite()
                .Name(),
            "DiamondIcon");
  EXPECT_EQ(Part(Box(2) + "/awardImage_").GetComponent<Engine::UI::Image>()->GetSprite().Name(),
            "IntimacyFruit");
  // While the bar is still to run, no box has a button, so none can be opened early.
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(PairShown(i)) << i;
  EXPECT_EQ(Count("PetLevelUpPanelPresenter.SetTotalIncreasedIntimacy(450)"), 1);
  EXPECT_EQ(Count("GameCurrencyDisplayer.EnterFeedRoom"), 1);
  PlayTheBar();
  EXPECT_EQ(Number(), 450);
  EXPECT_FALSE(Shown("skipButton_"));
  EXPECT_TRUE(FreeShown(0));
  EXPECT_TRUE(FreeShown(1));
  EXPECT_FALSE(PairShown(2));
  EXPECT_FALSE(Shown("nextButton_"));
  EXPECT_EQ(Count("LittleGameCatPresenter.Hide"), 1);

  // The grant finishes inside the click, so the whole chain can be checked without a frame in
  // between: the award granted, the box opened and its buttons gone.
  ASSERT_EQ(Click(Box(0) + "/treasureBoxBtn_/freeBtn_"), Engine::UI::ClickResult::Clicked);
  EXPECT_EQ(Count("Grant(C,500)"), 1);
  EXPECT_EQ(BoxState(0), "OpenBox");
  EXPECT_FALSE(PairShown(0));
  EXPECT_TRUE(Shown(Box(2) + "/effects_"));  // every box's effects on at an opening
  // Box 1 is still free, so neither Next nor the third box's price is offered yet.
  EXPECT_FALSE(Shown("nextButton_"));
  // Opening the last free box is what brings up the paid offer and the Next button.
  ASSERT_EQ(Click(Box(1) + "/treasureBoxBtn_/freeBtn_"), Engine::UI::ClickResult::Clicked);
  EXPECT_EQ(Count("Grant(D,20)"), 1);
  EXPECT_FALSE(PairShown(1));
  // No free box left: the third offers its price, and Next shows.
  EXPECT_TRUE(PaidShown(2));
  EXPECT_FALSE(Shown(Box(2) + "/treasureBoxBtn_/freeBtn_"));
  EXPECT_TRUE(Shown("nextButton_"));

  // Cleared so that the exact list below holds the calls of the Next click alone.
  recorder->Clear();
  ASSERT_EQ(Click("nextButton_"), Engine::UI::ClickResult::Clicked);
  EXPECT_FALSE(view->IsActive());
  // The order counts: the level-up panel is opened and the cat is given its information and shown
  // before the panel starts.
  EXPECT_EQ(recorder->Calls(),
            (Strings{"PetLevelUpPanelPresenter.Open", "LittleGameCatPresenter.SetCatObjectInformation(1)",
                     "LittleGameCatPresenter.Show", "PetLevelUpPanelPresenter.Start"}));
  EXPECT_TRUE(Heard("Yes"));
}

TEST_F(CheckOutTest, WithoutGainTheBoxesOpenAtOnceForTheirPriceAndTheBarDoesNotRun) {
  Open(0);
  EXPECT_TRUE(Shown("noFreeAnimator_"));
  EXPECT_TRUE(Shown("nextButton_"));
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(PaidShown(i)) << i;
  // 2 s, more than twice the 0.9 s that even a small gain's bar needs to end, so a bar that had
  // started would have been recorded.
  Frames(200);
  EXPECT_FALSE(Shown("skipButton_"));
  EXPECT_EQ(Count("BarEnd"), 0);
  EXPECT_FALSE(Shown("progressBarEndAnimator_/shinning_"));
  EXPECT_NE(
      Part("progressBarEndAnimator_").GetComponent<Engine::Animator>()->GetCurrentAnimatorStateInfo(0).name,
      "Show");
}

TEST_F(CheckOutTest, BelowTheFirstThresholdEveryBoxOffersItsPriceOnceTheBarEnds) {
  // 50 is short of the first threshold, 100. The boxes end up as they do without any gain, but the
  // bar does run, so its end animation plays here.
  Open(50);
  PlayTheBar();
  EXPECT_TRUE(Shown("noFreeAnimator_"));
  EXPECT_TRUE(Shown("nextButton_"));
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(PaidShown(i)) << i;
  EXPECT_EQ(
      Part("progressBarEndAnimator_").GetComponent<Engine::Animator>()->GetCurrentAnimatorStateInfo(0).name,
      "Show");
}

TEST_F(CheckOutTest, ASkipDuringTheFirstFillShowsTheGainAndUnlocksTheReachedBoxesAtOnce) {
  Open(450);
  // Waits until the count is under way, so the skip has a running fill to interrupt and not just
  // the wait before it.
  ASSERT_GE(FramesUntil([&] { return Number() > 0; }), 0);
  // The slot game's skip flow.
  statement->CancelTimer();
  statement->CloseSkipButton();
  handler->CancelOpenTreasureBoxProcess();
  // Cancelling only stops the process; the end state is then set by hand, starting with the full
  // number.
  panel->SetIntimacyViewData(450);
  // Takes a count from the front, not an index: 2 gives boxes 0 and 1 their free buttons.
  // UnlockTreasureBox below takes one index at a time.
  panel->OpenFreeBtnFromFront(2);
  panel->UnlockTreasureBox(0);
  panel->UnlockTreasureBox(1);
  EXPECT_EQ(Number(), 450);
  EXPECT_FALSE(Shown("skipButton_"));
  EXPECT_EQ(BoxState(0), "Unlock");
  EXPECT_EQ(BoxState(1), "Unlock");
  EXPECT_TRUE(FreeShown(0));
  EXPECT_TRUE(FreeShown(1));
  // 6 s, well past the 3.45 s at which an uncancelled bar would end for 450, so leftover counting
  // or a late unlock would show.
  Frames(600);
  EXPECT_EQ(Number(), 450);  // the count does not go on
  EXPECT_EQ(Count("BarEnd"), 0);
  EXPECT_NE(BoxState(2), "Unlock");
}

TEST_F(CheckOutTest, TheTreasureSoundFollowsAnOpeningAndACancelDropsOnlyTheSound) {
  Open(450);
  PlayTheBar();
  heard.clear();
  // Called on the panel without a click. The opening itself happens at once, with the award of the
  // same position, here the 20 diamonds; only the sound is left for later frames.
  panel->TryOpenBox(1);
  EXPECT_EQ(Count("Grant(D,20)"), 1);
  EXPECT_EQ(select->GetSelectIndex(), 1);
  EXPECT_FALSE(PairShown(1));
  // Brackets the delay: still silent after 0.21 s, heard by 0.24 s.
  Frames(21);
  EXPECT_FALSE(Heard("Treasure"));
  Frames(3);
  EXPECT_TRUE(Heard("Treasure"));
  // The first opening's clip is in the list by now and would be taken for the second's.
  heard.clear();
  panel->TryOpenBox(0);
  Frames(10);
  // Comes 0.1 s into the delay, before the sound is due. The 50 frames after it reach well past
  // that moment, so silence means the sound was dropped and not merely late.
  statement->CancelTimer();
  Frames(50);
  EXPECT_FALSE(Heard("Treasure"));
  EXPECT_EQ(BoxState(0), "OpenBox");
}

TEST_F(CheckOutTest, ABoxStaysShutUntilItsGrantHasFinished) {
  // Keeps the grant pending until Finish(), to look at the state between click and grant.
  grants->grantAtOnce = false;
  Open(450);
  PlayTheBar();
  ASSERT_EQ(Click(Box(0) + "/treasureBoxBtn_/freeBtn_"), Engine::UI::ClickResult::Clicked);
  EXPECT_TRUE(PairShown(0));
  // The count of free boxes drops from 2 to 1 at the click already, while the box keeps its
  // buttons until the grant finishes.
  EXPECT_EQ(panel->GetFreeBoxCount(), 1);
  grants->Finish();
  EXPECT_FALSE(PairShown(0));
  EXPECT_EQ(BoxState(0), "OpenBox");
}

TEST_F(CheckOutTest, APriceInAnotherCurrencyDoesNothing) {
  // Has to come before Open(), which takes the boxes from the drawer. Only the last box gets the
  // other currency.
  drawer->boxes = Boxes({100, 300, 600}, GameUI::CurrencyType::Yarn);
  Open(450);
  PlayTheBar();
  panel->TryOpenBox(2);
  // Nothing was recorded after the bar's end, so there was neither a grant nor a purchase record.
  EXPECT_EQ(recorder->Calls().back(), "BarEnd");
  EXPECT_NE(BoxState(2), "OpenBox");
}

TEST_F(CheckOutTest, ABoxListOtherThanThreeIsRefused) {
  // One below and one above the three boxes the view has room for.
  for (std::size_t count : {2u, 4u}) {
    drawer->boxes = Boxes(std::vector<int>(count, 100));
    // Caught by hand because EXPECT_THROW would check the type only, not the message with its
    // count.
    try {
      handler->SetTreasureBox(drawer->boxes);
      ADD_FAILURE() << "accepted " << count;
    } catch (const GameFramework::ArgumentException& e) {
      EXPECT_EQ(std::string(e.what()), "the treasure-box panel takes 3 boxes, got " + std::to_string(count));
    }
  }
}

TEST_F(CheckOutTest, WhileTheTutorialTeachesNextHidesTheLevelUpSkip) {
  tutorial->teaching = true;
  // Without a gain there is no bar to wait for, so Next can be called straight away.
  Open(0);
  recorder->Clear();
  handler->OnClickTreasurePanelNextButtonEvent();
  EXPECT_EQ(recorder->Calls().back(), "PetLevelUpPanelPresenter.SetPetLevelUpSkipButtonActive(false)");
}

TEST(TreasureBoxAwardAcquiredHandler, AnUnknownLetterGrantsNothingLogsAndNeverFinishes) {
  TestSupport::CapturedLog log;
  // All three collaborators are null: an unknown type is turned down before any of them is needed.
  Rewards::TreasureBoxAwardAcquiredHandler handler(nullptr, nullptr, nullptr);
  bool finished = false;
  handler.RegisterOnIncreasedFinishedEvent([&] { finished = true; });
  handler.AcquiredAward(Award("X1", 5));
  handler.AcquiredAward(std::make_shared<Rewards::StoreItemDefine>());  // the empty award
  EXPECT_FALSE(finished);
  EXPECT_EQ(log.Count(Logging::LogLevelEnum::Error, "treasure award of unknown type \"X1\" not granted"), 1);
  EXPECT_EQ(log.Count(Logging::LogLevelEnum::Error, "treasure award of unknown type \"\" not granted"), 1);
}

// Notes the item type as its number, so the expected call can be written as plain text.
class FakeItemBag : public TestSupport::Fake<GameLogic::IAPSystem::ItemInfoBagHandler> {
 public:
  using Fake::Fake;
  void AddItem(GameNetwork::ItemEnum type, int amount) override {
    NoteCall_("AddItem", static_cast<int>(type), amount);
  }
};

TEST(TeachingTreasureAwardAcquiredHandler, ShowsTheAwardOnTheBarOrInTheBagQueuesItAndFinishesAtOnce) {
  auto recorder = std::make_shared<TestSupport::CallRecorder>();
  TestSupport::FakeCounter coins, diamonds;
  // A start other than 0 shows that the award is added to the amount and does not replace it: 1000
  // + 500 = 1500.
  coins.presenter->SetNumber(1000);
  auto queue = std::make_shared<Rewards::TreasureAwardAcquiredDispatcher>(nullptr);
  Rewards::TeachingTreasureAwardAcquiredHandler handler(
      diamonds.presenter, coins.presenter, std::make_shared<FakeItemBag>(recorder), queue, nullptr, nullptr);
  int finished = 0;
  handler.RegisterOnIncreasedFinishedEvent([&] { ++finished; });
  handler.AcquiredAward(Award("C", 500));
  handler.AcquiredAward(Award("D", 20));
  handler.AcquiredAward(Award("I", 2, 3));
  EXPECT_EQ(finished, 3);
  EXPECT_EQ(coins.presenter->GetCurrentAmount(), 1500);
  EXPECT_EQ(diamonds.presenter->GetCurrentAmount(), 20);
  // The award's index becomes the item type and its amount the number of items: index 3, amount 2.
  EXPECT_EQ(recorder->Calls(), Strings{"ItemInfoBagHandler.AddItem(3,2)"});
  // The awards shown on the bars are queued just like the one in the bag, in the order they were
  // acquired.
  ASSERT_EQ(queue->GetAwards().size(), 3u);
  EXPECT_EQ(queue->GetAwards()[0]->type, "C");
  EXPECT_EQ(queue->GetAwards()[2]->type, "I");
  Rewards::TreasureAwardAcquiredDispatcher(nullptr).Dispatch();  // an empty queue sends nothing
}

}  // namespace
