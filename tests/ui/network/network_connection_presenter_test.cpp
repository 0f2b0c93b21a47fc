/*
 * Steps the connection presenter through time by hand and reads a fake view to see which panel is
 * showing. A request blocks touches at once and shows the connecting panel when 2 s pass without a
 * restart; a failure shows a message instead, and confirming closes it. The purchase panel uses
 * the same view but leaves the request state alone. The second half checks who handles the closing
 * of a failure: the setter, or a facade that registers later.
 */
#include "ui/network/network_connection_presenter.h"

#include <gtest/gtest.h>

#include "framework/timer/time_event.h"
#include "support/fake_network_panel_view.h"
#include "support/shipped_texts.h"

namespace {

using Part = TestSupport::FakeNetworkPanelView::Part;

struct PresenterRig {
  // Comes before presenter, whose initialiser uses it.
  std::shared_ptr<TestSupport::FakeNetworkPanelView> view =
      std::make_shared<TestSupport::FakeNetworkPanelView>();
  GameUI::NetworkConnectionPresenter presenter{view, std::make_shared<GameFramework::Timer::EventInvoker>(),
                                               TestSupport::ShippedEnglishTexts()};
};

TEST(NetworkConnectionPresenter, RepeatedStartChangesNothingButRestartsTheDelay) {
  PresenterRig rig;
  rig.presenter.ShowTouchBlockPanel();
  rig.presenter.ShowConnectingAfterAWhile();
  rig.presenter.OnUpdate(1.5f);
  rig.presenter.ShowTouchBlockPanel();
  rig.presenter.ShowConnectingAfterAWhile();
  EXPECT_EQ(rig.view->Count("ShowTouchBlock"), 1);
  // 3 s have passed in all but 1.5 s since the restart, so nothing shows yet; the next 0.5 s
  // completes the 2 s.
  rig.presenter.OnUpdate(1.5f);
  EXPECT_EQ(rig.view->Count("ShowConnectingUI"), 0);
  rig.presenter.OnUpdate(0.5f);
  EXPECT_EQ(rig.view->visible, Part::Connecting);
  // Re-armed while visible: shown again 2 s later, once.
  rig.presenter.ShowConnectingAfterAWhile();
  rig.presenter.OnUpdate(2.0f);
  // A second full delay shows nothing more: the count of 2 is the first showing plus one for the
  // re-arm.
  rig.presenter.OnUpdate(2.0f);
  EXPECT_EQ(rig.view->Count("ShowConnectingUI"), 2);
}

TEST(NetworkConnectionPresenter, EarlyFailureLeavesTheDelayHarmlessAndCloseHidesOnlyThePanel) {
  PresenterRig rig;
  int closes = 0;
  rig.presenter.ShowTouchBlockPanel();
  rig.presenter.ShowConnectingAfterAWhile();
  rig.presenter.OnUpdate(1.0f);
  rig.presenter.ShowConnectionError();
  EXPECT_EQ(rig.view->visible, Part::Message);
  EXPECT_EQ(rig.view->message, TestSupport::kConnectProtocolFailedEnglish);
  // Runs well past the 1 s left on the delay, which must not replace the message with the
  // connecting panel.
  rig.presenter.OnUpdate(5.0f);
  EXPECT_EQ(rig.view->visible, Part::Message);
  rig.view->PressConfirm();  // no handler registered yet
  EXPECT_EQ(rig.view->visible, Part::None);
  EXPECT_FALSE(rig.presenter.IsConnecting());

  auto closeSubscription = rig.presenter.RegisterOnPlayerClickCloseFailedButtonEvent([&] { ++closes; });
  rig.presenter.ShowConnectionError();
  rig.presenter.ShowConnectingPanel();  // a purchase flow: replaces the message without closing it
  EXPECT_EQ(rig.view->visible, Part::Connecting);
  EXPECT_EQ(closes, 0);
  rig.presenter.HideConnectingPanel();
  EXPECT_EQ(rig.view->visible, Part::None);
}

TEST(NetworkConnectionPresenter, PurchasePanelLeavesTheRequestStateAlone) {
  PresenterRig rig;
  rig.presenter.ShowTouchBlockPanel();
  rig.presenter.ShowConnectingPanel();
  rig.presenter.HideConnectingPanel();
  EXPECT_TRUE(rig.presenter.IsConnecting());
  rig.presenter.HideTouchBlockPanel();
  rig.presenter.HideConnectingView();
  EXPECT_FALSE(rig.presenter.IsConnecting());
}

}  // namespace

#include "ui/network/network_connection_setter.h"
#include "ui/network/pet_room_block.h"

namespace {

struct RecordingPetRoomBlock : GameUI::IPetRoomBlock {
  void Show() override { shown = true; }
  void Hide() override { shown = false; }
  // Starts as shown so that a call to Hide can be told from no call.
  bool shown = true;
};

TEST(NetworkConnectionSetter, ClosingTheFailureHidesThePetRoomBlockUnlessTheFacadeReplacedIt) {
  PresenterRig rig;
  // rig holds the presenter as a plain member, so the shared pointer must not delete it.
  auto presenter = std::shared_ptr<GameUI::NetworkConnectionPresenter>(&rig.presenter, [](auto*) {});
  auto block = std::make_shared<RecordingPetRoomBlock>();
  GameUI::NetworkConnectionSetter setter(presenter, block);
  setter.SetUp();
  rig.presenter.ShowConnectionError();
  rig.view->PressConfirm();
  EXPECT_FALSE(block->shown);

  block->shown = true;
  GameUI::NetworkConnectionFacade facade(presenter);
  bool facadeHandler = false;
  // Registering again takes the place of the setter's handler, so the block stays shown this time.
  auto facadeSubscription = facade.RegisterOnPlayerClickCloseFailedButtonEvent([&] { facadeHandler = true; });
  rig.presenter.ShowConnectionError();
  rig.view->PressConfirm();
  EXPECT_TRUE(facadeHandler);
  EXPECT_TRUE(block->shown);
}

}  // namespace
