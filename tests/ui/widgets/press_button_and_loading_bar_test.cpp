/*
 * Tests two widgets on an engine runtime: a button that repeats while it is held, and a loading
 * bar driven by a progress model. The button tests feed fixed frame times and note the frame
 * number of a trigger, so timing is compared in frames. In the bar test a new amount goes from the
 * presenter to the model, whose change handler refreshes the view's texts and scale. The bar's
 * view needs its rect transform and parts before SetUp, which throws when one is missing.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/ui/graphics.h"
#include "framework/exceptions.h"
#include "ui/widgets/count_models.h"
#include "ui/widgets/loading_bar.h"
#include "ui/widgets/ui_press_button_view.h"

using namespace GameUI;

namespace {

struct PressButtonTest : ::testing::Test {
  void SetUp() override {
    button = runtime.CreateObject("UIPressButtonView").AddComponent<UIPressButtonView>();
    button->SetUp();
    // Stores the frame number and not a time; a press before the first update is noted as frame 0.
    subscription = button->RegisterOnTriggerEvent([this] { triggers.push_back(frame); });
  }
  // 60 updates a second, each frame numbered from 1.
  void Run(int frames) {
    for (int i = 0; i < frames; ++i) {
      // Counted before the update, so a trigger inside OnUpdate carries the number of its own
      // frame.
      ++frame;
      button->OnUpdate(1.0f / 60.0f);
    }
  }
  Engine::Runtime runtime;
  UIPressButtonView* button = nullptr;
  Engine::Subscription subscription;
  std::vector<int> triggers;
  int frame = 0;
};

}  // namespace

TEST_F(PressButtonTest, TriggersOnPressThenEveryTenthOfASecondAfterOneSecond) {
  button->OnPointerDown({});
  EXPECT_EQ(triggers, std::vector<int>{0});
  Run(59);
  EXPECT_EQ(triggers.size(), 1u) << "no repeat before the hold reaches 1 s";
  // One frame brings the hold to 1 s, then come three intervals of six frames, 0.1 s each, with
  // one trigger per interval.
  Run(1 + 6 * 3);
  // Held 1 s at frame 60 (within float error), first repeat one interval (6 frames) on, then every 6.
  ASSERT_EQ(triggers.size(), 4u);
  EXPECT_GE(triggers[1], 65);
  EXPECT_LE(triggers[1], 67);
  EXPECT_EQ(triggers[2] - triggers[1], triggers[3] - triggers[2]);
  EXPECT_GE(triggers[2] - triggers[1], 6);
  EXPECT_LE(triggers[2] - triggers[1], 7);

  button->OnPointerUp({});
  Run(120);
  EXPECT_EQ(triggers.size(), 4u) << "release ends the repeats";

  // The next press starts from zero.
  button->OnPointerDown({});
  // 59 frames stay just under 1 s. Hold time left over from the earlier press would cause a repeat
  // here and a count above 5.
  Run(59);
  EXPECT_EQ(triggers.size(), 5u);
}

TEST_F(PressButtonTest, SlidingOffEndsTheHoldAndDisabledActionsTriggerNothing) {
  button->OnPointerDown({});
  Run(70);
  button->OnPointerExit({});
  // The 70 frames run past the first repeat, so the count is read here instead of being written
  // out.
  size_t count = triggers.size();
  Run(60);
  EXPECT_EQ(triggers.size(), count);

  button->DisableAction();
  button->OnPointerDown({});
  Run(90);
  EXPECT_EQ(triggers.size(), count);
  button->EnableAction();
  // 90 frames are 1.5 s, so the hold passed 1 s while disabled. Six frames are one interval and
  // give one repeat; a hold that started again at EnableAction would give none.
  Run(6);
  EXPECT_EQ(triggers.size(), count + 1) << "the hold went on while disabled";

  button->UnRegisterOnTriggerEvent();
  button->OnPointerDown({});
  EXPECT_EQ(triggers.size(), count + 1);
}

TEST_F(PressButtonTest, EditorTimingsApply) {
  // The hold time comes first, then the repeat interval. Both values and the 0.25 s frame are
  // exact in float, so the frame numbers can be compared exactly: the hold reaches 0.5 s at frame
  // 2.
  button->SetSettings({0.5f, 0.25f});
  button->OnPointerDown({});
  // The update that reaches 0.5 s already counts its own dt towards the interval.
  for (int i = 0; i < 4; ++i) {
    ++frame;
    button->OnUpdate(0.25f);
  }
  EXPECT_EQ(triggers, (std::vector<int>{0, 2, 3, 4}));
}

namespace {

struct LoadingBarTest : ::testing::Test {
  // Builds the objects without handing them to the view, so a test can choose which parts it gets.
  void SetUp() override {
    Engine::GameObject& root = runtime.CreateObject("LoadingBarView");
    rect = root.AddComponent<Engine::RectTransform>();
    view = root.AddComponent<LoadingBarView>();
    percentage = runtime.CreateObject("percentageText_", &root).AddComponent<Engine::UI::Text>();
    amount = runtime.CreateObject("amountText_", &root).AddComponent<Engine::UI::Text>();
    bar = &runtime.CreateObject("bar_", &root).GetTransform();
  }
  Engine::Runtime runtime;
  Engine::RectTransform* rect = nullptr;
  LoadingBarView* view = nullptr;
  Engine::UI::Text* percentage = nullptr;
  Engine::UI::Text* amount = nullptr;
  Engine::Transform* bar = nullptr;
};

}  // namespace

TEST_F(LoadingBarTest, RemainingAmountRefreshesTextsAndBar) {
  view->SetRectTransform(rect);
  view->SetParts(percentage, amount, bar);
  view->SetUp();
  EXPECT_FALSE(view->IsActive());

  auto model = std::make_shared<ProgressModel>();
  // The model keeps one change handler. The presenter's SetUp takes that place, and this one fails
  // the test if it is still called.
  auto earlier = model->RegisterOnValueChangedEvent([] { FAIL() << "set-up replaces the model's handler"; });
  LoadingBarPresenter presenter(std::shared_ptr<ILoadingBarView>(view, [](ILoadingBarView*) {}), model);
  presenter.SetUp();
  presenter.Open();
  EXPECT_TRUE(view->IsActive());
  presenter.SetMaxAmount(10);
  EXPECT_EQ(amount->GetText(), "") << "setting the maximum does not refresh";
  // 3 of 10 remaining means a current amount of 7: 70.0 %, (7/10) and a bar scaled to 0.7 in x,
  // with y left at 1.
  presenter.SetRemainAmount(3);
  EXPECT_EQ(percentage->GetText(), "70.0 %");
  EXPECT_EQ(amount->GetText(), "(7/10)");
  EXPECT_FLOAT_EQ(bar->LocalScale().x, 0.7f);
  EXPECT_FLOAT_EQ(bar->LocalScale().y, 1.0f);
  presenter.SetRemainAmount(5);
  EXPECT_EQ(percentage->GetText(), "50.0 %");
  presenter.Close();
  EXPECT_FALSE(view->IsActive());
}

TEST(LoadingBarTemplate, BuildsAViewWithAllItsParts) {
  Engine::Runtime runtime;
  Engine::GameObject& copy = LoadingBarTemplate().Instantiate(runtime);
  EXPECT_EQ(copy.Name(), "LoadingBarView");
  auto* view = copy.GetComponent<LoadingBarView>();
  ASSERT_NE(view, nullptr);
  // No SetParts call is made here; SetUp would throw if the template had left out a part or the
  // rect transform.
  view->SetUp();
  view->SetProgressPercentage(0.25f);
  view->SetProgressAmount("(1/4)");
  EXPECT_EQ(copy.FindChild("percentageText_")->GetComponent<Engine::UI::Text>()->GetText(), "25.0 %");
  EXPECT_EQ(copy.FindChild("amountText_")->GetComponent<Engine::UI::Text>()->GetText(), "(1/4)");
  EXPECT_FLOAT_EQ(copy.FindChild("bar_")->GetTransform().LocalScale().x, 0.25f);
}

TEST_F(LoadingBarTest, EachMissingPartFailsSetUpNamingTheView) {
  // 0 leaves out the rect transform, 1 the percentage text, 2 the amount text and 3 the bar. The
  // view is reused, so the other parts are set again on each pass.
  for (int missing = 0; missing < 4; ++missing) {
    view->SetRectTransform(missing == 0 ? nullptr : rect);
    view->SetParts(missing == 1 ? nullptr : percentage, missing == 2 ? nullptr : amount,
                   missing == 3 ? nullptr : bar);
    try {
      view->SetUp();
      FAIL() << "part " << missing << " missing, set-up passed";
    } catch (const GameFramework::NullReferenceException& e) {
      // rfind limited to position 0 is a starts-with test; the rest of the message is not checked.
      EXPECT_EQ(std::string(e.what()).rfind("class LoadingBarView->SetUpHook_: ", 0), 0u) << e.what();
    }
  }
}
