/*
 * Checks the bet presenters and models without a screen, using views that record what they are
 * told to show. A call on a presenter updates its state and then pushes the result to the view, so
 * the recorded lists reveal both the values and the number of updates. The bet numbers need SetUp
 * before changes reach the view. The BetViews tests at the end use the real stake and ratio views,
 * built from their templates.
 */
#include "slotgame/betting/bet_presenters.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "framework/exceptions.h"
#include "petslots/gateway/game_score_ratio_model.h"
#include "slotgame/betting/bet_models.h"
#include "slotgame/betting/bet_views.h"
#include "slotgame/lamps/lamp_views.h"

namespace BetPresentersTest {

using namespace GameLogic::LittlePirrinGame;

// Appends every call instead of keeping the latest, so the list's size counts the updates and an
// empty list proves that none was sent.
class RecordingBetNumbersView : public IBetNumbersView {
 public:
  void SetUp() override {}
  void SetBetNumbers(const std::vector<int>& numbers) override { shown.push_back(numbers); }
  std::vector<std::vector<int>> shown;
};

class RecordingCurrentBetView : public ICurrentBetView {
 public:
  void SetNumber(int number) override { shown.push_back(number); }
  std::vector<int> shown;
};

class RecordingBetRatioView : public IBetRatioView {
 public:
  void SetRatio(const std::string& ratio) override { shown.push_back(ratio); }
  std::vector<std::string> shown;
};

// GoogleTest builds a new fixture for each test, so bets don't carry over. The model and view must
// stay declared above the presenter, because members are initialised in that order and the
// presenter is built from both.
struct BetNumbersFixture : ::testing::Test {
  std::shared_ptr<BetNumbersModel> model = std::make_shared<BetNumbersModel>();
  std::shared_ptr<RecordingBetNumbersView> view = std::make_shared<RecordingBetNumbersView>();
  BetNumberPresenter presenter{model, view};
};

TEST_F(BetNumbersFixture, EachChangeShowsAllNineNumbers) {
  presenter.SetUp();
  presenter.IncreaseBet(2);
  presenter.IncreaseBet(2);
  presenter.IncreaseBet(8);
  EXPECT_EQ(presenter.GetBetByIndex(2), 2);
  EXPECT_EQ(presenter.GetTotalBetCount(), 3);
  EXPECT_FALSE(presenter.AreBetNumbersZero());
  // Three increases give three updates, and each one carries the full list of nine. Two bets on
  // slot 2 and one on slot 8 make a total of 3.
  ASSERT_EQ(view->shown.size(), 3u);
  EXPECT_EQ(view->shown.back(), (std::vector<int>{0, 0, 2, 0, 0, 0, 0, 0, 1}));
  // The highest bet is the largest number on a single slot, here 2 on slot 2, not the total of 3.
  EXPECT_EQ(model->GetHighestBet(), 2);

  // Clearing is shown through the same path as a bet, and the highest bet falls back to 0 with the
  // numbers.
  presenter.Clear();
  EXPECT_TRUE(presenter.AreBetNumbersZero());
  EXPECT_EQ(view->shown.back(), std::vector<int>(9, 0));
  EXPECT_EQ(model->GetHighestBet(), 0);

  // Adds one bet to each of the nine slots, so the total goes from 0 to 9.
  presenter.IncreaseAll();
  EXPECT_EQ(presenter.GetTotalBetCount(), 9);
}

// A bet made before SetUp doesn't throw but stays invisible, and SetUp then discards it. Callers
// must set the presenter up before taking bets.
TEST_F(BetNumbersFixture, NothingIsShownBeforeTheSetUp) {
  presenter.IncreaseBet(0);
  EXPECT_TRUE(view->shown.empty());
  presenter.SetUp();  // starts again from zero
  EXPECT_TRUE(presenter.AreBetNumbersZero());
}

TEST_F(BetNumbersFixture, SlotsOutsideTheNineAreRefused) {
  presenter.SetUp();
  // The nearest indexes on either side of the valid range 0 to 8. Reading is guarded as strictly
  // as betting.
  for (int bad : {-1, 9}) {
    EXPECT_THROW(presenter.IncreaseBet(bad), GameFramework::ArgumentOutOfRangeException) << bad;
    EXPECT_THROW(presenter.GetBetByIndex(bad), GameFramework::ArgumentOutOfRangeException) << bad;
  }
  // Neither SetUp nor a refused bet sends an update, so the view has received nothing.
  EXPECT_TRUE(view->shown.empty());
}

TEST_F(BetNumbersFixture, TheCreditNotEnoughEventReachesItsListener) {
  presenter.InvokeBetCreditNotEnoughEvent();  // no listener yet: nothing happens
  int raised = 0;
  auto subscription = presenter.RegisterOnBetCreditNotEnoughEvent([&] { ++raised; });
  presenter.InvokeBetCreditNotEnoughEvent();
  // Raised twice but counted once: the event from before the registration isn't kept for later
  // listeners.
  EXPECT_EQ(raised, 1);
}

TEST(CurrentBetPresenter, StoresAndShowsTheStake) {
  auto view = std::make_shared<RecordingCurrentBetView>();
  CurrentBetPresenter presenter(view);
  EXPECT_EQ(presenter.GetCurrentBets(), 0);
  presenter.SetCurrentBets(90);
  EXPECT_EQ(presenter.GetCurrentBets(), 90);
  // Exactly one entry: the initial stake of 0 can be read from the presenter but isn't pushed to
  // the view.
  EXPECT_EQ(view->shown, std::vector<int>{90});
}

TEST(BetRatioPresenter, ShowsOneToTheRatio) {
  auto view = std::make_shared<RecordingBetRatioView>();
  auto model = std::make_shared<BetRatioModel>();
  // The view comes first here and the model second, the reverse of BetNumberPresenter.
  BetRatioPresenter presenter(view, model);
  presenter.SetUp();
  presenter.SetBetRatio(50);
  EXPECT_EQ(presenter.GetBetRatio(), 50);
  EXPECT_EQ(view->shown, std::vector<std::string>{"1 : 50"});
}

// The facade takes the ratio from the chosen settings and sets it on the presenter, which shows
// it. A chosen 0 passes through as "1 : 0" and is not replaced by a default.
TEST(LittlePirrinGameBetFacade, TheChosenRatioIsShown) {
  const struct {
    int chosen;
    int ratio;
  } cases[] = {{50, 50}, {1, 1}, {0, 0}};
  for (const auto& c : cases) {
    // New objects for each case, so that the recorded list holds just that case's single update.
    auto view = std::make_shared<RecordingBetRatioView>();
    auto ratioPresenter = std::make_shared<BetRatioPresenter>(view, std::make_shared<BetRatioModel>());
    ratioPresenter->SetUp();
    auto chosen = std::make_shared<GameScoreRatioModel>();
    chosen->SetLittleGameEnterSettings({{1, c.chosen}});
    LittlePirrinGameBetFacade(ratioPresenter, chosen).InitializeGameRatio();
    EXPECT_EQ(ratioPresenter->GetBetRatio(), c.ratio) << c.chosen;
    EXPECT_EQ(view->shown, std::vector<std::string>{"1 : " + std::to_string(c.ratio)}) << c.chosen;
  }
}

// Thousands and millions are cut down, not rounded: 2500 becomes "2K", and 999'999 stays "999K"
// instead of turning into "1M". The cases sit on both sides of the limits at 1000 and 1'000'000.
TEST(BetRatioModel, RatioStrings) {
  const struct {
    int ratio;
    const char* text;
  } cases[] = {{0, "0"},          {999, "999"},      {1000, "1K"},       {2500, "2K"},
               {999'999, "999K"}, {1'000'000, "1M"}, {12'345'678, "12M"}};
  for (const auto& c : cases) EXPECT_EQ(BetRatioModel::GetRatioString(c.ratio), c.text) << c.ratio;
  BetRatioModel model;
  model.SetRatio(5000);
  EXPECT_EQ(model.GetCurrentRatioString(), "5K");
}

TEST(BetViews, StakeAndRatioOnScreen) {
  Engine::Runtime runtime;
  auto* stake = CurrentBetViewTemplate().InstantiateAs<CurrentBetView>(runtime.CreateObject("Canvas"));
  // ASSERT and not EXPECT, because the next lines dereference the pointer and the test has to stop
  // if the template gave no view.
  ASSERT_NE(stake, nullptr);
  stake->SetUp();
  EXPECT_EQ(stake->GetNumber(), 0);
  stake->SetNumber(300);
  EXPECT_EQ(stake->GetNumber(), 300);

  auto* ratio = BetRatioViewTemplate().InstantiateAs<BetRatioView>(runtime.CreateObject("Canvas"));
  ASSERT_NE(ratio, nullptr);
  ratio->SetUp();
  // The view keeps the text as given; building "1 : n" is the presenter's work.
  ratio->SetRatio("1 : 10");
  EXPECT_EQ(ratio->GetRatio(), "1 : 10");
}

TEST(BetViews, AViewWithoutItsPartStopsTheSetUp) {
  Engine::Runtime runtime;
  auto* stake = runtime.CreateObject("Bare").AddComponent<CurrentBetView>();
  // The transform is supplied, so SetUp throws even though that reference is set.
  stake->SetRectTransform(stake->GetGameObject().AddComponent<Engine::RectTransform>());
  EXPECT_THROW(stake->SetUp(), GameFramework::NullReferenceException);
  auto* ratio = runtime.CreateObject("Bare").AddComponent<BetRatioView>();
  ratio->SetRectTransform(ratio->GetGameObject().AddComponent<Engine::RectTransform>());
  EXPECT_THROW(ratio->SetUp(), GameFramework::NullReferenceException);
}

}  // namespace BetPresentersTest
