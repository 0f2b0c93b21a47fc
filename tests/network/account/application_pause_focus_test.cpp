// The login saver, the logout duration and the application's pause and focus handlers.
#include "network/account/application_pause_focus.h"

#include <gtest/gtest.h>

#include "ads/ads_ui_presenter.h"
#include "bubbles/pet_bubble_facade.h"
#include "engine/container/kernel.h"
#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "framework/localdata/local_data_loader.h"
#include "framework/localdata/local_data_saver.h"
#include "network/login/player_login_checker.h"
#include "network/serverdata/client_login_time.h"
#include "network/serverdata/server_clock.h"
#include "petroom/models/pet_model.h"
#include "petroom/pet_room_model.h"
#include "petslots/select_pet_content.h"
#include "support/ads_fakes.h"
#include "support/bubble_fakes.h"
#include "support/captured_log.h"
#include "support/recording_day_clocks.h"
#include "support/test_folders.h"

namespace {

using namespace GameNetwork;
using namespace std::chrono;
using GameFramework::MakeDateTime;
using TestSupport::TestFolders;

// Each member's initializer uses members declared above it (clock, then runtime, reader and
// holder), so their order must stay. The constructor body sets the clock last, after the runtime
// has been built with the clock still at the epoch.
struct LoginTimeFixture : ::testing::Test {
  // The extra 900 ms let the tests see that the stored time holds whole seconds only.
  LoginTimeFixture() { DeviceAt(MakeDateTime(2021, 5, 1, 9, 5, 7), milliseconds(900)); }
  // The device's local time (its zone two hours behind UTC).
  void DeviceAt(DateTime local, milliseconds extra = {}) {
    // The clock is set in UTC and carries an offset of minus two hours, so 09:05:07 local is set
    // as 11:05:07 and read back as 09:05:07.
    clock->Set(sys_time<milliseconds>{(local + hours(2)).time_since_epoch()} + extra);
  }
  std::string Path() const { return folders.Data("/AccountData/PlayerLoginTime.txt"); }

  TestFolders folders;
  TestSupport::CapturedLog log;
  std::shared_ptr<Engine::FakeClock> clock =
      std::make_shared<Engine::FakeClock>(system_clock::time_point{}, -hours(2));
  std::shared_ptr<Engine::Runtime> runtime = std::make_shared<Engine::Runtime>(clock);
  std::shared_ptr<ClientLoginTimeLocalTxtReader> reader = std::make_shared<ClientLoginTimeLocalTxtReader>(
      std::make_shared<GameFramework::LocalDataSaver>(),
      std::make_shared<GameFramework::LocalDataLoader>(folders.Folders()),
      std::make_shared<GameFramework::RegulateDateTimeParser>(), folders.Folders(), runtime);
  // The calculator and the login saver are both built on this one holder, so a test can read
  // through it what either of them stored.
  std::shared_ptr<ClientLoginTimeLocalTxtHolder> holder =
      std::make_shared<ClientLoginTimeLocalTxtHolder>(reader);
};

TEST_F(LoginTimeFixture, TheLogoutDurationCountsWholeSecondsOrStartsTheRecord) {
  PlayerLogoutPassedTimeCalculator calculator(holder, runtime);
  // With nothing stored yet the result is 0, and the call leaves the present time as the record,
  // which the next line reads back without its 900 ms.
  EXPECT_EQ(calculator.GetPlayerLoginDurationTime(), 0);
  EXPECT_EQ(holder->GetLoginDateTime(), MakeDateTime(2021, 5, 1, 9, 5, 7));
  DeviceAt(MakeDateTime(2021, 5, 1, 9, 5, 17), milliseconds(900));  // 10.9 s after the stored second
  // The 10.9 seconds are cut to 10, not rounded to 11.
  EXPECT_EQ(calculator.GetPlayerLoginDurationTime(), 10);
}

// The cats in the room, as the test sets them.
struct FakePetRoomModel : GameLogic::PetRoomSystem::PetRoomModel {
  FakePetRoomModel() : PetRoomModel(std::make_shared<GameLogic::PetSlotSystem::SelectPetContent>()) {}
  // Puts the cat into a new slot model.
  void AddCat(int petId) {
    // The counter goes up before use, so the first cat gets slot 1. The state is then set with
    // that same number, after the model has been added to the room.
    auto model = std::make_shared<GameLogic::PetRoomSystem::PetModel>(
        std::make_shared<GameLogic::PetRoomSystem::PetIntimacyModel>(), 0, ++slots_);
    AddRoomPet(model);
    SetPetModelState(petId, slots_);
  }

 private:
  int slots_ = 0;
};

// Adds a room without cats and the two views that receive the application's events. The base
// fixture is built first, so the runtime already exists when the trigger object is created. The
// views are raw pointers from AddComponent, which is why the tests hand them to the presenters
// through NonOwning.
struct ApplicationEventsTest : LoginTimeFixture {
  std::shared_ptr<TestSupport::CallRecorder> recorder = std::make_shared<TestSupport::CallRecorder>();
  std::shared_ptr<FakePetRoomModel> room = std::make_shared<FakePetRoomModel>();
  std::shared_ptr<PlayerLoginSaver> saver = std::make_shared<PlayerLoginSaver>(holder, room);
  Engine::GameObject& trigger = runtime->CreateObject("ApplicationEventTrigger");
  ApplicationPauseView* pauseView = trigger.AddComponent<ApplicationPauseView>();
  ApplicationFocusView* focusView = trigger.AddComponent<ApplicationFocusView>();
};

// The first pause comes with an empty room and must write nothing. The record is read only after a
// cat has been added and the pause has been lifted.
TEST_F(ApplicationEventsTest, PausingSavesTheLoginTimeOnlyOnceTheRoomHasACat) {
  ApplicationPauseHolder pause(std::make_shared<ApplicationPausePresenter>(Engine::DI::NonOwning(pauseView)),
                               saver, std::make_shared<TestSupport::FakeAdsUIPresenter>(recorder));
  pause.SetUp();
  // True here with no cat in the room and no login time on disk.
  EXPECT_TRUE(saver->IsLoginYet());
  runtime->SetApplicationPaused(true);
  // Looks for the file itself, so a time held only in memory would not be noticed.
  EXPECT_FALSE(std::filesystem::exists(Path()));
  room->AddCat(3);
  runtime->SetApplicationPaused(false);
  EXPECT_EQ(holder->GetLoginDateTime(), MakeDateTime(2021, 5, 1, 9, 5, 7));
  // The ads presenter hears of both changes, the pause with the empty room included, so its calls
  // do not depend on the cats.
  EXPECT_EQ(recorder->Calls(),
            (std::vector<std::string>{"AdsUIPresenter.OnPause", "AdsUIPresenter.OnResume"}));
}

// Walks through three focus changes: a gain before the scene is entered, a loss, and a gain
// afterwards. Only the last may have an effect, and it must both clear the server time flag and
// run the checks.
TEST_F(ApplicationEventsTest, RegainedFocusInTheGameAsksForTheServerTimeAgainAndChecksTheTimers) {
  auto freshness = std::make_shared<ApplicationGettingCorrectTimePresenter>(
      std::make_shared<ApplicationGettingCorrectTimeModel>());
  auto checker = std::make_shared<PlayerLoginChecker>();
  ApplicationFocusHolder focus(std::make_shared<ApplicationFocusPresenter>(Engine::DI::NonOwning(focusView)),
                               std::make_shared<TestSupport::FakePetBubbleFacade>(recorder),
                               std::make_shared<TestSupport::RecordingNewDateInvoker>(recorder),
                               std::make_shared<TestSupport::RecordingNewHourFacade>(recorder), freshness,
                               checker);
  focus.SetUp();
  freshness->ResetPassingGameTime();
  runtime->SetApplicationFocused(true);  // not in the game yet
  // This is the one thing that differs between the ignored focus gain above and the one that
  // counts below.
  checker->RecordPlayerEnterScene();
  runtime->SetApplicationFocused(false);  // focus lost
  // The flag is still set, so neither the early gain nor the loss has cleared it; the empty call
  // list shows the same for the bubbles and timers.
  EXPECT_TRUE(freshness->AlreadyGetServerTimeAfterOnFocus());
  EXPECT_TRUE(recorder->Calls().empty());
  runtime->SetApplicationFocused(true);
  EXPECT_FALSE(freshness->AlreadyGetServerTimeAfterOnFocus());
  // The whole list is compared, so the order matters too: both bubble calls come before the date
  // timer, and the hour timer is last.
  EXPECT_EQ(recorder->Calls(), (std::vector<std::string>{
                                   "PetBubbleFacade.ResetBubbleOpenEventWithApplicationFocus",
                                   "PetBubbleFacade.RegulateConversationBubbleEvent",
                                   "NewDateInvoker.CheckNewDateTimer", "NewHourFacade.CheckNewHourTimer"}));
}

}  // namespace
