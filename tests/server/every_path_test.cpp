// Every path of the protocol answers a well-formed request with exactly its answer record.
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "network/records/account_records.h"
#include "network/records/apparel_records.h"
#include "network/records/currency_records.h"
#include "network/records/item_records.h"
#include "network/records/login_award_records.h"
#include "network/records/pet_records.h"
#include "network/records/quest_records.h"
#include "network/records/room_object_records.h"
#include "network/records/season_pass_records.h"
#include "network/records/server_paths.h"
#include "network/records/store_records.h"
#include "server_fixture.h"

namespace ServerTest {
namespace {

using Json = nlohmann::json;
using namespace GameNetwork;

// The answer read as the path's record and written again; equal to the answer when it is that record.
template <class Answer>
std::string RoundTrip(const std::string& text) {
  // The test compares this result with the reply as text, so member order and number format count
  // as much as the values.
  return ToJsonText(ParseRecord<Answer>(text));
}

// One step of the walk, shared by the HTTP test and by Walk. The row holds no player id or device,
// because the account is created only once a walk begins; both loops add them to a copy of the
// request.
struct PathCase {
  // Views a string literal from Cases, which lives as long as the program, so the sets of views
  // built from it stay valid after the vector is gone.
  std::string_view path;
  // A row written with {} holds a JSON null here, not an empty object. Setting the first member
  // with operator[] turns the null into an object, so the row must gain PlayerID or DeviceID
  // before it is dumped; left as it is, it would go out as the text null.
  Json request;  // members besides PlayerID
  // A plain function pointer, so that instances of RoundTrip for different records fit in one
  // vector. The record type is fixed where the row is written, and a wrong one shows up as a text
  // mismatch for that path.
  std::string (*roundTrip)(const std::string&);
  // Set on the rows whose request also names the device; the loops then add DeviceID with the same
  // device the account was created for.
  bool usesDevice = false;
};

// In the order of the path list; earlier requests set up what later ones use (owned items, objects).
std::vector<PathCase> Cases() {
  // Built through Json::array so that the value is an array whatever its elements are. A bare
  // braced list leaves the choice to the library, which makes an object when each element is a
  // pair starting with a string.
  Json worn = Json::array({-1, -1, -1, -1, -1, -1});
  // This is the case where the library does choose an object: two pairs that start with strings
  // give {"Bonus":14,"Cherry":1}. The count record and the score record are both sent this same
  // value.
  Json lamps = Json{{"Cherry", 1}, {"Bonus", 14}};
  // The order carries state. Pet 1 is added before it is put into room slot 1, and object 1 is
  // added before it is installed in slot 0 of area 0, whose angle the next row then changes. The
  // currency grants stand ahead of the spends and the purchases. A new path needs a row here,
  // placed after whatever it depends on, or the comparison of path sets fails.
  return {
      {"BindThirdPartyAccount",
       {{"UserID", "fb-user"}, {"AccountType", "FB"}},
       &RoundTrip<BindFBAccountResultPackage>,
       true},
      {"GetAvailableClientVersion", {}, &RoundTrip<GetAvailableClientVersionResultPackage>},
      {"UpdatePlayerClientVersion",
       {{"ClientVersion", 1}},
       &RoundTrip<UpdatePlayerClientVersionResultPackage>,
       true},
      {"GetServerInfo", {}, &RoundTrip<GetServerInfoResultPackage>},
      {"GetServerTime", {}, &RoundTrip<GetServerTimeResultPackage>},
      {"AddLoginDays", {}, &RoundTrip<AddLoginDaysResultPackage>},
      {"GetAccountInfo", {}, &RoundTrip<GetAccountInfoResultPackage>},
      {"AddPlayerCredit", {{"AddCredit", 5000}, {"ActionID", 0}}, &RoundTrip<AddPlayerCreditResultPackage>},
      {"AddPlayerDiamond",
       {{"AddDiamond", 1000}, {"ActionID", 20}},
       &RoundTrip<AddPlayerDiamondResultPackage>},
      {"AddPlayerYarn", {{"AddYarn", 100}, {"ActionID", 0}}, &RoundTrip<AddPlayerYarnResultPackage>},
      {"AddPlayerSilverVine",
       {{"AddSilverVine", 100}, {"ActionID", 0}},
       &RoundTrip<AddPlayerSilverVineResultPackage>},
      {"PlayerUseCredit", {{"Credits", 10}}, &RoundTrip<PlayerUseCreditResultPackage>},
      {"PlayerUseDiamond", {{"Diamonds", 10}}, &RoundTrip<PlayerUseDiamondResultPackage>},
      {"PlayerUseSilverVine", {{"SilverVines", 10}}, &RoundTrip<PlayerUseSilverVineResultPackage>},
      {"GetPlayerItemCount", {}, &RoundTrip<GetPlayerItemCountResultPackage>},
      {"Player/Item/AddCount",
       {{"ItemID", 0}, {"AddCount", 3}, {"ActionID", 2}},
       &RoundTrip<AddCountResultPackage>},
      {"PlayerUseItem", {{"ItemID", 0}}, &RoundTrip<PlayerUseItemResultPackage>},
      {"GetItemDescription", {}, &RoundTrip<GetItemDescriptionResultPackage>},
      {"GetPlayerPetList", {}, &RoundTrip<GetPlayerPetListResultPackage>},
      {"AddNewPet", {{"PetID", 1}}, &RoundTrip<AddNewPetResultPackage>},
      {"AddPlayerPetIntimacy",
       {{"PetID", 0}, {"Intimacy", 700}},
       &RoundTrip<AddPlayerPetIntimacyResultPackage>},
      {"AddPlayerPetIntimacyCount", {{"PetID", 0}}, &RoundTrip<AddPlayerPetIntimacyCountResultPackage>},
      {"EnterLevel", {{"LevelID", 2}, {"ChapterID", 0}}, &RoundTrip<EnterLevelResultPackage>},
      {"UpdatePlayerPetSlot", {{"PetID", 1}, {"RoomSlot", 1}}, &RoundTrip<UpdatePlayerPetSlotResultPackage>},
      {"GetPetSlotStatus", {}, &RoundTrip<GetPetSlotStatusResultPackage>},
      {"UnlockPetSlot", {{"SlotID", 2}}, &RoundTrip<UnlockPetSlotResultPackage>},
      {"AddPetRoomEXP", {{"AddEXP", 1}}, &RoundTrip<AddPetRoomEXPResultPackage>},
      {"GetPetRoomInfo", {}, &RoundTrip<GetPetRoomInfoResultPackage>},
      {"GetSpecificPlayerPetApparels", {{"PetID", 0}}, &RoundTrip<GetSpecificPlayerPetApparelsResultPackage>},
      {"SwitchPlayerPetApparels",
       {{"PetID", 0}, {"Apparels", worn}},
       &RoundTrip<SwitchPlayerPetApparelsResultPackage>},
      {"AddPlayerPetOwnedApparels",
       {{"PetID", 0}, {"ItemType", 0}, {"ItemID", 10001}},
       &RoundTrip<AddPlayerPetOwnedApparelsResultPackage>},
      {"AddPlayerPetItemsAndCurrency",
       {{"PetID", 0}, {"Apparels", {20001}}, {"Credits", 10}, {"Diamonds", 1}},
       &RoundTrip<AddPlayerPetItemsAndCurrencyResultPackage>},
      {"GetPetsWithSpecificApparel",
       {{"ApparelID", 10001}},
       &RoundTrip<GetPetsWithSpecificApparelResultPackage>},
      {"AddTreasureAward",
       {{"TreasureItemType", 0}, {"TreasureItemCount", 300}},
       &RoundTrip<AddTreasureAwardResultPackage>},
      {"GetAdSetting", {}, &RoundTrip<GetAdSettingResultPackage>},
      {"GetSceneObjectDefineTable", {}, &RoundTrip<GetSceneObjectDefineResultPackage>},
      {"GetPlayerOwnedFacilityInfo", {}, &RoundTrip<GetPlayerOwnedFacilityInfoResultPackage>},
      {"GetPlayerOwnedBGObjectInfo", {}, &RoundTrip<GetPlayerOwnedBGObjectInfoResultPackage>},
      {"AddPlayerSceneObject", {{"ObjectID", 1}}, &RoundTrip<AddPlayerSceneObjectResultPackage>},
      {"GetPlayerAreaSlotInfo", {}, &RoundTrip<GetPlayerAreaSlotInfoResultPackage>},
      {"InstallPlayerSceneObject",
       {{"AreaID", 0}, {"SlotID", 0}, {"TargetObjectID", 1}, {"Angle", 90.5}},
       &RoundTrip<InstallPlayerSceneObjectResultPackage>},
      {"ChangeAreaSlotAngle",
       {{"AreaID", 0}, {"SlotID", 0}, {"Angle", 180}},
       &RoundTrip<ChangeAreaSlotAngleResultPackage>},
      {"GetPlayerRoomAreaInfo", {}, &RoundTrip<GetPlayerRoomAreaInfoResultPackage>},
      {"LevelUpPlayerRoomArea", {}, &RoundTrip<LevelUpPlayerRoomAreaResultPackage>},
      {"GetPlayerQuestProgress", {}, &RoundTrip<GetPlayerQuestProgressResultPackage>},
      {"UpdatePlayerQuestProgress",
       {{"QuestType", 1}, {"QuestID", 0}, {"Progress", 1}},
       &RoundTrip<UpdatePlayerQuestProgressResultPackage>},
      {"Player/GetQuestIntimacy", {}, &RoundTrip<GetQuestIntimacyResultPackage>},
      {"Player/AddQuestIntimacy", {{"Intimacy", 250}}, &RoundTrip<AddQuestIntimacyResultPackage>},
      {"Player/GetAwardCountRecord", {}, &RoundTrip<GetAwardCountRecordResultPackage>},
      {"Player/AddAwardCountRecord", {{"AppendCount", lamps}}, &RoundTrip<AddAwardCountRecordResultPackage>},
      {"Player/GetAwardScoreRecord", {}, &RoundTrip<GetAwardScoreResultPackage>},
      {"Player/AddAwardScoreRecord", {{"AppendScore", lamps}}, &RoundTrip<AddAwardScoreRecordResultPackage>},
      {"Player/GetPetInteractiveCountRecord", {}, &RoundTrip<GetPetInteractiveCountRecordResultPackage>},
      {"Player/AddPetInteractiveCountRecord",
       {{"InteractiveID", 3}},
       &RoundTrip<AddPetInteractiveCountRecordResultPackage>},
      {"Player/GetPinBallGameRecord", {}, &RoundTrip<GetPinBallGameRecordResultPackage>},
      {"Player/AddPinBallGameRecord",
       {{"BallCount", 3}, {"FishCupCount", 1}, {"GoldenCupCount", 0}},
       &RoundTrip<AddPinBallGameRecordResultPackage>},
      {"Player/GetPurchaseInfo", {}, &RoundTrip<GetPurchaseInfoResultPackage>},
      {"GetStoreInfo", {}, &RoundTrip<GetStoreInfoResultPackage>},
      {"PurchaseStoreItem", {{"GoodsID", 1001}, {"Payload", ""}}, &RoundTrip<PurchaseStoreItemResultPackage>},
      {"GetGoodsContent", {{"GoodsID", 1001}}, &RoundTrip<GetGoodsContentResultPackage>},
      {"GetStoreGiftPackInfo", {}, &RoundTrip<GetStoreGiftPackInfoResultPackage>},
      {"GetPlayerGiftPackPurchaseCount", {}, &RoundTrip<GetPlayerGiftPackPurchaseCountResultPackage>},
      {"PurchaseStoreGiftPackItem",
       {{"GiftID", 1}, {"Payload", ""}},
       &RoundTrip<PurchaseStoreGiftPackItemResultPackage>},
      {"GetPlayerGiftPackPetApparel", {{"GiftID", 3}}, &RoundTrip<GetPlayerGiftPackPetApparelResultPackage>},
      {"PurchaseStorePetApparelGiftPackItem",
       {{"GiftID", 5}, {"PetID", 0}, {"Payload", ""}},
       &RoundTrip<PurchaseStorePetApparelGiftPackItemResultPackage>},
      {"GetSeasonPassDefine", {}, &RoundTrip<GetSeasonPassDefineResultPackage>},
      {"Player/GetSeasonPassInfo", {}, &RoundTrip<GetSeasonPassInfoResultPackage>},
      {"Player/AddPassEXP", {{"AddEXP", 150}}, &RoundTrip<AddPassEXPResultPackage>},
      {"Player/RecvPassAward",
       {{"IsPaidAward", false}, {"RecvAwardID", 0}},
       &RoundTrip<RecvPassAwardResultPackage>},
      {"Player/PurchasePassTicket",
       {{"Payload", "valid-com.catgame.seasonpass#1"}},
       &RoundTrip<PurchasePassTicketResultPackage>},
      {"GetLoginAwardTable", {}, &RoundTrip<GetLoginAwardTableResultPackage>},
      {"GetPlayerLoginAwardState", {}, &RoundTrip<GetPlayerLoginAwardStateResultPackage>},
      {"PlayerReceiveAward", {{"DayID", 0}}, &RoundTrip<PlayerReceiveAwardResultPackage>},
      {"GetMilestoneState", {}, &RoundTrip<GetMilestoneStateResultPackage>},
      {"SetMilestoneState", {{"AwardIndex", 2}}, &RoundTrip<SetMilestoneStateResultPackage>},
      {"GetAnnouncementInfo", {}, &RoundTrip<GetAnnouncementInfoResultPackage>},
  };
}

using EveryPathTest = ServerFixture;

// Walks the rows over HTTP with one account, so what each request changes stays in place for the
// next. Three things are checked for a reply: its status, its exact text against the record, and
// its Result member where it has one.
TEST_F(EveryPathTest, EveryPathAnswersAWellFormedRequestWithItsRecord) {
  Account account = CreateAccount("device-1");
  // These two have no row in Cases, since they work from a device and not from a player id and
  // token. They are entered by hand so that the comparison at the end comes out even; Walk sends
  // both of them itself.
  std::set<std::string_view> covered = {"CreateAccount", "GetPlayerID"};
  for (const auto& c : Cases()) {
    covered.insert(c.path);
    // A copy, because the row is const and the members of this run's account are added to it.
    Json request = c.request;
    if (c.usesDevice) request["DeviceID"] = "device-1";
    // UpdatePlayerClientVersion is sent without a player id; its row sets usesDevice, so the
    // device is what identifies the player there.
    if (c.path != "UpdatePlayerClientVersion") request["PlayerID"] = account.playerId;
    auto reply = Post(std::string(c.path), request.dump(), account.token);
    // Stops the test at the first path that is not answered with 200, because later rows build on
    // the state this one should have left. The checks below use EXPECT, so a wrong record or
    // Result does not hide the paths after it.
    ASSERT_EQ(reply.status, 200) << c.path << ": " << reply.body;
    EXPECT_EQ(c.roundTrip(reply.body), reply.body) << c.path;
    // Not each answer has a Result, hence the contains check below. On a Json that is not const,
    // operator[] would insert a null for the missing member, and get<bool> on a null throws.
    Json answer = Json::parse(reply.body);
    // Every claim, purchase and grant of the walk is accepted.
    if (answer.contains("Result")) {
      EXPECT_TRUE(answer["Result"].get<bool>()) << c.path << ": " << reply.body;
    }
  }
  std::set<std::string_view> all;
  for (const auto& entry : ServerPaths::kAll) {
    // DeleteAccount has no row in the walk, which needs its account to the end, so it is kept out
    // of this set as well.
    if (entry.path != "DeleteAccount") all.insert(entry.path);
  }
  // Equality works in both directions: it fails for a listed path that has no row, and for a row
  // whose path is not in the list.
  EXPECT_EQ(covered, all);
  // 76 rows plus the two entered by hand. The fixed number also catches a path that was removed
  // from the list and from Cases together, which the comparison above would let pass. It changes
  // with each path added or removed.
  EXPECT_EQ(all.size(), 78u);
}

// The walk through a server's dispatcher, a login first: every status and answer, the random session
// tokens blanked.
std::vector<std::string> Walk(LocalServer::GameServer& server) {
  // Each entry reads "path status body", so a mismatch between two walks names the path it belongs
  // to.
  std::vector<std::string> answers;
  auto keep = [&](std::string_view path, const LocalServer::ServerReply& reply) {
    std::string body = reply.body;
    if (body.find(ProtocolHeaders::kSessionTokenMember) != std::string::npos) {
      // ordered_json keeps the members in the order they were received, so a difference in order
      // between the servers still shows after the dump. The plain Json type would sort them by
      // name and hide it.
      auto json = nlohmann::ordered_json::parse(body);
      // The value is blanked but the member stays, so a server that left the token out would still
      // differ from one that sent it.
      json[ProtocolHeaders::kSessionTokenMember] = "";
      body = json.dump();
    }
    answers.push_back(std::string(path) + " " + std::to_string(reply.status) + " " + body);
  };
  auto created = server.Handle("CreateAccount", R"({"DeviceID":"device-1","DeviceInfo":"test phone"})");
  keep("CreateAccount", created);
  Json account = Json::parse(created.body);
  std::string playerId = account["PlayerID"];
  // Handle takes the complete authorization value, so the scheme is put in front here; the
  // fixture's Post is given the bare token.
  std::string bearer = "Bearer " + account[ProtocolHeaders::kSessionTokenMember].get<std::string>();
  keep("GetPlayerID", server.Handle("GetPlayerID", R"({"DeviceID":"device-1"})"));
  for (const auto& c : Cases()) {
    Json request = c.request;
    if (c.usesDevice) request["DeviceID"] = "device-1";
    if (c.path != "UpdatePlayerClientVersion") request["PlayerID"] = playerId;
    // The status is recorded and not checked. What matters to the caller is that two servers give
    // the same reply, whatever it is.
    keep(c.path, server.Handle(std::string(c.path), request.dump(), bearer));
  }
  return answers;
}

// Runs the same walk against a server on a memory database and against the fixture's server, then
// compares the answers one by one. Player ids are not blanked, so they must agree too: a request
// sent to either server before its walk could shift its state and with it the answers.
TEST_F(EveryPathTest, EveryPathAnswersTheSameWhenReadsRunBesideTheWriter) {
  // A memory database has one connection, which serves reads and writes alike.
  LocalServer::GameServerOptions options = Options();
  options.databasePath = ":memory:";
  LocalServer::GameServer single(options);
  std::vector<std::string> expected = Walk(single);
  std::vector<std::string> answers = Walk(*server_);
  // The loop below indexes both vectors by the length of one, so a difference in length has to end
  // the test here.
  ASSERT_EQ(answers.size(), expected.size());
  for (std::size_t i = 0; i < answers.size(); ++i) EXPECT_EQ(answers[i], expected[i]);
}

}  // namespace
}  // namespace ServerTest
