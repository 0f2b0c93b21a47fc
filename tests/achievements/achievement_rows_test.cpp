// The achievement window's list of rows: a row's look from its data, the claim press, the order (by
// percentage, equal rows in slot order, claimed then inactive rows last), the places, the names in display
// order and the content's height.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "achievements/menu/achievement_menu.h"
#include "achievements/views/achievement_content_views.h"
#include "achievements/views/achievement_menu_views.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/ui/graphics.h"
#include "framework/exceptions.h"
#include "ui/widgets/ui_button_view.h"

namespace AchievementRowsTest {

namespace A = GameLogic::AchievementSystem;

// Rows straight from the row template, each set up as the pool does.
class TemplateRows : public A::AchievementContentsUIPoolManager {
 public:
  // The base manager gets a null argument, so rows must come from the Get below. The runtime is
  // held by reference and must outlive this pool.
  explicit TemplateRows(Engine::Runtime& runtime)
      : AchievementContentsUIPoolManager(nullptr), runtime_(runtime) {}
  // Each call instantiates another row from the template; nothing is reused, so a second
  // BuildContents in a test works on fresh rows.
  A::AchievementContentPresenter* Get() override {
    auto* row = A::AchievementContentViewTemplate()
                    .Instantiate(runtime_)
                    .GetComponent<A::AchievementContentPresenter>();
    row->SetUp();
    row->GetGameObject().SetActive(true);
    return row;
  }

 private:
  Engine::Runtime& runtime_;
};

// Builds the data of one slot from its amounts. Description and award follow from the index, so a
// test can tell which slot a row came from: index 3 gives "slot 3" and 13. max must not be 0, as
// it is the divisor below.
A::AchievementData Row(int index, int current, int max, bool isGain = false, bool isActive = true) {
  A::AchievementData data;
  data.index = index;
  data.currentAmount = current;
  data.maxAmount = max;
  // Cast before dividing, since 5 / 10 in integers would be 0. The result is not clamped: 12 of 10
  // gives 1.2.
  data.progressPercentage = static_cast<float>(current) / static_cast<float>(max);
  data.isGain = isGain;
  data.IsActive = isActive;
  data.description = "slot " + std::to_string(index);
  data.awardCounts = 10 + index;
  return data;
}

struct AchievementRows : ::testing::Test {
  void SetUp() override {
    menuObject = &A::AchievementMenuViewTemplate().Instantiate(runtime);
    menu = menuObject->GetComponent<A::AchievementMenuView>();
    menu->SetUp();
    // The view belongs to its game object, so the presenter gets a shared_ptr made from an empty
    // owner: it points at menu but never deletes it.
    presenter = std::make_shared<A::AchievementMenuPresenter>(
        std::shared_ptr<A::IAchievementMenuView>(std::shared_ptr<void>(), menu), nullptr, nullptr);
    builder = std::make_shared<A::AchievementContentsUIBuilder>(
        presenter, std::make_shared<TemplateRows>(runtime), std::make_shared<A::AchievementSorter>());
  }
  // The description of each row in display order, by the names the list gives them.
  std::vector<std::string> Shown() {
    // Rows are looked up by their numbered names and not through DisplayContents, which keeps the
    // order the data came in. A name that is not found yields "?", so the comparison fails with a
    // readable list.
    std::vector<std::string> order;
    for (std::size_t k = 0; k < builder->DisplayContents().size(); ++k) {
      Engine::GameObject* row =
          menuObject->FindChild("scrollRect_/contentRoot_/AchievementContentView" + std::to_string(k));
      order.push_back(
          row == nullptr
              ? "?"
              : row->FindChild("achievementDescription")->GetComponent<Engine::UI::Text>()->GetText());
    }
    return order;
  }
  // The height set on the scroll content itself. It can be larger than TotalContentHeight, which
  // sums the rows without the minimum.
  float ContentHeight() {
    return menuObject->FindChild("scrollRect_/contentRoot_")
        ->GetComponent<Engine::RectTransform>()
        ->SizeDelta()
        .y;
  }

  // Declared first and so destroyed last: the builder's pool holds a reference to it, and the raw
  // pointers below point at objects made in it.
  Engine::Runtime runtime;
  Engine::GameObject* menuObject = nullptr;
  A::AchievementMenuView* menu = nullptr;
  std::shared_ptr<A::AchievementMenuPresenter> presenter;
  std::shared_ptr<A::AchievementContentsUIBuilder> builder;
};

TEST_F(AchievementRows, ClaimedAndInactiveRowsGoLastAndTheRestByPercentageWithEqualRowsInSlotOrder) {
  // Slots 1 and 4 tie at 0.5 and keep slot order, then slot 2 at 0. Slot 0 is full at 1.0 but
  // claimed, so it drops behind them, and slot 3 is inactive and ends last in spite of its 0.8.
  builder->BuildContents(
      {Row(0, 10, 10, true), Row(1, 5, 10), Row(2, 0, 10), Row(3, 8, 10, false, false), Row(4, 5, 10)});
  EXPECT_EQ(Shown(), (std::vector<std::string>{"slot 1", "slot 4", "slot 2", "slot 0", "slot 3"}));
  // Each placed under the one before it; the inactive row adds no height, and the list is at least 830.
  const auto& rows = builder->DisplayContents();
  // Rows are 150 apart downwards from 0, so place 4 is at -600. The inactive row gets a name and a
  // place too, although it is hidden.
  for (int k = 0; k < 5; ++k) {
    const Engine::GameObject* row =
        menuObject->FindChild("scrollRect_/contentRoot_/AchievementContentView" + std::to_string(k));
    EXPECT_EQ(row->GetComponent<Engine::RectTransform>()->AnchoredPosition().y,
              -150.0f * static_cast<float>(k))
        << k;
  }
  // Index 3 is the data's position, here slot 3, the inactive one. The row shown at place 3 is
  // slot 0.
  EXPECT_FALSE(rows[3]->View().IsActive());
  // Four active rows of 150 make 600, which is under the minimum, so the content is 830 high.
  EXPECT_EQ(builder->TotalContentHeight(), 600.0f);
  EXPECT_EQ(ContentHeight(), 830.0f);
  // Seven active rows pass the minimum.
  std::vector<A::AchievementData> seven;
  for (int i = 0; i < 7; ++i) seven.push_back(Row(i, 0, 10));
  builder->BuildContents(seven);
  // 7 * 150 = 1050.
  EXPECT_EQ(ContentHeight(), 1050.0f);
  // An empty tab: no rows, the minimum height.
  builder->BuildContents({});
  EXPECT_TRUE(builder->DisplayContents().empty());
  EXPECT_EQ(ContentHeight(), 830.0f);
}

TEST_F(AchievementRows, ARowShowsItsStateAmountsAndTextAndItsClaimButtonClaimsItsSlot) {
  // Slot 3 is put at position 1 of the list on purpose to keep the two numbers apart: the press
  // further down must report 3, not 1.
  A::AchievementData over = Row(3, 12, 10);
  // The data holds a backslash and an n as two characters; the row has to turn them into a real
  // line break.
  over.description = "Light 12\\nlamps";
  builder->BuildContents({Row(0, 2, 10), over, Row(2, 10, 10, true)});
  // Indexed in the order the data was given. On screen the ready row would come first, then the
  // locked one.
  A::AchievementContentPresenter* locked = builder->DisplayContents()[0];
  A::AchievementContentPresenter* ready = builder->DisplayContents()[1];
  A::AchievementContentPresenter* claimed = builder->DisplayContents()[2];
  auto part = [](A::AchievementContentPresenter* row, const std::string& path) {
    return row->GetGameObject().FindChild(path);
  };
  auto shown = [&](A::AchievementContentPresenter* row, const std::string& path) {
    return part(row, path)->ActiveSelf();
  };
  EXPECT_EQ(locked->GetStatus(), A::PrizeStatus::Lock);
  EXPECT_TRUE(shown(locked, "achievementButton_/lockBlock_"));
  EXPECT_FALSE(shown(locked, "achievementButton_/gainedButton_"));
  EXPECT_FALSE(shown(locked, "achievementExp/finishedBlock"));
  // Past its target: the real amount, the bar full, claimable.
  EXPECT_EQ(ready->GetStatus(), A::PrizeStatus::Unlock);
  EXPECT_TRUE(shown(ready, "achievementButton_/gainedButton_"));
  EXPECT_FALSE(shown(ready, "achievementButton_/lockBlock_"));
  EXPECT_TRUE(shown(ready, "achievementExp/finishedBlock"));
  EXPECT_EQ(part(ready, "achievementExp/progress")->GetComponent<Engine::UI::Text>()->GetText(), "12/10");
  // 400 is the full bar. Following the unclamped 1.2 it would be 480 wide.
  EXPECT_EQ(
      part(ready, "achievementExp/progressBar_/bar_")->GetComponent<Engine::RectTransform>()->SizeDelta().x,
      400.0f);
  EXPECT_EQ(part(ready, "achievementDescription")->GetComponent<Engine::UI::Text>()->GetText(),
            "Light 12\nlamps");
  EXPECT_EQ(part(ready, "achievementGift_/amount")->GetComponent<Engine::UI::Text>()->GetText(), "13");
  EXPECT_FALSE(shown(ready, "achievementDailyView_"));
  EXPECT_EQ(claimed->GetStatus(), A::PrizeStatus::Gain);
  EXPECT_TRUE(shown(claimed, "achievementButton_/gainedBlock_"));
  EXPECT_FALSE(shown(claimed, "achievementButton_/gainedButton_"));

  std::vector<int> pressed;
  // Registered after the rows were built, and still reached by their buttons.
  builder->RegisterOnGainedEvent([&](int index) { pressed.push_back(index); });
  part(ready, "achievementButton_/gainedButton_")->GetComponent<GameUI::UIButtonView>()->InvokeOnClick();
  EXPECT_EQ(pressed, std::vector<int>{3});
  // The listener only records the index, so the press alone moves the row to its claimed look,
  // without the list being built again.
  EXPECT_EQ(ready->GetStatus(), A::PrizeStatus::Gain);
  EXPECT_TRUE(shown(ready, "achievementButton_/gainedBlock_"));
  EXPECT_FALSE(shown(ready, "achievementExp/finishedBlock"));
}

TEST_F(AchievementRows, TheTabsCarryTheirPicturesAndMarksAndATabOutsideTheFourRaises) {
  menu->SetWareHouses(nullptr, nullptr);
  std::vector<int> built;
  // i is captured by value because the callback runs after the loop has ended; built is shared by
  // all four.
  for (int i = 0; i < 4; ++i) presenter->RegisterOnClickOfTabButton(i, [&built, i] { built.push_back(i); });
  presenter->SwitchToBookmark(A::AchievementBookmarkType::BubbleGame);
  presenter->ShowDailyBookmark();
  // A switch runs the callback registered for that tab's number: BubbleGame is 3, Daily is 0.
  EXPECT_EQ(built, (std::vector<int>{3, 0}));
  EXPECT_FALSE(presenter->HasHint());
  // HasHint answers for the menu as a whole, while the mark itself sits on the button of the tab
  // given, here UIButtonView2.
  presenter->OpenNewAchievementHint(2);
  EXPECT_TRUE(presenter->HasHint());
  EXPECT_TRUE(
      menuObject->FindChild("NavigationMenuView/buttons_/UIButtonView2/newAchievementHint_")->ActiveSelf());
  presenter->CloseNewAchievementHint(2);
  EXPECT_FALSE(presenter->HasHint());
  // 4 is the first value past the tabs 0 to 3, so it checks the edge of the range.
  EXPECT_THROW(presenter->SwitchToBookmark(static_cast<A::AchievementBookmarkType>(4)),
               GameFramework::ArgumentOutOfRangeException);
}

}  // namespace AchievementRowsTest
