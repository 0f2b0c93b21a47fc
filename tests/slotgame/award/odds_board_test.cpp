/*
 * Checks how one list of ten magnifications, in left-to-right board order, feeds the scoring
 * tables, the nine displays and the percentage factor. The model splits the list into its tables
 * and fires a change event, the presenter passes the values on to the board view, and the handler
 * multiplies the starting list by the parser's factor. Revert goes back to the list stored as the
 * initial one, so that list has to be set before a revert can be of use.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "award_rig.h"
#include "slotgame/award/magnification_board.h"
#include "slotgame/award/magnification_modifiers.h"

namespace AwardTest {
namespace {

// Each value is its list index plus one, so an expected table shows directly which places it was
// read from.
const std::vector<int> kOneToTen = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};

// The big table reads the list backwards, from index 3 down to 1, which gives 4, 3, 2. The small
// table takes indexes 5 to 7 in order, and the bar table takes index 9 and then index 4. Apple is
// index 0 and cherry index 8.
TEST(GameMagnificationModel, LeftToRightListMapsOntoTheScoringTables) {
  AwardRig rig;
  rig.SetUp(QuietSet());
  auto model = rig.Get<GameMagnificationModel>();
  int changes = 0;
  auto subscription = model->RegisterOnMagnificationChangedEvent([&] { ++changes; });

  model->SetLeftToRightMags(kOneToTen);

  EXPECT_EQ(changes, 1);
  EXPECT_EQ(model->GetBigMags(), (std::vector<int>{4, 3, 2}));
  EXPECT_EQ(model->GetSmallMags(), (std::vector<int>{6, 7, 8}));
  EXPECT_EQ(model->GetBarMags(), (std::vector<int>{10, 5}));
  EXPECT_EQ(model->GetAppleMag(), 1);
  EXPECT_EQ(model->GetCherryMag(), 9);
  EXPECT_EQ(model->GetLeftToRightMagnifications(), kOneToTen);
  // Scoring reads the same tables: a Seven pays the new first big value.
  rig.Bet(1, 2);
  EXPECT_EQ(rig.Get<BonusScoreCalculator>()->CalculateScoreByLampEnum(LampEnum::Seven), 4 * 2);
  EXPECT_EQ(rig.Get<BarCalculator>()->Calculate(LampEnum::SmallBar), 0);  // no bet on slot 0
}

TEST(GameMagnificationModel, SingleTableSettersFireNothingAndRevertRestoresTheInitialList) {
  AwardRig rig;
  rig.SetUp(QuietSet());
  auto model = rig.Get<GameMagnificationModel>();
  const auto installed = model->GetLeftToRightMagnifications();
  EXPECT_EQ(installed, (std::vector<int>{5, 20, 30, 40, 100, 20, 15, 10, 2, 50}));
  int changes = 0;
  auto subscription = model->RegisterOnMagnificationChangedEvent([&] { ++changes; });

  model->SetBigMags({7, 7, 7});
  model->SetSmallMags({7, 7, 7});
  model->SetBarMags({7, 7});
  model->SetAppleMag(7);
  model->SetCherryMag(7);
  EXPECT_EQ(changes, 0);

  model->SetInitMagnificationsLeftToRight(installed);
  // Revert fires the event once and overwrites the sevens written above. Storing the initial list
  // on the line before fires nothing, or the count would be 2.
  model->Revert();
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(model->GetLeftToRightMagnifications(), installed);
  EXPECT_THROW(model->SetLeftToRightMags({1, 2, 3}), GameFramework::ArgumentException);
}

// Keeps the last number given to each display. The -1 marks a display that was never set, and at()
// throws if an index beyond the nine arrives.
class FakeBoard : public IGameMagnificationView {
 public:
  void SetUp() override { ++setUps; }
  void SetNumber(int index, int number) override { shown.at(static_cast<std::size_t>(index)) = number; }
  void OnUpdate(float) override {}
  int setUps = 0;
  std::vector<int> shown = std::vector<int>(9, -1);
};

TEST(GameMagnificationPresenter, ShowsNineDisplaysAndTheLastSetUpFixesTheRevertValues) {
  AwardRig rig;
  auto board = std::make_shared<FakeBoard>();
  GameMagnificationPresenter presenter(rig.Get<GameMagnificationModel>(), board);
  // The scene builder's run comes before the drawer set-up installs the starting values.
  // Only cherry and apple have their values from the start.
  presenter.SetUp();
  EXPECT_EQ(board->shown, (std::vector<int>{2, 5, 0, 0, 0, 0, 0, 0, 0}));
  rig.SetUp(QuietSet());
  presenter.SetUp();
  EXPECT_EQ(board->setUps, 2);
  //                    cherry apple bell lemon orange seven star watermelon bigbar
  EXPECT_EQ(board->shown, (std::vector<int>{2, 5, 20, 15, 10, 40, 30, 20, 100}));

  presenter.SetLeftToRightMags(kOneToTen);
  EXPECT_EQ(board->shown, (std::vector<int>{9, 1, 6, 7, 8, 4, 3, 2, 5}));  // small bar 10 not shown
  presenter.Revert();
  // The values come from the second set-up. Had the first one counted, most of the board would go
  // back to 0.
  EXPECT_EQ(presenter.GetLeftToRightMagnifications(),
            (std::vector<int>{5, 20, 30, 40, 100, 20, 15, 10, 2, 50}));
  EXPECT_EQ(board->shown, (std::vector<int>{2, 5, 20, 15, 10, 40, 30, 20, 100}));
}

// Unlike the model, the mock accepts a list of any length and does not derive the single tables
// from it, so those stay empty or 0.
TEST(MockMagnificationPresenter, KeepsTheListsAndNothingElse) {
  MockMagnificationPresenter mock;
  mock.SetInitMagnificationsLeftToRight({1, 1});
  mock.SetLeftToRightMags({2, 2});
  EXPECT_EQ(mock.GetLeftToRightMagnifications(), (std::vector<int>{2, 2}));
  mock.Revert();
  EXPECT_EQ(mock.GetLeftToRightMagnifications(), (std::vector<int>{1, 1}));
  EXPECT_TRUE(mock.GetBigMags().empty());
  EXPECT_EQ(mock.GetCherryMag(), 0);
}

TEST(ActionSchedule, RunsInInsertionOrderAndRemovesTheFirstWithAnId) {
  ActionSchedule schedule;
  std::vector<int> ran;
  schedule.Add({[&] { ran.push_back(1); }, 0});
  schedule.Add({[&] { ran.push_back(2); }, 2});
  schedule.Add({[&] { ran.push_back(3); }, 0});
  // Two packages have id 0 and just the first of them goes, which is why IsExist(0) still holds
  // below. The remaining ids run as 2 and then 0, so the order is that of insertion and not of the
  // ids.
  schedule.Remove(0);
  schedule.Remove(5);  // absent: nothing happens
  schedule.TriggerInIndexSequence();
  EXPECT_EQ(ran, (std::vector<int>{2, 3}));
  EXPECT_TRUE(schedule.IsExist(0));
  EXPECT_FALSE(schedule.IsExist(5));
  schedule.Find(5).Invoke();  // the empty package
  EXPECT_EQ(ran.size(), 2u);
}

// The cheese factor over a presenter whose starting values are `start`.
struct CheeseFixture {
  // The start list is stored both as the initial and as the current one, so a factor and a revert
  // begin from the same numbers. The handler is set up last, once the presenter has its values.
  explicit CheeseFixture(std::vector<int> start) {
    presenter->SetInitMagnificationsLeftToRight(start);
    presenter->SetLeftToRightMags(start);
    handler.SetUp();
  }
  std::shared_ptr<MockMagnificationPresenter> presenter = std::make_shared<MockMagnificationPresenter>();
  std::shared_ptr<MagnificationPercentageParser> parser = std::make_shared<MagnificationPercentageParser>();
  MagnificationModifiedHandler handler{parser, presenter, std::make_shared<ActionSchedule>()};
};

TEST(MagnificationModifiedHandler, FactorRoundsHalvesToEven) {
  struct Case {
    float factor;
    std::vector<int> start;
    std::vector<int> expected;
  };
  const Case cases[] = {
      {1.5f, {2, 3, 5}, {3, 4, 8}},        // 4.5 -> 4, 7.5 -> 8
      {2.5f, {1, 3, 0}, {2, 8, 0}},        // 2.5 -> 2, 7.5 -> 8
      {1.1f, {10, 100, 7}, {11, 110, 8}},  // float products 11.0000002, 110.0000024, 7.7
      {0.5f, {1, 3, 5}, {0, 2, 2}},        // 0.5 -> 0, 1.5 -> 2, 2.5 -> 2
  };
  for (const auto& c : cases) {
    CheeseFixture fixture(c.start);
    fixture.parser->SetPercentage(c.factor);
    fixture.handler.ApplyPercentage();
    EXPECT_EQ(fixture.presenter->GetLeftToRightMagnifications(), c.expected) << c.factor;
    EXPECT_TRUE(fixture.parser->IsApplied());
  }
}

TEST(MagnificationModifiedHandler, ApplyingTwiceStartsFromTheStartingValuesAndRevertReturnsThem) {
  CheeseFixture fixture({2, 4, 10});
  fixture.parser->SetPercentage(1.5f);
  fixture.handler.ApplyPercentage();
  fixture.handler.ApplyPercentage();
  // A second factor on top of the first result would give 4, 9 and 22, since 3 * 1.5 = 4.5 rounds
  // to 4 and 15 * 1.5 = 22.5 to 22.
  EXPECT_EQ(fixture.presenter->GetLeftToRightMagnifications(), (std::vector<int>{3, 6, 15}));
  fixture.handler.RevertPercentage();
  EXPECT_EQ(fixture.presenter->GetLeftToRightMagnifications(), (std::vector<int>{2, 4, 10}));
  // Without a factor in force the revert leaves the starting values.
  fixture.handler.RevertPercentage();
  EXPECT_EQ(fixture.presenter->GetLeftToRightMagnifications(), (std::vector<int>{2, 4, 10}));
}

TEST(MagnificationModifiedHandler, CheeseOnTheModelRescoresAndRevertGivesTheInstalledValues) {
  AwardRig rig;
  rig.SetUp(QuietSet());
  auto model = rig.Get<GameMagnificationModel>();
  // The presenter's set-up after the drawer set-up fixes the values to return to.
  model->SetInitMagnificationsLeftToRight(model->GetLeftToRightMagnifications());
  // A test presenter over the model.
  class ModelPresenter : public MockMagnificationPresenter {
   public:
    explicit ModelPresenter(std::shared_ptr<GameMagnificationModel> m) : model_(std::move(m)) {}
    void SetLeftToRightMags(const std::vector<int>& mags) override { model_->SetLeftToRightMags(mags); }
    std::vector<int> GetLeftToRightMagnifications() const override {
      return model_->GetLeftToRightMagnifications();
    }
    void Revert() override { model_->Revert(); }

   private:
    std::shared_ptr<GameMagnificationModel> model_;
  };
  auto parser = std::make_shared<MagnificationPercentageParser>();
  MagnificationModifiedHandler handler(parser, std::make_shared<ModelPresenter>(model),
                                       std::make_shared<ActionSchedule>());
  handler.SetUp();
  parser->SetPercentage(2.0f);
  handler.ApplyPercentage();
  EXPECT_EQ(model->GetLeftToRightMagnifications(),
            (std::vector<int>{10, 40, 60, 80, 200, 40, 30, 20, 4, 100}));
  rig.Get<BetRatioPresenter>()->SetBetRatio(1);
  rig.Bet(1, 1);
  // Seven's installed 40 is doubled to 80 by the factor, and one bet at ratio 1 pays exactly that.
  EXPECT_EQ(rig.Get<BonusScoreCalculator>()->CalculateScoreByLampEnum(LampEnum::Seven), 80);
  handler.RevertPercentage();
  EXPECT_EQ(model->GetLeftToRightMagnifications(), (std::vector<int>{5, 20, 30, 40, 100, 20, 15, 10, 2, 50}));
}

}  // namespace
}  // namespace AwardTest
