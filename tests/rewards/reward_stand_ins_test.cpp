// The rewards' stand-ins record what the rest of the game asks of them; the season-pass step ends at
// once, so the sequence that queues it goes on.
#include "rewards/views/reward_stand_ins.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/call_recorder.h"
#include "rewards/add_pass_exp_queue_command.h"
#include "rewards/announcement_facade.h"
#include "rewards/daily_reward_facade.h"
#include "rewards/reward_initializers.h"
#include "rewards/reward_room_setters.h"

namespace {

using Strings = std::vector<std::string>;
namespace Rewards = GameLogic::RewardSystem;

TEST(RewardStandIns, RecordTheirCalls) {
  auto recorder = std::make_shared<GameFramework::CallRecorder>();
  Rewards::AnnouncementFacade(recorder).ShowAnnouncement();
  Rewards::DailyRewardFacade(recorder).OpenDailyRewardUI();
  Rewards::SeasonPassFacade(recorder).ShowPanelWithFunctionButton();
  Rewards::StatementPresenter statement(recorder);
  statement.SetActive(true);
  Rewards::TreasureBoxPanelPresenter panel(recorder);
  panel.OpenFreeBtnFromFront(2);
  EXPECT_EQ(recorder->Calls(),
            (Strings{"AnnouncementFacade.ShowAnnouncement", "DailyRewardFacade.OpenDailyRewardUI",
                     "SeasonPassFacade.ShowPanelWithFunctionButton", "StatementPresenter.SetActive(true)",
                     "TreasureBoxPanelPresenter.OpenFreeBtnFromFront(2)"}));
}

TEST(RewardStandIns, TheSeasonPassStepEndsAtOnceWithItsAmount) {
  auto recorder = std::make_shared<GameFramework::CallRecorder>();
  Rewards::AddPassEXPQueueCommand step(recorder);
  int ends = 0;
  auto end = step.RegisterOnEndOfExecuted([&] { ++ends; });
  step.SetAddExpAmount(50);
  step.Execute();
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(recorder->Calls(), Strings{"AddPassEXPQueueCommand.Execute(50)"});
}

}  // namespace
