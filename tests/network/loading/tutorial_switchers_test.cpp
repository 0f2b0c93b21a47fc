// What the loading end switches by pet 0's level and intimacy.
#include "network/loading/tutorial_switchers.h"

#include <gtest/gtest.h>

#include "framework/timer/time_event.h"
#include "petroom/activity/activity_button_facade.h"
#include "petroom/activity/activity_button_presenter.h"
#include "petroom/fake_activity_menu_view.h"
#include "petroom/get_player_pet_list_protocol_holder.h"
#include "petroom/views/composite_pet_view_container.h"
#include "petroom/views/pet_presenter.h"
#include "petroom/views/pet_view.h"
#include "petslots/select_pet_room_setters.h"
#include "petslots/selecting/select_pet_facade.h"
#include "rewards/announcement_facade.h"
#include "support/recording_select_pet.h"
#include "support/recording_select_pet_view.h"
#include "support/reward_fakes.h"
#include "support/room_cats.h"
#include "support/slot_strip.h"
#include "tutorial/tutorial_services.h"
#include "ui/backkey/escape_observers.h"
#include "ui/cameras/camera_rig.h"
#include "ui/cameras/free_move_camera_facade.h"

namespace {

using namespace GameNetwork;
using Strings = std::vector<std::string>;

// The activity menu's free camera mode, as the facade plays it over recording parts; the cameras' switch
// shows at the end of the run as the cat camera hidden.
// The strip's selected slot shows at the end as "slot deselected".
const Strings kFreeCameraMode{"SelectPetView.PlayDownAnim", "Menu.DisableAllButtonAction", "Menu.Hide"};

Strings FreeCameraModeThen(const std::string& call) {
  Strings calls = kFreeCameraMode;
  calls.push_back(call);
  calls.push_back("free-move camera on");
  calls.push_back("slot deselected");
  return calls;
}

struct TutorialSwitchersTest : ::testing::Test {
  // Runs the four checks in the loading end's order for pet 0 at this level and intimacy.
  Strings Run(int level, int intimacy) {
    auto list = std::make_shared<GetPlayerPetListResultPackage>();
    GameNetwork::PetState other, pet;
    other.PetID = 3;
    other.Level = 9;
    other.CurrentIntimacy = 9999;
    pet.PetID = 0;
    pet.Level = level;
    pet.CurrentIntimacy = intimacy;
    list->PetStates = {other, pet};
    petList->SetPetList(*list);
    slots.presenter->SetSelectStatus(0);
    recorder->Clear();
    auto progress = std::make_shared<TutorialProgressChecker>(petList);
    BetweenTutorialCameraSwitcher(std::make_shared<TestSupport::RecordingSelectPetFacade>(recorder),
                                  ActivityFacade(), petList)
        .CheckSelectPetMode();
    AfterTutorialFinishedActivator(std::make_shared<TestSupport::FakeAnnouncementFacade>(recorder), progress)
        .CheckAnnouncementAppear();
    BetweenTutorialTouchingSwitcher(cats.container, petList).CheckInTutorialDuration();
    auto escape = std::make_shared<GameUI::TutorialEscapeObserver>();
    auto started = escape->RegisterOnTutorialStartEvent(
        [this] { recorder->Record("TutorialEscapeObserver.StartTutorial"); });
    TutorialDurationEscapeSwitcher(progress, escape).CheckEscapeStateAwake();
    Strings calls = recorder->Calls();
    if (!TestSupport::PetCameraShown(cameras)) calls.push_back("free-move camera on");
    if (slots.presenter->GetStatus(0) != GameLogic::PetSlotSystem::PetSlotButtonStatus::Select)
      calls.push_back("slot deselected");
    return calls;
  }
  std::shared_ptr<GameLogic::PetRoomSystem::ActivityButtonFacade> ActivityFacade() {
    auto presenter = std::make_shared<GameLogic::PetRoomSystem::ActivityButtonPresenter>(
        std::make_shared<TestSupport::FakeActivityMenuView>(recorder), petList,
        std::make_shared<GameUI::SelectPetEscapeObserver>());
    return std::make_shared<GameLogic::PetRoomSystem::ActivityButtonFacade>(
        presenter, slots.presenter, TestSupport::RecordingSelectPetPresenter(recorder),
        TestSupport::ReadyCameraSwitcher(cameras), std::make_shared<GameFramework::Timer::EventInvoker>(),
        std::make_shared<TestSupport::FlagPetRoomBlock>());
  }
  std::shared_ptr<TestSupport::CallRecorder> recorder = std::make_shared<TestSupport::CallRecorder>();
  std::shared_ptr<GetPlayerPetListProtocolHolder> petList =
      std::make_shared<GetPlayerPetListProtocolHolder>();
  TestSupport::CameraRig cameras;
  Engine::Runtime runtime;
  TestSupport::SlotButtons slots{runtime, 5};
  TestSupport::RoomCats cats{runtime, 1, GameLogic::PetRoomSystem::ShippedPetPersonalities(),
                             TestSupport::RecordingPetRootTemplate(recorder)};
};

TEST_F(TutorialSwitchersTest, PetZerosLevelAndIntimacyChooseCameraTouchBackKeyAndAnnouncement) {
  struct Case {
    int level, intimacy;
    Strings calls;
  };
  const Case cases[] = {
      // First tutorial: slot 0's cat selected, not touchable, back key in tutorial mode.
      {1,
       0,
       {"SelectPetFacade.SelectPet(0)", "PetView.ClosePetColliders", "TutorialEscapeObserver.StartTutorial"}},
      // Past the first tutorial below the pin-ball one: no section runs, the back key stays free.
      {1, 5, {"SelectPetFacade.SelectPet(0)", "PetView.ClosePetColliders"}},
      // The pin-ball tutorial's start.
      {2, 999, FreeCameraModeThen("TutorialEscapeObserver.StartTutorial")},
      // Level 2 needs more than 1000 intimacy for the pin-ball tutorial to count as done, and at exactly 1000
      // it does not start either.
      {2,
       1000,
       {kFreeCameraMode[0], kFreeCameraMode[1], kFreeCameraMode[2], "free-move camera on",
        "slot deselected"}},
      {2, 1001, FreeCameraModeThen("AnnouncementFacade.ForceReplayShowAnimForFirstTimeEnterGame")},
      {3, 0, FreeCameraModeThen("AnnouncementFacade.ForceReplayShowAnimForFirstTimeEnterGame")},
  };
  for (const auto& c : cases) EXPECT_EQ(Run(c.level, c.intimacy), c.calls) << c.level << "/" << c.intimacy;
}

TEST_F(TutorialSwitchersTest, NoPetZeroInTheListCountsAsTheFirstTutorial) {
  EXPECT_EQ(Run(1, 0).size(), 3u);
  petList->SetPetList(GetPlayerPetListResultPackage{});
  EXPECT_EQ(petList->GetPetStateByPetId(0).Level, 0);
}

}  // namespace
