// The teasing bar: the marker's run and turn, the strict zone, and the zone's layout from the setting.
#include <gtest/gtest.h>

#include <memory>

#include "bubbles/teasing/teasing_game_bar.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "framework/exceptions.h"

namespace {

namespace Bubbles = GameLogic::PetBubbleSystem;

// Checks the teasing bar in two halves: the model, which moves a marker with time and judges where
// it stands on GameStop, and the view, which turns fractions of the bar into positions. The model
// is driven by GameStart, OnUpdate and GameStop in that order, and both halves take their zone
// from a TeasingGameBarSetting.
TEST(TeasingGameModel, AStopWinsOnlyStrictlyInsideTheZone) {
  auto setting = std::make_shared<Bubbles::TeasingGameBarSetting>();
  // The edges lie half the zone's width either side of the target and follow the setting's
  // defaults, while the fixed 0.5 and 0.3 below count on those defaults.
  const float low = setting->TargetPoint - setting->SuccessRange * 0.5f;
  const float high = setting->TargetPoint + setting->SuccessRange * 0.5f;
  const struct {
    float position;
    bool won;
  } cases[] = {{low, false},          {low + 0.001f, true}, {0.5f, true},
               {high - 0.001f, true}, {high, false},        {0.3f, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.position);
    // Each case gets its own model, because the direction of travel would carry over from the case
    // before.
    Bubbles::TeasingGameModel model(setting);
    model.GameStart();
    model.OnUpdate(c.position);  // speed 1: one update of that many seconds moves the marker there
    model.GameStop();
    EXPECT_EQ(model.GetGameResult(), c.won);
  }
}

// The marker overshoots an end by one step and turns; the direction carries into the next game.
TEST(TeasingGameModel, TheMarkerTurnsPastAnEndAndKeepsItsDirectionAcrossGames) {
  Bubbles::TeasingGameModel model(std::make_shared<Bubbles::TeasingGameBarSetting>());
  model.GameStart();
  model.OnUpdate(0.75f);
  // 0.75 + 0.5 gives 1.25, which is kept and not cut to 1; the next step runs back to 0.75.
  model.OnUpdate(0.5f);
  EXPECT_FLOAT_EQ(model.GetCurrentTeaserWandPointPercentage(), 1.25f);
  model.OnUpdate(0.5f);
  EXPECT_FLOAT_EQ(model.GetCurrentTeaserWandPointPercentage(), 0.75f);
  // The start puts the marker back at 0 but leaves it running downwards, so 0.25 s leads to -0.25;
  // past that end it turns and 0.5 s brings it to 0.25.
  model.GameStart();
  model.OnUpdate(0.25f);
  EXPECT_FLOAT_EQ(model.GetCurrentTeaserWandPointPercentage(), -0.25f);
  model.OnUpdate(0.5f);
  EXPECT_FLOAT_EQ(model.GetCurrentTeaserWandPointPercentage(), 0.25f);
}

TEST(TeasingGameBarView, TheZoneIsLaidOutFromTheSettingAndTheMarkerAlongTheBar) {
  Engine::Runtime runtime;
  auto* view =
      Bubbles::TeasingGameBarViewTemplate().Instantiate(runtime).GetComponent<Bubbles::TeasingGameBarView>();
  // The setting goes in before SetUp, and the zone's layout is read with no further call, even
  // though the view is hidden.
  view->SetSetting(
      std::make_shared<Bubbles::TeasingGameBarSetting>(Bubbles::TeasingGameBarSetting{0.2f, 0.5f, 1.0f}));
  view->SetUp();
  EXPECT_FALSE(view->IsActive());
  auto rect = [&](const char* name) {
    return view->GetGameObject().FindChild(name)->GetComponent<Engine::RectTransform>();
  };
  EXPECT_FLOAT_EQ(rect("successRange_")->SizeDelta().x, 100.0f);
  EXPECT_NEAR(rect("successRangeGlow_")->SizeDelta().x, 214.2857f, 1e-3f);
  EXPECT_FLOAT_EQ(rect("successRange_")->AnchoredPosition().x, 0.0f);
  EXPECT_FLOAT_EQ(rect("successRangeGlow_")->AnchoredPosition().x, 0.0f);
  // The marker runs evenly from -245 to 250, so x = -245 + 495 * percentage and the middle is 2.5,
  // not 0.
  const struct {
    float percentage;
    float x;
  } marks[] = {{0.0f, -245.0f}, {0.5f, 2.5f}, {1.0f, 250.0f}};
  for (const auto& m : marks) {
    view->ShowCurrentTeaserWandPoint(m.percentage);
    EXPECT_FLOAT_EQ(rect("teaserWandPoint_")->AnchoredPosition().x, m.x);
  }
  // With just the bar's own rectangle set, the other parts are null and a repeated SetUp must
  // throw.
  Bubbles::TeasingGameBarView::Parts noMarker;
  noMarker.totalRangeObject = rect("totalRangeObject_");
  view->SetParts(noMarker);
  EXPECT_THROW(view->SetUp(), GameFramework::NullReferenceException);
}

}  // namespace
