// The treasure-box panel's number played on its own: each number counted up, its action, then the next.
#include "rewards/views/treasure_box_panel_number_animator.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "framework/numbers/ui_number.h"
#include "support/captured_log.h"

namespace {

using GameLogic::RewardSystem::TreasureBoxPanelNumberAnimator;

struct NumberAnimatorRig {
  NumberAnimatorRig()
      : object(GameLogic::RewardSystem::TreasureBoxPanelNumberAnimatorTemplate().Instantiate(runtime)),
        animator(object.GetComponent<TreasureBoxPanelNumberAnimator>()),
        number(object.FindChild("treasureBoxNumber_")->GetComponent<GameFramework::Numbers::UINumber>()) {
    animator->SetUp();
  }
  // Frames of 0.01 s until done() holds, at most limit; the frames it took, or -1.
  template <class F>
  int FramesUntil(F done, int limit = 1000) {
    for (int frame = 0; frame <= limit; ++frame) {
      if (done()) return frame;
      animator->AddTime(0.01f);
    }
    return -1;
  }
  Engine::Runtime runtime;
  Engine::GameObject& object;
  TreasureBoxPanelNumberAnimator* animator;
  GameFramework::Numbers::UINumber* number;
};

TEST(TreasureBoxPanelNumberAnimator, CountsEachNumberUpRunsItsActionThenPlaysTheNextAfterAPause) {
  NumberAnimatorRig rig;
  EXPECT_EQ(rig.number->GetNumber(), 0);
  std::vector<int> shown;
  rig.animator->SetDisplayedNumbers({100, 300, 600});
  for (int i = 0; i < 3; ++i) rig.animator->RegisterOnDisplayOf(i, [&, i] { shown.push_back(i); });
  rig.animator->PlayCurrentDisplayNumber();
  // 0.7 s to count to 100, then its action.
  EXPECT_NEAR(rig.FramesUntil([&] { return !shown.empty(); }), 70, 1);
  EXPECT_EQ(rig.number->GetNumber(), 100);
  // 1.2 s later the count goes on from 100 to 300.
  EXPECT_NEAR(rig.FramesUntil([&] { return rig.number->GetNumber() > 100; }), 120, 2);
  EXPECT_NEAR(rig.FramesUntil([&] { return shown.size() == 2; }), 70, 2);
  EXPECT_EQ(rig.number->GetNumber(), 300);
  ASSERT_GE(rig.FramesUntil([&] { return shown.size() == 3; }), 0);
  EXPECT_EQ(rig.number->GetNumber(), 600);
  // The last number plays nothing after it.
  rig.FramesUntil([] { return false; }, 300);
  EXPECT_EQ(shown, (std::vector<int>{0, 1, 2}));

  // Init: the first number again, with no actions, 0 at once.
  rig.animator->Init();
  EXPECT_EQ(rig.number->GetNumber(), 0);
  EXPECT_EQ(rig.animator->GetCurrentIndex(), 0);
  rig.animator->PlayCurrentDisplayNumber();
  rig.FramesUntil([] { return false; }, 300);
  EXPECT_EQ(shown.size(), 3u);
  EXPECT_EQ(rig.number->GetNumber(), 300);
}

TEST(TreasureBoxPanelNumberAnimator, AnActionBeforeAnyNumberIsAnError) {
  TestSupport::CapturedLog log;
  NumberAnimatorRig rig;
  rig.animator->RegisterOnDisplayOf(0, [] {});
  EXPECT_EQ(log.Count(Logging::LogLevelEnum::Error, "please set display number first"), 1);
}

}  // namespace
