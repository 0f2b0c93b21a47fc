/*
 * Checks the two developer commands that push time forward by moving stored times back. The day
 * command writes an earlier new-day record, restarts the new-day timer and then stays in progress
 * until the server answers its login-days request; the test plays that answer through a fake
 * transport and reads the console. The hour command finishes within Execute, and its effects are
 * read from the status reader, the ads holder and the function bar. Both tests run on a fake
 * clock, so the expected times are exact.
 */
#include "ui/hotkeys/developer/timer_hot_key_commands.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ads/ads_settings.h"
#include "ads/localdata/ads_records.h"
#include "engine/core/clock.h"
#include "engine/core/console.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "network/account/account_info.h"
#include "network/commands/account_commands.h"
#include "network/serverdata/server_clock.h"
#include "petroom/function/function_button_model.h"
#include "petroom/function/function_button_presenter.h"
#include "petroom/function/function_ui_view.h"
#include "petslots/definitions/pet_slot_loaders.h"
#include "petslots/localdata/pet_award_credit_records.h"
#include "rewards/localdata/reward_records.h"
#include "support/call_recorder.h"
#include "support/protocol_rig.h"
#include "support/recording_day_clocks.h"

namespace {

using namespace GameUI;
using GameFramework::MakeDateTime;
namespace Slots = GameLogic::PetSlotSystem;

// The new-day record in memory, keeping the time it was last written for.
class WrittenNewDateReader : public GameLogic::RewardSystem::INewDateLocalTxtReader {
 public:
  // Hands back the time it was asked with, so a lookup never depends on what was written before.
  GameFramework::DateTime GetUpdateNewDate(GameFramework::DateTime time) override { return time; }
  void WriteUpdateNewDate(GameFramework::DateTime time) override { written = time; }
  bool IsFileExist() override { return true; }
  // Empty until the first write, so a command that wrote nothing would fail the comparison with a
  // date.
  std::optional<GameFramework::DateTime> written;
};

TEST(AddOneDayHotKeyCommand, MovesTheNewDayBackRestartsItsTimerAndLogsTheServersLoginDays) {
  TestSupport::ProtocolRig rig;
  auto runtime = std::make_shared<Engine::Runtime>(std::make_shared<Engine::FakeClock>());
  auto clock = std::make_shared<GameNetwork::GameDateTimeTempHolder>(
      std::make_shared<GameNetwork::ClientTimeTempHolder>(),
      std::make_shared<GameNetwork::GetServerTimeTempHolder>(), runtime);
  clock->SetServerFocusTime(MakeDateTime(2024, 3, 1, 0, 30, 0));
  // The device's focus time is taken from the same fake clock at the same moment as the server
  // time, so no time has passed between the two and the server clock reads exactly 00:30.
  clock->SetClientFocusTime(GameNetwork::DeviceLocalNow(runtime->GetClock()));
  auto written = std::make_shared<WrittenNewDateReader>();
  auto newDate = std::make_shared<GameLogic::RewardSystem::NewDateLocalTxtHolder>(written);
  auto recorder = std::make_shared<TestSupport::CallRecorder>();
  auto account = std::make_shared<GameNetwork::AccountInfo>();
  account->playerId = "p1";
  AddOneDayHotKeyCommand command(clock, newDate,
                                 std::make_shared<TestSupport::RecordingNewDateInvoker>(recorder), account,
                                 rig.Make<GameNetwork::AddLoginDaysCommand>(), runtime);
  command.Execute();
  command.Execute();  // pressed again before the answer
  // One day before 1 March 2024 at 00:30; 2024 is a leap year, so the day is 29 February and the
  // time of day is kept.
  EXPECT_EQ(written->written, MakeDateTime(2024, 2, 29, 0, 30, 0));
  // A single reset and a single request for two presses: the second Execute must leave everything
  // alone while the first is still in progress.
  EXPECT_EQ(recorder->Calls(), std::vector<std::string>{"NewDateInvoker.ResetNewDateTimer"});
  ASSERT_EQ(rig.transport->Requests().size(), 1u);
  EXPECT_NE(rig.transport->LastRequest().url.find("AddLoginDays"), std::string::npos);
  EXPECT_EQ(rig.transport->LastRequest().body, R"({"PlayerID":"p1"})");
  EXPECT_TRUE(command.IsProgressing());

  // The console line takes its 8 from CurrentLoginDays in this answer, not from anything counted
  // on the client.
  rig.transport->CompleteLast(Engine::FakeHttpTransport::Ok(R"({"PlayerID":"p1","CurrentLoginDays":8})"));
  // The answer is handled in a frame, so the command is looked at only after one has run.
  rig.Frame();
  EXPECT_FALSE(command.IsProgressing());
  ASSERT_FALSE(runtime->GetConsole().Lines().empty());
  EXPECT_EQ(runtime->GetConsole().Lines().back().text, "You try to use developer command. AddLoginDays : 8");
  EXPECT_EQ(runtime->GetConsole().Lines().back().level, Engine::ConsoleLevel::Error);
}

// Statuses in memory that count how often they are stored.
class CountingStatusReader : public Slots::PetAwardCreditStatusReaderBase {
 public:
  explicit CountingStatusReader(std::shared_ptr<Engine::Runtime> runtime)
      : PetAwardCreditStatusReaderBase(std::make_shared<Slots::PetAwardCreditTable>(), std::move(runtime)) {}
  void ReadData(const std::vector<GameNetwork::PetState>&, Slots::DateTime) override {}
  Slots::PetAwardCreditStatus GetPetAwardCreditStatus(int) override { return {}; }
  // Raised by Save_ alone, which stores nothing; the statuses themselves stay in the base class.
  int saves = 0;

 private:
  void Save_() override { ++saves; }
};

TEST(AddOneHourHotKeyCommand, BringsRunningCatsCoinsAnHourNearerStartsAnAdHourAndShowsTheAdButton) {
  auto runtime = std::make_shared<Engine::Runtime>(std::make_shared<Engine::FakeClock>());
  auto reader = std::make_shared<CountingStatusReader>(runtime);
  const auto noon = MakeDateTime(2024, 3, 1, 12, 0, 0);
  // The fields that matter here are the second, the time the command moves, and the third, which
  // marks a cat as stopped: cats 1 and 3 run, cat 2 does not.
  reader->OverridePetsAwardCreditStatus(
      {{1, noon, false, noon}, {2, noon, true, noon}, {3, noon, false, noon}});
  // Setting up the statuses is left out of the count, so the one save expected below belongs to
  // Execute.
  reader->saves = 0;
  // The period's ads, two of them used.
  auto ads = std::make_shared<GameLogic::AdsSystem::AdsDailyAmountLocalTxtHolder>(
      std::make_shared<GameLogic::AdsSystem::AdsDailyAmountLocalTempReader>(
          std::make_shared<GameLogic::AdsSystem::HourWatchAdsSetting>(
              GameLogic::AdsSystem::HourWatchAdsSetting{4})));
  // Two of the four ads are used up, which leaves 2; the refill is then visible as a change from 2
  // to 4.
  ads->DecreaseWatchAmount();
  ads->DecreaseWatchAmount();
  auto* view = GameLogic::PetRoomSystem::FunctionUIViewTemplate()
                   .Instantiate(*runtime)
                   .GetComponent<GameLogic::PetRoomSystem::FunctionUIView>();
  view->SetUp();
  // Hidden first, so that finding the button active afterwards can only be the command's doing.
  view->SetAdvertisingButtonActive(false);
  // The view pointer is built with an empty owner, so it never deletes the view. The view belongs
  // to its game object in the runtime, which is declared earlier and so outlives the local
  // pointers to it.
  auto functionButtons = std::make_shared<GameLogic::PetRoomSystem::FunctionButtonPresenter>(
      std::make_shared<GameLogic::PetRoomSystem::FunctionButtonModel>(),
      std::shared_ptr<GameLogic::PetRoomSystem::IFunctionUIView>(std::shared_ptr<void>{}, view));
  AddOneHourHotKeyCommand command(std::make_shared<Slots::PetAwardCreditStatusLocalTxtHolder>(reader), ads,
                                  functionButtons);
  command.Execute();

  const auto& statuses = reader->GetPetsAwardCreditStatus();
  ASSERT_EQ(statuses.size(), 3u);
  // Noon less one hour. Moving the stored time back has the same effect as letting an hour pass,
  // without touching the clock.
  EXPECT_EQ(statuses[0].remainUpdateTime, MakeDateTime(2024, 3, 1, 11, 0, 0));
  EXPECT_EQ(statuses[1].remainUpdateTime, noon) << "a stopped cat keeps its time";
  EXPECT_EQ(statuses[2].remainUpdateTime, MakeDateTime(2024, 3, 1, 11, 0, 0));
  // The start-stop time is a separate field and must not move along with the update time.
  EXPECT_EQ(statuses[1].startStopTime, noon);
  EXPECT_EQ(reader->saves, 1) << "written back at once";
  EXPECT_EQ(ads->GetCurrentRemainWatchAmount(), 4) << "the period's ads are refilled";
  EXPECT_TRUE(runtime->FindAny("FunctionUIView/advertisingButton_")->ActiveSelf());
  EXPECT_FALSE(command.IsProgressing());
}

}  // namespace
