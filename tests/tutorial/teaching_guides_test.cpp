// A step's guides: where the spotlight, the touch button and the cat box land, and their listeners.
#include "tutorial/guides/teaching_guides.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/graphics.h"
#include "support/thrown_message.h"
#include "tutorial/tutorial_rig.h"
#include "tutorial/tutorial_room_setters.h"

namespace {

using namespace GameLogic::TutorialSystem;
using TestSupport::Step;

// Each test gets a new rig. The spotlight and touch presenters are set up in the constructor,
// before a test displays its first step.
struct TeachingGuidesTest : ::testing::Test {
  TeachingGuidesTest() {
    rig.Get<SpotLightHintPresenter>()->SetUp();
    rig.Get<TouchUIPresenter>()->SetUp();
  }
  // The path is relative to Canvas and must name an existing object, because the result is
  // dereferenced without a check. Shown and Click on the rig take the full path instead, with
  // "Canvas/" in front.
  Engine::GameObject& At(const std::string& path) { return *rig.runtime.FindAny("Canvas/" + path); }
  Engine::RectTransform& Rect(const std::string& path) { return *At(path).GetRectTransform(); }
  std::string Text(const std::string& path) { return At(path).GetComponent<Engine::UI::Text>()->GetText(); }

  // Must stay declared above guides: members are initialised in this order, and guides is fetched
  // from the rig.
  TestSupport::TutorialRig rig;
  std::shared_ptr<TeachingElementDisplayHandler> guides = rig.Get<TeachingElementDisplayHandler>();
};

TEST_F(TeachingGuidesTest, AStepThatShowsNothingLeavesEveryGuideClosed) {
  // Opens all the guides first. Without this step the checks below could pass merely because
  // nothing had ever been shown.
  StepData shown = Step("Info", true, true);
  shown.catUIData_ = {true, true, VerticalBlockPosition::Top, 0, "Hello"};
  shown.introducedUiData.isShow = true;
  guides->DisplayByData(shown);
  guides->DisplayByData(Step("Info"));
  for (const char* view :
       {"SpotLightHintView", "TouchUIView", "IntroducedUIView", "CatConversationView", "CatGuideView"})
    EXPECT_FALSE(rig.Shown(std::string("Canvas/") + view)) << view;
}

// Right alignment, position (-200, 0), size (1.5, 1.5), transparency 0.5.
TEST_F(TeachingGuidesTest, TheSpotlightIsAlignedPlacedScaledAndFaded) {
  // The second argument of Step turns the spotlight on and the third the touch button, which is
  // left off here.
  StepData step = Step("Info", true);
  step.spotLightUiData.AlignScreenType = AlignScreenType::Right;
  step.spotLightUiData.position = {-200, 0};
  step.spotLightUiData.size = {1.5f, 1.5f};
  step.spotLightUiData.transparent = 0.5f;
  step.spotLightUiData.spotLightSpriteType = SpotLightSpriteType::Square;
  guides->DisplayByData(step);
  EXPECT_TRUE(rig.Shown("Canvas/SpotLightHintView"));
  auto& hole = Rect("SpotLightHintView/spotLight_");
  // Right puts both anchors at the middle of the right edge, (1, 0.5), so the position's x of -200
  // lies 200 to the left of that edge. Equal anchors also keep the hole from stretching with its
  // parent.
  EXPECT_EQ(hole.AnchorMin(), Engine::Vector2(1, 0.5f));
  EXPECT_EQ(hole.AnchorMax(), Engine::Vector2(1, 0.5f));
  EXPECT_EQ(hole.AnchoredPosition(), Engine::Vector2(-200, 0));
  // The authored size has two parts, so the third component of the scale comes out as 0.
  EXPECT_EQ(hole.LocalScale(), Engine::Vector3(1.5f, 1.5f, 0));
  auto* holeImage = At("SpotLightHintView/spotLight_").GetComponent<Engine::UI::Image>();
  EXPECT_FLOAT_EQ(holeImage->GetColor().a, 0.5f);
  // The full-screen button around the hole takes the same transparency, so the two fade as one.
  EXPECT_FLOAT_EQ(At("SpotLightHintView/fullScreenButton_").GetComponent<Engine::UI::Image>()->GetColor().a,
                  0.5f);
  EXPECT_EQ(holeImage->GetSprite(), Engine::Sprite("Square"));
}

TEST_F(TeachingGuidesTest, AKindWithoutASpriteLeavesTheHoleWithout) {
  // Two rows for the same kind show that the first one wins, and a kind without a row gives an
  // empty optional instead of a fallback sprite.
  auto table = std::make_shared<SpotLightSpriteSettingTable>(
      std::vector<SpotLightSpriteDefinition>{{SpotLightSpriteType::Square, Engine::Sprite("first")},
                                             {SpotLightSpriteType::Square, Engine::Sprite("second")}});
  EXPECT_EQ(table->GetSpotLightSprite(SpotLightSpriteType::Square), Engine::Sprite("first"));
  EXPECT_FALSE(table->GetSpotLightSprite(SpotLightSpriteType::Circle_sharp).has_value());
}

// The touch button covers the spotlight's hole even when the spotlight itself is not shown.
TEST_F(TeachingGuidesTest, TheTouchButtonLiesOverTheSpotlightsPlace) {
  StepData step = Step("Go", false, true);
  // The spotlight is switched off but its data is still filled in, because the button takes its
  // position and size from there: (120, -40) and (2, 0.5).
  step.spotLightUiData.position = {120, -40};
  step.spotLightUiData.size = {2, 0.5f};
  // The touch data's own position moves the hand and its text, not the button; the z of 30 is
  // dropped, leaving (10, 20).
  step.touchUiData.position = {10, 20, 30};
  step.touchUiData.uiName = "Press here";
  step.touchUiData.touchType = TouchType::TouchDown;
  step.touchUiData.horizontalPosition = HorizontalPosition::Right;
  step.touchUiData.AlignScreenType = AlignScreenType::Left;
  guides->DisplayByData(step);
  EXPECT_FALSE(rig.Shown("Canvas/SpotLightHintView"));
  auto& button = Rect("TouchUIView/touchBtn");
  EXPECT_EQ(button.AnchoredPosition(), Engine::Vector2(120, -40));
  EXPECT_EQ(button.LocalScale(), Engine::Vector3(2, 0.5f, 0));
  // The anchor comes from the touch data: Left gives the middle of the left edge, (0, 0.5).
  EXPECT_EQ(button.AnchorMin(), Engine::Vector2(0, 0.5f));
  EXPECT_EQ(Rect("TouchUIView/displayTransform_").AnchoredPosition(), Engine::Vector2(10, 20));
  EXPECT_EQ(Text("TouchUIView/displayTransform_/txt"), "Press here");
  // Two choices combine here: TouchDown selects the bottom group of hands, and Right selects the
  // hand within it. The other hand and the whole top group must be hidden.
  EXPECT_TRUE(rig.Shown("Canvas/TouchUIView/displayTransform_/bottomHands/handRight"));
  EXPECT_FALSE(rig.Shown("Canvas/TouchUIView/displayTransform_/bottomHands/handLeft"));
  EXPECT_FALSE(rig.Shown("Canvas/TouchUIView/displayTransform_/topHands"));
}

TEST_F(TeachingGuidesTest, AnUnknownTouchKindHasNoHands) {
  StepData step = Step("Go", false, true);
  // The cast makes a value for which there are no hands. Displaying it must throw, and only the
  // word "hands" in the message is checked, so the rest of the wording may change.
  step.touchUiData.touchType = static_cast<TouchType>(2);
  EXPECT_NE(ThrownMessage<std::exception>([&] { guides->DisplayByData(step); }).find("hands"),
            std::string::npos);
}

// Bottom with offset 120 is (0, -380); a line feed and the two characters backslash-n both break the line.
TEST_F(TeachingGuidesTest, TheCatBoxIsPlacedByBlockAndBreaksLines) {
  // The second literal holds a backslash followed by the letter n, two separate characters, and
  // must end up as the same text as the real line feed.
  for (const std::string& authored : {std::string("Hello\nthere"), std::string("Hello\\nthere")}) {
    StepData step = Step("Info");
    step.catUIData_ = {true, true, VerticalBlockPosition::Bottom, 120, authored};
    guides->DisplayByData(step);
    EXPECT_TRUE(rig.Shown("Canvas/CatConversationView"));
    EXPECT_EQ(Rect("CatConversationView").AnchoredPosition(), Engine::Vector2(0, -380));
    EXPECT_EQ(Text("CatConversationView/petConversationText_"), "Hello\nthere");
  }
}

TEST_F(TeachingGuidesTest, TheLabelShowsItsTextAndOnlyItsArrow) {
  StepData step = Step("Info");
  // In order: shown, position, arrow direction and text. The z is dropped when placing, and only
  // the arrow named by the direction may be visible.
  step.introducedUiData = {true, {30, 40, 0}, Direction::Left, "Shop"};
  guides->DisplayByData(step);
  EXPECT_EQ(Rect("IntroducedUIView/bgRectTransform_").AnchoredPosition(), Engine::Vector2(30, 40));
  EXPECT_EQ(Text("IntroducedUIView/bgRectTransform_/uiName_"), "Shop");
  EXPECT_TRUE(rig.Shown("Canvas/IntroducedUIView/bgRectTransform_/arrowLeft"));
  EXPECT_FALSE(rig.Shown("Canvas/IntroducedUIView/bgRectTransform_/arrowUp"));
}

// Showing a hand again resets its listener: a press before the new step registers its own does nothing.
TEST_F(TeachingGuidesTest, ShowingTheHandAgainDropsTheEarlierListener) {
  int presses = 0;
  guides->DisplayByData(Step("Go", false, true));
  rig.Get<TouchUIPresenter>()->RegisterOnTouchEvent([&] { ++presses; });
  // The click itself is asserted, since a press that found no button would leave the count
  // unchanged and prove nothing.
  ASSERT_TRUE(rig.Click("Canvas/TouchUIView/touchBtn"));
  guides->DisplayByData(Step("Go", false, true));
  ASSERT_TRUE(rig.Click("Canvas/TouchUIView/touchBtn"));
  // The first press counted and the second, though it landed, met no listener. A listener that
  // survived the second display would make this 2.
  EXPECT_EQ(presses, 1);
}

}  // namespace
