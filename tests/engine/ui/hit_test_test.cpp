/*
 * Checks which object a screen point, touch or click reaches, by laying out small scenes and
 * comparing the answers with positions worked out by hand. LoginScreen supplies the common scene,
 * and its helpers add blockers and further canvases that change what lies on top. Clicks and
 * touches enter through the runtime's EventSystem, while listeners write to the scene's log, so a
 * test can compare the reported result with what was really delivered. The last test uses a
 * generated scene instead and checks two ways of finding covers against each other.
 */
#include "engine/ui/hit_test.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/device/device.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphics.h"
#include "engine/ui/selectables.h"
#include "engine/ui/visible_screen.h"

using Engine::GameObject;
using Engine::Vector2;
using namespace Engine::UI;

namespace {

// Adds a new RectTransform, so it is meant for an object that has none yet. Returning the same
// object lets a caller chain AddComponent onto the placed object.
GameObject& Place(GameObject& object, Vector2 at, Vector2 size) {
  auto* rect = object.AddComponent<Engine::RectTransform>();
  rect->SetAnchoredPosition(at);
  rect->SetSizeDelta(size);
  return object;
}

// Larger than the default screen on purpose: centred, it reaches 2000 units each way, past the 540
// and 960 that the screen needs.
constexpr Vector2 kFullScreen(4000, 4000);
// A canvas covers the screen (the device's 1080 x 1920 by default); its children are placed from its centre.
constexpr Vector2 kCentre(540, 960);

// Turns an offset from the centre into a screen point: (100, 200) becomes (640, 1160).
Vector2 FromCentre(float x, float y) { return Vector2(kCentre.x + x, kCentre.y + y); }

// A login page whose button sits at (100, 200) from the centre, 80 x 40, with its label on top.
struct LoginScreen {
  // Offsets add up through the parents: the page's (100, 0) and the button's (0, 200) put the
  // button at (100, 200). The page has no size, which does not stop its children from being laid
  // out and hit. The listener captures this, so a LoginScreen has to stay where it was built and
  // must not be copied.
  LoginScreen() {
    canvas = &Place(rt.CreateObject("LoginCanvas"), {0, 0}, kFullScreen);
    canvas->AddComponent<Canvas>();
    GameObject& page = Place(canvas->CreateChild("LoginPageView"), {100, 0}, {0, 0});
    GameObject& btnObject = Place(page.CreateChild("localLoginBtn_"), {0, 200}, {80, 40});
    btnObject.AddComponent<Image>();
    button = btnObject.AddComponent<Button>();
    button->OnClick().AddListener([this] { log.push_back("login"); });
    Place(btnObject.CreateChild("Label"), {0, 0}, {60, 20}).AddComponent<Text>()->SetText("Log in");
  }
  // A full-screen image under parent (the login canvas when none is given).
  Image* Blocker(const std::string& name, GameObject* parent = nullptr, Vector2 at = {0, 0},
                 Vector2 size = kFullScreen) {
    // The new object becomes the last child of its parent, so under the login canvas it is drawn
    // after the page and lies above the button. The Image is returned so that a case can disable
    // it, stop its touches or reach its object.
    return Place((parent != nullptr ? parent : canvas)->CreateChild(name), at, size).AddComponent<Image>();
  }
  // The sorting order decides whether this canvas lies above or below the login canvas, which
  // keeps its default order unless a case changes it.
  GameObject& OtherCanvas(const std::string& name, int sortingOrder) {
    GameObject& o = Place(rt.CreateObject(name), {0, 0}, kFullScreen);
    o.AddComponent<Canvas>()->SetSortingOrder(sortingOrder);
    return o;
  }
  EventSystem& events() { return rt.Extension<EventSystem>(); }

  // Declared first, so it is destroyed last, after the log that the listeners write to; no click
  // may be sent while the screen is being torn down.
  Engine::Runtime rt;
  GameObject* canvas = nullptr;
  Button* button = nullptr;
  std::vector<std::string> log;
};

}  // namespace

TEST(HitTest, RectanglesAddUpFromTheCanvasAndNeedAnArea) {
  LoginScreen s;
  // The label is at (0, 0) in the button, so its centre is the button's. With a size of 60 x 20 it
  // spans 70 to 130 across and 190 to 210 up, which makes (70, 190) a corner and (69, 200) a miss
  // by one unit.
  ScreenRect rect = RectOnScreen(*s.rt.FindAny("Label"));
  EXPECT_EQ(rect.center, FromCentre(100, 200));
  EXPECT_EQ(rect.size, Vector2(60, 20));
  EXPECT_TRUE(rect.Contains(FromCentre(70, 190)));  // edges count
  EXPECT_FALSE(rect.Contains(FromCentre(69, 200)));
  // The point is the rectangle's own centre and would pass a plain test with inclusive edges; zero
  // width alone rules it out.
  EXPECT_FALSE((ScreenRect{{0, 0}, {0, 10}}).Contains({0, 0}));
}

// Each case changes a fresh LoginScreen and then clicks the button by path. What counts is whether
// something that takes touches lies over the button's centre; the same click then goes to that
// cover instead of the button.
TEST(HitTest, AClickGoesToWhatCoversTheButtonLikeATouch) {
  struct Case {
    const char* what;
    std::function<void(LoginScreen&)> set;
    // The full path from the root object, unlike the shorter path used for the click.
    std::string coveredBy;  // empty: the button is clicked
    std::vector<std::string> log;
  };
  std::vector<Case> cases = {
      {"nothing above", [](LoginScreen&) {}, "", {"login"}},
      {"full-screen blocker",
       [](LoginScreen& s) { s.Blocker("protocolBlockView_", &s.canvas->CreateChild("NetworkPanelView")); },
       "LoginCanvas/NetworkPanelView/protocolBlockView_",
       {}},
      {"inactive blocker",
       [](LoginScreen& s) { s.Blocker("block")->GetGameObject().SetActive(false); },
       "",
       {"login"}},
      {"disabled blocker", [](LoginScreen& s) { s.Blocker("block")->SetEnabled(false); }, "", {"login"}},
      {"image above that takes no touches",
       [](LoginScreen& s) { s.Blocker("shade")->SetRaycastTarget(false); },
       "",
       {"login"}},
      {"blocker beside the button",
       [](LoginScreen& s) {
         // Spans 450 to 550 on both axes, while the button ends at 140 across and 220 up, so they
         // do not meet.
         s.Blocker("side", nullptr, {500, 500}, {100, 100});
       },
       "",
       {"login"}},
      // Offsets summed through a moved group: an edge on the button's centre covers it, one step off not.
      {"nested blocker whose corner is the button's centre",
       [](LoginScreen& s) {
         // The centre is (50, 100) + (0, 50) = (50, 150), and half of 100 on each side gives 0 to
         // 100 across and 100 to 200 up. The corner (100, 200) is exactly the button's centre, and
         // edges count.
         s.Blocker("corner", &Place(s.canvas->CreateChild("Group"), {50, 100}, {0, 0}), {0, 50}, {100, 100});
       },
       "LoginCanvas/Group/corner",
       {}},
      {"nested blocker one step short of the button's centre",
       [](LoginScreen& s) {
         // One unit lower, the blocker spans 99 to 199 up and misses the centre at 200. It still
         // overlaps part of the button, which starts at 180, so this case shows that the centre
         // decides and not the overlap.
         s.Blocker("short", &Place(s.canvas->CreateChild("Group"), {50, 100}, {0, 0}), {0, 49}, {100, 100});
       },
       "",
       {"login"}},
      {"blocker drawn before the page",
       [](LoginScreen& s) { s.Blocker("back")->GetGameObject().GetTransform().SetAsFirstSibling(); },
       "",
       {"login"}},
      {"blocker on a higher canvas",
       [](LoginScreen& s) { s.Blocker("block", &s.OtherCanvas("Top", 10)); },
       "Top/block",
       {}},
      {"blocker on a lower canvas",
       [](LoginScreen& s) { s.Blocker("block", &s.OtherCanvas("Under", -1)); },
       "",
       {"login"}},
      {"a dialog's button above",
       [](LoginScreen& s) {
         GameObject& dialog = s.OtherCanvas("ExitDialog", 5);
         Image* panel = s.Blocker("panel", &dialog, {100, 200}, {300, 300});
         // The cover has a button of its own, so the click reported as Covered still runs a
         // listener, the dialog's. That is why this case expects both a cover and a log entry.
         panel->GetGameObject().AddComponent<Button>()->OnClick().AddListener(
             [&s] { s.log.push_back("dialog"); });
       },
       "ExitDialog/panel",
       {"dialog"}},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Built anew for each case, since the set functions add objects and switch things off without
    // undoing it.
    LoginScreen s;
    c.set(s);
    ClickReport report = s.events().ClickReported("LoginPageView/localLoginBtn_");
    EXPECT_EQ(report.result, c.coveredBy.empty() ? ClickResult::Clicked : ClickResult::Covered);
    EXPECT_EQ(report.coveredBy, c.coveredBy);
    EXPECT_EQ(s.log, c.log);
    // Holds for both outcomes: a completed click has released the button, and a covered one has
    // not left it pressed.
    EXPECT_FALSE(s.button->IsPressed());
  }
}

// One screen serves all points, so the log is cleared before each touch. BeginTouch finds the
// target and presses it, and the click comes with EndTouch.
TEST(HitTest, TouchesHitTheTopmostTargetAndClickItOnRelease) {
  LoginScreen s;
  s.Blocker("side", nullptr, {500, 500}, {100, 100});
  struct Case {
    Vector2 point;
    const char* hit;  // nullptr: the world
    std::vector<std::string> log;
  };
  // The label spans 70 to 130 across and the button 60 to 140, so 100 hits the label and 135 the
  // button beside it. Both press and click the button, because a press on the label passes up to
  // its parent. The point (520, 480) lies in the side image, which spans 450 to 550 and has
  // nothing to click, and (-3000, 0) is off the screen.
  for (const Case& c : {Case{FromCentre(100, 200), "Label", {"login"}},
                        Case{FromCentre(135, 200), "localLoginBtn_", {"login"}},
                        Case{FromCentre(520, 480), "side", {}}, Case{{-3000, 0}, nullptr, {}}}) {
    SCOPED_TRACE(c.point.x);
    s.log.clear();
    GameObject* hit = s.events().BeginTouch(c.point);
    EXPECT_EQ(hit != nullptr ? hit->Name() : "world", c.hit != nullptr ? c.hit : "world");
    EXPECT_EQ(s.events().IsPointerOverGameObject(), c.hit != nullptr);
    // In this table a case logs a click exactly when its touch pressed the button, so the expected
    // log also tells the expected pressed state.
    EXPECT_EQ(s.button->IsPressed(), !c.log.empty());
    s.events().EndTouch();
    EXPECT_FALSE(s.events().IsPointerOverGameObject());
    EXPECT_EQ(s.log, c.log);
  }
}

// The target is switched off between press and release. It is switched on again before the check,
// so a click that was merely put off would have its chance to show up in the log.
TEST(HitTest, ATouchWhoseTargetClosesBeforeReleaseClicksNothing) {
  LoginScreen s;
  ASSERT_NE(s.events().BeginTouch(FromCentre(100, 200)), nullptr);
  s.button->GetGameObject().SetActive(false);
  s.events().EndTouch();
  s.button->GetGameObject().SetActive(true);
  EXPECT_TRUE(s.log.empty());
}

TEST(HitTest, AnchorsLayARectangleOutInItsParents) {
  Engine::Runtime rt;
  rt.GetDevice().SetScreenSize(800, 600);
  GameObject& canvas = rt.CreateObject("Canvas");
  canvas.AddComponent<Canvas>();
  // The canvas centre is (400, 300), so the panel's centre is (500, 350) and it spans 300 to 700
  // across and 250 to 450 up. The expected values below follow from these edges.
  GameObject& panel = Place(canvas.CreateChild("Panel"), {100, 50}, {400, 200});
  auto rectOf = [](GameObject& o) { return RectOnScreen(o); };
  struct Case {
    const char* what;
    // min and max are anchors as fractions of the parent, from (0, 0) at the bottom left to (1, 1)
    // at the top right. The laid-out size is the parent's size times max - min, plus size: with a
    // margin, 400 * 1 - 40 = 360. For the top half, the anchors run from 350 to 450 up, giving a
    // centre of 400 and a height of 100.
    Vector2 min, max, at, size;
    ScreenRect expected;
  };
  const Case cases[] = {
      {"pinned to the centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 0}, {20, 20}, {{510, 350}, {20, 20}}},
      {"stretched over the parent", {0, 0}, {1, 1}, {0, 0}, {0, 0}, {{500, 350}, {400, 200}}},
      {"stretched less a margin", {0, 0}, {1, 1}, {0, 0}, {-40, -20}, {{500, 350}, {360, 180}}},
      {"pinned to the bottom left corner", {0, 0}, {0, 0}, {5, 5}, {10, 10}, {{305, 255}, {10, 10}}},
      {"the top half", {0, 0.5f}, {1, 1}, {0, 0}, {0, 0}, {{500, 400}, {400, 100}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Children pile up under the panel, which is harmless here because siblings do not affect each
    // other's layout.
    GameObject& child = panel.CreateChild(c.what);
    auto* rect = child.AddComponent<Engine::RectTransform>();
    rect->SetAnchors(c.min, c.max);
    rect->SetAnchoredPosition(c.at);
    rect->SetSizeDelta(c.size);
    EXPECT_EQ(rectOf(child).center, c.expected.center);
    EXPECT_EQ(rectOf(child).size, c.expected.size);
  }
  // The outer canvas has no RectTransform set up by the test; its rectangle comes from the
  // device's 800 x 600.
  EXPECT_EQ(rectOf(canvas).center, Vector2(400, 300));
  EXPECT_EQ(rectOf(canvas).size, Vector2(800, 600));
  // A canvas inside another is laid out like any child.
  GameObject& inner = Place(panel.CreateChild("Inner"), {0, 0}, {50, 50});
  // Being a canvas does not make it take the screen's size: it keeps 50 x 50 at the panel's
  // centre.
  inner.AddComponent<Canvas>();
  EXPECT_EQ(rectOf(inner).center, Vector2(500, 350));
  EXPECT_EQ(rectOf(inner).size, Vector2(50, 50));
}

// MakeCover has to fill the canvas and take touches, so the screen's corners are tried along with
// the button's centre. The dialog's canvas sorts above the login canvas, so the dialog wins at
// each point.
TEST(HitTest, ACoverOnACanvasTakesATouchAnywhereOnTheScreen) {
  LoginScreen s;
  GameObject& dialog = s.OtherCanvas("Upper", 5).CreateChild("QuitDialogView");
  Image* backdrop = MakeCover(dialog);
  EXPECT_TRUE(backdrop->RaycastTarget());
  for (Vector2 corner : {Vector2(0, 0), Vector2(1080, 1920), Vector2(1, 1919), FromCentre(100, 200)}) {
    EXPECT_EQ(HitAt(s.rt, corner), &dialog) << corner.x << "," << corner.y;
  }
  // One unit past the width of 1080 nothing is hit, although the canvas was given a size of 4000:
  // a root canvas follows the screen, not its own size.
  EXPECT_EQ(HitAt(s.rt, {1081, 10}), nullptr);  // off the screen
  // Maps the path of each covered control to the path of what covers it, so an uncovered control
  // has no entry. Switching the dialog off therefore empties the map.
  EXPECT_EQ(CoveredControls(s.rt),
            (std::map<std::string, std::string>{
                {"LoginCanvas/LoginPageView/localLoginBtn_", "Upper/QuitDialogView"}}));
  dialog.SetActive(false);
  EXPECT_TRUE(CoveredControls(s.rt).empty());
}

namespace {

// A button whose clicks a gate beside it may refuse, as a game button with its actions switched off.
struct Gate : Engine::Component, IClickGate {
  // Set directly by the test to switch between accepting and refusing.
  bool open = true;
  bool AcceptsClickActions() const override { return open; }
};

}  // namespace

// The gate sits on the button's own object, where the click and the listing both have to consult
// it; the test checks that the two agree.
TEST(HitTest, AGateThatRefusesMakesTheClickNotInteractableAndTheListingSaysSo) {
  LoginScreen s;
  Gate* gate = s.button->GetGameObject().AddComponent<Gate>();
  // Returns the state of the first button listed, which is enough for a screen with one. False can
  // also mean that no button was listed, so the true result checked first matters too.
  auto listed = [&s] {
    for (const auto& canvas : ListVisible(s.rt)) {
      for (const auto& e : canvas.elements) {
        if (e.kind == VisibleKind::Button) return e.interactable;
      }
    }
    return false;
  };
  EXPECT_EQ(s.events().Click("localLoginBtn_"), ClickResult::Clicked);
  EXPECT_TRUE(listed());
  gate->open = false;
  EXPECT_EQ(s.events().Click("localLoginBtn_"), ClickResult::NotInteractable);
  EXPECT_FALSE(listed());
  // open is still false here, so the click gets through because of the disabled component alone.
  gate->SetEnabled(false);  // a switched-off gate refuses nothing
  EXPECT_EQ(s.events().Click("localLoginBtn_"), ClickResult::Clicked);
}

// Several objects may share a bare name. Inactive ones and those a touch cannot reach drop out; if
// one is left it is clicked, and if several are left nothing is clicked and their paths are
// reported.
TEST(HitTest, ABareNameGoesToTheOneShownObjectATouchReaches) {
  struct Case {
    const char* what;
    std::function<void(LoginScreen&)> set;
    ClickResult result;
    std::vector<std::string> log;
    // Filled for the ambiguous case alone; the paths include the canvas, which tells objects of
    // the same name apart.
    std::vector<std::string> matches;
  };
  // A second page with a button of the same name, on its own canvas.
  auto twin = [](LoginScreen& s, int order) -> GameObject& {
    GameObject& page = s.OtherCanvas("Bind", order).CreateChild("BindPageView");
    // At (0, -300) the twin is far from the login button at (100, 200), so neither covers the
    // other, whatever the order of their canvases.
    GameObject& b = Place(page.CreateChild("localLoginBtn_"), {0, -300}, {80, 40});
    b.AddComponent<Button>()->OnClick().AddListener([&s] { s.log.push_back("bind"); });
    return b;
  };
  const std::vector<Case> cases = {
      {"one of that name", [](LoginScreen&) {}, ClickResult::Clicked, {"login"}, {}},
      {"an inactive twin searched first",
       [](LoginScreen& s) {
         GameObject& old = s.canvas->CreateChild("OldPageView");
         // Moved to the front so that a search in hierarchy order meets the inactive twin before
         // the real button.
         old.GetTransform().SetAsFirstSibling();
         old.CreateChild("localLoginBtn_").AddComponent<Button>();
         old.SetActive(false);
       },
       ClickResult::Clicked,
       {"login"},
       {}},
      {"two shown, both reached",
       [&](LoginScreen& s) { twin(s, 1); },
       ClickResult::Ambiguous,
       {},
       {"LoginCanvas/LoginPageView/localLoginBtn_", "Bind/BindPageView/localLoginBtn_"}},
      {"two shown, one under a dialog",
       [&](LoginScreen& s) {
         // The three orders make a stack: the twin's canvas at -1, the cover at 0 and the login
         // canvas at 1. The cover hides the twin but lies under the login button, so one match is
         // left.
         twin(s, -1);
         MakeCover(s.OtherCanvas("Tips", 0).CreateChild("Backdrop"));
         s.canvas->GetComponent<Canvas>()->SetSortingOrder(1);
       },
       ClickResult::Clicked,
       {"login"},
       {}},
      {"only inactive ones",
       [](LoginScreen& s) { s.button->GetGameObject().SetActive(false); },
       ClickResult::Inactive,
       {},
       {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    LoginScreen s;
    c.set(s);
    ClickReport report = s.events().ClickReported("localLoginBtn_");
    EXPECT_EQ(report.result, c.result);
    EXPECT_EQ(s.log, c.log);
    EXPECT_EQ(report.matches, c.matches);
  }
}

// A screen point inside a rectangle, from its centre: a child anchored at that centre with this position
// is laid out right at the point.
TEST(HitTest, AScreenPointBecomesALocalPointOfARectangleThatPlacesAChildThere) {
  Engine::Runtime rt;
  rt.GetDevice().SetScreenSize(800, 600);
  GameObject& canvas = rt.CreateObject("Canvas");
  canvas.AddComponent<Canvas>();
  GameObject& panel = Place(canvas.CreateChild("Panel"), {100, 50}, {400, 200});
  struct Case {
    // The rectangle is the canvas or the panel, so the conversion is tried both at the root and
    // below a moved parent.
    GameObject* rect;
    Vector2 screen, local;
  };
  const Case cases[] = {
      {&canvas, {400, 300}, {0, 0}},     {&canvas, {0, 0}, {-400, -300}},
      {&canvas, {810, 250}, {410, -50}},  // outside the rectangle too
      {&panel, {500, 350}, {0, 0}},      {&panel, {300, 250}, {-200, -100}},
  };
  for (const auto& c : cases) {
    // The result is the screen point less the rectangle's centre: for the panel, (300, 250) -
    // (500, 350) = (-200, -100).
    const Vector2 local = ScreenPointToLocalPointInRectangle(*c.rect, c.screen);
    EXPECT_EQ(local, c.local) << c.rect->Name() << " " << c.screen.x << "," << c.screen.y;
    // The way back: the local point used as an anchored position has to give the original screen
    // point again.
    GameObject& child = Place(c.rect->CreateChild("Child"), local, {10, 10});
    EXPECT_EQ(RectOnScreen(child).center, c.screen);
  }
}

// Covers found for one control agree with the listing, which lays out every canvas whole: over a made-up
// screen of overlapping buttons, images that take touches or not, switched-off ones, nested groups,
// a canvas inside another and canvases of several orders.
TEST(HitTest, TheCoverOfEachControlIsTheOneTheWholeListingFinds) {
  Engine::Runtime rt;
  // A fixed seed, so a failure can be repeated by running the same build again.
  unsigned seed = 12345;
  auto next = [&seed](int n) {
    // Unsigned arithmetic wraps around by definition, so the overflow is harmless. The result is
    // taken from the upper bits and lies in 0 to n - 1; n must be above zero.
    seed = seed * 1103515245u + 12345u;
    return static_cast<int>((seed >> 16) % static_cast<unsigned>(n));
  };
  std::vector<GameObject*> controls;
  // A std::function because the lambda calls itself through the captured name. Calls run from
  // depth 0 to 3, and each gives its parent 1 to 4 children, so objects nest four levels deep
  // below a root canvas.
  std::function<void(GameObject&, int)> fill = [&](GameObject& parent, int depth) {
    const int children = 1 + next(4);
    for (int i = 0; i < children; ++i) {
      // The index in the name keeps siblings apart, so each path is unique; the comparison below
      // looks controls up by path.
      GameObject& o = Place(parent.CreateChild("o" + std::to_string(i)),
                            Vector2(static_cast<float>(next(400) - 200), static_cast<float>(next(400) - 200)),
                            Vector2(static_cast<float>(next(300)), static_cast<float>(next(300))));
      // Values 4 and 5 fall to the default and leave a plain group, which only shifts its
      // children.
      switch (next(6)) {
        case 0:
          o.AddComponent<Image>();
          controls.push_back(&o);
          o.AddComponent<Button>();
          break;
        case 1:
          o.AddComponent<Image>()->SetRaycastTarget(false);
          break;
        case 2:
          o.AddComponent<Image>();
          // A switched-off object still gets children below, so some controls may be inactive;
          // both ways must then agree that they have no cover.
          if (next(3) == 0) o.SetActive(false);
          break;
        case 3:
          // Limited to one level, so a canvas made here is never inside another nested one. Its
          // order runs from -2 to 2, below, between and above those of the root canvases.
          if (depth == 1) o.AddComponent<Canvas>()->SetSortingOrder(next(5) - 2);
          break;
        default:
          break;
      }
      if (depth < 3) fill(o, depth + 1);
    }
  };
  // Two roots share order 0, so the tie between equal canvases is tried as well.
  const int orders[] = {-1, 0, 0, 2};
  for (int i = 0; i < 4; ++i) {
    GameObject& canvas = Place(rt.CreateObject("Canvas" + std::to_string(i)), {0, 0}, kFullScreen);
    canvas.AddComponent<Canvas>()->SetSortingOrder(orders[i]);
    fill(canvas, 0);
  }
  const std::map<std::string, std::string> listed = CoveredControls(rt);
  // Guards the comparison against a scene with too few controls to mean anything.
  ASSERT_GT(controls.size(), 10u);
  int covered = 0;
  for (GameObject* control : controls) {
    SCOPED_TRACE(control->Path());
    const auto it = listed.find(control->Path());
    GameObject* cover = CoverOf(rt, *control);
    // No cover and no entry in the listing both become an empty string, so one comparison handles
    // covered and uncovered controls.
    EXPECT_EQ(cover != nullptr ? cover->Path() : "", it != listed.end() ? it->second : "");
    covered += cover != nullptr ? 1 : 0;
  }
  // Both kinds are met.
  EXPECT_GT(covered, 0);
  EXPECT_LT(covered, static_cast<int>(controls.size()));
}
