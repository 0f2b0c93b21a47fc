/*
 * Drives UI controls through the EventSystem and checks what their listeners receive, then checks
 * what the visible-screen listing and the canvas draw order report. The UiTest fixture builds a
 * login page whose button, pointer handlers and click listener write to one log, so the order of
 * events can be compared directly. The draw order tests build their own runtimes. One of them
 * compares the engine's order with a second one, computed here by walking the hierarchy.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/camera/camera.h"
#include "engine/core/runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphics.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectables.h"
#include "engine/ui/visible_screen.h"

using Engine::GameObject;
using Engine::Runtime;
using namespace Engine::UI;

namespace {

// Sits on the button's object and records the pointer events that arrive there. The log is
// borrowed from the fixture and has to be set before the first event, because the handlers use it
// without a check.
struct PointerLog : Engine::Component, IPointerDownHandler, IPointerUpHandler, IPointerExitHandler {
  std::vector<std::string>* log = nullptr;
  void OnPointerDown(const PointerEventData&) override { log->push_back("down"); }
  void OnPointerUp(const PointerEventData&) override { log->push_back("up"); }
  void OnPointerExit(const PointerEventData&) override { log->push_back("exit"); }
};

// Google Test builds a new fixture for each test, so changes made in one test do not reach the
// next.
class UiTest : public testing::Test {
 protected:
  UiTest() {
    GameObject& canvasObject = rt.CreateObject("LoginCanvas");
    canvasObject.AddComponent<Engine::RectTransform>();
    canvas = canvasObject.AddComponent<Canvas>();
    GameObject& page = canvasObject.CreateChild("LoginPageView");
    GameObject& btnObject = page.CreateChild("localLoginBtn_");
    button = btnObject.AddComponent<Button>();
    btnObject.AddComponent<Image>()->SetSprite(Engine::Sprite("LoginButton"));
    // On the same object as the Button, so one click reaches both components.
    pointer = btnObject.AddComponent<PointerLog>();
    pointer->log = &log;
    // Writes to the same log as the pointer handlers, which makes the order of up and click
    // visible.
    button->OnClick().AddListener([this] { log.push_back("click"); });
    btnObject.CreateChild("Label").AddComponent<Text>()->SetText("Log in");
  }
  EventSystem& events() { return rt.Extension<EventSystem>(); }

  Runtime rt;
  Canvas* canvas = nullptr;
  Button* button = nullptr;
  PointerLog* pointer = nullptr;
  std::vector<std::string> log;
};

}  // namespace

// The recorded order is down, up, click: the listeners run after the pointer has been released.
// The first click names a path that starts below the canvas, since a path need not begin at the
// root.
TEST_F(UiTest, ClickByNameOrPathGoesThroughPointerEventsToTheListeners) {
  EXPECT_EQ(events().Click("LoginPageView/localLoginBtn_"), ClickResult::Clicked);
  EXPECT_EQ(log, (std::vector<std::string>{"down", "up", "click"}));
  // A click on a child without handlers reaches the button above it.
  EXPECT_EQ(events().Click("localLoginBtn_/Label"), ClickResult::Clicked);
  EXPECT_EQ(log.back(), "click");
}

// The cases run on one shared fixture, so each changes a single thing, clicks and is undone again.
// An inactive object and a control that refuses input give different results.
TEST_F(UiTest, ClickIsRefusedWhenInactiveOrNotInteractable) {
  struct Case {
    const char* what;
    std::function<void()> set;
    ClickResult result;
  };
  std::vector<Case> cases = {
      {"parent inactive", [&] { rt.FindAny("LoginPageView")->SetActive(false); }, ClickResult::Inactive},
      {"button inactive", [&] { button->GetGameObject().SetActive(false); }, ClickResult::Inactive},
      {"not interactable", [&] { button->SetInteractable(false); }, ClickResult::NotInteractable},
      {"button disabled", [&] { button->SetEnabled(false); }, ClickResult::NotInteractable},
      {"unknown", [] {}, ClickResult::NotFound},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.what);
    log.clear();
    c.set();
    // The case for an unknown object needs a name that is not in the scene; the others click the
    // button.
    EXPECT_EQ(events().Click(c.result == ClickResult::NotFound ? "nope" : "localLoginBtn_"), c.result);
    // Counts clicks alone, so a down or up in the log would not fail the case.
    EXPECT_EQ(std::count(log.begin(), log.end(), "click"), 0);
    // Undoes whatever the case did, without asking which one it was. FindAny has to find the page
    // while it is inactive, because the result is used at once.
    rt.FindAny("LoginPageView")->SetActive(true);
    button->GetGameObject().SetActive(true);
    button->SetInteractable(true);
    button->SetEnabled(true);
  }
}

// Clicked means that a handler took the click, not that anyone was listening: without listeners
// the pointer events still arrive and the result is the same. The page has no handler on itself or
// above it, and the button below it is not considered, as the search goes upwards.
TEST_F(UiTest, RemoveAllListenersAndTheNothingToClickCase) {
  button->OnClick().RemoveAllListeners();
  EXPECT_EQ(events().Click("localLoginBtn_"), ClickResult::Clicked);
  EXPECT_EQ(log, (std::vector<std::string>{"down", "up"}));
  EXPECT_EQ(events().Click("LoginPageView"), ClickResult::NoClickHandler);
}

// Sends the halves of a click one by one. Leaving the object ends the press without an up or a
// click, as the log shows.
TEST_F(UiTest, ButtonIsPressedBetweenDownAndUpOrExit) {
  GameObject& b = button->GetGameObject();
  events().PointerDown(b);
  EXPECT_TRUE(button->IsPressed());
  events().PointerExit(b);
  EXPECT_FALSE(button->IsPressed());
  EXPECT_EQ(log, (std::vector<std::string>{"down", "exit"}));
  EXPECT_EQ(button->Colors().normalColor, Engine::Color::White());
}

// The toggle starts off, so the click turns it on and reports true. Setting the same value reports
// nothing, and SetIsOnWithoutNotify changes the state silently, so one value is recorded although
// the toggle ends up off.
TEST_F(UiTest, ToggleFlipsOnClickAndReportsChanges) {
  auto* toggle = rt.CreateObject("MusicToggle", &canvas->GetGameObject()).AddComponent<Toggle>();
  std::vector<bool> values;
  toggle->OnValueChanged().AddListener([&](bool on) { values.push_back(on); });
  EXPECT_EQ(events().Click("MusicToggle"), ClickResult::Clicked);
  toggle->SetIsOn(true);  // unchanged: no event
  toggle->SetIsOnWithoutNotify(false);
  EXPECT_EQ(values, (std::vector<bool>{true}));
  EXPECT_FALSE(toggle->IsOn());
}

TEST_F(UiTest, PointerOverUiIsSettableAndValuesClamp) {
  EXPECT_FALSE(events().IsPointerOverGameObject());
  // Sets the flag directly, with no touch in progress.
  events().SetPointerOverGameObject(true);
  EXPECT_TRUE(events().IsPointerOverGameObject());
  auto* image = button->GetGameObject().GetComponent<Image>();
  image->SetFillAmount(1.5f);
  EXPECT_FLOAT_EQ(image->FillAmount(), 1.0f);
  auto* scroll = canvas->GetGameObject().AddComponent<ScrollRect>();
  // The canvas's own rectangle serves as content, which is enough to check the getter and the
  // clamping.
  scroll->SetContent(canvas->GetGameObject().GetRectTransform());
  // Below the range of 0 to 1, so it becomes 0; the horizontal part was never set and is 0 too.
  scroll->SetVerticalNormalizedPosition(-2.0f);
  EXPECT_EQ(scroll->NormalizedPosition(), Engine::Vector2(0.0f, 0.0f));
  EXPECT_EQ(scroll->Content(), canvas->GetGameObject().GetRectTransform());
}

namespace {
// A number drawn by pictures, as the digit rows draw theirs.
class PictureNumber : public Engine::Component, public Engine::UI::IShownNumber {
 public:
  // A fixed value, which the listing has to turn into the text 250.
  int ShownNumber() const override { return 250; }
};
}  // namespace

// A drawn number is listed with the number it shows, while its object is active.
TEST_F(UiTest, VisibleScreenListsADrawnNumberWithItsValue) {
  GameObject& credit = canvas->GetGameObject().CreateChild("Credit");
  credit.AddComponent<PictureNumber>();
  // Lists the screen afresh on each call, so the same lambda serves before and after the object is
  // switched off. Path and text are joined to check both in one comparison.
  auto numbers = [&] {
    std::vector<std::string> found;
    for (const auto& shown : ListVisible(rt))
      for (const auto& e : shown.elements)
        if (e.kind == VisibleKind::Number) found.push_back(e.path + "=" + e.text);
    return found;
  };
  EXPECT_EQ(numbers(), std::vector<std::string>{"LoginCanvas/Credit=250"});
  credit.SetActive(false);
  EXPECT_TRUE(numbers().empty());
}

// Four live canvases are expected, by sorting order: BackCanvas at -1, LoginCanvas and Nested at
// the default order with the parent first, and UpperCanvas at 5. OffCanvas is disabled and is left
// out.
TEST_F(UiTest, VisibleScreenListsLiveCanvasesInDrawOrder) {
  GameObject& upper = rt.CreateObject("UpperCanvas");
  auto* upperCanvas = upper.AddComponent<Canvas>();
  upperCanvas->SetSortingOrder(5);
  upper.CreateChild("Title").AddComponent<Text>()->SetText("Top");
  GameObject& back = rt.CreateObject("BackCanvas");
  back.AddComponent<Canvas>()->SetSortingOrder(-1);
  back.CreateChild("Hidden").AddComponent<Text>()->SetText("hidden");
  // Hides the canvas's one text while the canvas stays live, so the canvas is listed with no
  // elements.
  back.GetChild(0).SetActive(false);
  GameObject& nested = canvas->GetGameObject().CreateChild("Nested");
  nested.AddComponent<Canvas>();
  // The text is on the nested canvas's own object and belongs to that canvas, which is why
  // LoginCanvas still has three elements below.
  nested.AddComponent<Text>()->SetText("inner");
  GameObject& off = rt.CreateObject("OffCanvas");
  off.AddComponent<Canvas>()->SetEnabled(false);

  auto screen = ListVisible(rt);
  ASSERT_EQ(screen.size(), 4u);
  EXPECT_EQ(screen[0].name, "BackCanvas");
  EXPECT_TRUE(screen[0].elements.empty());
  EXPECT_EQ(screen[1].name, "LoginCanvas");
  EXPECT_EQ(screen[2].name, "Nested");
  EXPECT_EQ(screen[3].name, "UpperCanvas");
  const auto& login = screen[1].elements;
  ASSERT_EQ(login.size(), 3u);
  EXPECT_EQ(login[0].kind, VisibleKind::Button);
  EXPECT_EQ(login[0].path, "LoginCanvas/LoginPageView/localLoginBtn_");
  EXPECT_EQ(login[1].kind, VisibleKind::Image);
  EXPECT_EQ(login[1].text, "LoginButton");
  EXPECT_EQ(login[2].text, "Log in");
  // Texts follow the draw order of their canvases, so the nested text comes between the login
  // label and the upper title; the hidden text is missing.
  EXPECT_EQ(VisibleTexts(rt), (std::vector<std::string>{"Log in", "inner", "Top"}));

  // A canvas a camera renders draws under every overlay, whatever its sorting order.
  auto* camera = rt.CreateObject("Camera").AddComponent<Engine::Camera>();
  GameObject& world = rt.CreateObject("WorldCanvas");
  auto* worldCanvas = world.AddComponent<Canvas>();
  worldCanvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
  worldCanvas->SetWorldCamera(camera);
  // Higher than UpperCanvas's 5, yet the canvas comes first in the list, even before BackCanvas at
  // -1.
  worldCanvas->SetSortingOrder(10);
  EXPECT_EQ(ListVisible(rt).front().name, "WorldCanvas");
}

namespace {

// The draw order walked afresh over the whole hierarchy: each object's first canvas when it is live, an
// object before its children, switched-off subtrees left out; then the camera-drawn before the overlays,
// each by sorting order.
void WalkCanvases(GameObject& o, std::vector<Canvas*>& out) {
  // Stops the whole subtree. Checking the object's own flag is enough, because its parents were
  // checked on the way down.
  if (o.IsDestroyed() || !o.ActiveSelf()) return;
  // GetComponent gives the first canvas, so a second one on the same object never counts, even
  // when the first is off. The children are still walked when this canvas is not live.
  if (auto* c = o.GetComponent<Canvas>(); c != nullptr && c->IsActiveAndEnabled()) out.push_back(c);
  for (int i = 0; i < o.ChildCount(); ++i) WalkCanvases(o.GetChild(i), out);
}
// The reference for the comparison. It uses nothing that canvases register, so a canvas wrongly
// kept or lost by the registration shows up as a difference.
std::vector<std::string> WalkedDrawOrder(Runtime& rt) {
  std::vector<Canvas*> canvases;
  for (auto* scene : rt.GetSceneManager().GetLoadedScenes()) {
    for (GameObject* root : scene->GetRootGameObjects()) WalkCanvases(*root, canvases);
  }
  // A canvas set to be drawn by a camera but without a camera counts as an overlay.
  auto overlay = [](const Canvas* c) {
    return c->GetRenderMode() == RenderMode::ScreenSpaceOverlay || c->GetWorldCamera() == nullptr;
  };
  // The sort must be stable: canvases of equal order keep the order of the walk, parents before
  // children and earlier siblings first.
  std::stable_sort(canvases.begin(), canvases.end(), [&](const Canvas* a, const Canvas* b) {
    // When one is an overlay and the other is not, the camera-drawn one goes first and the sorting
    // orders are not looked at.
    if (overlay(a) != overlay(b)) return !overlay(a);
    return a->SortingOrder() < b->SortingOrder();
  });
  std::vector<std::string> names;
  for (Canvas* c : canvases) names.push_back(c->Name());
  return names;
}
// Names the canvases found by the function under test in the same form as the walk, so that the
// two lists compare directly.
std::vector<std::string> DrawOrder(Runtime& rt) {
  std::vector<std::string> names;
  for (Canvas* c : CanvasesInDrawOrder(rt)) names.push_back(c->Name());
  return names;
}

}  // namespace

// Canvases register themselves while live; the draw order found from them is the one a walk over the whole
// hierarchy finds, whatever changes.
TEST(CanvasOrder, RegisteredCanvasesDrawInTheWalksOrder) {
  Runtime rt;
  Engine::Camera* camera = rt.CreateObject("Camera").AddComponent<Engine::Camera>();
  auto canvasOn = [&](GameObject& o) {
    o.AddComponent<Engine::RectTransform>();
    return o.AddComponent<Canvas>();
  };
  GameObject& a = rt.CreateObject("A");
  Canvas* aCanvas = canvasOn(a);
  GameObject& b = rt.CreateObject("B");
  canvasOn(b);
  GameObject& nested = a.CreateChild("Nested");
  Canvas* nestedCanvas = canvasOn(nested);
  GameObject& off = rt.CreateObject("Off");
  // Switched off before the canvas below it is added, so that canvas is not live from the start
  // and first appears when the parent is switched on.
  off.SetActive(false);
  GameObject& later = off.CreateChild("Later");
  canvasOn(later);
  GameObject& world = rt.CreateObject("World");
  Canvas* worldCanvas = canvasOn(world);
  worldCanvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
  worldCanvas->SetWorldCamera(camera);
  GameObject& twice = rt.CreateObject("Twice");
  canvasOn(twice);
  // A second canvas on one object; by the walk's rule it stays out of the order even after the
  // first is disabled.
  Canvas* second = twice.AddComponent<Canvas>();
  // The steps build on each other and are not undone, so their order matters: for instance, B
  // moves under Later after Off has been switched on. The lambdas capture the objects by reference
  // and run while these are in scope.
  const std::vector<std::pair<std::string, std::function<void()>>> steps{
      {"as built", [] {}},
      {"siblings swapped", [&] { b.GetTransform().SetAsFirstSibling(); }},
      {"a canvas off", [&] { aCanvas->SetEnabled(false); }},
      {"and on", [&] { aCanvas->SetEnabled(true); }},
      {"a parent on", [&] { off.SetActive(true); }},
      {"moved under another", [&] { b.SetParent(&later); }},
      {"sorted above", [&] { nestedCanvas->SetSortingOrder(5); }},
      {"a first canvas off", [&] { twice.GetComponent<Canvas>()->SetEnabled(false); }},
      {"the second one named", [&] { second->SetSortingOrder(-1); }},
      {"kept across loads", [&] { world.DontDestroyOnLoad(); }},
      {"destroyed", [&] { nested.DestroyImmediate(); }},
  };
  for (const auto& [name, step] : steps) {
    step();
    // Checked after each step, so the name printed on failure tells which change broke the order.
    EXPECT_EQ(DrawOrder(rt), WalkedDrawOrder(rt)) << name;
  }
  // The end state fixed by hand, in case both ways share a mistake. World is drawn by a camera and
  // comes first; A, Later and B follow in hierarchy order. Nested has been destroyed, and Twice is
  // out because its first canvas is off.
  EXPECT_EQ(DrawOrder(rt), (std::vector<std::string>{"World", "A", "Later", "B"}));
}

// A canvas inside another draws its own subtree, switched on or not: the outer canvas's walk stops there.
TEST(CanvasOrder, ANestedCanvasSwitchedOffStillKeepsItsSubtreeFromTheOuterOne) {
  Runtime rt;
  GameObject& outer = rt.CreateObject("Outer");
  outer.AddComponent<Engine::RectTransform>();
  outer.AddComponent<Canvas>();
  GameObject& inner = outer.CreateChild("Inner");
  // Stretched, so that the inner canvas and the button in it have an area to be drawn in.
  inner.AddComponent<Engine::RectTransform>()->StretchToParent();
  Canvas* innerCanvas = inner.AddComponent<Canvas>();
  GameObject& button = inner.CreateChild("Button");
  button.AddComponent<Engine::RectTransform>()->StretchToParent();
  button.AddComponent<Button>();
  // The starting point: the button is drawn while its own canvas is on, which gives the check
  // after the switch its meaning.
  EXPECT_TRUE(IsDrawn(rt, button));
  innerCanvas->SetEnabled(false);
  // The outer canvas is still live but does not take over the button.
  EXPECT_FALSE(IsDrawn(rt, button));
  EXPECT_EQ(rt.Extension<EventSystem>().Click(button),
            ClickResult::Clicked);  // not covered: simply not drawn
}
