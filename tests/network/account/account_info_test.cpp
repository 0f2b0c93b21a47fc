// The account's player id: none until "GetPlayerID" answers, then the server's text, "-1" included.
#include "network/account/account_info.h"

#include <gtest/gtest.h>

#include "network/commands/account_commands.h"
#include "network/login/device_id_parser.h"
#include "network/queued/queued_steps.h"
#include "support/protocol_rig.h"

namespace {

using namespace GameNetwork;

TEST(AccountInfo, ThePlayerIdIsNoneUntilTheFirstAnswerAndMinusOneCounts) {
  TestSupport::ProtocolRig rig;
  auto device = std::make_shared<Engine::Device>();
  auto account = std::make_shared<AccountInfo>();
  EXPECT_FALSE(account->HasPlayerId());
  EXPECT_EQ(account->PlayerIdText(), "");
  EXPECT_FALSE(account->IsBoundThirdParty());

  GetPlayerIDQueueCommand step(rig.Make<GetPlayerIDCommand>(), account,
                               std::make_shared<DeviceIDParser>(device));
  step.Execute();
  rig.transport->CompleteLast(Engine::FakeHttpTransport::Ok(
      R"({"DeviceID":"d","PlayerID":"-1","AccountType":"None","CurrentDataVersion":0,"EnableAD":false})"));
  rig.Frame();
  EXPECT_TRUE(account->HasPlayerId());  // a device without an account: the login scene creates one
  EXPECT_EQ(account->PlayerIdText(), "-1");
}

}  // namespace
