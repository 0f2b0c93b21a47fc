// Every path command: its typed send operation posts the row's exact request to base address + path,
// and the row's answer reaches the listener as the path's answer record.
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "network/account/account_info.h"
#include "network/commands/account_commands.h"
#include "network/commands/apparel_commands.h"
#include "network/commands/currency_commands.h"
#include "network/commands/item_commands.h"
#include "network/commands/login_award_commands.h"
#include "network/commands/pet_commands.h"
#include "network/commands/quest_commands.h"
#include "network/commands/room_object_commands.h"
#include "network/commands/season_pass_commands.h"
#include "network/commands/store_commands.h"
#include "network/records_path_rows.h"
#include "support/protocol_rig.h"

namespace {

using namespace GameNetwork;
using RecordTest::PathRow;

// Fourteen different values in rising order, so that a record value sent in the wrong position
// changes the request body and fails the comparison.
const std::vector<int> kOneToFourteen = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};

// Makes commands over the rig's transport, as the container would.
struct Maker {
  // Held by reference, so a Maker must not outlive the rig it was given.
  TestSupport::ProtocolRig& rig;
  std::shared_ptr<AccountInfo> account;

  // Builds a command of the given type over the rig. Commands that take the player id from the
  // account have a third constructor parameter; the others get the requester and the addresses
  // only.
  template <class Command>
  std::shared_ptr<Command> Make() {
    // Each command gets a requester of its own, but all of them post through the rig's one
    // webRequester, which is why the test can read any command's request from the rig's transport.
    auto requester = std::make_shared<NetProtocolRequester>(rig.webRequester, rig.errorHandler);
    // The choice has to be made at compile time: with a plain if, both make_shared calls would
    // have to compile for every command, and the one that does not match its constructor would
    // not.
    if constexpr (std::is_constructible_v<Command, std::shared_ptr<NetProtocolRequester>,
                                          std::shared_ptr<WebURL>, std::shared_ptr<AccountInfo>>)
      return std::make_shared<Command>(requester, rig.webUrl, account);
    else
      return std::make_shared<Command>(requester, rig.webUrl);
  }
};

// A sent command and the way to listen to its answer record.
struct Sent {
  // Keeps the command alive between its send and its answer, under the base type so that commands
  // of all types fit in one table.
  std::shared_ptr<ProtocolCommandBase> command;
  // Takes a listener for the base record and registers it with the typed command. The caller gets
  // the Subscription back and decides how long to hold it.
  std::function<Engine::Subscription(std::function<void(std::shared_ptr<NetProtocolPackage>)>)> listen;
};
using Send = std::function<Sent(Maker&)>;

// Turns a typed send into a table entry. Command is named by the caller and F is deduced, so an
// entry can be a generic lambda whose c is the concrete command. Nothing is made or sent until the
// entry is called with a Maker.
template <class Command, class F>
Send Sending(F send) {
  // The send is captured by copy because the returned function outlives this call's parameter.
  return [send](Maker& maker) -> Sent {
    auto command = maker.Make<Command>();
    // The request goes out before any listener is registered. That loses nothing here, since the
    // fake transport gives its answer only when the test completes the request.
    send(*command);
    // The inner function holds its own typed pointer to the command, as the base pointer beside it
    // has no typed register method. Passing the typed answer on as a NetProtocolPackage compiles
    // only if the command's AnswerPackage derives from that record.
    return {command, [command](auto onAnswer) {
              return command->RegisterOnReceivePackageEvent(
                  [onAnswer](std::shared_ptr<typename Command::AnswerPackage> answer) { onAnswer(answer); });
            }};
  };
}

// The send that makes each row's request.
const std::map<std::string_view, Send>& Sends() {
  // Built once, on the first call. The string_view keys are views of literals, which last for the
  // whole program. A path entered twice would be dropped silently by the map, and would then show
  // up as a wrong size in CoversEveryPathOnce.
  static const std::map<std::string_view, Send> sends = {
      {"CreateAccount",
       Sending<CreateAccountCommand>([](auto& c) { c.SendCreateAccountProtocol("d1", "Phone;OS 13"); })},
      {"GetPlayerID", Sending<GetPlayerIDCommand>([](auto& c) { c.SendGetPlayerIDProtocol("abc"); })},
      {"BindThirdPartyAccount", Sending<BindFBAccountCommand>([](auto& c) {
         // The identity token is left to its default here; the SendMappings tests cover a call
         // that passes one.
         c.SendBindFBAccountProtocol("d1", "p1", "u9", BindAccountType::Apple);
       })},
      {"GetAvailableClientVersion", Sending<GetAvailableClientVersionCommand>(
                                        [](auto& c) { c.SendGetAvailableClientVersionProtocol("p1"); })},
      {"UpdatePlayerClientVersion", Sending<UpdatePlayerClientVersionProtocolCommand>(
                                        [](auto& c) { c.SendUpdatePlayerClientVersionProtocol("d1", 104); })},
      {"GetServerInfo",
       Sending<GetServerInfoCommand>([](auto& c) { c.SendGetServerInfoCommandProtocol("p1"); })},
      {"GetServerTime", Sending<GetServerTimeCommand>([](auto& c) { c.SendGetServerTimePackage("p1"); })},
      {"AddLoginDays", Sending<AddLoginDaysCommand>([](auto& c) { c.SendAddLoginDaysProtocol("p1"); })},
      {"GetAccountInfo", Sending<GetAccountInfoCommand>([](auto& c) { c.SendAccountInfoProtocol("p1"); })},
      {"AddPlayerCredit",
       Sending<AddPlayerCreditCommand>([](auto& c) { c.SendAddCreditProtocol("p1", 50, 20); })},
      {"AddPlayerDiamond",
       Sending<AddPlayerDiamondCommand>([](auto& c) { c.SendAddDiamondProtocol("p1", 5, 21); })},
      {"AddPlayerYarn",
       Sending<AddPlayerYarnCommand>([](auto& c) { c.SendAddPlayerYarnProtocol("p1", 2, 0); })},
      {"AddPlayerSilverVine",
       Sending<AddPlayerSilverVineCommand>([](auto& c) { c.SendAddPlayerSilverVineProtocol("p1", 3, 2); })},
      {"PlayerUseCredit",
       Sending<PlayerUseCreditCommand>([](auto& c) { c.SendPlayerUseCreditProtocol("p1", 30); })},
      {"PlayerUseDiamond",
       Sending<PlayerUseDiamondCommand>([](auto& c) { c.SendPlayerUseDiamondProtocol("p1", 8); })},
      {"PlayerUseSilverVine",
       Sending<PlayerUseSilverVineCommand>([](auto& c) { c.SendPlayerUseSilverVineProtocol("p1", 1); })},
      {"GetPlayerItemCount",
       Sending<GetPlayerItemCountCommand>([](auto& c) { c.SendGetPlayerItemCountProtocol("p1"); })},
      {"Player/Item/AddCount",
       Sending<AddItemCountCommand>([](auto& c) { c.SendAddCountProtocol("p1", 2, 1, 2); })},
      {"PlayerUseItem", Sending<PlayerUseItemCommand>([](auto& c) { c.SendPlayerUseItemProtocol("p1", 1); })},
      {"GetItemDescription",
       Sending<GetItemDescriptionCommand>([](auto& c) { c.SendGetItemDescriptionProtocol("p1"); })},
      {"GetPlayerPetList",
       Sending<GetPlayerPetListCommand>([](auto& c) { c.SendGetPlayerPetListProtocol("p1"); })},
      {"AddNewPet", Sending<AddNewPetCommand>([](auto& c) { c.SendAddNetPetProtocol("p1", 7); })},
      {"AddPlayerPetIntimacy", Sending<AddPlayerPetIntimacyCommand>(
                                   [](auto& c) { c.SendAddPlayerPetIntimacyProtocol("p1", 7, 15); })},
      {"AddPlayerPetIntimacyCount",
       Sending<AddPlayerPetIntimacyCountCommand>([](auto& c) { c.SendAddIntimacyCountProtocol("p1", 7); })},
      // Cat 7 with emotion 2: the emotion goes to LevelID, the cat to ChapterID.
      {"EnterLevel", Sending<EnterLevelCommand>([](auto& c) { c.SendEnterLevelProtocol("p1", 7, 2); })},
      {"UpdatePlayerPetSlot",
       Sending<UpdatePlayerPetSlotCommand>([](auto& c) { c.SendUpdatePlayerPetSlotProtocol("p1", 7, 2); })},
      {"GetPetSlotStatus",
       Sending<GetPetSlotStatusCommand>([](auto& c) { c.SendGetPlayerSlotStatusProtocol("p1"); })},
      {"UnlockPetSlot", Sending<UnlockPetSlotCommand>([](auto& c) { c.SendUnlockPetSlotProtocol("p1", 3); })},
      {"AddPetRoomEXP",
       Sending<AddPetRoomEXPCommand>([](auto& c) { c.SendAddPetRoomEXPProtocol("p1", 25); })},
      {"GetPetRoomInfo", Sending<GetPetRoomInfoCommand>([](auto& c) { c.SendGetPetRoomInfoProtocol("p1"); })},
      {"GetSpecificPlayerPetApparels",
       Sending<GetSpecificPlayerPetApparelsCommand>([](auto& c) { c.SendSpecificPetApparels("p1", 7); })},
      {"SwitchPlayerPetApparels", Sending<SwitchPlayerPetApparelsCommand>([](auto& c) {
         // This command takes the finished request record instead of separate arguments, so the
         // player id comes from the record too. Two apparel ids are given so that the body has to
         // show a list and its order.
         SwitchPlayerPetApparelsPackage package;
         package.PlayerID = "p1";
         package.PetID = 7;
         package.Apparels = {101, 205};
         c.SendSwitchPlayerPetApparelsProtocol(package);
       })},
      {"AddPlayerPetOwnedApparels", Sending<AddPlayerPetOwnedApparelsCommand>([](auto& c) {
         // The record is filled by member name, so this entry does not depend on the order in
         // which the record declares its members. The order in the body is still checked, by the
         // comparison with the row's request.
         AddPlayerPetOwnedApparelsPackage package;
         package.PlayerID = "p1";
         package.PetID = 7;
         package.ItemType = 1;
         package.ItemID = 101;
         c.SendAddPlayerPetOwnedApparelsProtocol(package);
       })},
      {"AddPlayerPetItemsAndCurrency", Sending<AddPlayerPetItemsAndCurrencyCommand>([](auto& c) {
         // Mixes a list with plain numbers in one record. Credits 10 and Diamonds 2 differ, so
         // exchanging the two currencies would change the body.
         AddPlayerPetItemsAndCurrencyPackage package;
         package.PlayerID = "p1";
         package.PetID = 7;
         package.Apparels = {101};
         package.Credits = 10;
         package.Diamonds = 2;
         c.SendAddPlayerPetItemsAndCurrencyProtocol(package);
       })},
      {"GetPetsWithSpecificApparel", Sending<GetPetsWithSpecificApparelCommand>([](auto& c) {
         c.SendGetPetsWithSpecificApparelProtocol("p1", 101);
       })},
      // The award's SelectPetId goes to PetID, in the request's own member order.
      {"AddTreasureAward", Sending<AddTreasureAwardCommand>([](auto& c) {
         // The item id 101 and the pet id 7 differ, so sending one in the place of the other would
         // be caught.
         TreasureAward award;
         award.TreasureItemType = 3;
         award.ItemType = 1;
         award.ItemID = 101;
         award.TreasureItemCount = 1;
         award.SelectPetId = 7;
         c.SendAddTreasureAwardProtocol("p1", award);
       })},
      {"GetAdSetting", Sending<GetAdSettingCommand>([](auto& c) { c.SendGetAdSettingProtocol("p1"); })},
      {"GetSceneObjectDefineTable", Sending<GetSceneObjectDefineTableCommand>(
                                        [](auto& c) { c.SendGetSceneObjectDefineTableProtocol("p1"); })},
      {"GetPlayerOwnedFacilityInfo", Sending<GetPlayerOwnedFacilityInfoCommand>(
                                         [](auto& c) { c.SendGetPlayerOwnedFacilityInfoPackage("p1"); })},
      {"GetPlayerOwnedBGObjectInfo", Sending<GetPlayerOwnedBGObjectInfoCommand>(
                                         [](auto& c) { c.SendGetPlayerOwnedBGObjectInfoProtocol("p1"); })},
      {"AddPlayerSceneObject",
       Sending<AddPlayerSceneObjectCommand>([](auto& c) { c.SendAddPlayerSceneObjectProtocol("p1", 30); })},
      {"GetPlayerAreaSlotInfo",
       Sending<GetPlayerAreaSlotInfoCommand>([](auto& c) { c.SendGetInfoPackage("p1"); })},
      {"InstallPlayerSceneObject", Sending<InstallPlayerSceneObjectCommand>([](auto& c) {
         // The float 0.3f has no exact binary value, so the exact body comparison also fixes how
         // such a number is written as text.
         c.SendInstallPackage("p1", SceneObjectInstallData{1, 2, 30, 0.3f});
       })},
      // The target object is not sent even though the argument holds one.
      {"ChangeAreaSlotAngle", Sending<ChangeSceneObjectAngleCommand>([](auto& c) {
         // The third value, 30, is that target object, in the same place as in the install entry
         // above. A body that carried it would not match the row.
         c.SendChangeAnglePackage("p1", SceneObjectInstallData{1, 2, 30, 180.0f});
       })},
      {"GetPlayerRoomAreaInfo",
       Sending<GetPlayerRoomAreaInfoCommand>([](auto& c) { c.SendGetPlayerRoomAreaInfoProtocol("p1"); })},
      {"LevelUpPlayerRoomArea",
       Sending<LevelUpPlayerRoomAreaCommand>([](auto& c) { c.SendRoomAreaProtocol("p1"); })},
      {"GetPlayerQuestProgress",
       Sending<GetPlayerQuestProgressCommand>([](auto& c) { c.SendGetPlayerQuestProgressProtocol("p1"); })},
      {"UpdatePlayerQuestProgress", Sending<UpdatePlayerQuestProgressCommand>([](auto& c) {
         // The three numbers all differ, so two of them exchanged on the way to the request would
         // change the body.
         c.SendUpdatePlayerQuestProgressProtocol("p1", QuestProgressSendData{1, 11, 6});
       })},
      {"Player/GetQuestIntimacy",
       Sending<GetQuestIntimacyCommand>([](auto& c) { c.SendGetQuestIntimacyProtocol("p1"); })},
      {"Player/AddQuestIntimacy",
       Sending<AddQuestIntimacyCommand>([](auto& c) { c.SendAddQuestIntimacyProtocol("p1", 250); })},
      {"Player/GetAwardCountRecord",
       Sending<GetAwardCountRecordProtocolCommand>([](auto& c) { c.SendPackage(); })},
      {"Player/AddAwardCountRecord",
       Sending<AddAwardCountRecordCommand>([](auto& c) { c.SendPackage(kOneToFourteen); })},
      {"Player/GetAwardScoreRecord", Sending<GetAwardScoreRecordCommand>([](auto& c) { c.SendPackage(); })},
      {"Player/AddAwardScoreRecord",
       Sending<AddAwardScoreRecordCommand>([](auto& c) { c.SendPackage(kOneToFourteen); })},
      {"Player/GetPetInteractiveCountRecord", Sending<GetPetInteractiveCountRecordCommand>([](auto& c) {
         c.SendGetPetInteractiveCountRecordProtocol("p1");
       })},
      {"Player/AddPetInteractiveCountRecord", Sending<AddPetInteractiveCountRecordCommand>([](auto& c) {
         c.SendPetInteractiveCountRecordProtocol("p1", PetBubbleGameType::TeasingGame);
       })},
      {"Player/GetPinBallGameRecord",
       Sending<GetPinBallGameRecordCommand>([](auto& c) { c.SendGetPinBallGameRecordProtocol("p1"); })},
      {"Player/AddPinBallGameRecord", Sending<AddPinBallGameRecordCommand>([](auto& c) {
         // As with the other record sends, the values are set by name and the whole record is
         // handed over. BallCount 3 and FishCupCount 1 differ, so a mix-up of the two counts is
         // visible.
         AddPinBallGameRecordPackage package;
         package.PlayerID = "p1";
         package.BallCount = 3;
         package.FishCupCount = 1;
         c.SendAddPinBallGameRecordProtocol(package);
       })},
      {"Player/GetPurchaseInfo",
       Sending<GetPurchaseInfoProtocolCommand>([](auto& c) { c.SendGetPurchaseInfoProtocol("p1"); })},
      {"GetStoreInfo", Sending<GetStoreInfoCommand>([](auto& c) { c.SendGetStoreInfoCommand("p1"); })},
      {"PurchaseStoreItem", Sending<PurchaseStoreItemCommand>(
                                [](auto& c) { c.SendPurchaseStoreItemProtocol("p1", 1001, "receipt"); })},
      {"GetGoodsContent",
       Sending<GetGoodsContentCommand>([](auto& c) { c.SendGetGoodsContentPackageProtocol("p1", 1001); })},
      {"GetStoreGiftPackInfo",
       Sending<GetStoreGiftPackInfoCommand>([](auto& c) { c.SendGetStoreGiftPackInfoProtocol("p1"); })},
      {"GetPlayerGiftPackPurchaseCount", Sending<GetPlayerGiftPackPurchaseCountCommand>([](auto& c) {
         c.SendGetPlayerGiftPackPurchaseCountPackage("p1");
       })},
      {"PurchaseStoreGiftPackItem", Sending<PurchaseStoreGiftPackItemCommand>([](auto& c) {
         c.SendPurchaseStoreGiftPackItemPackage("p1", 5, "");
       })},
      {"GetPlayerGiftPackPetApparel", Sending<GetPlayerGiftPackPetApparelCommand>([](auto& c) {
         c.SendGetPlayerGiftPackPetApparelPackage("p1", 6);
       })},
      {"PurchaseStorePetApparelGiftPackItem",
       Sending<PurchaseStorePetApparelGiftPackItemCommand>(
           [](auto& c) { c.SendPurchaseStorePetApparelGiftPackItemPackage("p1", 6, 7, "receipt"); })},
      {"GetSeasonPassDefine",
       Sending<GetSeasonPassDefineCommand>([](auto& c) { c.SendGetSeasonPassDefineProtocol("p1"); })},
      {"Player/GetSeasonPassInfo",
       Sending<GetSeasonPassInfoCommand>([](auto& c) { c.SendGetSeasonPassInfoProtocol("p1"); })},
      {"Player/AddPassEXP", Sending<AddPassEXPCommand>([](auto& c) { c.AddPassEXPProtocol("p1", 15); })},
      {"Player/RecvPassAward",
       Sending<RecvPassAwardCommand>([](auto& c) { c.SendRecvPassAwardProtocol("p1", true, 3); })},
      {"Player/PurchasePassTicket", Sending<PurchasePassTicketCommand>(
                                        [](auto& c) { c.SendPurchasePassTicketProtocol("p1", "receipt"); })},
      {"GetLoginAwardTable",
       Sending<GetLoginAwardTableCommand>([](auto& c) { c.SendGetLoginAwardTableProtocol("p1"); })},
      {"GetPlayerLoginAwardState",
       Sending<GetPlayerLoginAwardStateCommand>([](auto& c) { c.SendPlayerLoginAwardState("p1"); })},
      {"PlayerReceiveAward",
       Sending<PlayerReceiveAwardCommand>([](auto& c) { c.SendPlayerReceiveAwardProtocol("p1", 2); })},
      {"GetMilestoneState",
       Sending<GetMilestoneStateCommand>([](auto& c) { c.SendGetMilestoneStatePackage("p1"); })},
      {"SetMilestoneState",
       Sending<SetMilestoneStateCommand>([](auto& c) { c.SendSetMilestoneStatePackage("p1", 1); })},
      {"GetAnnouncementInfo",
       Sending<GetAnnouncementInfoCommand>([](auto& c) { c.SendGetAnnouncementInfoProtocol("p1"); })},
  };
  // Returns the one static map by reference, so an iterator found through one call can be compared
  // with end() from another.
  return sends;
}

// Runs once for each row. The fixture is made anew for every run, so the count of requests starts
// at zero and no command is left over from another path.
class PathCommands : public ::testing::TestWithParam<PathRow> {
 protected:
  // The same id that the entries pass as an argument, so commands that read it from the account,
  // such as the award record ones called with no player id, also send "p1".
  PathCommands() { account->playerId = "p1"; }
  TestSupport::ProtocolRig rig;
  std::shared_ptr<AccountInfo> account = std::make_shared<AccountInfo>();
  // Declared after rig and account because it binds to the first and copies the pointer to the
  // second.
  Maker maker{rig, account};
};

TEST_P(PathCommands, SendPostsTheExactRequestAndTheListenerGetsTheAnswerRecord) {
  const PathRow& row = GetParam();
  auto send = Sends().find(row.path);
  // Has to stop the test, since the next line reads through the iterator. A row added without an
  // entry in Sends() ends here, with its path in the message.
  ASSERT_NE(send, Sends().end()) << "no send for " << row.path;
  // The result stays in a local until the end of the test: it owns the command that must still be
  // there when the answer comes.
  auto sent = send->second(maker);
  // One call must make one post. Stopping here also keeps the checks below from reading a request
  // that was never made.
  ASSERT_EQ(rig.transport->Requests().size(), 1u);
  EXPECT_EQ(rig.transport->LastRequest().url, "https://game.test:8087/" + std::string(row.path));
  // Compared as text, not as parsed JSON, so the order of members, the spacing and the form of
  // numbers all count.
  EXPECT_EQ(rig.transport->LastRequest().body, row.request);

  // Stays empty if the listener is never called, so a lost answer fails the last check.
  std::string received;
  // The subscription is kept in a variable across the answer. The row's answerText turns the base
  // record back into text, so this one test can serve every answer type.
  auto subscription =
      sent.listen([&](std::shared_ptr<NetProtocolPackage> answer) { received = row.answerText(*answer); });
  rig.transport->CompleteLast(Engine::FakeHttpTransport::Ok(row.answer));
  rig.Frame();
  // The answer has gone from text to record and back to text. A member that is not read, or is
  // written under another name or in another order, makes the two differ.
  EXPECT_EQ(received, row.answer);
}

INSTANTIATE_TEST_SUITE_P(AllPaths, PathCommands, ::testing::ValuesIn(RecordTest::PathRows()),
                         [](const ::testing::TestParamInfo<PathRow>& info) {
                           // The suffix comes from method and not from path, because GoogleTest
                           // allows letters, digits and underscores in these names and a path such
                           // as Player/Item/AddCount has slashes. The names must also be unique
                           // within the suite.
                           return std::string(info.param.method);
                         });

// The lookup in PathCommands fails for a row that has no send. This covers the other direction: a
// send whose path has no row would make the map larger than the table.
TEST(PathCommandTable, CoversEveryPathOnce) { EXPECT_EQ(Sends().size(), RecordTest::PathRows().size()); }

}  // namespace
