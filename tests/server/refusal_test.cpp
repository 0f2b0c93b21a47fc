// What each path refuses and how: a game refusal a correct client can meet in ordinary play is an
// answer (200 with `Result` false or the unchanged state); only what no correct client sends is an
// HTTP error. Neither changes the player's state.
#include <nlohmann/json.hpp>

#include "server_fixture.h"

namespace ServerTest {
namespace {

using Json = nlohmann::json;

struct RefusalCase {
  const char* what;
  const char* path;
  Json request;  // members besides PlayerID
  int status;
  Json answer;  // members the 200 answer must carry (ignored for errors)
};

const Json kNoneWorn = Json::array({-1, -1, -1, -1, -1, -1});

// The new player: 3000 credits, 100 diamonds, 10 silver vines, no items, cat 0 in slot 0, pet slots 0
// and 1 open, room area 0 open, one cat tower (facility 1) in the bag.
std::vector<RefusalCase> RefusalCases() {
  return {
      // Currencies.
      {"credits beyond the balance", "PlayerUseCredit", {{"Credits", 3001}}, 200, {{"CurrentCredits", 3000}}},
      {"diamonds beyond the balance",
       "PlayerUseDiamond",
       {{"Diamonds", 101}},
       200,
       {{"CurrentDiamonds", 100}}},
      {"silver vines beyond the balance",
       "PlayerUseSilverVine",
       {{"SilverVines", 11}},
       200,
       {{"CurrentSilverVines", 10}}},
      {"negative spend", "PlayerUseCredit", {{"Credits", -1}}, 400, {}},
      {"spend over the 32-bit range", "PlayerUseCredit", {{"Credits", 4294967296}}, 400, {}},
      {"negative grant", "AddPlayerDiamond", {{"AddDiamond", -1}, {"ActionID", 0}}, 400, {}},
      {"oversized grant", "AddPlayerYarn", {{"AddYarn", 2000000000}, {"ActionID", 0}}, 400, {}},
      // Items.
      {"item with none left", "PlayerUseItem", {{"ItemID", 0}}, 200, {{"ItemID", 0}, {"Result", false}}},
      {"item no table has", "PlayerUseItem", {{"ItemID", 4}}, 400, {}},
      {"negative item count",
       "Player/Item/AddCount",
       {{"ItemID", 1}, {"AddCount", -1}, {"ActionID", 0}},
       400,
       {}},
      // Cats and pet slots.
      {"cat already owned", "AddNewPet", {{"PetID", 0}}, 200, {{"Result", false}}},
      {"cat no table has", "AddNewPet", {{"PetID", 8}}, 400, {}},
      {"intimacy for a cat not owned",
       "AddPlayerPetIntimacy",
       {{"PetID", 3}, {"Intimacy", 5}},
       200,
       {{"PetID", 3}, {"Level", 0}, {"CurrentIntimacy", 0}}},
      {"interaction with a cat not owned",
       "AddPlayerPetIntimacyCount",
       {{"PetID", 3}},
       200,
       {{"InteractCount", 0}}},
      {"negative intimacy", "AddPlayerPetIntimacy", {{"PetID", 0}, {"Intimacy", -5}}, 400, {}},
      {"game with a cat not owned", "EnterLevel", {{"ChapterID", 3}}, 200, {{"Allow", false}}},
      {"cat into a locked slot",
       "UpdatePlayerPetSlot",
       {{"PetID", 0}, {"RoomSlot", 4}},
       200,
       {{"RoomSlot", 0}}},
      {"cat not owned into a slot",
       "UpdatePlayerPetSlot",
       {{"PetID", 3}, {"RoomSlot", 1}},
       200,
       {{"RoomSlot", -1}}},
      {"slot no room has", "UpdatePlayerPetSlot", {{"PetID", 0}, {"RoomSlot", 20}}, 400, {}},
      {"slot already open", "UnlockPetSlot", {{"SlotID", 1}}, 200, {{"Result", false}}},
      {"negative room experience", "AddPetRoomEXP", {{"AddEXP", -1}}, 400, {}},
      // Apparel.
      {"apparel the cat lacks worn",
       "SwitchPlayerPetApparels",
       {{"PetID", 0}, {"Apparels", {10001, -1, -1, -1, -1, -1}}},
       200,
       {{"Result", false}, {"Apparels", kNoneWorn}}},
      {"apparel no table has worn",
       "SwitchPlayerPetApparels",
       {{"PetID", 0}, {"Apparels", {10009, -1, -1, -1, -1, -1}}},
       400,
       {}},
      {"apparel worn in another slot",
       "SwitchPlayerPetApparels",
       {{"PetID", 0}, {"Apparels", {-1, -1, -1, -1, 60001, -1}}},
       400,
       {}},
      {"five worn entries",
       "SwitchPlayerPetApparels",
       {{"PetID", 0}, {"Apparels", {-1, -1, -1, -1, -1}}},
       400,
       {}},
      {"apparel for a cat not owned",
       "AddPlayerPetOwnedApparels",
       {{"PetID", 3}, {"ItemType", 0}, {"ItemID", 10001}},
       200,
       {{"Result", false}}},
      {"apparel no table has",
       "AddPlayerPetOwnedApparels",
       {{"PetID", 0}, {"ItemType", 0}, {"ItemID", 10009}},
       400,
       {}},
      {"apparels of a cat not owned",
       "GetSpecificPlayerPetApparels",
       {{"PetID", 3}},
       200,
       {{"PetItemList", Json::array()}}},
      {"draw result for a cat not owned",
       "AddPlayerPetItemsAndCurrency",
       {{"PetID", 3}, {"Apparels", {10001}}, {"Credits", 10}, {"Diamonds", 0}},
       200,
       {{"Result", false}}},
      {"treasure apparel for a cat not owned",
       "AddTreasureAward",
       {{"TreasureItemType", 3}, {"PetID", 3}, {"ItemType", 0}, {"ItemID", 10001}, {"TreasureItemCount", 1}},
       200,
       {{"Result", false}}},
      {"treasure apparel of a negative count",
       "AddTreasureAward",
       {{"TreasureItemType", 3}, {"PetID", 0}, {"ItemType", 0}, {"ItemID", 10001}, {"TreasureItemCount", -1}},
       400,
       {}},
      {"treasure of no kind",
       "AddTreasureAward",
       {{"TreasureItemType", 7}, {"PetID", 0}, {"ItemType", 0}, {"ItemID", 0}, {"TreasureItemCount", 1}},
       400,
       {}},
      {"cats with apparel no table has", "GetPetsWithSpecificApparel", {{"ApparelID", 5}}, 400, {}},
      // Room objects and areas.
      {"facility into a locked area",
       "InstallPlayerSceneObject",
       {{"AreaID", 1}, {"SlotID", 0}, {"TargetObjectID", 1}, {"Angle", 0}},
       200,
       {{"Result", false}}},
      {"facility into a background slot",
       "InstallPlayerSceneObject",
       {{"AreaID", 0}, {"SlotID", 1}, {"TargetObjectID", 1}, {"Angle", 0}},
       200,
       {{"Result", false}}},
      {"object none of is in the bag",
       "InstallPlayerSceneObject",
       {{"AreaID", 0}, {"SlotID", 0}, {"TargetObjectID", 2}, {"Angle", 0}},
       200,
       {{"Result", false}}},
      {"area no room has",
       "InstallPlayerSceneObject",
       {{"AreaID", 10}, {"SlotID", 0}, {"TargetObjectID", 1}, {"Angle", 0}},
       400,
       {}},
      {"area slot no room has",
       "InstallPlayerSceneObject",
       {{"AreaID", 0}, {"SlotID", 3}, {"TargetObjectID", 1000}, {"Angle", 0}},
       400,
       {}},
      {"object no catalogue has",
       "InstallPlayerSceneObject",
       {{"AreaID", 0}, {"SlotID", 0}, {"TargetObjectID", 77}, {"Angle", 0}},
       400,
       {}},
      {"turning an empty slot",
       "ChangeAreaSlotAngle",
       {{"AreaID", 0}, {"SlotID", 2}, {"Angle", 30}},
       200,
       {{"Result", false}}},
      {"turning in an area no room has",
       "ChangeAreaSlotAngle",
       {{"AreaID", 10}, {"SlotID", 0}, {"Angle", 30}},
       400,
       {}},
      {"turning a slot no room has",
       "ChangeAreaSlotAngle",
       {{"AreaID", 0}, {"SlotID", 3}, {"Angle", 30}},
       400,
       {}},
      {"adding an object no catalogue has", "AddPlayerSceneObject", {{"ObjectID", 77}}, 400, {}},
      // Records.
      {"interaction of no kind", "Player/AddPetInteractiveCountRecord", {{"InteractiveID", 6}}, 400, {}},
      {"negative quest progress",
       "UpdatePlayerQuestProgress",
       {{"QuestType", 0}, {"QuestID", 1}, {"Progress", -1}},
       400,
       {}},
      {"quest step skipped",
       "UpdatePlayerQuestProgress",
       {{"QuestType", 4}, {"QuestID", 0}, {"Progress", 2}},
       200,
       {{"QuestType", 4}, {"QuestID", 0}, {"Progress", 0}}},
      {"quest of no kind",
       "UpdatePlayerQuestProgress",
       {{"QuestType", 8}, {"QuestID", 0}, {"Progress", 1}},
       400,
       {}},
      {"quest no file has",
       "UpdatePlayerQuestProgress",
       {{"QuestType", 4}, {"QuestID", 9}, {"Progress", 1}},
       400,
       {}},
      {"negative pin-ball count",
       "Player/AddPinBallGameRecord",
       {{"BallCount", -1}, {"FishCupCount", 0}, {"GoldenCupCount", 0}},
       400,
       {}},
      // Rewards.
      {"login award of a day not reached", "PlayerReceiveAward", {{"DayID", 5}}, 200, {{"Result", false}}},
      {"login award of no day", "PlayerReceiveAward", {{"DayID", 7}}, 400, {}},
      {"pass award not reached",
       "Player/RecvPassAward",
       {{"IsPaidAward", false}, {"RecvAwardID", 3}},
       200,
       {{"Result", false}}},
      {"pass award of no row",
       "Player/RecvPassAward",
       {{"IsPaidAward", false}, {"RecvAwardID", 99}},
       400,
       {}},
      {"negative pass experience", "Player/AddPassEXP", {{"AddEXP", -1}}, 400, {}},
      {"milestone of no index", "SetMilestoneState", {{"AwardIndex", 12}}, 400, {}},
      // Store.
      {"goods the balance cannot pay",
       "PurchaseStoreItem",
       {{"GoodsID", 3002}, {"Payload", ""}},
       200,
       {{"Result", false}}},
      {"money goods without a receipt",
       "PurchaseStoreItem",
       {{"GoodsID", 2001}, {"Payload", ""}},
       200,
       {{"Result", false}}},
      {"goods no store has", "PurchaseStoreItem", {{"GoodsID", 9999}, {"Payload", ""}}, 400, {}},
      {"contents of goods no table has", "GetGoodsContent", {{"GoodsID", 9999}}, 400, {}},
      {"gift pack no table has", "PurchaseStoreGiftPackItem", {{"GiftID", 99}, {"Payload", ""}}, 400, {}},
      // Account.
      {"binding with a made-up identity",
       "BindThirdPartyAccount",
       {{"UserID", "fb-user"}, {"AccountType", "FB"}},
       200,
       {{"BindResult", false}}},
      {"binding to no known login",
       "BindThirdPartyAccount",
       {{"UserID", "x"}, {"AccountType", "Google"}},
       400,
       {}},
      {"negative client version", "UpdatePlayerClientVersion", {{"ClientVersion", -1}}, 400, {}},
  };
}

// Everything of the player the cases could touch, read through the paths.
Json State(ServerFixture& f, const Account& account) {
  Json state;
  for (const char* path : {"GetAccountInfo", "GetPlayerItemCount", "GetPlayerPetList", "GetPetSlotStatus",
                           "GetPetRoomInfo", "GetPlayerOwnedFacilityInfo", "GetPlayerAreaSlotInfo",
                           "GetPlayerRoomAreaInfo", "Player/GetSeasonPassInfo", "GetMilestoneState",
                           "Player/GetPinBallGameRecord", "GetPlayerQuestProgress"}) {
    auto reply = f.Post(path, Json{{"PlayerID", account.playerId}}.dump(), account.token);
    EXPECT_EQ(reply.status, 200) << path << ": " << reply.body;
    state[path] = Json::parse(reply.body, nullptr, false);
  }
  for (int pet : {0, 3}) {
    auto reply = f.Post("GetSpecificPlayerPetApparels",
                        Json{{"PlayerID", account.playerId}, {"PetID", pet}}.dump(), account.token);
    state["apparels"].push_back(Json::parse(reply.body, nullptr, false));
  }
  return state;
}

using RefusalTest = ServerFixture;

TEST_F(RefusalTest, EveryPathAnswersGameRefusalsAndRejectsOnlyWhatNoCorrectClientSends) {
  Account account = CreateAccount();
  ASSERT_EQ(Post("AddPlayerSceneObject", Json{{"PlayerID", account.playerId}, {"ObjectID", 1}}.dump(),
                 account.token)
                .status,
            200);
  Json before = State(*this, account);
  for (const auto& c : RefusalCases()) {
    Json request = c.request;
    request["PlayerID"] = account.playerId;
    if (std::string(c.path) == "BindThirdPartyAccount" ||
        std::string(c.path) == "UpdatePlayerClientVersion") {
      request["DeviceID"] = "device-1";
    }
    auto reply = Post(c.path, request.dump(), account.token);
    EXPECT_EQ(reply.status, c.status) << c.what << ": " << reply.body;
    if (c.status != 200 || reply.status != 200) continue;
    Json answer = Json::parse(reply.body, nullptr, false);
    ASSERT_TRUE(answer.is_object()) << c.what << ": " << reply.body;
    for (const auto& [member, value] : c.answer.items()) {
      EXPECT_EQ(answer[member], value) << c.what << ": " << member << " in " << reply.body;
    }
  }
  EXPECT_EQ(State(*this, account), before);
}

// The slot check lets through what a correct client sends: one entry per slot, each of its own slot.
TEST_F(RefusalTest, AWornSetOfOwnedApparelOneEntryPerSlotIsStored) {
  Account account = CreateAccount();
  for (int apparel : {10001, 40001, 60001}) {
    auto added =
        Post("AddPlayerPetOwnedApparels",
             Json{{"PlayerID", account.playerId}, {"PetID", 0}, {"ItemType", 0}, {"ItemID", apparel}}.dump(),
             account.token);
    ASSERT_EQ(added.status, 200) << added.body;
  }
  const Json worn = Json::array({10001, -1, -1, -1, 40001, 60001});
  auto reply =
      Post("SwitchPlayerPetApparels",
           Json{{"PlayerID", account.playerId}, {"PetID", 0}, {"Apparels", worn}}.dump(), account.token);
  ASSERT_EQ(reply.status, 200) << reply.body;
  EXPECT_EQ(Json::parse(reply.body)["Result"], true) << reply.body;
  auto pets =
      Json::parse(Post("GetPlayerPetList", Json{{"PlayerID", account.playerId}}.dump(), account.token).body);
  EXPECT_EQ(pets["PetStates"][0]["Apparels"], worn) << pets.dump();
}

TEST_F(RefusalTest, AnotherPlayersDataAndBadTokensAreErrors) {
  Account account = CreateAccount();
  Account other = CreateAccount("device-2");
  const struct {
    const char* what;
    std::string player;
    std::string token;
    int status;
  } cases[] = {
      {"another player's data", other.playerId, account.token, 403},
      {"no token", account.playerId, "", 401},
      {"a made-up token", account.playerId, std::string(64, 'f'), 401},
      {"a player that does not exist", "424242", account.token, 403},
      {"a player id that is no number", "abc", account.token, 403},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Post("GetPlayerPetList", Json{{"PlayerID", c.player}}.dump(), c.token).status, c.status)
        << c.what;
  }
}

}  // namespace
}  // namespace ServerTest
