/*
 * Drives the network panel through a real runtime, kernel and module, and reads back which of its
 * three parts are active after each call. The fixture loads the module and sets the panel up
 * before each of its tests. Those tests then act through the view interface, through a presenter
 * built over that view, or through clicks sent to the event system. Plain tests without the
 * fixture cover a panel and a room blocker built by hand. The last test puts the panel on a canvas
 * beside a button and asks what covers that button.
 */
#include "ui/network/network_panel_view.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphics.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/selectables.h"
#include "framework/exceptions.h"
#include "framework/timer/time_event.h"
#include "support/shipped_texts.h"
#include "ui/network/network_connection_presenter.h"

namespace {

struct PanelTest : ::testing::Test {
  void SetUp() override {
    // The fixture owns both the runtime and the kernel as plain members, so they are handed on as
    // non-owning pointers; an owning one would delete a member a second time.
    kernel.Bind<Engine::Runtime>().ToConstant(Engine::DI::NonOwning(&runtime));
    auto* module = runtime.CreateObject("Modules").AddComponent<GameUI::NetworkDisconnectConfirmViewModule>();
    module->SetKernel(Engine::DI::NonOwning(&kernel));
    module->Load();
    view = kernel.Get<GameUI::INetworkPanelView>();
    // The container hands out the interface, while SetUp is called on the concrete class. A cast
    // to a reference throws if another type is bound, so the fixture fails here instead of going
    // on with a null view.
    dynamic_cast<GameUI::NetworkPanelView&>(*view).SetUp();
  }
  // Which of the three parts are active, as "block,waiting,message".
  std::string Visible() const {
    // The lookup doubles as the activity check: a part that is switched off is not found and reads
    // "0". A wrong path would read "0" as well, so it matters that the tests also expect a "1" for
    // each part.
    auto active = [&](const char* path) {
      return runtime.Find(std::string("NetworkPanelView/") + path) ? "1" : "0";
    };
    return std::string(active("protocolBlockView_")) + active("networkWaitingView_") +
           active("networkMessagePanel_");
  }
  // Hands the click result back, so a test can tell a press that landed from one on a hidden
  // button.
  Engine::UI::ClickResult PressConfirm() {
    return runtime.Extension<Engine::UI::EventSystem>().Click(
        "NetworkPanelView/networkMessagePanel_/confirmBtn_");
  }

  // Members are destroyed in reverse order, so the view pointer and the kernel go before the
  // runtime they refer to. Keep the runtime first.
  Engine::Runtime runtime;
  Engine::DI::Kernel kernel;
  std::shared_ptr<GameUI::INetworkPanelView> view;
};

TEST_F(PanelTest, EachShowLeavesOnePartVisibleAndConfirmClosesTheMessage) {
  EXPECT_EQ(Visible(), "000");
  // The root object stays active with all its parts off; hiding works part by part, not on the
  // whole panel.
  EXPECT_NE(runtime.Find("NetworkPanelView"), nullptr);
  view->ShowTouchBlock();
  EXPECT_EQ(Visible(), "100");
  view->ShowConnectingUI();
  EXPECT_EQ(Visible(), "010");
  // The blocker has already given way to the waiting view, and hiding it again must leave the
  // waiting view up.
  view->HideTouchBlock();
  EXPECT_EQ(Visible(), "010");
  int closes = 0;
  auto closeSubscription = view->RegisterCloseNetworkMessageEvent([&] { ++closes; });
  view->ShowMessageConfirmPanel("failed");
  EXPECT_EQ(Visible(), "001");
  EXPECT_EQ(runtime.Find("NetworkPanelView/networkMessagePanel_/descriptionTxt_")
                ->GetComponent<Engine::UI::Text>()
                ->GetText(),
            "failed");
  // One press does two things: it takes the message down and reports the close once.
  EXPECT_EQ(PressConfirm(), Engine::UI::ClickResult::Clicked);
  EXPECT_EQ(Visible(), "000");
  EXPECT_EQ(closes, 1);
  EXPECT_NE(PressConfirm(), Engine::UI::ClickResult::Clicked);  // hidden now
}

TEST_F(PanelTest, ThePlayerClosingTheFailureThroughThePresenterUnblocks) {
  GameUI::NetworkConnectionPresenter presenter(view, std::make_shared<GameFramework::Timer::EventInvoker>(),
                                               TestSupport::ShippedEnglishTexts());
  bool closed = false;
  auto closeSubscription = presenter.RegisterOnPlayerClickCloseFailedButtonEvent([&] { closed = true; });
  presenter.ShowTouchBlockPanel();
  presenter.ShowConnectingAfterAWhile();
  // A single step of 2.0 is enough for the connecting view to replace the blocker shown before it,
  // so "100" becomes "010".
  presenter.OnUpdate(2.0f);
  EXPECT_EQ(Visible(), "010");
  presenter.ShowConnectionError();
  EXPECT_EQ(Visible(), "001");
  EXPECT_EQ(runtime.Find("NetworkPanelView/networkMessagePanel_/descriptionTxt_")
                ->GetComponent<Engine::UI::Text>()
                ->GetText(),
            TestSupport::kConnectProtocolFailedEnglish);
  // The press travels from the button through the view to the presenter, which runs the handler
  // registered above and is no longer connecting afterwards.
  PressConfirm();
  EXPECT_TRUE(closed);
  EXPECT_EQ(Visible(), "000");
  EXPECT_FALSE(presenter.IsConnecting());
}

// The component is added to a bare object, so the parts it looks for do not exist. The exception
// text is compared as a whole, class and method name included.
TEST(NetworkPanelView, MissingPartsStopTheSetUpWithANullReference) {
  Engine::Runtime runtime;
  auto* panel = runtime.CreateObject("NetworkPanelView").AddComponent<GameUI::NetworkPanelView>();
  try {
    panel->SetUp();
    // This failure does not end the test, so the room blocker below is still checked.
    ADD_FAILURE() << "no exception";
  } catch (const GameFramework::NullReferenceException& e) {
    EXPECT_STREQ(e.what(),
                 "class NetworkPanelView->SetUpHook_: Object reference not set to an instance of an object");
  }
  auto* block = runtime.CreateObject("PetRoomBlock").AddComponent<GameUI::PetRoomBlock>();
  EXPECT_THROW(block->SetUp(), GameFramework::NullReferenceException);
}

TEST(PetRoomBlock, TemplateBuildsAHiddenBlocker) {
  Engine::Runtime runtime;
  auto& object = GameUI::PetRoomBlockTemplate().Instantiate(runtime);
  auto* block = object.GetComponent<GameUI::PetRoomBlock>();
  // The template supplies what the bare object in the test above lacks, so this set-up passes and
  // leaves the blocker hidden until Show.
  block->SetUp();
  EXPECT_FALSE(block->IsActive());
  block->Show();
  EXPECT_TRUE(block->IsActive());
}

TEST_F(PanelTest, APresenterWhoseViewObjectIsGoneFailsClearlyAndEndsQuietly) {
  // Held by pointer so the test can end the presenter at a chosen moment, while the runtime is
  // still alive.
  auto presenter = std::make_unique<GameUI::NetworkConnectionPresenter>(
      view, std::make_shared<GameFramework::Timer::EventInvoker>(), TestSupport::ShippedEnglishTexts());
  runtime.Find("NetworkPanelView")->Destroy();
  runtime.Step();
  // The shared pointer to the view is still not null although its component is destroyed, so the
  // call reports the loss as an exception.
  EXPECT_THROW(presenter->ShowTouchBlockPanel(), Engine::DestroyedComponentError);
  presenter.reset();  // its subscription on the gone view ends without touching it
}

}  // namespace

// Placed on a canvas, the panel's blocker and message and the room's blocker cover the whole screen while
// shown, so a button under them cannot be reached; hidden, they cover nothing.
TEST_F(PanelTest, TheBlockersAndTheMessageCoverTheScreenWhileShown) {
  Engine::GameObject& canvas = runtime.CreateObject("GameLogicControllerCanvas");
  canvas.AddComponent<Engine::UI::Canvas>();
  // The button is the first child of the canvas, and the panel and the room blocker are added
  // after it, so both can lie above it.
  Engine::GameObject& room = canvas.CreateChild("FunctionUIView");
  room.AddComponent<Engine::UI::Button>();
  Engine::GameObject& panel = *runtime.FindAny("NetworkPanelView");
  panel.SetParent(&canvas, false);
  auto* roomBlock = GameUI::PetRoomBlockTemplate().InstantiateAs<GameUI::PetRoomBlock>(canvas);
  roomBlock->SetUp();
  auto& events = runtime.Extension<Engine::UI::EventSystem>();
  // Sends a click to the room's button and returns "none" if it arrived, otherwise the path of the
  // object that took it.
  auto coverOfTheRoom = [&] {
    Engine::UI::ClickReport report = events.ClickReported("FunctionUIView");
    return report.result == Engine::UI::ClickResult::Clicked ? std::string("none") : report.coveredBy;
  };
  EXPECT_EQ(coverOfTheRoom(), "none");
  roomBlock->Show();
  EXPECT_EQ(coverOfTheRoom(), "GameLogicControllerCanvas/PetRoomBlock");
  // The click on the button only shows that the blocker covers the button; a hit at {1, 1} shows
  // that it reaches the corner too.
  EXPECT_EQ(Engine::UI::HitAt(runtime, {1, 1}), &roomBlock->GetGameObject());  // a corner of the screen
  // Hidden first, so that the next cover reported can only come from the panel.
  roomBlock->Hide();
  view->ShowTouchBlock();
  EXPECT_EQ(coverOfTheRoom(), "GameLogicControllerCanvas/NetworkPanelView/protocolBlockView_");
  view->ShowMessageConfirmPanel("failed");
  EXPECT_EQ(coverOfTheRoom(), "GameLogicControllerCanvas/NetworkPanelView/networkMessagePanel_");
  EXPECT_EQ(PressConfirm(), Engine::UI::ClickResult::Clicked);  // its own button is above its backdrop
  EXPECT_EQ(coverOfTheRoom(), "none");
}
