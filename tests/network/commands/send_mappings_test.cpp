// Send operations whose request is not a plain copy of their arguments, the room-area loading step,
// the path methods of WebURL and which commands the scene shares.
#include <gtest/gtest.h>

#include "engine/container/kernel.h"
#include "facilities/area_unlock_initializer.h"
#include "facilities/get_player_room_area_info_holder.h"
#include "network/account/account_info.h"
#include "network/commands/account_commands.h"
#include "network/commands/apparel_commands.h"
#include "network/commands/get_unlock_area_command.h"
#include "network/commands/pet_commands.h"
#include "network/commands/protocol_command_bindings.h"
#include "network/commands/quest_commands.h"
#include "network/commands/room_object_commands.h"
#include "support/protocol_rig.h"

namespace {

using namespace GameNetwork;

class SendMappings : public ::testing::Test {
 protected:
  template <class Command, class... Extra>
  std::shared_ptr<Command> Make(Extra... extra) {
    // Extra arguments follow the requester and the addresses, in the order of the command's
    // constructor; the award record commands pass the account this way.
    return std::make_shared<Command>(
        std::make_shared<NetProtocolRequester>(rig.webRequester, rig.errorHandler), rig.webUrl, extra...);
  }
  // Body of the last post; answers it so that the next send is accepted.
  std::string LastBody() {
    // Copied out before the request is completed, so the text does not depend on what the
    // transport keeps afterwards.
    std::string body = rig.transport->LastRequest().body;
    // An empty object is enough, because the tests that use this helper look at requests and not
    // at answers.
    rig.transport->CompleteLast(Engine::FakeHttpTransport::Ok("{}"));
    rig.Frame();
    return body;
  }

  TestSupport::ProtocolRig rig;
};

TEST_F(SendMappings, TreasureOfCoinsLeavesTheOtherFieldsZero) {
  // Only the type and the count are set. The pet and item members are still written to the body,
  // as 0, and are not left out.
  TreasureAward coins;
  coins.TreasureItemType = 0;
  coins.TreasureItemCount = 300;
  Make<AddTreasureAwardCommand>()->SendAddTreasureAwardProtocol("p1", coins);
  EXPECT_EQ(
      LastBody(),
      R"({"PlayerID":"p1","TreasureItemType":0,"PetID":0,"ItemType":0,"ItemID":0,"TreasureItemCount":300})");
}

TEST_F(SendMappings, BindingSendsTheAccountTypeName) {
  auto command = Make<BindFBAccountCommand>();
  command->SendBindFBAccountProtocol("d1", "p1", "u1", BindAccountType::FB, "t1");
  EXPECT_EQ(LastBody(),
            R"({"DeviceID":"d1","PlayerID":"p1","UserID":"u1","AccountType":"FB","IdentityToken":"t1"})");
  // Without the last argument IdentityToken is still sent, as an empty text. Using the same
  // command again also shows that "t1" does not linger from the first send.
  command->SendBindFBAccountProtocol("d1", "p1", "u1", BindAccountType::Apple);
  EXPECT_EQ(LastBody(),
            R"({"DeviceID":"d1","PlayerID":"p1","UserID":"u1","AccountType":"Apple","IdentityToken":""})");
}

TEST_F(SendMappings, QuestIntimacyIsSentAsUnsigned64BitSignExtended) {
  auto command = Make<AddQuestIntimacyCommand>();
  command->SendAddQuestIntimacyProtocol("p1", 250);
  EXPECT_EQ(LastBody(), R"({"PlayerID":"p1","Intimacy":250})");
  // Sign extension turns -1 into 64 set bits, which is 18446744073709551615. Going through an
  // unsigned 32-bit value first would give 4294967295 instead.
  command->SendAddQuestIntimacyProtocol("p1", -1);
  EXPECT_EQ(LastBody(), R"({"PlayerID":"p1","Intimacy":18446744073709551615})");
}

TEST_F(SendMappings, AwardRecordCommandsTakeThePlayerIdFromTheAccountAtEachSend) {
  auto account = std::make_shared<AccountInfo>();
  // The command is made while the account has no id yet, and the id changes between the sends. A
  // copy taken in the constructor would fail both checks.
  auto command = Make<GetAwardScoreRecordCommand>(account);
  account->playerId = "first";
  command->SendPackage();
  EXPECT_EQ(LastBody(), R"({"PlayerID":"first"})");
  account->playerId = "second";
  command->SendPackage();
  EXPECT_EQ(LastBody(), R"({"PlayerID":"second"})");
}

TEST(WebURL, PathMethodsJoinTheBaseAddressAndThePathText) {
  // The base address ends in the slash and the methods add the path text without one. The path
  // need not resemble the method's name: AddItem gives Player/Item/AddCount.
  WebURL url("https://host:8087/");
  EXPECT_EQ(url.GetPlayerID(), "https://host:8087/GetPlayerID");
  EXPECT_EQ(url.AddItem(), "https://host:8087/Player/Item/AddCount");
  EXPECT_EQ(url.AddPassEXP(), "https://host:8087/Player/AddPassEXP");
  EXPECT_EQ(url.GetDeleteAccountURL(), "https://host:8087/DeleteAccount");
}

// Notes the areas it was asked to open.
struct FakeAreaUnLockInitializer : GameLogic::FacilitySystem::IAreaUnLockInitializer {
  // Keeps every argument in call order, so a test can check both the value and how many calls were
  // made.
  void InitArea(int unlockProgress) override { calls.push_back(unlockProgress); }
  const std::vector<int>& Calls() const { return calls; }
  std::vector<int> calls;
};

class GetUnlockAreaCommandTest : public ::testing::Test {
 protected:
  GetUnlockAreaCommandTest() {
    account->playerId = "p1";
    // Runs after all members are built, so step exists already. The subscription is the last
    // member and is destroyed first, before the step and the counter that its callback uses.
    endSubscription = step->RegisterOnEndOfExecuted([this] { ++ends; });
  }

  TestSupport::ProtocolRig rig;
  std::shared_ptr<AccountInfo> account = std::make_shared<AccountInfo>();
  std::shared_ptr<GameLogic::FacilitySystem::GetPlayerRoomAreaInfoHolder> holder =
      std::make_shared<GameLogic::FacilitySystem::GetPlayerRoomAreaInfoHolder>();
  std::shared_ptr<FakeAreaUnLockInitializer> initializer = std::make_shared<FakeAreaUnLockInitializer>();
  // Needs rig, account, holder and initializer, so it has to be declared after them. The test
  // keeps holder and initializer as well, to see what the step did to them.
  std::shared_ptr<GetUnlockAreaCommand> step = std::make_shared<GetUnlockAreaCommand>(
      std::make_shared<GetPlayerRoomAreaInfoCommand>(
          std::make_shared<NetProtocolRequester>(rig.webRequester, rig.errorHandler), rig.webUrl),
      account, holder, initializer);
  int ends = 0;
  Engine::Subscription endSubscription;
};

TEST_F(GetUnlockAreaCommandTest, UnlocksOneAreaPerRecordWhateverItsFlagThenEnds) {
  step->Execute();
  EXPECT_EQ(rig.transport->LastRequest().url, "https://game.test:8087/GetPlayerRoomAreaInfo");
  EXPECT_EQ(rig.transport->LastRequest().body, R"({"PlayerID":"p1"})");
  EXPECT_EQ(ends, 0);
  rig.transport->CompleteLast(Engine::FakeHttpTransport::Ok(
      R"({"PlayerID":"p1","RoomAreaInfos":[{"AreaID":1,"Activated":true},{"AreaID":2,"Activated":false},)"
      R"({"AreaID":3,"Activated":false}]})"));
  rig.Frame();
  // Three records give 3, although only the first is activated; counting the flags would give 1.
  // The initializer then gets that number in a single call, not one call per area.
  EXPECT_EQ(holder->GetUnlockProgress(), 3);
  EXPECT_EQ(initializer->Calls(), std::vector<int>{3});
  EXPECT_EQ(ends, 1);
}

TEST_F(GetUnlockAreaCommandTest, AFailedRequestNeverEndsTheStep) {
  step->Execute();
  rig.transport->CompleteLast(Engine::FakeHttpTransport::Status(500));
  rig.Frame();
  // Checked after the same kind of frame that delivers the good answer in the test above, so the
  // step had its chance to react and did nothing.
  EXPECT_TRUE(initializer->Calls().empty());
  EXPECT_EQ(ends, 0);
}

TEST(ProtocolCommandBindings, SharedCommandsAreOnePerSceneAndHolderCommandsOwnTheirs) {
  TestSupport::ProtocolRig rig;
  Engine::DI::Kernel kernel;
  kernel.Bind<WebURL>().ToConstant(rig.webUrl);
  kernel.Bind<WebRequester>().ToConstant(rig.webRequester);
  kernel.Bind<ProtocolErrorHandler>().ToConstant(rig.errorHandler);
  // A singleton, so that the commands made by this kernel read the player id from one account.
  kernel.Bind<AccountInfo>().ToSelf().InSingletonScope();
  // GetUnlockAreaCommand takes this interface in its constructor, so the kernel needs something to
  // give it.
  kernel.Bind<GameLogic::FacilitySystem::IAreaUnLockInitializer>().ToConstant(
      std::make_shared<FakeAreaUnLockInitializer>());
  BindPathCommands(kernel);
  BindAwardRecordCommands(kernel);

  // Comparing shared pointers compares addresses. Both results live until the check is done, so a
  // second, separate object could not reuse the first one's address and pass as the same.
  EXPECT_EQ(kernel.Get<GetPlayerIDCommand>(), kernel.Get<GetPlayerIDCommand>());
  EXPECT_EQ(kernel.Get<GetUnlockAreaCommand>(), kernel.Get<GetUnlockAreaCommand>());
  EXPECT_EQ(kernel.Get<AddAwardCountRecordCommand>(), kernel.Get<AddAwardCountRecordCommand>());
  // From here on two requests must give two objects, so each holder listens to a command of its
  // own and does not hear answers meant for another.
  EXPECT_NE(kernel.Get<GetPlayerPetListCommand>(), kernel.Get<GetPlayerPetListCommand>());
  EXPECT_NE(kernel.Get<AddLoginDaysCommand>(), kernel.Get<AddLoginDaysCommand>());
  EXPECT_NE(kernel.Get<GetPlayerRoomAreaInfoCommand>(), kernel.Get<GetPlayerRoomAreaInfoCommand>());
  EXPECT_NE(kernel.Get<InstallPlayerSceneObjectCommand>(), kernel.Get<InstallPlayerSceneObjectCommand>());
  // The facility module binds this one.
  EXPECT_NE(kernel.Get<ChangeSceneObjectAngleCommand>(), kernel.Get<ChangeSceneObjectAngleCommand>());
}

}  // namespace
