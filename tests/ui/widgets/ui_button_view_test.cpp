/*
 * Builds game objects in an Engine::Runtime and drives the button widgets through the event
 * system's simulated clicks and pointer events. Components go onto an object first, SetUp follows
 * where the widget needs it, and handlers are registered after that. Handlers append to a local
 * vector, so one comparison at the end shows which of them ran, how often and in what order. The
 * last two tests cover the indexed sprite store and the show, hide and placement calls of
 * ObjectView without any clicking.
 */
#include "ui/widgets/ui_button_view.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphics.h"
#include "engine/ui/selectables.h"
#include "framework/exceptions.h"

using namespace GameUI;
using Engine::Sprite;
using Engine::UI::ClickResult;

namespace {

// GoogleTest constructs the fixture anew for each TEST_F, so objects and event system state do not
// carry over from one test to the next.
struct ButtonTest : ::testing::Test {
  // Adds the engine Button and Image before the view, since a view without them fails in SetUp.
  // SetUp itself is left to the caller, because a group sets up its own buttons and some tests
  // call SetParts first.
  template <class View = UIButtonView>
  View* MakeButton(const std::string& name, Engine::GameObject* parent = nullptr) {
    Engine::GameObject& o = runtime.CreateObject(name, parent);
    o.AddComponent<Engine::UI::Button>();
    o.AddComponent<Engine::UI::Image>();
    return o.AddComponent<View>();
  }
  // Takes any component and clicks the object it sits on, so views of different types share this
  // helper. The result tells whether the event system accepted the click, not whether a handler
  // ran.
  ClickResult Click(Engine::Component* c) {
    return runtime.Extension<Engine::UI::EventSystem>().Click(c->GetGameObject());
  }
  Engine::Runtime runtime;
};

}  // namespace

// Five clicks are made before the comparison, but only two reach a handler: the one after both
// registrations and the one after EnableAction. The others meet no handler, a disabled action and
// a cleared event, which gives second, second.
TEST_F(ButtonTest, ClickRunsTheLatestHandlerUnlessActionsAreDisabled) {
  UIButtonView* button = MakeButton("Ok");
  button->SetUp();
  std::vector<std::string> clicks;
  EXPECT_EQ(Click(button), ClickResult::Clicked) << "no handler: nothing happens, nothing fails";
  // The second registration replaces the first instead of adding to it, so "first" must never
  // appear in the list.
  auto first = button->RegisterOnClick([&] { clicks.push_back("first"); });
  auto second = button->RegisterOnClick([&] { clicks.push_back("second"); });
  EXPECT_EQ(Click(button), ClickResult::Clicked);
  button->DisableAction();
  // The button keeps its look and stays interactable; the event system and the screen listing are told
  // that its clicks do nothing.
  EXPECT_EQ(Click(button), ClickResult::NotInteractable);
  EXPECT_TRUE(button->GetGameObject().GetComponent<Engine::UI::Button>()->IsInteractable());
  EXPECT_FALSE(button->AcceptsClickActions());
  button->EnableAction();
  EXPECT_EQ(Click(button), ClickResult::Clicked);
  button->ClearOnClickEvent();
  EXPECT_EQ(Click(button), ClickResult::Clicked);
  EXPECT_EQ(clicks, (std::vector<std::string>{"second", "second"}));

  // Closing and reopening are judged by the click result alone, as the handlers were cleared
  // above.
  button->CloseUIButton();
  EXPECT_EQ(Click(button), ClickResult::NotInteractable);
  button->OpenUIButton();
  EXPECT_EQ(Click(button), ClickResult::Clicked);
}

TEST_F(ButtonTest, PointerEventsImageColoursAndMissingParts) {
  UIButtonView* button = MakeButton("Hold");
  button->SetUp();
  std::vector<std::string> events;
  auto down = button->RegisterOnPointerDownEvent([&] { events.push_back("down"); });
  auto up = button->RegisterOnPointerUpEvent([&] { events.push_back("up"); });
  auto exit = button->RegisterOnPointerExistEvent([&] { events.push_back("exit"); });
  auto& events_ = runtime.Extension<Engine::UI::EventSystem>();
  // The exit is raised while the pointer is still down, so the expected order is down, exit, up.
  // Each event must reach its own handler, and leaving the button must not swallow the later
  // release.
  events_.PointerDown(button->GetGameObject());
  events_.PointerExit(button->GetGameObject());
  events_.PointerUp(button->GetGameObject());
  EXPECT_EQ(events, (std::vector<std::string>{"down", "exit", "up"}));

  auto* image = button->GetGameObject().GetComponent<Engine::UI::Image>();
  auto* engineButton = button->GetGameObject().GetComponent<Engine::UI::Button>();
  button->ChangeImageColorToPressed();
  // The expected colours are read from the engine button's own colour block, so the test does not
  // depend on its default values.
  EXPECT_EQ(image->GetColor(), engineButton->Colors().pressedColor);
  button->ChangeImageColorToRelease();
  EXPECT_EQ(image->GetColor(), engineButton->Colors().normalColor);
  button->SetSprite(Sprite("icon"));
  EXPECT_EQ(image->GetSprite().Name(), "icon");

  // This object has neither Button nor Image, and the failure must come from SetUp rather than
  // from a later click.
  auto* bare = runtime.CreateObject("Bare").AddComponent<UIButtonView>();
  EXPECT_THROW(bare->SetUp(), GameFramework::NullReferenceException);
}

TEST_F(ButtonTest, ButtonGroupAddressesActiveButtonsByIndex) {
  Engine::GameObject& menu = runtime.CreateObject("Menu");
  auto* group = menu.AddComponent<UIButtons>();
  UIButtonView* a = MakeButton("A", &menu);
  UIButtonView* hidden = MakeButton("Hidden", &menu);
  UIButtonView* b = MakeButton("B", &menu);
  // Hidden before the group's SetUp, so it gets no index: A is 0 and B is 1, although B is the
  // third child.
  hidden->Hide();
  group->SetUp();
  ASSERT_EQ(group->GetButtonAmount(), 2);

  std::vector<int> clicks;
  // Trace: A adds 0 and B adds 1. A is then disabled alone and B through DisableAll, so their
  // clicks add nothing. After EnableAll A adds 0 again, and clearing the actions silences both,
  // which leaves 0, 1, 0.
  auto s0 = group->RegisterOnButtonClickEvent(0, [&] { clicks.push_back(0); });
  auto s1 = group->RegisterOnButtonClickEvent(1, [&] { clicks.push_back(1); });
  Click(a);
  Click(b);
  group->DisableButton(0);
  Click(a);
  group->DisableAll();
  Click(b);
  group->EnableAll();
  Click(a);
  group->ClearButtonsActions();
  Click(a);
  Click(b);
  EXPECT_EQ(clicks, (std::vector<int>{0, 1, 0}));

  group->SetButtonActive(1, false);
  EXPECT_FALSE(b->IsActive());
  group->SetButtonSprite(0, Sprite("tab"));
  EXPECT_EQ(a->GetGameObject().GetComponent<Engine::UI::Image>()->GetSprite().Name(), "tab");
  // With two buttons the valid indexes are 0 and 1, so -1 and 2 are the nearest values outside on
  // either side.
  for (int bad : {-1, 2}) {
    EXPECT_THROW(group->DisableButton(bad), GameFramework::IndexOutOfRangeException) << bad;
    EXPECT_THROW(auto s = group->RegisterOnButtonClickEvent(bad, [] {}),
                 GameFramework::IndexOutOfRangeException);
  }
}

TEST_F(ButtonTest, GroupSetsClickHandlersByIndex) {
  Engine::GameObject& root = runtime.CreateObject("Group");
  auto* group = root.AddComponent<GroupUIButton>();
  // The buttons lie under Row, not directly under the group's object, so SetUp has to find them
  // deeper in the hierarchy.
  Engine::GameObject& row = root.CreateChild("Row");
  UIButtonView* first = CreateUIButton(row, "First");
  UIButtonTextView* second = CreateUIButton<UIButtonTextView>(row, "Second");
  group->SetUp();
  std::vector<int> clicks;
  auto s0 = group->RegisterOnClickOf(0, [&] { clicks.push_back(0); });
  auto s1 = group->RegisterOnClickOf(1, [&] { clicks.push_back(1); });
  // Clicked in reverse order, so that 1, 0 proves each handler is tied to its index and not to the
  // order of clicks.
  Click(second);
  Click(first);
  EXPECT_EQ(clicks, (std::vector<int>{1, 0}));
  EXPECT_THROW(auto s = group->RegisterOnClickOf(2, [] {}), GameFramework::IndexOutOfRangeException);
}

TEST_F(ButtonTest, SelfOpenedPanelSwitchesOnItsButton) {
  Engine::GameObject& root = runtime.CreateObject("Panel");
  auto* panel = root.AddComponent<SelfOpenedUIView>();
  // SetUp is tried three times on the same panel as its parts are added: with none, with the
  // background only, and with both. A failed attempt must not spoil a later one.
  EXPECT_THROW(panel->SetUp(), GameFramework::NullReferenceException);
  Engine::GameObject& background = runtime.CreateObject("BackGround", &root);
  background.AddComponent<Engine::UI::Image>();
  background.SetActive(false);
  try {
    panel->SetUp();
    FAIL() << "no open button, set-up passed";
  } catch (const GameFramework::NullReferenceException& e) {
    // rfind with start position 0 can match only at the very beginning, so this checks the
    // message's prefix and leaves its remainder free.
    EXPECT_EQ(std::string(e.what()).rfind("class SelfOpenedUIView->SetUp: ", 0), 0u) << e.what();
  }
  UIButtonView* open = MakeButton("OpenButton", &root);
  panel->SetUp();
  // The background starts inactive, so the first click opens it and the second closes it again.
  Click(open);
  EXPECT_TRUE(background.ActiveSelf());
  Click(open);
  EXPECT_FALSE(background.ActiveSelf());
  panel->SetOpenButtonPos({3, 4, 0});
  EXPECT_EQ(open->GetTransform().LocalPosition(), Engine::Vector3(3, 4, 0));
}

TEST_F(ButtonTest, VariantsSetTheirParts) {
  auto* toggle = MakeButton<SettingToggleButtonView>("Sound");
  Engine::GameObject& on = runtime.CreateObject("Open", &toggle->GetGameObject());
  Engine::GameObject& off = runtime.CreateObject("Close", &toggle->GetGameObject());
  toggle->SetParts(&on, &off);
  toggle->SetUp();
  // Mute shows the "Close" object and hides "Open"; running both values proves that each call sets
  // both objects.
  for (bool mute : {true, false}) {
    toggle->SetSoundToggleStatus(mute);
    EXPECT_EQ(on.ActiveSelf(), !mute);
    EXPECT_EQ(off.ActiveSelf(), mute);
  }

  auto* tab = MakeButton<UIButtonSpriteView>("Tab");
  auto* target = runtime.CreateObject("Target").AddComponent<Engine::UI::Image>();
  tab->SetParts(Sprite("focus"), Sprite("blur"), target);
  // The sprite goes to the separate target image given in SetParts, not to the tab's own, and this
  // works without a SetUp call.
  tab->Selected();
  EXPECT_EQ(target->GetSprite().Name(), "focus");
  tab->Unselected();
  EXPECT_EQ(target->GetSprite().Name(), "blur");

  Engine::GameObject& placed = runtime.CreateObject("Place");
  placed.AddComponent<Engine::RectTransform>();
  placed.AddComponent<Engine::UI::Button>();
  placed.AddComponent<Engine::UI::Image>();
  auto* facility = placed.AddComponent<SettingFacilityButtonView>();
  Engine::GameObject& hint = runtime.CreateObject("Hint", &placed);
  facility->SetParts(&hint);
  facility->SetUp();
  // The z of 5 is there to be overwritten: SetAnchorPosition must bring it to 0, which could not
  // be seen if it had started at 0.
  placed.GetTransform().SetLocalPosition({1, 2, 5});
  facility->SetAnchorPosition({7, 8});
  EXPECT_EQ(placed.GetRectTransform()->AnchoredPosition(), Engine::Vector2(7, 8));
  EXPECT_FLOAT_EQ(placed.GetTransform().LocalPosition().z, 0);
  facility->CloseNewHint();
  EXPECT_FALSE(hint.ActiveSelf());
  facility->OpenNewHint();
  EXPECT_TRUE(hint.ActiveSelf());
}

TEST(SpriteWareHouse, LooksSpritesUpByIndexWithBoundsChecks) {
  Engine::Runtime runtime;
  auto* store = runtime.CreateObject("Store").AddComponent<SpriteWareHouse>();
  store->SetSprites({Sprite("a"), Sprite("b"), Sprite("c")});
  EXPECT_EQ(store->GetTotalCounts(), 3);
  EXPECT_EQ(store->GetSprite(1).Name(), "b");
  // The result follows the order of the request and keeps repeats: 2, 0, 2 gives c, a, c.
  EXPECT_EQ(store->GetSprites({2, 0, 2}), (std::vector<Sprite>{Sprite("c"), Sprite("a"), Sprite("c")}));
  for (int bad : {-1, 3}) {
    EXPECT_THROW(store->GetSprite(bad), GameFramework::IndexOutOfRangeException) << bad;
    // One bad index fails the whole request, even after a valid one.
    EXPECT_THROW(store->GetSprites({0, bad}), GameFramework::IndexOutOfRangeException) << bad;
  }
}

TEST(ObjectView, ShowHideAndPlacement) {
  Engine::Runtime runtime;
  auto* view = runtime.CreateObject("View").AddComponent<ObjectView>();
  Engine::GameObject& parent = runtime.CreateObject("Parent");
  parent.GetTransform().SetLocalPosition({10, 0, 0});
  view->SetLocalPosition({1, 2, 3});
  // Parenting keeps the local position (1, 2, 3), so under a parent at x = 10 the object moves to
  // x = 11 in the world.
  view->AddParent(parent.GetTransform());
  EXPECT_EQ(view->GetTransform().LocalPosition(), Engine::Vector3(1, 2, 3)) << "local values kept";
  EXPECT_EQ(view->GetWorldPosition(), Engine::Vector3(11, 2, 3));
  // World zero under a parent at x = 10 means a local x of -10.
  view->SetWorldPosition({0, 0, 0});
  EXPECT_EQ(view->GetTransform().LocalPosition(), Engine::Vector3(-10, 0, 0));
  parent.SetActive(false);
  EXPECT_TRUE(view->IsActive()) << "the own flag, not the hierarchy's";
  view->Hide();
  EXPECT_FALSE(view->IsActive());
  view->Show();
  EXPECT_TRUE(view->IsActive());
  Engine::GameObject& child = runtime.CreateObject("Child");
  child.GetTransform().SetLocalScale({2, 2, 2});
  // The child's local scale must survive too, so AddChild must not reset it to 1.
  view->AddChild(child);
  EXPECT_EQ(child.GetTransform().Parent(), &view->GetTransform());
  EXPECT_EQ(child.GetTransform().LocalScale(), Engine::Vector3(2, 2, 2));
}
