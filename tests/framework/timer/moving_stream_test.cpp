/*
 * Moves a sprite along a list of timed legs and checks positions, end callbacks and control calls
 * frame by frame. The fixture queues one world-space leg of 1.0 and one local-space leg of 0.5
 * with linear easing, so each expected position is a plain fraction of the way. Nothing moves
 * until Start is called and the runtime is stepped.
 */
#include "framework/timer/moving_stream.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "framework/animators/moving_handler.h"

using Engine::Vector3;
using GameFramework::Animators::Ease;
using GameFramework::Animators::MovingSettingCreator;
using GameFramework::Animators::TransformMovingHandler;
using GameFramework::Timer::MovingStream;

namespace {

struct MovingStreamFixture : ::testing::Test {
  // Member order matters here: parent needs the runtime, sprite needs parent, transform needs
  // sprite, and the stream takes the runtime too.
  std::shared_ptr<Engine::Runtime> runtime = std::make_shared<Engine::Runtime>(nullptr, 1);
  Engine::GameObject& parent = runtime->CreateObject("Parent");
  Engine::GameObject& sprite = parent.CreateChild("Sprite");
  Engine::Transform& transform = sprite.GetTransform();
  MovingStream stream{std::make_shared<TransformMovingHandler>(), std::make_shared<MovingSettingCreator>(),
                      runtime};
  std::vector<std::string> log;

  MovingStreamFixture() {
    // The offset of 10 makes world and local positions differ, so a leg applied in the wrong space
    // fails the checks.
    parent.GetTransform().SetPosition({0, 10, 0});
    stream.SetTransform(&transform);
    stream.SetEasing(Ease::Linear);
    stream.AddWorldMovingPath({1, 1, 0}, {3, 3, 0}, 1.0f, [this] { log.push_back("on first move end"); });
    stream.AddLocalMovingPath({3, 2, 0}, {0, 0, 0}, 0.5f, [this] { log.push_back("on second move end"); });
  }
};

}  // namespace

TEST_F(MovingStreamFixture, LegsRunOneAfterAnotherAndLandOnTheirEnds) {
  stream.Start();
  runtime->Step(0.5f);
  EXPECT_EQ(transform.Position(), Vector3(2, 2, 0));
  runtime->Step(0.5f);
  EXPECT_EQ(transform.Position(), Vector3(3, 3, 0));
  EXPECT_EQ(log, (std::vector<std::string>{"on first move end"}));
  runtime->Step(0.25f);  // the next leg starts in the next frame
  // Half of the 0.5 leg has passed, so the sprite is midway between (3, 2, 0) and (0, 0, 0).
  EXPECT_EQ(transform.LocalPosition(), Vector3(1.5f, 1.0f, 0));
  // 0.25 + 0.3 = 0.55 overshoots the leg, yet the sprite must land on the end point and not go
  // beyond it.
  runtime->Step(0.3f);
  EXPECT_EQ(transform.LocalPosition(), Vector3(0, 0, 0));
  EXPECT_EQ(log, (std::vector<std::string>{"on first move end", "on second move end"}));
  // With two legs, index 2 is one past the last and means that none is left.
  EXPECT_EQ(stream.GetCurrentMovingIndex(), 2);
  runtime->Step(1.0f);  // idle after the last leg
  EXPECT_EQ(transform.LocalPosition(), Vector3(0, 0, 0));
}

TEST_F(MovingStreamFixture, StopHaltsAndResumeRestartsTheCurrentLeg) {
  stream.Start();
  runtime->Step(0.5f);
  stream.Stop();
  runtime->Step(0.5f);
  EXPECT_EQ(transform.Position(), Vector3(2, 2, 0));
  stream.Resume();
  runtime->Step(0.25f);
  // A restarted leg is a quarter done after 0.25: 1 + 0.25 * 2 = 1.5. Carrying on from the stop
  // would give 2.5.
  EXPECT_EQ(transform.Position(), Vector3(1.5f, 1.5f, 0));
}

TEST_F(MovingStreamFixture, FramesFollowTheTimeScaleAndDisposeEndsTheTicks) {
  stream.Start();
  runtime->GetTime().SetTimeScale(0.5f);
  runtime->Step(1.0f);
  // A step of 1.0 at scale 0.5 counts as 0.5, half of the first leg.
  EXPECT_EQ(transform.Position(), Vector3(2, 2, 0));
  stream.Dispose();
  runtime->Step(1.0f);
  EXPECT_EQ(transform.Position(), Vector3(2, 2, 0));
}

TEST_F(MovingStreamFixture, InitRemovesTheLegsSoStartDoesNothing) {
  stream.Init();
  stream.Start();
  runtime->Step(1.0f);
  EXPECT_EQ(transform.LocalPosition(), Vector3(0, 0, 0));
  EXPECT_EQ(stream.GetMovingSettingCount(), 0);
}
