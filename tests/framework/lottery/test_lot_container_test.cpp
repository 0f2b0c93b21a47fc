/*
 * Builds a small scene with draw buttons and a text, then drives it as a user would. A click on a
 * button adds draws to the component's lot container, and a runtime step writes the counts and
 * shares into the text. The tests compare that text with the container's own counts.
 */
#include "framework/lottery/test_lot_container.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/ui/graphics.h"
#include "engine/ui/selectables.h"
#include "framework/lottery/lot_container.h"

namespace {

using GameFramework::Lottery::TestLotContainer;

struct TestLotContainerScene : ::testing::Test {
  // The buttons and the text are created before the component because its settings carry pointers
  // to them.
  TestLotContainerScene() {
    Engine::GameObject& root = runtime.CreateObject("TestLotContainer");
    TestLotContainer::Settings settings;
    settings.tolerance = 0.01f;
    // Buttons are stored in the order of kDrawTimes, so buttons[i] stands for kDrawTimes[i].
    for (int times : TestLotContainer::kDrawTimes) {
      auto* button =
          runtime.CreateObject("Draw" + std::to_string(times), &root).AddComponent<Engine::UI::Button>();
      buttons.push_back(button);
      settings.drawButtons.push_back(button);
    }
    text = runtime.CreateObject("countText", &root).AddComponent<Engine::UI::Text>();
    settings.countText = text;
    scene = root.AddComponent<TestLotContainer>(settings);
  }
  // Sums the counts of all lots, which gives the draws made so far.
  int TotalDraws() const {
    std::vector<int> counts;
    scene->GetLotContainer().GetAllCounts(counts);
    int total = 0;
    for (int c : counts) total += c;
    return total;
  }

  Engine::Runtime runtime;
  std::vector<Engine::UI::Button*> buttons;
  Engine::UI::Text* text = nullptr;
  TestLotContainer* scene = nullptr;
};

TEST_F(TestLotContainerScene, TheContainerHoldsTheSevenTestWeights) {
  const auto& lots = scene->GetLotContainer();
  ASSERT_EQ(lots.GetTotalNumberOfLots(), 7);
  EXPECT_EQ(lots.GetIndexOfMaxPercentage(), 5);
  EXPECT_EQ(lots.GetExcludeComparatorCountMax(), 2.0f);
  // The text is read after a frame has run. With no draws yet, each share must read 0.00% although
  // the total is zero.
  runtime.Step(1.0f / 60.0f);
  EXPECT_EQ(text->GetText(),
            "Lot 0: 0 (0.00%)\nLot 1: 0 (0.00%)\nLot 2: 0 (0.00%)\nLot 3: 0 (0.00%)\nLot 4: 0 (0.00%)\n"
            "Lot 5: 0 (0.00%)\nLot 6: 0 (0.00%)");
}

TEST_F(TestLotContainerScene, EachButtonDrawsAndReportsItsNumberOfTimes) {
  int expected = 0;
  for (std::size_t i = 0; i < 4; ++i) {
    buttons[i]->OnClick().Invoke();
    // Counts are not cleared between clicks, so each click adds to the earlier ones.
    expected += TestLotContainer::kDrawTimes[i];
    EXPECT_EQ(TotalDraws(), expected) << i;
  }
  EXPECT_EQ(expected, 1111);
}

TEST_F(TestLotContainerScene, TheTextShowsEachLotsCountAndShareEveryFrame) {
  buttons[5]->OnClick().Invoke();  // 100000 draws
  runtime.Step(1.0f / 60.0f);
  const std::string shown = text->GetText();
  EXPECT_EQ(shown, scene->CountText());
  // The fairness rule keeps a long run close to the weights: lot 5 (0.2) near a fifth of all draws.
  const int lot5 = scene->GetLotContainer().GetCount(5);
  // The margin accepts between 18000 and 22000 draws of lot 5.
  EXPECT_NEAR(lot5 / 100000.0, 0.2, 0.02);
  // The opening bracket ends the number, so a longer count with the same first digits cannot
  // match.
  EXPECT_NE(shown.find("Lot 5: " + std::to_string(lot5) + " ("), std::string::npos);
}

}  // namespace
