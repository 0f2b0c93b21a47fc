#include "engine/ui/hit_test.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphics.h"
#include "engine/ui/selectables.h"

using Engine::GameObject;
using Engine::Vector2;
using namespace Engine::UI;

namespace {

GameObject& Place(GameObject& object, Vector2 at, Vector2 size) {
  auto* rect = object.AddComponent<Engine::RectTransform>();
  rect->SetAnchoredPosition(at);
  rect->SetSizeDelta(size);
  return object;
}

constexpr Vector2 kFullScreen(4000, 4000);

// A login page whose button sits at (100, 200), 80 x 40, with its label on top.
struct LoginScreen {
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
    return Place((parent != nullptr ? parent : canvas)->CreateChild(name), at, size).AddComponent<Image>();
  }
  GameObject& OtherCanvas(const std::string& name, int sortingOrder) {
    GameObject& o = Place(rt.CreateObject(name), {0, 0}, kFullScreen);
    o.AddComponent<Canvas>()->SetSortingOrder(sortingOrder);
    return o;
  }
  EventSystem& events() { return rt.Extension<EventSystem>(); }

  Engine::Runtime rt;
  GameObject* canvas = nullptr;
  Button* button = nullptr;
  std::vector<std::string> log;
};

}  // namespace

TEST(HitTest, RectanglesAddUpFromTheCanvasAndNeedAnArea) {
  LoginScreen s;
  ScreenRect rect = RectOnScreen(*s.rt.FindAny("Label"));
  EXPECT_EQ(rect.center, Vector2(100, 200));
  EXPECT_EQ(rect.size, Vector2(60, 20));
  EXPECT_TRUE(rect.Contains({70, 190}));  // edges count
  EXPECT_FALSE(rect.Contains({69, 200}));
  EXPECT_FALSE((ScreenRect{{0, 0}, {0, 10}}).Contains({0, 0}));
}

TEST(HitTest, AClickGoesToWhatCoversTheButtonLikeATouch) {
  struct Case {
    const char* what;
    std::function<void(LoginScreen&)> set;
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
         s.Blocker("side", nullptr, {500, 500}, {100, 100});
       },
       "",
       {"login"}},
      // Offsets summed through a moved group: an edge on the button's centre covers it, one step off not.
      {"nested blocker whose corner is the button's centre",
       [](LoginScreen& s) {
         s.Blocker("corner", &Place(s.canvas->CreateChild("Group"), {50, 100}, {0, 0}), {0, 50}, {100, 100});
       },
       "LoginCanvas/Group/corner",
       {}},
      {"nested blocker one step short of the button's centre",
       [](LoginScreen& s) {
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
         panel->GetGameObject().AddComponent<Button>()->OnClick().AddListener(
             [&s] { s.log.push_back("dialog"); });
       },
       "ExitDialog/panel",
       {"dialog"}},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.what);
    LoginScreen s;
    c.set(s);
    ClickReport report = s.events().ClickReported("LoginPageView/localLoginBtn_");
    EXPECT_EQ(report.result, c.coveredBy.empty() ? ClickResult::Clicked : ClickResult::Covered);
    EXPECT_EQ(report.coveredBy, c.coveredBy);
    EXPECT_EQ(s.log, c.log);
    EXPECT_FALSE(s.button->IsPressed());
  }
}

TEST(HitTest, TouchesHitTheTopmostTargetAndClickItOnRelease) {
  LoginScreen s;
  s.Blocker("side", nullptr, {500, 500}, {100, 100});
  struct Case {
    Vector2 point;
    const char* hit;  // nullptr: the world
    std::vector<std::string> log;
  };
  for (const Case& c : {Case{{100, 200}, "Label", {"login"}}, Case{{135, 200}, "localLoginBtn_", {"login"}},
                        Case{{520, 480}, "side", {}}, Case{{-3000, 0}, nullptr, {}}}) {
    SCOPED_TRACE(c.point.x);
    s.log.clear();
    GameObject* hit = s.events().BeginTouch(c.point);
    EXPECT_EQ(hit != nullptr ? hit->Name() : "world", c.hit != nullptr ? c.hit : "world");
    EXPECT_EQ(s.events().IsPointerOverGameObject(), c.hit != nullptr);
    EXPECT_EQ(s.button->IsPressed(), !c.log.empty());
    s.events().EndTouch();
    EXPECT_FALSE(s.events().IsPointerOverGameObject());
    EXPECT_EQ(s.log, c.log);
  }
}

TEST(HitTest, ATouchWhoseTargetClosesBeforeReleaseClicksNothing) {
  LoginScreen s;
  ASSERT_NE(s.events().BeginTouch({100, 200}), nullptr);
  s.button->GetGameObject().SetActive(false);
  s.events().EndTouch();
  s.button->GetGameObject().SetActive(true);
  EXPECT_TRUE(s.log.empty());
}
