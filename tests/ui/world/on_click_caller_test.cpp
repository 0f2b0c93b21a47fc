/*
 * Feeds touches and mouse presses to the click callers and compares the OnClick and OffClick calls
 * that reach objects in the world. The fixture places colliders in front of an orthographic
 * camera, each script step is one input frame, and every ClickLog writes to the fixture's shared
 * list. That list keeps the order of calls across objects, which the expected results rely on.
 */
#include "ui/world/on_click_caller.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/camera/camera.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/device/device.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/ui/event_system.h"

namespace {

using Calls = std::vector<std::string>;

class ClickLog : public Engine::Component, public GameUI::IClickable {
 public:
  void OnClick() override { calls->push_back(GetGameObject().Name() + " on"); }
  void OffClick() override { calls->push_back(GetGameObject().Name() + " off"); }
  bool IsEanble() const override { return true; }
  // Must be set before the first click, as both handlers use it without a check; Clickable does so
  // on creation.
  Calls* calls = nullptr;
};

// Screen points: an orthographic camera, 60 pixels per world unit, centre (400, 300).
const Engine::Vector2 kOnA{400, 300};
// B stands at world x = 3, so its screen x is 400 + 3 * 60 = 580; Plain at -3 gives 220.
const Engine::Vector2 kOnB{580, 300};
const Engine::Vector2 kOnPlain{220, 300};  // a collider without a clickable
const Engine::Vector2 kEmpty{100, 300};

enum class Finger { Down, Move, Up, Hold };
struct Step {
  Finger finger;
  Engine::Vector2 at;
};

struct ClickTest : ::testing::Test {
  ClickTest() {
    runtime.GetDevice().SetScreenSize(800, 600);
    camera = runtime.CreateObject("UICamera").AddComponent<Engine::Camera>();
    camera->SetOrthographic(true);
    // Half the visible height: 10 units over 600 pixels give the 60 pixels per unit behind the
    // screen points.
    camera->SetOrthographicSize(5);
    Clickable("A", {0, 0, 5});
    Clickable("B", {3, 0, 5});
    Engine::GameObject& plain = runtime.CreateObject("Plain");
    plain.GetTransform().SetPosition({-3, 0, 5});
    plain.AddComponent<Engine::BoxCollider>();
  }
  void Clickable(const char* name, Engine::Vector3 position) {
    Engine::GameObject& object = runtime.CreateObject(name);
    object.GetTransform().SetPosition(position);
    object.AddComponent<Engine::BoxCollider>();
    object.AddComponent<ClickLog>()->calls = &calls;
  }
  void Run(GameUI::OnClickCaller& caller, const std::vector<Step>& steps) {
    Engine::Input& input = runtime.GetInput();
    for (const Step& step : steps) {
      switch (step.finger) {
        case Finger::Down:
          input.BeginTouch(0, step.at);
          break;
        case Finger::Move:
          input.MoveTouch(0, step.at);
          break;
        case Finger::Up:
          // Ending a touch takes no position, so the point in an Up step is ignored and the finger
          // lifts where it last was.
          input.EndTouch(0);
          break;
        // The input stays as it is, but the caller still gets its update for the frame.
        case Finger::Hold:
          break;
      }
      caller.UpdateClickedObject();
      // Must follow the caller's update, which has to see this frame's press or release before the
      // frame is closed.
      input.EndFrame();
    }
  }
  Engine::Runtime runtime;
  Engine::Camera* camera = nullptr;
  Calls calls;
};

TEST_F(ClickTest, TouchPressSlideAndReleaseReachTheRightObjects) {
  struct Case {
    const char* name;
    std::vector<Step> steps;
    Calls expected;
  };
  // A slide releases the pressed object more than once: the four steps after the press in the
  // second case log "A off" three times. A lift also reaches the object under the finger when it
  // was never pressed, hence "B off" in the third case and the lone "A off" in the fourth.
  const std::vector<Case> cases = {
      {"lift on the pressed object", {{Finger::Down, kOnA}, {Finger::Up, kOnA}}, {"A on", "A off"}},
      {"slide to another object and hold, then into empty space, lift there",
       {{Finger::Down, kOnA},
        {Finger::Move, kOnB},
        {Finger::Hold, kOnB},
        {Finger::Move, kEmpty},
        {Finger::Up, {}}},
       {"A on", "A off", "A off", "A off"}},
      {"lift on another object",
       {{Finger::Down, kOnA}, {Finger::Move, kOnB}, {Finger::Up, {}}},
       {"A on", "A off", "A off", "B off"}},
      {"press on empty space, slide over an object",
       {{Finger::Down, kEmpty}, {Finger::Move, kOnA}, {Finger::Up, {}}},
       {"A off"}},
      {"an object without a clickable counts as a different one",
       {{Finger::Down, kOnA}, {Finger::Move, kOnPlain}, {Finger::Up, {}}},
       {"A on", "A off", "A off"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    calls.clear();
    // A new caller for each case, so no pressed object carries over; the objects and the list are
    // shared, and the list is cleared.
    GameUI::PanelTouchCaller caller(runtime, *camera);
    Run(caller, c.steps);
    EXPECT_EQ(calls, c.expected);
    EXPECT_FALSE(caller.IsPressDown());
  }
}

TEST_F(ClickTest, PressOverAScreenElementLeavesTheWorldAlone) {
  GameUI::PanelTouchCaller caller(runtime, *camera);
  runtime.Extension<Engine::UI::EventSystem>().SetPointerOverGameObject(true);
  Run(caller, {{Finger::Down, kOnA}});
  // The press is still recorded as down although it reached no object.
  EXPECT_TRUE(caller.IsPressDown());
  // The press did not take A, so sliding on A releases nothing; the lift (no screen check) does.
  Run(caller, {{Finger::Hold, kOnA}, {Finger::Up, kOnA}});
  EXPECT_EQ(calls, Calls{"A off"});
}

TEST_F(ClickTest, MouseButtonDrivesTheMouseVariant) {
  GameUI::MouseClickCaller caller(runtime, *camera);
  Engine::Input& input = runtime.GetInput();
  input.SetMousePosition({kOnB.x, kOnB.y, 0});
  input.PressMouseButton(0);
  caller.UpdateClickedObject();
  // Separates press and release into two frames, so each update sees one of them.
  input.EndFrame();
  input.ReleaseMouseButton(0);
  caller.UpdateClickedObject();
  EXPECT_EQ(calls, (Calls{"B on", "B off"}));
}

}  // namespace
