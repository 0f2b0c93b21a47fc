/*
 * Drives the activity menu at three depths: the real view in an engine runtime, the presenter over
 * a fake view, and the facade with its setter joined to the slot strip, cameras and touch blocker.
 * A button press goes from the view to the presenter, on to the registered action, and then for
 * some buttons to the back key's observer. Most checks compare one shared call log, so they fix
 * the order of effects across objects as well as their presence.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/ui/event_system.h"
#include "fake_activity_menu_view.h"
#include "framework/timer/time_event.h"
#include "network/records/pet_records.h"
#include "petroom/activity/activity_button_facade.h"
#include "petroom/activity/activity_button_presenter.h"
#include "petroom/activity/activity_button_setter.h"
#include "petroom/activity/activity_menu_view.h"
#include "petroom/get_player_pet_list_protocol_holder.h"
#include "petslots/gateway/select_game_facade.h"
#include "petslots/gateway/select_game_setter.h"
#include "petslots/select_pet_room_setters.h"
#include "support/call_recorder.h"
#include "support/recording_select_pet_view.h"
#include "support/select_game_rig.h"
#include "support/slot_strip.h"
#include "ui/backkey/escape_observers.h"
#include "ui/cameras/camera_rig.h"
#include "ui/cameras/free_move_camera_facade.h"

namespace {

using namespace GameLogic::PetRoomSystem;
using Strings = std::vector<std::string>;

TEST(ActivityMenuView, StartsHiddenMovesUnderItsNewParentAndCanIgnoreEveryClick) {
  Engine::Runtime runtime;
  Engine::GameObject& canvas = runtime.CreateObject("PetRoomCanvas");
  Engine::GameObject& anchor = runtime.CreateObject("SelectPetView");
  // The template takes clip lengths by name; the length of "Down" is what the view later reports
  // as its closing time.
  auto* view = ActivityMenuViewTemplate({{"Down", 0.75f}}).InstantiateAs<ActivityMenuView>(canvas);
  view->SetUp();
  EXPECT_FALSE(view->IsActive());
  EXPECT_EQ(view->GetDownAnimationDurationTime(), 0.75f);
  view->SetParent(anchor.GetTransform());
  // The lookup is by path from the root, so finding the view below SelectPetView shows that it
  // really left the canvas.
  EXPECT_NE(runtime.FindAny("SelectPetView/ActivityMenuView"), nullptr);

  view->Show();
  int clicks = 0;
  // The subscriptions are kept in locals to outlive the clicks; as temporaries they would be
  // destroyed at the end of each statement.
  auto game = view->RegisterOnClickSelectGameButtonEvent([&] { ++clicks; });
  auto sw = view->RegisterOnClickSwitchPetButtonEvent([&] { ++clicks; });
  auto& events = runtime.Extension<Engine::UI::EventSystem>();
  // Both clicks made while disabled must be lost, not held back: the one click after enabling
  // brings the count to 1, not 3.
  view->DisableAllButtonAction();
  events.Click(*runtime.FindAny("SelectPetView/ActivityMenuView/interactButton"));
  events.Click(*runtime.FindAny("SelectPetView/ActivityMenuView/switchPetButton_"));
  view->EnableAllButtonAction();
  events.Click(*runtime.FindAny("SelectPetView/ActivityMenuView/interactButton"));
  EXPECT_EQ(clicks, 1);
}

// The presenter over the fake menu, a cat list and the back key's observer writing to the call log.
struct PresenterRig {
  // The handlers capture this, so a rig has to stay where it was built; a copy would hold handlers
  // that still write through the first rig.
  PresenterRig() {
    presenter->SetUp();
    reports.push_back(
        escape->RegisterOnClickSelectGameEvent([this] { recorder->Record("Escape.SelectGame"); }));
    reports.push_back(
        escape->RegisterOnClickApparelRoomButtonEvent([this] { recorder->Record("Escape.Apparel"); }));
    reports.push_back(
        escape->RegisterOnClickExitActivityMenuButtonEvent([this] { recorder->Record("Escape.ExitMenu"); }));
  }
  // Replaces the whole list with a single cat of ID 0. A slot of -1 stands for a cat that is in
  // the bag and not in the room.
  void SetCatZero(int level, int slot) {
    GameNetwork::GetPlayerPetListResultPackage list;
    GameNetwork::PetState cat;
    cat.PetID = 0;
    cat.Level = level;
    cat.RoomSlot = slot;
    list.PetStates = {cat};
    petList->SetPetList(list);
  }
  std::shared_ptr<TestSupport::CallRecorder> recorder = std::make_shared<TestSupport::CallRecorder>();
  std::shared_ptr<TestSupport::FakeActivityMenuView> view =
      std::make_shared<TestSupport::FakeActivityMenuView>(recorder);
  std::shared_ptr<GetPlayerPetListProtocolHolder> petList =
      std::make_shared<GetPlayerPetListProtocolHolder>();
  std::shared_ptr<GameUI::SelectPetEscapeObserver> escape =
      std::make_shared<GameUI::SelectPetEscapeObserver>();
  std::shared_ptr<ActivityButtonPresenter> presenter =
      std::make_shared<ActivityButtonPresenter>(view, petList, escape);
  // Declared last, so these subscriptions are destroyed before the observer and the recorder they
  // refer to.
  std::vector<Engine::Subscription> reports;
};

TEST(ActivityButtonPresenter, OpensOnlyWhileCatZeroIsAtLevelTwoOrMoreEvenInTheBag) {
  // Level 2 is the lowest that opens the menu, and the slot has no say: level 2 in slot -1 shows
  // it, level 1 in slot 0 does not.
  const struct {
    int level, slot;
    bool shown;
  } cases[] = {{2, 0, true}, {5, 3, true}, {2, -1, true}, {1, 0, false}, {0, 0, false}};
  for (const auto& c : cases) {
    PresenterRig rig;
    rig.view->Show();  // a lower level hides a menu that was shown
    rig.SetCatZero(c.level, c.slot);
    rig.presenter->Open();
    EXPECT_EQ(rig.view->shown, c.shown) << c.level << "/" << c.slot;
  }
  PresenterRig rig;  // no cat 0 at all
  rig.view->Show();
  rig.presenter->Open();
  EXPECT_FALSE(rig.view->shown);
}

TEST(ActivityButtonPresenter, ButtonsRunTheirActionThenReportToTheBackKey) {
  PresenterRig rig;
  auto game = rig.presenter->RegisterOnClickSelectGameButtonEvent([&] { rig.recorder->Record("game"); });
  auto apparel =
      rig.presenter->RegisterOnClickEnterApparelRoomButtonEvent([&] { rig.recorder->Record("apparel"); });
  auto exit = rig.presenter->RegisterOnClickRotatableCameraButton([&] { rig.recorder->Record("exit"); });
  auto sw = rig.presenter->RegisterOnClickSwitchPetButtonEvent([&] { rig.recorder->Record("switch"); });
  // Each action is logged before its back key report. Exit also plays its sound ahead of both, and
  // switch reports nothing to the back key.
  for (const char* button : {"game", "apparel", "exit", "switch"}) rig.view->Press(button);
  EXPECT_EQ(rig.recorder->Calls(),
            (Strings{"game", "Escape.SelectGame", "apparel", "Escape.Apparel", "Menu.PlayExitButtonSound",
                     "exit", "Escape.ExitMenu", "switch"}));
}

TEST(ActivityButtonPresenter, EnterFacilityModeLeavesTheMenuFirstThenEntersAndHides) {
  PresenterRig rig;
  auto exit = rig.presenter->RegisterOnClickRotatableCameraButton([&] { rig.recorder->Record("exit"); });
  auto facility =
      rig.presenter->RegisterOnClickEnterFacilityModeButton([&] { rig.recorder->Record("facility"); });
  // Called directly and not through a button, so the exit action runs without the exit sound or
  // the back key report. Hiding comes last, after both actions.
  rig.presenter->EnterFacilityMode();
  EXPECT_EQ(rig.recorder->Calls(), (Strings{"exit", "facility", "Menu.Hide"}));
}

struct FacadeRig : PresenterRig {
  // The base has already set up the presenter when this body runs. Slot 1 is selected so that a
  // test can see the selection go, and the log is cleared last so that tests see only their own
  // calls.
  FacadeRig() {
    view->downClipLength = 0.5f;
    facade.SetUp();
    setter.SetUp();
    slots.presenter->SetSelectStatus(1);
    selectGame.facade->SetUp();
    recorder->Clear();
  }
  // Slot 1's cat stands selected in the strip.
  bool SlotSelected() const {
    return slots.presenter->GetStatus(1) == GameLogic::PetSlotSystem::PetSlotButtonStatus::Select;
  }
  std::shared_ptr<TestSupport::FlagPetRoomBlock> block = std::make_shared<TestSupport::FlagPetRoomBlock>();
  TestSupport::CameraRig cameras;
  // The strip's buttons are built in this runtime, so it must be declared before slots.
  Engine::Runtime stripRuntime;
  TestSupport::SlotButtons slots{stripRuntime, 5};
  std::shared_ptr<ActivityButtonFacade> facadePtr = std::make_shared<ActivityButtonFacade>(
      presenter, slots.presenter, TestSupport::RecordingSelectPetPresenter(recorder),
      TestSupport::ReadyCameraSwitcher(cameras), std::make_shared<GameFramework::Timer::EventInvoker>(),
      block);
  ActivityButtonFacade& facade = *facadePtr;
  TestSupport::SelectGameRig selectGame{recorder};
  // Shares the facade and presenter with the rig, so pressing a button on the fake view reaches
  // the facade through the wiring made in SetUp.
  ActivityButtonSetter setter{facadePtr, presenter, selectGame.facade};
};

TEST(ActivityButtonFacade, TheExitBlocksTouchForExactlyTheClosingClip) {
  FacadeRig rig;
  rig.view->Press("exit");
  EXPECT_TRUE(rig.block->shown);
  EXPECT_EQ(rig.recorder->Calls(), (Strings{"Menu.PlayExitButtonSound", "SelectPetView.PlayDownAnim",
                                            "Menu.DisableAllButtonAction", "Escape.ExitMenu"}));
  EXPECT_FALSE(rig.SlotSelected());
  EXPECT_FALSE(TestSupport::PetCameraShown(rig.cameras));  // the free-move camera took over
  // The steps add up to the 0.5 second clip: 0.25 + 0.125 = 0.375 still blocks, and the last 0.125
  // reaches the end. These are powers of two, which a float holds exactly, so no rounding can move
  // the moment of release.
  rig.setter.OnUpdate(0.25f);
  rig.setter.OnUpdate(0.125f);
  EXPECT_TRUE(rig.block->shown);
  rig.setter.OnUpdate(0.125f);
  EXPECT_FALSE(rig.block->shown);
  // Nothing enables the buttons again but a cat's selection.
  EXPECT_EQ(rig.recorder->Calls().size(), 4u);
}

TEST(ActivityButtonFacade, FreeCameraModeWithoutTheBlockerClosesTheMenu) {
  FacadeRig rig;
  // Here the menu is hidden at once and no touch block is raised, whereas the exit button leaves
  // hiding out and blocks touch for the clip.
  rig.facade.OpenFreeMoveCameraMode();
  EXPECT_FALSE(rig.block->shown);
  EXPECT_EQ(rig.recorder->Calls(),
            (Strings{"SelectPetView.PlayDownAnim", "Menu.DisableAllButtonAction", "Menu.Hide"}));
  EXPECT_FALSE(rig.SlotSelected());
  EXPECT_FALSE(TestSupport::PetCameraShown(rig.cameras));
}

TEST(ActivityButtonSetter, TheSelectGameButtonOpensTheSelectGamePanel) {
  FacadeRig rig;
  rig.view->Press("game");
  // One copy is taken so that both iterators below belong to the same vector. Only the last two
  // calls are compared, which leaves the panel free to make others first; the size check keeps
  // end() - 2 in range.
  const Strings calls = rig.recorder->Calls();
  ASSERT_GE(calls.size(), 2u);
  EXPECT_EQ(Strings(calls.end() - 2, calls.end()), (Strings{"SelectGameView.Show", "Escape.SelectGame"}));
}

}  // namespace
