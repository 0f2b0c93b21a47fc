// The rewards' stand-ins record what the rest of the game asks of them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/call_recorder.h"
#include "rewards/announcement_facade.h"

namespace {

using Strings = std::vector<std::string>;
namespace Rewards = GameLogic::RewardSystem;

TEST(RewardStandIns, RecordTheirCalls) {
  auto recorder = std::make_shared<GameFramework::CallRecorder>();
  Rewards::AnnouncementFacade(recorder).ShowAnnouncement();
  EXPECT_EQ(recorder->Calls(), (Strings{"AnnouncementFacade.ShowAnnouncement"}));
}

}  // namespace
