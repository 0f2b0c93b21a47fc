/*
 * Builds small item views by hand in a bare runtime, hands them their parts and checks what
 * set-up, status calls and clicks do to those parts. The order is create, SetParts, SetUp, then
 * use; the views that skip SetParts must throw from SetUp. Clicks go through the event system and
 * not straight to a handler, so a disabled button gets the chance to drop them.
 */
#include "ui/items/item_views.h"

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
#include "framework/numbers/ui_number.h"
#include "ui/widgets/ui_button_view.h"

namespace {

struct ItemViewTest : ::testing::Test {
  GameUI::UIButtonView* Button(const std::string& name, Engine::GameObject& parent) {
    Engine::GameObject& o = parent.CreateChild(name);
    o.AddComponent<Engine::UI::Button>();
    o.AddComponent<Engine::UI::Image>();
    return o.AddComponent<GameUI::UIButtonView>();
  }
  Engine::UI::ClickResult Click(Engine::Component* c) {
    return runtime.Extension<Engine::UI::EventSystem>().Click(c->GetGameObject());
  }
  // Adds the view first and its rect transform second, and links the two by hand. The object
  // belongs to runtime, so callers get a plain pointer and must not delete it.
  template <class View>
  View* MakeView(const std::string& name) {
    Engine::GameObject& object = runtime.CreateObject(name);
    auto* view = object.AddComponent<View>();
    view->SetRectTransform(object.AddComponent<Engine::RectTransform>());
    return view;
  }
  Engine::Runtime runtime;
};

TEST_F(ItemViewTest, FeedItemMarksFollowEachStatusAndTheButtonsCallTheirHandlers) {
  auto* view = MakeView<GameUI::FeedItemView>("FeedItem");
  Engine::GameObject& root = view->GetGameObject();
  GameUI::FeedItemView::Parts parts{Button("Press", root),
                                    Button("Buy", root),
                                    root.CreateChild("Img").AddComponent<Engine::UI::Image>(),
                                    root.CreateChild("Count").AddComponent<Engine::UI::Text>(),
                                    &root.CreateChild("BuyMark"),
                                    &root.CreateChild("Selected"),
                                    &root.CreateChild("CarryFull")};
  view->SetParts(parts);
  view->SetUp();

  // A status is held as a member function pointer, with the visibility it must leave on the buy
  // mark, the selected mark and the carry-full mark.
  struct Case {
    void (GameUI::FeedItemView::*status)();
    bool buy, selected, carryFull;
  };
  const Case cases[] = {
      {&GameUI::FeedItemView::OpenUnselectItemStatus, false, false, false},
      {&GameUI::FeedItemView::OpenItemEnoughStatus, true, false, false},
      {&GameUI::FeedItemView::OpenSelectedItemStatus, false, true, false},
      {&GameUI::FeedItemView::OpenCarryFullStatus, false, false, true},
      {&GameUI::FeedItemView::OpenItemEnoughCarryFullStatus, true, false, true},
  };
  for (const Case& c : cases) {
    // Switched on before every status so that one which merely leaves the mark alone is caught;
    // the first row, for example, must turn it off.
    parts.selectedObject->SetActive(true);
    (view->*c.status)();
    EXPECT_EQ(parts.buyItemObject->ActiveSelf(), c.buy);
    EXPECT_EQ(parts.selectedObject->ActiveSelf(), c.selected);
    EXPECT_EQ(parts.carryFullObject->ActiveSelf(), c.carryFull);
  }

  std::vector<std::string> clicks;
  auto press = view->RegisterOnClickPressItemButtonEvent([&] { clicks.push_back("press"); });
  auto buy = view->RegisterOnClickBuyItemButtonEvent([&] { clicks.push_back("buy"); });
  // Clicked in the reverse of registration order, so the recorded list shows that each button
  // calls its own handler.
  Click(parts.buyItemBtn);
  Click(parts.pressItemBtn);
  EXPECT_EQ(clicks, (std::vector<std::string>{"buy", "press"}));
  view->SetRemainCounts(0);
  EXPECT_EQ(parts.remainCounts->GetText(), "0");
  view->SetItemImgSprite(Engine::Sprite("Fish"));
  EXPECT_EQ(parts.itemImg->GetSprite().Name(), "Fish");
}

TEST_F(ItemViewTest, ItemButtonStartsUncoveredAndIgnoresClicksWhileDisabled) {
  auto* view = MakeView<GameUI::ItemView>("Item");
  Engine::GameObject& root = view->GetGameObject();
  auto* button = Button("Open", root);
  Engine::GameObject& block = root.CreateChild("Block");
  view->SetParts(button, root.CreateChild("Img").AddComponent<Engine::UI::Image>(), &block);
  view->SetUp();
  EXPECT_FALSE(block.ActiveSelf());

  int clicks = 0;
  auto subscription = view->RegisterOnclick([&] { ++clicks; });
  view->DisableButton();
  Click(button);
  view->EnableButton();
  Click(button);
  // Two clicks were sent; the one made while disabled is dropped, not kept for later.
  EXPECT_EQ(clicks, 1);
  view->OpenBlock();
  EXPECT_TRUE(block.ActiveSelf());
  view->SetLocalPosition({10, 20, 0});
  EXPECT_EQ(view->GetTransform().LocalPosition().y, 20);
}

TEST_F(ItemViewTest, IntimacyNumberShowsZeroAfterSetUpAndMissingPartsNameTheView) {
  auto* view = MakeView<GameUI::IntimacyUiView>("Intimacy");
  Engine::GameObject& numberObject = view->GetGameObject().CreateChild("Number");
  for (int i = 0; i < 3; ++i)
    numberObject.CreateChild("NumberImage" + std::to_string(i)).AddComponent<Engine::UI::Image>();
  // Starts at 7 so that the zero read after set-up must come from set-up itself.
  auto* number = numberObject.AddComponent<GameFramework::Numbers::UINumber>(
      GameFramework::Numbers::UINumber::Settings{.number = 7});
  view->SetParts(number);
  view->SetUp();
  EXPECT_EQ(number->GetNumber(), 0);
  // The view is a component owned by runtime, so the shared pointer gets a deleter that does
  // nothing; otherwise it would be deleted twice.
  GameUI::IntimacyUIPresenter presenter(std::shared_ptr<GameUI::IIntimacyUIView>(view, [](auto*) {}));
  presenter.SetShowingIntimacyNumber(1234);
  // Three digit images show at most 999, so 1234 is capped and not cut to its last digits.
  EXPECT_EQ(number->GetNumber(), 999);

  auto* bare = MakeView<GameUI::ItemView>("BareItem");
  try {
    bare->SetUp();
    FAIL() << "set-up without parts must fail";
  } catch (const GameFramework::NullReferenceException& e) {
    // The message names the concrete class and the hook that failed, and the exact wording is part
    // of the check.
    EXPECT_STREQ(e.what(),
                 "class ItemView->SetUpHook_: Object reference not set to an instance of an object");
  }
  auto* root = runtime.CreateObject("Root").AddComponent<GameUI::ItemRootView>();
  EXPECT_THROW(root->SetUp(), GameFramework::NullReferenceException);
}

}  // namespace
