/*
 * Runs the server clock against a fake device clock and a scripted HTTP answer. A server time and
 * the device's local time are stored as a pair, and the accurate time is that server time plus the
 * whole seconds the device has moved since. The first two tests write the pair directly. The last
 * two let the queue step fill it from a reply and check the clock together with the freshness
 * flag.
 */
#include "network/serverdata/server_clock.h"

#include <gtest/gtest.h>

#include "engine/core/clock.h"
#include "engine/core/runtime.h"
#include "network/account/account_info.h"
#include "network/commands/account_commands.h"
#include "support/protocol_rig.h"

using namespace GameNetwork;
using namespace std::chrono;
using GameFramework::MakeDateTime;

namespace {

system_clock::time_point Utc(int hour, int minute, int second, int ms) {
  return sys_days{year{2020} / 1 / 1} + hours{hour} + minutes{minute} + seconds{second} + milliseconds{ms};
}

class ServerClockTest : public ::testing::Test {
 protected:
  ServerClockTest() { account->playerId = "p1"; }
  GetServerTimeQueueCommand MakeStep() {
    // The step shares its clock, account and freshness objects with the test, so what a reply
    // changes can be read from the fixture afterwards.
    return GetServerTimeQueueCommand(rig.Make<GetServerTimeCommand>(), clock, account, freshness,
                                     std::make_shared<GameFramework::RegulateDateTimeParser>(), runtime,
                                     rig.errorHandler);
  }
  // Runs the step with the answer text; returns how often it ended.
  int Run(GetServerTimeQueueCommand& step, const std::string& serverText) {
    int ends = 0;
    auto endSubscription = step.RegisterOnEndOfExecuted([&] { ++ends; });
    step.Execute();
    // Execute has to come first, because CompleteLast answers the request the step has just sent.
    rig.transport->CompleteLast(
        Engine::FakeHttpTransport::Ok(R"({"ServerCurrentTime":")" + serverText + "\"}"));
    rig.Frame();
    return ends;
  }

  TestSupport::ProtocolRig rig;
  // The device runs one hour ahead of UTC.
  std::shared_ptr<Engine::FakeClock> deviceClock =
      std::make_shared<Engine::FakeClock>(Utc(8, 0, 0, 0), hours{1});
  // Members are built in declaration order: the runtime needs deviceClock above it, and the clock
  // below needs the runtime.
  std::shared_ptr<Engine::Runtime> runtime = std::make_shared<Engine::Runtime>(deviceClock);
  std::shared_ptr<GameDateTimeTempHolder> clock = std::make_shared<GameDateTimeTempHolder>(
      std::make_shared<ClientTimeTempHolder>(), std::make_shared<GetServerTimeTempHolder>(), runtime);
  std::shared_ptr<ApplicationGettingCorrectTimePresenter> freshness =
      std::make_shared<ApplicationGettingCorrectTimePresenter>(
          std::make_shared<ApplicationGettingCorrectTimeModel>());
  std::shared_ptr<AccountInfo> account = std::make_shared<AccountInfo>();
};

}  // namespace

TEST_F(ServerClockTest, AddsWholeDeviceSecondsOnly) {
  clock->SetServerFocusTime(MakeDateTime(2020, 1, 1, 12, 0, 0));
  clock->SetClientFocusTime(DeviceLocalNow(*deviceClock));  // device shows 09:00:00.0
  deviceClock->Set(Utc(8, 0, 2, 900));
  // 2.9 s have passed and only 2 are added.
  EXPECT_EQ(clock->GetAccuracyServerTime(), MakeDateTime(2020, 1, 1, 12, 0, 2));
  deviceClock->Set(Utc(7, 59, 57, 100));  // clock set back 2.9 s
  // Going back also cuts towards zero: -2.9 s counts as -2, giving 11:59:58, where rounding down
  // would give 11:59:57.
  EXPECT_EQ(clock->GetAccuracyServerTime(), MakeDateTime(2020, 1, 1, 11, 59, 58));
}

TEST_F(ServerClockTest, SubMillisecondPartsNeverRoundTheSecondsUp) {
  // The stored time is 0.9995 s. Cutting it to 0.999 before subtracting would make the difference
  // to 3.999 a full 3 s.
  deviceClock->Set(Utc(8, 0, 0, 999) + microseconds{500});
  clock->SetServerFocusTime(MakeDateTime(2020, 1, 1, 12, 0, 0));
  clock->SetClientFocusTime(DeviceLocalNow(*deviceClock));
  deviceClock->Set(Utc(8, 0, 3, 999));  // 2.9995 s later
  EXPECT_EQ(clock->GetAccuracyServerTime(), MakeDateTime(2020, 1, 1, 12, 0, 2));
}

TEST_F(ServerClockTest, StepStoresBothTimesAndMarksTheClockFresh) {
  auto step = MakeStep();
  EXPECT_FALSE(freshness->AlreadyGetServerTimeAfterOnFocus());
  EXPECT_EQ(Run(step, "2020-01-01T12:00:00Z"), 1);
  EXPECT_EQ(rig.transport->LastRequest().body, R"({"PlayerID":"p1"})");
  EXPECT_TRUE(freshness->AlreadyGetServerTimeAfterOnFocus());
  // The form ending in Z is stored eight hours earlier than written, 12:00 as 04:00, while the
  // dashed form below is stored as written.
  EXPECT_EQ(clock->GetAccuracyServerTime(), MakeDateTime(2020, 1, 1, 4, 0, 0));
  EXPECT_EQ(Run(step, "2020-01-01-12:00:00"), 1);
  deviceClock->Advance(milliseconds{1500});
  EXPECT_EQ(clock->GetAccuracyServerTime(), MakeDateTime(2020, 1, 1, 12, 0, 1));
  freshness->ResetGetServerTimeStatus();
  EXPECT_FALSE(freshness->AlreadyGetServerTimeAfterOnFocus());
}

TEST_F(ServerClockTest, AnAnswerInNeitherFormKeepsTheClockAndFailsTheRequest) {
  auto step = MakeStep();
  ASSERT_EQ(Run(step, "2020-01-01-12:00:00"), 1);
  // The good run above set the flag, so it is cleared here to show that the failed run does not
  // set it.
  freshness->ResetGetServerTimeStatus();
  EXPECT_EQ(Run(step, "yesterday"), 0);
  EXPECT_EQ(clock->GetAccuracyServerTime(), MakeDateTime(2020, 1, 1, 12, 0, 0));
  EXPECT_FALSE(freshness->AlreadyGetServerTimeAfterOnFocus());
  EXPECT_FALSE(rig.view->message.empty());  // the connection-error panel
  EXPECT_TRUE(rig.log->Contains("yesterday"));
}
