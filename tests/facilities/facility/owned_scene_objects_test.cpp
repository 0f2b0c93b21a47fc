// The owned-object holders and the two steps that change them, against the local server on 127.0.0.1.
#include "facilities/facility/owned_scene_objects.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "facilities/facility_queue_commands.h"
#include "network/commands/room_object_commands.h"
#include "support/http_wait.h"
#include "support/local_server_rig.h"

namespace {

using namespace GameLogic::FacilitySystem;
using Strings = std::vector<std::string>;

TEST(OwnedSceneObjectHolder, OwnedAmountIsTheFirstEntrysTotal) {
  GetPlayerOwnedFacilityInfoProtocolHolder holder;
  EXPECT_EQ(holder.GetPlayerOwnedAmount(3), 0);
  // Two entries share id 3. The first match answers, so the amount is 2, neither the later 9 nor
  // the sum 11; an id without an entry counts as 0.
  holder.SetSceneObjectInfo({{3, 2, 1}, {4, 5, 5}, {3, 9, 9}});
  EXPECT_EQ(holder.GetPlayerOwnedAmount(3), 2);  // placed ones count: the bag would show 1
  EXPECT_EQ(holder.GetPlayerOwnedAmount(4), 5);
  EXPECT_EQ(holder.GetPlayerOwnedAmount(7), 0);
}

struct OwnedObjectStepsTest : ::testing::Test, TestSupport::LocalServerRig {
  void SetUp() override { Start("owned-objects"); }
  void TearDown() override { Stop(); }
  // Runs one step to its end. The callback is registered before Execute so that the end cannot be
  // missed, and it holds ends by reference, so it may fire only while this call is still running.
  // On a timeout the ASSERT leaves Run alone: the calling test carries on with its next line.
  void Run(GameNetwork::BaseQueuedCommand& step) {
    int ends = 0;
    auto end = step.RegisterOnEndOfExecuted([&] { ++ends; });
    step.Execute();
    EXPECT_EQ(ends, 0);  // the answer comes in a later frame
    ASSERT_TRUE(TestSupport::PollUntil(*transport, [&] { return ends > 0; }));
    EXPECT_EQ(ends, 1);
  }

  // Each holder is shared with the step that fills it, so the test can read the answer from here
  // once Run returns.
  std::shared_ptr<AddPlayerSceneObjectProtocolHolder> added =
      std::make_shared<AddPlayerSceneObjectProtocolHolder>();
  std::shared_ptr<GetPlayerOwnedFacilityInfoProtocolHolder> owned =
      std::make_shared<GetPlayerOwnedFacilityInfoProtocolHolder>();
};

TEST_F(OwnedObjectStepsTest, AddingTwiceThenRefreshingKeepsTheLastAddAndTheOwnedList) {
  AddPlayerSceneObjectQueueCommand add(rig.Make<GameNetwork::AddPlayerSceneObjectCommand>(), account, added);
  GetPlayerOwnedFacilityInfoQueueCommand refresh(rig.Make<GameNetwork::GetPlayerOwnedFacilityInfoCommand>(),
                                                 account, owned);
  // The id stays set on the step: the second Run below sends 3 again without another SetObjectId.
  add.SetObjectId(3);
  Run(add);
  EXPECT_EQ(added->GetObjectID(), 3);
  EXPECT_EQ(added->GetTotalAmount(), 1);
  Run(add);
  EXPECT_EQ(added->GetTotalAmount(), 2);
  add.SetObjectId(5);
  Run(add);
  // The holder keeps just the latest answer, and its total is for that object alone: 1 and 2 for
  // id 3, then 1 for id 5.
  EXPECT_EQ(added->GetObjectID(), 5);
  EXPECT_EQ(added->GetTotalAmount(), 1);
  Run(refresh);
  // Left without its closing brace, so that each expected line can add an ObjectID or close the
  // object at once.
  const std::string player = R"({"PlayerID":")" + playerId + R"(")";
  EXPECT_EQ(Sent(), (Strings{"AddPlayerSceneObject " + player + R"(,"ObjectID":3})",
                             "AddPlayerSceneObject " + player + R"(,"ObjectID":3})",
                             "AddPlayerSceneObject " + player + R"(,"ObjectID":5})",
                             "GetPlayerOwnedFacilityInfo " + player + "}"}));
  EXPECT_EQ(owned->GetPlayerOwnedAmount(3), 2);
  EXPECT_EQ(owned->GetPlayerOwnedAmount(5), 1);
  EXPECT_EQ(owned->GetPlayerOwnedAmount(1), 0);
  // Nothing has been placed in a room, so all that is owned is still available.
  for (const auto& info : owned->GetSceneObjectInfos()) EXPECT_EQ(info.AvlAmount, info.TotalAmount);
}

}  // namespace
