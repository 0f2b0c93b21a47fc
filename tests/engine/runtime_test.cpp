/*
 * Tests the Runtime without a scene: time keeping, the order of phases in a frame, the main thread
 * queue, and the clock, seed and extensions of each instance. Step runs one frame on the calling
 * thread, so a test queues work or adds hooks, steps, and looks at what ran.
 */
#include "engine/core/runtime.h"

#include <gtest/gtest.h>

#include <thread>

#include "lifecycle_recorder.h"

using Engine::FramePhase;
using Engine::Runtime;
using EngineTest::Log;
using EngineTest::Recorder;

TEST(Time, FixedOrGivenStepWithScale) {
  Runtime rt;
  rt.Step();
  EXPECT_FLOAT_EQ(rt.GetTime().DeltaTime(), 1.0f / 60.0f);
  EXPECT_EQ(rt.GetTime().FrameCount(), 1);
  rt.GetTime().SetTimeScale(0.5f);
  rt.Step(0.1f);
  EXPECT_FLOAT_EQ(rt.GetTime().DeltaTime(), 0.05f);
  EXPECT_FLOAT_EQ(rt.GetTime().UnscaledDeltaTime(), 0.1f);
  // A scale of 0 pauses scaled time only; frames and unscaled time go on counting.
  rt.GetTime().SetTimeScale(0.0f);
  rt.Step(0.25f);
  EXPECT_FLOAT_EQ(rt.GetTime().DeltaTime(), 0.0f);
  EXPECT_FLOAT_EQ(rt.GetTime().UnscaledDeltaTime(), 0.25f);
  // Scaled: 1/60 + 0.05 + 0. Unscaled: 1/60 + 0.1 + 0.25.
  EXPECT_NEAR(rt.GetTime().TimeSinceStart(), 1.0f / 60.0f + 0.05f, 1e-6f);
  EXPECT_NEAR(rt.GetTime().UnscaledTimeSinceStart(), 1.0f / 60.0f + 0.35f, 1e-6f);
  EXPECT_EQ(rt.GetTime().FrameCount(), 3);
  EXPECT_THROW(rt.GetTime().SetTimeScale(-1.0f), std::invalid_argument);
  EXPECT_THROW(rt.Step(-0.1f), std::invalid_argument);
}

TEST(Time, SettingsAreStored) {
  Runtime rt;
  EXPECT_EQ(rt.GetTime().TargetFrameRate(), -1);
  rt.GetTime().SetTargetFrameRate(60);
  rt.GetTime().SetNeverSleep(true);
  EXPECT_EQ(rt.GetTime().TargetFrameRate(), 60);
  EXPECT_TRUE(rt.GetTime().NeverSleep());
}

TEST(Runtime, FramePhasesRunInDocumentedOrder) {
  Runtime rt;
  Log log;
  rt.CreateObject("o").AddComponent<Recorder>(log, "c");
  // Drops the calls made while the component was being added, so only the frame is left.
  log.clear();
  // The hooks are added in reverse, so the order checked below can come only from their phases.
  rt.AddFrameHook(FramePhase::EndOfFrame, [&] { log.push_back("end"); });
  rt.AddFrameHook(FramePhase::LateUpdate, [&] { log.push_back("late-hook"); });
  rt.AddFrameHook(FramePhase::Update, [&] { log.push_back("update-hook"); });
  rt.AddFrameHook(FramePhase::EarlyUpdate, [&] {
    log.push_back("early");
    // The queue is emptied after the early hooks and before Start, so work pushed here still runs
    // in the same frame.
    rt.GetMainThreadQueue().Push([&] { log.push_back("queued"); });
  });
  rt.Step();
  EXPECT_EQ(log, (Log{"early", "queued", "c.Start", "c.Update", "update-hook", "c.LateUpdate", "late-hook",
                      "end"}));
}

TEST(Runtime, RemovedHookStopsRunning) {
  Runtime rt;
  int calls = 0;
  int id = 0;
  id = rt.AddFrameHook(FramePhase::Update, [&] {
    ++calls;
    // The hook removes itself while it is running, which must not disturb the phase. The id is
    // declared outside so that the lambda can read it.
    rt.RemoveFrameHook(id);
  });
  rt.Step();
  rt.Step();
  EXPECT_EQ(calls, 1);
}

TEST(MainThreadQueue, WorkFromOtherThreadsRunsAtTheNextDrainOnly) {
  Runtime rt;
  std::vector<int> ran;
  std::thread worker([&] {
    for (int i = 0; i < 100; ++i) rt.GetMainThreadQueue().Push([&ran, i] { ran.push_back(i); });
  });
  // Joining first makes sure that the 100 entries are queued before the frame; one thread's
  // entries keep their order.
  worker.join();
  // Work pushed while the queue is being emptied waits for the next frame, hence 100 entries first
  // and the -1 later.
  rt.GetMainThreadQueue().Push([&] { rt.GetMainThreadQueue().Push([&] { ran.push_back(-1); }); });
  rt.Step();
  ASSERT_EQ(ran.size(), 100u);
  EXPECT_EQ(ran.front(), 0);
  EXPECT_EQ(ran.back(), 99);
  rt.Step();
  EXPECT_EQ(ran.back(), -1);
}

TEST(Runtime, InjectedClockAndSeed) {
  auto clock =
      std::make_shared<Engine::FakeClock>(std::chrono::system_clock::time_point(std::chrono::hours(5)));
  // The second runtime gets no clock, which is allowed. With equal seeds, both give the same first
  // random number.
  Runtime a(clock, 7), b(nullptr, 7);
  EXPECT_EQ(a.GetClock().Now(), clock->Now());
  EXPECT_EQ(a.GetRandom().Range(0, 1000), b.GetRandom().Range(0, 1000));
}

TEST(Runtime, QuitRequestIsOnlyAFlag) {
  Runtime rt;
  rt.RequestQuit();
  EXPECT_TRUE(rt.QuitRequested());
  EXPECT_FALSE(rt.HasQuit());
  rt.Quit();
  EXPECT_TRUE(rt.HasQuit());
}

TEST(Runtime, ExtensionIsOnePerRuntime) {
  struct Counter {
    // An extension is built on first use from the runtime it belongs to, and later calls return
    // that same instance.
    explicit Counter(Runtime& r) : runtime(&r) {}
    Runtime* runtime;
    int n = 0;
  };
  Runtime a, b;
  a.Extension<Counter>().n = 3;
  EXPECT_EQ(a.Extension<Counter>().n, 3);
  EXPECT_EQ(b.Extension<Counter>().n, 0);
  EXPECT_EQ(a.Extension<Counter>().runtime, &a);
}
