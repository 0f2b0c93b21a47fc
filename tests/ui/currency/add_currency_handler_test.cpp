/*
 * Drives the granting of four currencies through a fake transport and checks which requests go
 * out, in which order, and when the finished callback fires. A record of amounts, passed in or
 * summed from a queue, becomes one request per positive amount, each sent after the answer to the
 * one before. One account read then follows and rewrites the counters. The tests answer requests
 * by hand through the rig, so the chain can be inspected between any two steps.
 */
#include "ui/currency/add_currency_handler.h"

#include <gtest/gtest.h>

#include "ui/currency/currency_rig.h"

namespace {

using namespace GameUI;
using CurrencyTest::CurrencyRig;
using Strings = std::vector<std::string>;

class AddCurrencyHandlerTest : public ::testing::Test {
 protected:
  AddCurrencyHandlerTest() {
    // Notes how many values the coin view has received at the moment of finishing, which shows
    // whether the counters were rewritten before or after the callback.
    handler.RegisterOnIncreasedFinished([this] {
      ++finished;
      coinsShownAtFinish = r.views[0]->numbers.size();
    });
  }

  CurrencyRig r;
  // Has to stay below r: members are initialised in declaration order, and the handler is built
  // from the rig's account, commands, refresh and writer.
  AddCurrencyHandler handler{
      r.account,
      r.rig.Make<GameNetwork::AddPlayerCreditCommand>(),
      r.rig.Make<GameNetwork::AddPlayerDiamondCommand>(),
      r.rig.Make<GameNetwork::AddPlayerYarnCommand>(),
      r.rig.Make<GameNetwork::AddPlayerSilverVineCommand>(),
      std::make_shared<GameNetwork::UpdateCurrencyDisplayQueueCommand>(r.AccountRefresh(), r.Writer())};
  int finished = 0;
  // Starts at a value the tests do not expect, so a callback that never ran cannot pass for the
  // expected 0.
  std::size_t coinsShownAtFinish = 99;
};

TEST_F(AddCurrencyHandlerTest, GrantsAllFourOneAfterAnotherThenReadsTheBalancesBack) {
  auto data = std::make_shared<AddCurrencyAmountData>();
  *data = {10, 20, 30, 40};
  handler.SendIncreaseCurrencyProtocol(data);
  const Strings order = {"AddPlayerCredit", "AddPlayerDiamond", "AddPlayerYarn", "AddPlayerSilverVine"};
  const char* bodies[] = {R"({"PlayerID":"p1","AddCredit":10,"ActionID":0})",
                          R"({"PlayerID":"p1","AddDiamond":20,"ActionID":0})",
                          R"({"PlayerID":"p1","AddYarn":30,"ActionID":0})",
                          R"({"PlayerID":"p1","AddSilverVine":40,"ActionID":0})"};
  for (std::size_t i = 0; i < order.size(); ++i) {
    // The whole list is compared: at i = 1 it must be exactly the first two paths, so a request
    // sent too early or out of order fails here.
    ASSERT_EQ(r.Paths(), Strings(order.begin(), order.begin() + i + 1));  // each waits for the answer before
    EXPECT_EQ(r.rig.transport->LastRequest().body, bodies[i]);
    r.Answer();
  }
  ASSERT_EQ(r.Paths().back(), "GetAccountInfo");
  // All four grants are answered by now, yet finishing still waits for the balance read.
  EXPECT_EQ(finished, 0);
  r.Answer(CurrencyRig::Balances(110, 220, 330, 440));
  EXPECT_EQ(r.Paths().size(), 5u);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(coinsShownAtFinish, 0u);  // the finished handler runs before the counters are rewritten
  EXPECT_EQ(r.counters[0]->GetCurrentAmount(), 110);
  EXPECT_EQ(r.counters[3]->GetCurrentAmount(), 440);
}

TEST_F(AddCurrencyHandlerTest, NothingToGrantSendsNothingAndFinishesAtOnce) {
  auto data = std::make_shared<AddCurrencyAmountData>();
  *data = {0, -5, 0, 0};  // a negative amount sends nothing
  // No positive amount means no request to wait for, so the callback runs inside this call,
  // without a frame.
  handler.SendIncreaseCurrencyProtocol(data);
  EXPECT_EQ(finished, 1);
  handler.SendIncreaseCurrencyProtocol(std::make_shared<AddCurrencyAmountData>());
  EXPECT_EQ(finished, 2);  // the handler stays registered
  EXPECT_TRUE(r.Paths().empty());
}

TEST_F(AddCurrencyHandlerTest, AGrantBesideANegativeAmountStillRefreshesTheCounters) {
  auto data = std::make_shared<AddCurrencyAmountData>();
  *data = {0, -50, 0, 5};  // the sum is negative, yet silver vine was granted
  handler.SendIncreaseCurrencyProtocol(data);
  EXPECT_EQ(r.Paths(), Strings{"AddPlayerSilverVine"});
  r.Answer();
  EXPECT_EQ(r.Paths().back(), "GetAccountInfo");
  r.Answer(CurrencyRig::Balances(0, 0, 0, 5));
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(r.counters[3]->GetCurrentAmount(), 5);
}

TEST_F(AddCurrencyHandlerTest, TheQueueIsSummedPerCurrencyIntoTheRecordUnderWay) {
  auto data = std::make_shared<AddCurrencyAmountData>();
  *data = {0, 0, 0, 0};
  // The all-zero send makes data the record the handler holds, which the queue send below then
  // fills. It finishes at once, hence the count of 1.
  handler.SendIncreaseCurrencyProtocol(data);
  ASSERT_EQ(finished, 1);
  data->Diamond = 7;  // left over from the caller: the queue send zeroes it
  // The two coin entries add up to 5 + 6 = 11, while the USD entry leads to no request.
  handler.AddCurrencyQueueData({CurrencyType::Coin, 5});
  handler.AddCurrencyQueueData({CurrencyType::Yarn, 2});
  handler.AddCurrencyQueueData({CurrencyType::USD, 1000});
  handler.AddCurrencyQueueData({CurrencyType::Coin, 6});
  handler.SendQueueCurrencyProtocol();
  EXPECT_EQ(data->Coin, 11);
  EXPECT_EQ(data->Diamond, 0);
  EXPECT_EQ(data->Yarn, 2);
  EXPECT_EQ(r.rig.transport->LastRequest().body, R"({"PlayerID":"p1","AddCredit":11,"ActionID":0})");
  r.Answer();
  EXPECT_EQ(r.Paths(), (Strings{"AddPlayerCredit", "AddPlayerYarn"}));
  // Answers the yarn grant; the next answer is for the balance read that it sets off.
  r.Answer();
  r.Answer(CurrencyRig::Balances(11, 0, 2, 0));
  EXPECT_EQ(finished, 2);

  handler.SendQueueCurrencyProtocol();  // the queue was emptied
  // With nothing queued the send finishes at once, and the request count stays at the 3 of the
  // round before: coin, yarn and account read.
  EXPECT_EQ(finished, 3);
  EXPECT_EQ(r.Paths().size(), 3u);
}

TEST_F(AddCurrencyHandlerTest, AFailedRequestStopsTheChain) {
  auto data = std::make_shared<AddCurrencyAmountData>();
  *data = {10, 20, 0, 0};
  handler.SendIncreaseCurrencyProtocol(data);
  // Answer() replies with success, so the failure is completed by hand and the frame that delivers
  // it is run separately. The diamond grant, though asked for, must not follow.
  r.rig.transport->CompleteLast(Engine::FakeHttpTransport::Status(400));
  r.rig.Frame();
  EXPECT_EQ(r.Paths(), Strings{"AddPlayerCredit"});
  EXPECT_EQ(finished, 0);
}

}  // namespace
