// The server clock: the estimate adds whole device seconds, the step fetches and sets the time, and an
// answer in neither date form fails the request and leaves the clock alone.
#include "network/clock/server_clock.h"

#include <gtest/gtest.h>

#include "engine/core/clock.h"
#include "network/clock/get_server_time_queue_command.h"
#include "support/protocol_rig.h"

namespace {

using namespace GameNetwork;
using namespace std::chrono;
using Engine::FakeHttpTransport;
using GameFramework::MakeDateTime;

// Device clock at a local time (the machine's zone eight hours ahead of UTC).
sys_time<milliseconds> UtcForLocal(DateTime local, milliseconds extra = {}) {
  // Local 09:00 becomes 01:00 UTC. The eight hours taken off here match the offset the fake clock
  // is built with, so the device reads back as local; the two must change together. The extra
  // milliseconds come last, to give times between whole seconds.
  return sys_time<milliseconds>{(local - hours(8)).time_since_epoch()} + extra;
}

// The members are built in the order they stand: runtime takes clock, and holder takes runtime.
// All three work from one fake clock, so moving it with DeviceAt also moves the device time that
// holder sees.
struct ServerClockTest : ::testing::Test {
  std::shared_ptr<Engine::FakeClock> clock = std::make_shared<Engine::FakeClock>(system_clock::time_point{}, hours(8));
  std::shared_ptr<Engine::Runtime> runtime = std::make_shared<Engine::Runtime>(clock);
  std::shared_ptr<GameDateTimeTempHolder> holder = std::make_shared<GameDateTimeTempHolder>(
      std::make_shared<ClientTimeTempHolder>(), std::make_shared<GetServerTimeTempHolder>(), runtime);
  void DeviceAt(DateTime local, milliseconds extra = {}) { clock->Set(UtcForLocal(local, extra)); }
};

TEST_F(ServerClockTest, TheEstimateAddsWholeDeviceSecondsTruncatedTowardZero) {
  DeviceAt(MakeDateTime(2020, 1, 1, 9, 0, 0));
  holder->SetServerFocusTime(MakeDateTime(2020, 1, 1, 12, 0, 0));
  // Both focus times are set while the device stands at 09:00, which pairs server 12:00 with
  // device 09:00. The estimates below are measured from this pair.
  holder->SetClientFocusTime(holder->GetDeviceLocalTime());
  // The signed cases tell truncation from rounding down: 2900 ms adds 2 seconds, and -2900 ms
  // takes off 2, giving 11:59:58 where rounding down would give 11:59:57. Thirty hours carries the
  // result into the next day.
  const std::pair<milliseconds, DateTime> cases[] = {
      {milliseconds(2900), MakeDateTime(2020, 1, 1, 12, 0, 2)},
      {milliseconds(-2900), MakeDateTime(2020, 1, 1, 11, 59, 58)},  // clock set back
      {milliseconds(999), MakeDateTime(2020, 1, 1, 12, 0, 0)},
      {hours(30), MakeDateTime(2020, 1, 2, 18, 0, 0)},
  };
  for (auto [offset, expected] : cases) {
    // The device time is set afresh from 09:00 for each case and the focus times stay as they
    // were, so the offsets do not add up from one case to the next.
    DeviceAt(MakeDateTime(2020, 1, 1, 9, 0, 0), offset);
    EXPECT_EQ(holder->GetAccuracyServerTime(), expected) << offset.count();
  }
}

TEST_F(ServerClockTest, BeforeTheFirstServerTimeTheEstimateIsTheEarliestDate) {
  // The device clock has a real time but neither focus time is set, so the result must not be
  // built from device time alone.
  DeviceAt(MakeDateTime(2020, 1, 1, 9, 0, 0));
  EXPECT_EQ(holder->GetAccuracyServerTime(), MinDateTime());
}

TEST(ApplicationGettingCorrectTimePresenter, TellsWhetherATimeArrivedSinceFocusReturned) {
  ApplicationGettingCorrectTimePresenter presenter(std::make_shared<ApplicationGettingCorrectTimeModel>());
  EXPECT_FALSE(presenter.AlreadyGetServerTimeAfterOnFocus());
  // The flag starts out false, is raised by this call and is lowered again by
  // ResetGetServerTimeStatus.
  presenter.ResetPassingGameTime();
  EXPECT_TRUE(presenter.AlreadyGetServerTimeAfterOnFocus());
  presenter.ResetGetServerTimeStatus();
  EXPECT_FALSE(presenter.AlreadyGetServerTimeAfterOnFocus());
}

struct GetServerTimeQueueCommandTest : ServerClockTest {
  GetServerTimeQueueCommandTest() { account->playerId = "p7"; }
  // Runs the step once against the given answer and returns how often it reported its end: 1 for a
  // readable time, 0 when the request fails.
  int Run(const std::string& answer) {
    int ends = 0;
    step.RegisterOnEndOfExecuted([&] { ++ends; });
    step.Execute();
    // Execute has sent the request but no answer has come, so an end reported here would be too
    // early.
    EXPECT_EQ(ends, 0);
    rig.transport->CompleteLast(FakeHttpTransport::Ok(answer));
    rig.Frame();
    return ends;
  }
  TestSupport::ProtocolRig rig;
  std::shared_ptr<AccountInfo> account = std::make_shared<AccountInfo>();
  std::shared_ptr<ApplicationGettingCorrectTimePresenter> freshness =
      std::make_shared<ApplicationGettingCorrectTimePresenter>(std::make_shared<ApplicationGettingCorrectTimeModel>());
  // The step must be declared after rig, account and freshness, because its initializer uses them.
  GetServerTimeQueueCommand step{rig.Make<GetServerTimeCommand>(), holder, account, freshness,
                                 std::make_shared<GameFramework::RegulateDateTimeParser>()};
};

TEST_F(GetServerTimeQueueCommandTest, TheAnswerSetsServerAndDeviceTimeAndTheFreshnessFlag) {
  const std::pair<const char*, DateTime> cases[] = {
      {"2020-01-01T12:00:00Z", MakeDateTime(2020, 1, 1, 4, 0, 0)},  // server form: eight hours back
      {"2020-01-01-12:00:00", MakeDateTime(2020, 1, 1, 12, 0, 0)},
  };
  for (auto [text, expected] : cases) {
    // Lowering the flag for each case makes the last check prove that this answer raised it, not
    // the one before.
    freshness->ResetGetServerTimeStatus();
    // The 400 ms matter: from 09:00:00.4 to 09:00:05 is 4.6 s, which counts as 4. Dropping the
    // fraction of the start time first would give 5.
    DeviceAt(MakeDateTime(2020, 1, 1, 9, 0, 0), milliseconds(400));
    EXPECT_EQ(Run(std::string(R"({"ServerCurrentTime":")") + text + "\"}"), 1) << text;
    EXPECT_EQ(rig.transport->LastRequest().url, rig.webUrl->GetBaseAddress() + "GetServerTime");
    EXPECT_EQ(rig.transport->LastRequest().body, R"({"PlayerID":"p7"})");
    EXPECT_EQ(holder->GetAccuracyServerTime(), expected);
    DeviceAt(MakeDateTime(2020, 1, 1, 9, 0, 5));  // 4.6 s later
    EXPECT_EQ(holder->GetAccuracyServerTime(), expected + seconds(4));
    EXPECT_TRUE(freshness->AlreadyGetServerTimeAfterOnFocus());
  }
}

TEST_F(GetServerTimeQueueCommandTest, AnAnswerInNeitherDateFormFailsTheRequestAndKeepsTheClock) {
  DeviceAt(MakeDateTime(2020, 1, 1, 9, 0, 0));
  // A good answer pairs server 12:00 with device 09:00. With the device moved to 10:00 in the
  // loop, an untouched clock must say 13:00.
  ASSERT_EQ(Run(R"({"ServerCurrentTime":"2020-01-01-12:00:00"})"), 1);
  freshness->ResetGetServerTimeStatus();
  for (const char* text : {"2020/01/01 12:00:00", "2020-01-01T12:00:00", "", "2020-01-01 12:00:00"}) {
    rig.log->Clear();
    DeviceAt(MakeDateTime(2020, 1, 1, 10, 0, 0));
    EXPECT_EQ(Run(std::string(R"({"ServerCurrentTime":")") + text + "\"}"), 0) << text;
    EXPECT_EQ(holder->GetAccuracyServerTime(), MakeDateTime(2020, 1, 1, 13, 0, 0)) << text;
    EXPECT_FALSE(freshness->AlreadyGetServerTimeAfterOnFocus());
    EXPECT_EQ(rig.view->visible, TestSupport::FakeNetworkPanelView::Part::Message);
    bool errorLogged = false;
    // The level and the field name have to occur in the same log line; an unrelated error does not
    // count.
    for (const auto& line : rig.log->Lines())
      errorLogged |= line.level == Logging::LogLevelEnum::Error &&
                     line.text.find("ServerCurrentTime") != std::string::npos;
    EXPECT_TRUE(errorLogged) << text;
  }
  // Confirming the error resends the request; a good answer to it ends the step after all.
  int ends = 0;
  step.RegisterOnEndOfExecuted([&] { ++ends; });
  // Earlier posts are still in the list, so the resend is checked as one more than before.
  const std::size_t before = rig.transport->Requests().size();
  rig.view->PressConfirm();
  ASSERT_EQ(rig.transport->Requests().size(), before + 1);
  rig.transport->CompleteLast(FakeHttpTransport::Ok(R"({"ServerCurrentTime":"2020-01-01-12:00:00"})"));
  rig.Frame();
  EXPECT_EQ(ends, 1);
  EXPECT_TRUE(freshness->AlreadyGetServerTimeAfterOnFocus());
}

}  // namespace
