/*
 * Checks the two ways the pin-ball totals reach their holder: a queued step that asks the server
 * for them and stores the reply, and the reply to an added record, set directly. Both overwrite
 * the totals with the server's numbers.
 */
#include "petslots/gateway/pin_ball_game_record.h"

#include <gtest/gtest.h>

#include "network/account/account_info.h"
#include "support/protocol_rig.h"

namespace {

using GameLogic::PetSlotSystem::GetPinBallGameRecordQueueCommand;
using GameLogic::PetSlotSystem::PinBallGameRecordProtocolHolder;

TEST(GetPinBallGameRecordQueueCommand, TheLoginRepliesTotalsGoIntoTheHolderBeforeItEnds) {
  TestSupport::ProtocolRig rig;
  auto account = std::make_shared<GameNetwork::AccountInfo>();
  account->playerId = "p1";
  auto holder = std::make_shared<PinBallGameRecordProtocolHolder>();
  GetPinBallGameRecordQueueCommand step(rig.Make<GameNetwork::GetPinBallGameRecordCommand>(), account,
                                        holder);
  // Starts at -1, which is no real count. The callback reads the holder while the end event is
  // being raised, so 40 proves the reply was stored before it.
  int ballsAtEnd = -1;
  auto end = step.RegisterOnEndOfExecuted([&] { ballsAtEnd = holder->GetBallCount(); });
  step.Execute();
  EXPECT_EQ(rig.transport->LastRequest().body, R"({"PlayerID":"p1"})");
  rig.transport->CompleteLast(Engine::FakeHttpTransport::Ok(
      R"({"PlayerID":"p1","CurrentBallCount":40,"CurrentFishCupCount":3,"CurrentGoldenCupCount":1})"));
  // The step ends only once a frame has run after the reply arrived.
  rig.Frame();
  EXPECT_EQ(ballsAtEnd, 40);
  EXPECT_EQ(holder->GetFishCupCount(), 3);
  EXPECT_EQ(holder->GetGoldCupCount(), 1);
}

TEST(PinBallGameRecordProtocolHolder, AnAddReplyReplacesTheTotals) {
  PinBallGameRecordProtocolHolder holder;
  EXPECT_EQ(holder.GetBallCount() + holder.GetFishCupCount() + holder.GetGoldCupCount(), 0);
  GameNetwork::AddPinBallGameRecordResultPackage reply;
  reply.CurrentBallCount = 7;
  reply.CurrentFishCupCount = 2;
  reply.CurrentGoldenCupCount = 5;
  holder.SetPackage(reply);
  EXPECT_EQ(holder.GetBallCount(), 7);
  EXPECT_EQ(holder.GetFishCupCount(), 2);
  EXPECT_EQ(holder.GetGoldCupCount(), 5);
}

}  // namespace
