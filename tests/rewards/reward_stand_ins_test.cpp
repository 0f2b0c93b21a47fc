// The rewards' stand-ins record what the rest of the game asks of them.
#include "rewards/views/reward_stand_ins.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/call_recorder.h"
#include "rewards/announcement_facade.h"
#include "rewards/reward_room_setters.h"

namespace {

using Strings = std::vector<std::string>;
namespace Rewards = GameLogic::RewardSystem;

TEST(RewardStandIns, RecordTheirCalls) {
  auto recorder = std::make_shared<GameFramework::CallRecorder>();
  Rewards::AnnouncementFacade(recorder).ShowAnnouncement();
  Rewards::StatementPresenter statement(recorder);
  statement.SetActive(true);
  Rewards::TreasureBoxPanelPresenter panel(recorder);
  panel.OpenFreeBtnFromFront(2);
  EXPECT_EQ(recorder->Calls(),
            (Strings{"AnnouncementFacade.ShowAnnouncement", "StatementPresenter.SetActive(true)",
                     "TreasureBoxPanelPresenter.OpenFreeBtnFromFront(2)"}));
}

}  // namespace
