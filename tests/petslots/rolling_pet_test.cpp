// The cat strip's paging: the page of a slot, the touch band, drags, snaps, jumps, slides and the lock.
#include <gtest/gtest.h>

#include "engine/container/kernel.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/device/device.h"
#include "engine/input/input.h"
#include "petslots/rolling/rolling_pet_page_executor.h"
#include "petslots/rolling/rolling_pet_view.h"
#include "petslots/rolling_pet_presenter.h"

namespace {

using namespace GameLogic::PetSlotSystem;

// Both ends of page 0 are tried, then the first slot of page 1 and the last slots of pages 2 and
// 3: 14 / 5 = 2 and 19 / 5 = 3.
TEST(PetPageFinderTest, PagesHoldFiveSlots) {
  PetPageFinder finder;
  for (auto [slot, page] : {std::pair{0, 0}, {4, 0}, {5, 1}, {14, 2}, {19, 3}})
    EXPECT_EQ(finder.GetRollingPage(slot), page) << slot;
}

TEST(RollingPetTouchBoundaryCalculatorTest, TheBandFollowsTheScreensShape) {
  struct Case {
    const char* shape;
    float width, height;
    RollingPetTouchBoundary expected;
  };
  // A row's band reads minimum x, minimum y, maximum x, maximum y, then a number the loop does not
  // compare, then the y rate. For 1600 x 1280 the scale is 1 and the spare width is 1600 - 960 =
  // 640, so half of it, 320, shifts x to 320 .. 1280. For 720 x 1600 half the spare height of 320
  // is added to y: 157 + 160 = 317.
  const Case cases[] = {
      {"the design shape", 1080, 1920, {0, 235.5f, 1440, 408, 0, 1.5f}},
      {"wider: centred, scaled by height", 1080, 1440, {0, 176.625f, 1080, 306, 0, 1.125f}},
      {"wider still", 1600, 1280, {320, 157, 1280, 272, 0, 1}},
      {"taller: x kept, y centred", 720, 1600, {0, 317, 960, 432, 0, 1}},
  };
  RollingPetTouchBoundaryCalculator calculator;
  for (const Case& c : cases) {
    // The calculator rewrites the band in place, so each case needs a fresh one in design units;
    // reusing it would scale it twice.
    RollingPetTouchBoundary band{0, 157, 960, 272};
    // Height is passed before width, the reverse of the order in Case.
    calculator.CalculateBoundary(band, c.height, c.width);
    EXPECT_FLOAT_EQ(band.minimumX, c.expected.minimumX) << c.shape;
    EXPECT_FLOAT_EQ(band.maximumX, c.expected.maximumX) << c.shape;
    EXPECT_FLOAT_EQ(band.minimumY, c.expected.minimumY) << c.shape;
    EXPECT_FLOAT_EQ(band.maximumY, c.expected.maximumY) << c.shape;
    EXPECT_FLOAT_EQ(band.movingYRate, c.expected.movingYRate) << c.shape;
  }
}

TEST(RollingPetTouchBoundaryTest, TheBandMovesWithThePanel) {
  Engine::Runtime runtime;
  Engine::GameObject& panelObject = runtime.CreateObject("panel");
  auto* panel = panelObject.AddComponent<Engine::RectTransform>();
  // The panel already stands at 100 when the band is calculated, so that position counts as no
  // shift; what matters later is the distance moved from it.
  panel->SetAnchoredPosition({0, 100});
  RollingPetTouchBoundary band{0, 157, 960, 272, 0, 1, panel};
  RollingPetTouchBoundaryCalculator().CalculateBoundary(band, 1920, 1080);
  // The edges belong to the band: the exact corners (0, 235.5) and (1440, 408) are inside, while x
  // = 1441 is out.
  EXPECT_TRUE(band.IsInBoundary(0, 235.5f));
  EXPECT_TRUE(band.IsInBoundary(1440, 408));
  EXPECT_FALSE(band.IsInBoundary(1441, 300));
  EXPECT_FALSE(band.IsInBoundary(10, 235));
  // With the rate 1.5 the band becomes y 250.5 .. 423, so 240, inside before the move, is now
  // outside.
  panel->SetAnchoredPosition({0, 110});  // 10 units up: 15 pixels
  EXPECT_FALSE(band.IsInBoundary(10, 240));
  EXPECT_TRUE(band.IsInBoundary(10, 250.5f));
  EXPECT_TRUE(band.IsInBoundary(10, 423));
}

// A strip on a 1024 x 2048 screen: the content moves by the finger's pixels, exactly in float (a power of
// two wide); the band keeps x 0 .. 960 and is y 337 .. 500.
struct RollingStrip {
  // 0.125 is exact in binary, so frame sums carry no rounding: two frames make 0.25 and the third
  // makes 0.375.
  static constexpr float kDelta = 0.125f;  // three frames pass the 0.3 s snap
  // The screen size is set before the presenter is built and set up, as the band given above holds
  // for this size alone.
  RollingStrip() {
    runtime->GetDevice().Configure({.screenWidth = 1024, .screenHeight = 2048});
    Engine::GameObject& ui = runtime->CreateObject("SelectionUI");
    view = ui.AddComponent<RollingPetView>();
    view->SetRectTransform(ui.AddComponent<Engine::RectTransform>());
    content = ui.CreateChild("petButtonContent_").AddComponent<Engine::RectTransform>();
    content->SetAnchoredPosition({0, 26});
    view->SetParts(content);
    presenter = std::make_shared<RollingPetPresenter>(std::make_shared<SelectPetPageSetting>(), executor,
                                                      std::make_shared<PetPageFinder>(),
                                                      Engine::DI::NonOwning(view), runtime);
    presenter->SetUp();
  }
  Engine::Input& Input() { return runtime->GetInput(); }
  // The update comes before EndFrame, so input set by a helper is still there when the presenter
  // reads it.
  void Frame(float delta = kDelta) {
    presenter->OnUpdate(delta);
    Input().EndFrame();
  }
  // The default y of 400 lies inside the band's 337 .. 500. The frame run here lets the strip see
  // the press at its starting point before a move follows.
  void Press(float x, float y = 400) {
    Input().SetMousePosition({x, y, 0});
    Input().PressMouseButton(0);
    Frame();
  }
  void MoveTo(float x, float y = 400) {
    Input().SetMousePosition({x, y, 0});
    Frame();
  }
  void Release() {
    Input().ReleaseMouseButton(0);
    Frame();
  }
  // A press at x = 400, a move by dx, a release and the whole snap.
  void Drag(float dx) {
    Press(400);
    MoveTo(400 + dx);
    Release();
    // Release has already run the first snap frame. Two more pass 0.3 s and land the content, and
    // the last one lets IsShowing go back to false.
    Frame();
    Frame();
    Frame();
  }
  float X() const { return content->AnchoredPosition().x; }

  // Declared before the executor, whose initializer takes it; swapping the two would hand the
  // executor a null runtime.
  std::shared_ptr<Engine::Runtime> runtime = std::make_shared<Engine::Runtime>();
  // The view and the content are components of objects in the runtime, so these plain pointers are
  // good for as long as the runtime lives.
  RollingPetView* view = nullptr;
  Engine::RectTransform* content = nullptr;
  std::shared_ptr<RollingPetPageExecutor> executor = std::make_shared<RollingPetPageExecutor>(runtime);
  std::shared_ptr<RollingPetPresenter> presenter;
};

TEST(RollingPetPresenterTest, SetUpPlacesTheContentAtPageZeroKeepingItsY) {
  RollingStrip strip;
  // The strip was set up once by its constructor; moving the content away and repeating SetUp
  // shows that x is reset while y 26 is left alone.
  strip.content->SetAnchoredPosition({-300, 26});
  strip.presenter->SetUp();
  EXPECT_EQ(strip.content->AnchoredPosition(), (Engine::Vector2{0, 26}));
  EXPECT_EQ(strip.executor->GetCurrentPageIndex(), 0);
  EXPECT_FALSE(strip.presenter->PlayerIsDragging());
}

TEST(RollingPetPresenterTest, AReleaseSnapsToTheSameTheNextOrThePreviousPage) {
  struct Case {
    const char* name;
    int startSlot;
    float dx;
    int page;
  };
  // The page changes somewhere between 99 and 101 pixels of drag, and a drag beyond the first or
  // last page springs back. Slot 12 is on page 2 at x = -1680; 40 to the right gives -1640, too
  // short to turn, so it returns to -1680.
  const Case cases[] = {
      {"99 left on page 0", 0, -99, 0},
      {"101 left on page 0", 0, -101, 1},
      {"right on page 0", 0, 150, 0},
      {"past the last page", 19, -150, 3},
      {"101 right on page 1", 5, 101, 0},
      {"a short drag back to a jumped-to page", 12, 40, 2},
      {"a tap", 5, 0, 1},
  };
  for (const Case& c : cases) {
    RollingStrip strip;
    strip.presenter->SetRollingPage(c.startSlot);
    strip.Frame();
    strip.Drag(c.dx);
    EXPECT_EQ(strip.executor->GetCurrentPageIndex(), c.page) << c.name;
    // Pages lie 840 apart to the left, so page 3 rests at x = -2520.
    EXPECT_FLOAT_EQ(strip.X(), -840.0f * static_cast<float>(c.page)) << c.name;
    EXPECT_FLOAT_EQ(strip.content->AnchoredPosition().y, 26) << c.name;
    EXPECT_FALSE(strip.executor->IsShowing()) << c.name;
  }
}

TEST(RollingPetPresenterTest, TheSnapDeceleratesAndLandsOnTheFramePassingThreeTenths) {
  RollingStrip strip;
  strip.Press(400);
  strip.MoveTo(280);  // 120 left
  strip.Release();    // the first snap frame: 0.125 / 0.3 of the way from -120 to -840
  // Each frame covers elapsed / 0.3 of the distance still left, which is what slows the snap. From
  // -120 there are 720 to go: 720 x 0.4167 = 300 gives -420. Then 420 x 0.8333 = 350 gives -770.
  EXPECT_NEAR(strip.X(), -420, 1e-3);
  strip.Frame();  // 0.25 / 0.3 of the rest
  EXPECT_NEAR(strip.X(), -770, 1e-3);
  strip.Frame();
  EXPECT_FLOAT_EQ(strip.X(), -840);
  // The landing frame still counts as showing; the state ends one frame later.
  EXPECT_TRUE(strip.executor->IsShowing());
  strip.Frame();
  EXPECT_FALSE(strip.executor->IsShowing());
}

TEST(RollingPetPresenterTest, ClicksAreDroppedOnlyBeyondFifteenUnitsFromThePage) {
  // The limit of 15 is itself still a click. It is separate from the page-turning distance: a 16
  // pixel drag suppresses the click yet is far too short to turn the page.
  for (auto [dx, dragging] : {std::pair{-15.0f, false}, {-16.0f, true}, {15.0f, false}, {16.0f, true}}) {
    RollingStrip strip;
    strip.Press(400);
    strip.MoveTo(400 + dx);
    EXPECT_FLOAT_EQ(strip.X(), dx);
    EXPECT_EQ(strip.presenter->PlayerIsDragging(), dragging) << dx;
  }
}

TEST(RollingPetPresenterTest, APressOutsideTheBandOrWithTwoFingersDoesNotDrag) {
  RollingStrip strip;
  // y = 100 is below the band, which starts at 337, so the 300 pixel move that follows must leave
  // the content at 0.
  strip.Press(400, 100);
  strip.MoveTo(100, 100);
  EXPECT_FALSE(strip.executor->IsDragging());
  EXPECT_FLOAT_EQ(strip.X(), 0);
  strip.Release();

  strip.Input().SetMouseMirrorsFirstTouch(false);
  // Both fingers go down before a frame runs, so the strip sees two at once on its first look.
  strip.Input().BeginTouch(1, {400, 400});
  strip.Input().BeginTouch(2, {500, 400});
  strip.Frame();
  EXPECT_FALSE(strip.executor->IsDragging());
  strip.Input().EndTouch(2);
  strip.Input().EndTouch(1);
  strip.Frame();

  strip.Input().BeginTouch(3, {400, 400});  // one finger drags
  strip.Frame();
  // 400 to 250 is 150 to the left, enough to turn to page 1 when the finger lifts.
  strip.Input().MoveTouch(3, {250, 400});
  strip.Frame();
  EXPECT_FLOAT_EQ(strip.X(), -150);
  strip.Input().EndTouch(3);
  strip.Frame();
  strip.Frame();
  strip.Frame();
  EXPECT_EQ(strip.executor->GetCurrentPageIndex(), 1);
  EXPECT_FLOAT_EQ(strip.X(), -840);
}

TEST(RollingPetPresenterTest, ASlideGoesByThePageDifferenceAndNotToTheCurrentPage) {
  RollingStrip strip;
  EXPECT_TRUE(strip.presenter->IsMoveSamePage(4));
  strip.presenter->PerformanceRollingPageAnimation(3);
  // Slots 3 and 4 are on page 0 with the strip, so the request starts no slide.
  EXPECT_FALSE(strip.executor->IsShowing());
  EXPECT_FALSE(strip.presenter->IsMoveSamePage(12));
  strip.presenter->PerformanceRollingPageAnimation(12);
  // The current page is already 2 when the slide starts, before a frame has moved the content, so
  // this query does not wait for the animation.
  EXPECT_TRUE(strip.presenter->IsMoveSamePage(12));
  strip.Frame();
  strip.Frame();
  strip.Frame();
  // Two pages take the same three frames as one: 2 x -840 = -1680.
  EXPECT_FLOAT_EQ(strip.X(), -1680);
}

TEST(RollingPetPresenterTest, WhileLockedInputIsIgnoredAndASnapStopsWhereItIs) {
  RollingStrip strip;
  strip.presenter->PerformanceRollingPageAnimation(5);
  strip.Frame();
  const float stopped = strip.X();
  strip.presenter->LockRolling();
  strip.Frame();
  // A whole press, move and release pass under the lock, so none of it may be left over to act
  // after unlocking.
  strip.Drag(-300);
  EXPECT_FLOAT_EQ(strip.X(), stopped);
  strip.presenter->UnlockRolling();
  strip.Frame();
  strip.Frame();
  // The slide's target outlives the lock: no new request is made, and two frames take the content
  // on to page 1.
  EXPECT_FLOAT_EQ(strip.X(), -840);
}

}  // namespace
