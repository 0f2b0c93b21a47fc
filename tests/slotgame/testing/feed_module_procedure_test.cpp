/*
 * Drives the feeding procedure with key presses and checks which lamps fly and what intimacy
 * arrives. The fixture runs the procedure and the engine in fixed steps over a rig that logs
 * calls; the tests read that log for arrivals and the sprite pool for sprites in flight. S and G
 * feed sample awards, while number keys only take a sprite.
 */
#include "slotgame/testing/feed_module_procedure.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/sprite_renderer.h"
#include "engine/input/input.h"
#include "slotgame/lamps/lamp_converters.h"
#include "support/feed_rig.h"
#include "ui/world/effect_players.h"

namespace {

namespace Feed = GameLogic::LittlePirrinGame;
using GameFramework::Animators::Ease;
using Strings = std::vector<std::string>;

// An eighth of a second is exact in binary floating point, so frame times add up without rounding:
// two frames make exactly the 0.25 s flight.
constexpr float kFrame = 0.125f;

struct FeedModuleProcedureTest : ::testing::Test {
  FeedModuleProcedureTest() {
    procedure = rig.kernel->Get<Feed::FeedModuleProcedure>();
    procedure->SetUp();
    // The log is read and the result dropped, to keep calls made during set-up out of what the
    // tests collect.
    rig.Seen();
  }
  // A frame as the feeding scene runs it: the procedure first, then the engine.
  void Frame(Engine::KeyCode key = Engine::KeyCode::None) {
    // The key goes down before the procedure's update, so that it is seen in this very frame, and
    // is released after the engine step, so one call is one press.
    Engine::Input& input = rig.runtime.GetInput();
    if (key != Engine::KeyCode::None) input.PressKey(key);
    procedure->OnUpdate(kFrame);
    rig.runtime.Step(kFrame);
    if (key != Engine::KeyCode::None) input.ReleaseKey(key);
  }
  // The intimacy fed during the given frames, in arrival order.
  Strings FedDuring(int frames) {
    for (int frame = 0; frame < frames; ++frame) Frame();
    Strings fed;
    // Only calls whose text starts with this name count; everything else the rig logged is
    // skipped.
    for (const auto& seen : rig.Seen())
      if (seen.rfind("IncreaseIntimacyHandler.IncreaseIntimacyOf", 0) == 0) fed.push_back(seen);
    return fed;
  }
  std::vector<Engine::GameObject*> ActiveSprites() const {
    std::vector<Engine::GameObject*> active;
    for (auto* child : rig.Repository("flyingSpritePool").GetChildren())
      if (child->ActiveSelf()) active.push_back(child);
    return active;
  }

  // Lamps leave every 0.125 s and fly 0.25 s, in award order.
  TestSupport::FeedRig rig{{0.125f, 0.25f, false, Ease::Linear}, true};
  std::shared_ptr<Feed::FeedModuleProcedure> procedure;
};

TEST_F(FeedModuleProcedureTest, SFeedsTheSampleDrawAwardsScoredLamps) {
  // One second without a key must feed nothing, which ties the later arrivals to the S press.
  EXPECT_TRUE(FedDuring(8).empty());
  Frame(Engine::KeyCode::S);
  // The main lamp and the first extra lamp score nothing and do not fly.
  EXPECT_EQ(FedDuring(16), (Strings{"IncreaseIntimacyHandler.IncreaseIntimacyOf(1)",
                                    "IncreaseIntimacyHandler.IncreaseIntimacyOf(1)",
                                    "IncreaseIntimacyHandler.IncreaseIntimacyOf(2)",
                                    "IncreaseIntimacyHandler.IncreaseIntimacyOf(3)"}));
}

TEST_F(FeedModuleProcedureTest, GFeedsTheSampleGoldAwardAsOneLamp) {
  Frame(Engine::KeyCode::G);
  // The 16 frames cover 2 s, far more than one 0.25 s flight, so a second lamp would have time to
  // show up here.
  EXPECT_EQ(FedDuring(16), (Strings{"IncreaseIntimacyHandler.IncreaseIntimacyOf(60)"}));
}

TEST_F(FeedModuleProcedureTest, NumberKeysTakeTheFlyingSpriteOfThatRingPosition) {
  auto converter = rig.kernel->Get<Feed::PositionIdAndLampEnumConverter>();
  for (int wheel = 0; wheel < 3; ++wheel) {
    const auto before = ActiveSprites();
    // Adding the wheel position to Alpha0 relies on the digit key codes being consecutive:
    // position 2 gives the key for 2.
    Frame(static_cast<Engine::KeyCode>(static_cast<int>(Engine::KeyCode::Alpha0) + wheel));
    auto after = ActiveSprites();
    ASSERT_EQ(after.size(), before.size() + 1) << wheel;
    Engine::GameObject* taken = nullptr;
    // Sprites taken in earlier rounds stay active, so the new one is found as the one missing from
    // the snapshot made before the key press.
    for (auto* sprite : after)
      if (std::find(before.begin(), before.end(), sprite) == before.end()) taken = sprite;
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(taken->GetComponent<Engine::SpriteRenderer>()->GetSprite().Name(),
              fmt::format("Lamp{}", static_cast<int>(converter->GetLampEnum(wheel))));
  }
  EXPECT_TRUE(FedDuring(8).empty());  // taken, not fed
}

}  // namespace
