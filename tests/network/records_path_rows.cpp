/*
 * Builds a table that ties request paths to the record types sent and received on them, with a
 * sample JSON text for both directions. MakeRows lists the entries through the ROW macro, which
 * turns the type names into text and also instantiates the function templates above it for those
 * types. A row therefore carries plain function pointers, and code that walks the table can parse,
 * rewrite or print records without naming their types. PathRows is the way in: it builds the table
 * on its first call and hands out the same one afterwards.
 */
#include "records_path_rows.h"

#include "network/records/account_records.h"
#include "network/records/apparel_records.h"
#include "network/records/currency_records.h"
#include "network/records/item_records.h"
#include "network/records/login_award_records.h"
#include "network/records/pet_records.h"
#include "network/records/quest_records.h"
#include "network/records/room_object_records.h"
#include "network/records/season_pass_records.h"
#include "network/records/store_records.h"

namespace RecordTest {

namespace {

using namespace GameNetwork;

// Parses the text into a T and writes that record out again, so what comes back is made from the
// record's members and not from the input characters. Spacing in the input is lost, and a member
// the text leaves out has its default value in the record. A sample meant to come back unchanged
// therefore has to be compact and in the order T writes its members. Text that does not fit T
// makes ParseRecord throw, and the exception goes on to the caller.
template <class T>
std::string RoundTrip(std::string_view text) {
  // T is named explicitly because it cannot be deduced from a string_view. The parsed record is a
  // temporary that lives until the whole expression is done, long enough for ToJsonText to read
  // it. The result is a string of its own, so the viewed text has to stay alive only during the
  // call.
  return ToJsonText(ParseRecord<T>(text));
}

// Writes an answer that the caller holds only as its base type. Having the same signature for any
// T is what lets the pointers for different answer types sit in the same field of a row. T cannot
// be deduced from the base reference, so ROW names it. Although the templates are local to this
// namespace, they can be called from anywhere through the pointers stored in the rows.
template <class T>
std::string AnswerText(const NetProtocolPackage& answer) {
  // The cast to a reference has no null result: an answer of another class throws std::bad_cast.
  // With the GetServerInfo row, for example, a GetServerTimeResultPackage ends in that exception
  // instead of being written as if it were a GetServerInfoResultPackage.
  return ToJsonText(dynamic_cast<const T&>(answer));
}

// The initialisers must stay in the order of PathRow's fields, since they are matched by position.
// Request and Answer are used both as text and as template arguments, so a misspelled class does
// not compile; method is only turned into text, so a misspelled one does. Path, method and class
// names are given separately because they need not agree: "Player/Item/AddCount" goes with AddItem
// and AddCountPackage. Commas inside a string literal do not split macro arguments, and
// neighbouring literals without a comma between them form one argument.
#define ROW(path, method, Request, requestJson, Answer, answerJson)                                     \
  PathRow {                                                                                             \
    path, #method, #Request, requestJson, #Answer, answerJson, &RoundTrip<Request>, &RoundTrip<Answer>, \
        &AnswerText<Answer>                                                                             \
  }

// A complete JSON object, braces included, to be placed after a key such as "CurrentCount": inside
// an outer object that still needs its own closing brace. The values 1 to 14 all differ, so
// mixed-up members are visible in the output. This constant and the two below are pointers to
// literals, set before any code runs, so MakeRows can use them even when it is called while other
// globals are still being initialised.
const char* const kAwardRecord =
    R"({"Cherry":1,"Apple":2,"Orange":3,"Lemon":4,"Bell":5,"Watermelon":6,"Star":7,"Seven":8,"SmallBar":9,)"
    R"("BigBar":10,"BOncemore":11,"ROncemore":12,"Heart":13,"Bonus":14})";
// Also a complete object, used in the answers of the two interactive count rows. Every value
// equals the digit in its key, so a number that lands under the wrong key can be spotted by eye.
const char* const kInteractive = R"({"Type0":0,"Type1":1,"Type2":2,"Type3":3,"Type4":4,"Type5":5})";
// Not valid JSON by itself: it has the closing brace but no opening one. The text before it
// supplies the brace, the PlayerID and the comma, so {"PlayerID":"p1", followed by this gives one
// flat object ending in "CurrentSeasonID":7}. The season members thus sit beside PlayerID, whereas
// the award record is nested under a key. Adding a further "}" after it, as the award rows do,
// would break the text.
const char* const kSeasonInfo =
    R"("Level":3,"CurrentEXP":40,"HasTicket":true,"NormalAwardRecvID":2,"PaidAwardRecvID":1,"CurrentSeasonID":7})";

// Several samples differ in type on purpose of the record, so don't even them out. PlayerID is the
// number 42 in the answers of AddCount and EnterLevel and a text elsewhere; GoodsID is a number in
// the store but "gift.5" in a gift pack; ItemIDList is one string, "101,102", not a list.
// TotalIntimacy goes up to 18446744073709551615, and 5000000000 is already beyond 32 bits. A Price
// of 0.99 comes back as written only if the writer picks digits for a float, as the nearest float
// is about 0.9900000095.
std::vector<PathRow> MakeRows() {
  // Copied into a std::string because + cannot join two C strings. In literal + award + "}" the
  // first + yields a std::string, and the second one appends the outer object's closing brace.
  const std::string award = kAwardRecord;
  // Needs a "}" after it in the same way, since its own brace closes only the inner object.
  const std::string interactive = kInteractive;
  // Goes last in its rows with nothing appended, because its final brace already closes the outer
  // object.
  const std::string season = kSeasonInfo;
  // Some texts below are plain literals, others are strings joined on the spot. The joined ones
  // and the three locals are gone when this function returns, so a row has to keep its own copy of
  // the characters. Long samples are split into neighbouring raw literals, which are joined with
  // nothing in between; the comma between two members must therefore stand inside one of the
  // pieces. A raw literal of this form ends at the first )" it meets, so a sample containing those
  // two characters needs a delimiter. Paths are given whole, with the "Player/" prefix where there
  // is one.
  return {
      // Account, login and server information.
      ROW("CreateAccount", CreateAccount, CreateAccountPackage,
          R"({"DeviceID":"d1","DeviceInfo":"Phone;OS 13"})", CreateAccountResultPackage,
          R"({"DeviceID":"d1","PlayerID":"p1","VerifyResult":true})"),
      ROW("GetPlayerID", GetPlayerID, GetPlayerIDPackage, R"({"DeviceID":"abc"})", GetPlayerIDResultPackage,
          R"({"DeviceID":"abc","PlayerID":"-1","AccountType":"FB","CurrentDataVersion":12,"EnableAD":true})"),
      ROW("BindThirdPartyAccount", BindThirdPartyAccount, BindFBAccountPackage,
          R"({"DeviceID":"d1","PlayerID":"p1","UserID":"u9","AccountType":"Apple","IdentityToken":""})",
          BindFBAccountResultPackage, R"({"DeviceID":"d1","PlayerID":"p1","UserID":"u9","BindResult":true})"),
      ROW("GetAvailableClientVersion", GetAvailableClientVersion, GetAvailableClientVersionPackage,
          R"({"PlayerID":"p1"})", GetAvailableClientVersionResultPackage,
          R"({"PlayerID":"p1","AvailableClientVersion":105})"),
      ROW("UpdatePlayerClientVersion", UpdatePlayerClientVersion, UpdatePlayerClientVersionPackage,
          R"({"DeviceID":"d1","ClientVersion":104})", UpdatePlayerClientVersionResultPackage,
          R"({"DeviceID":"d1","ClientVersion":104})"),
      ROW("GetServerInfo", GetServerInfo, GetServerInfoPackage, R"({"PlayerID":"p1"})",
          GetServerInfoResultPackage, R"({"PlayerID":"p1","ServerVersion":"1.2.3"})"),
      ROW("GetServerTime", GetServerTime, GetServerTimePackage, R"({"PlayerID":"p1"})",
          GetServerTimeResultPackage, R"({"ServerCurrentTime":"2026-12-27-12:00:00"})"),
      ROW("AddLoginDays", AddLoginDays, AddLoginDaysPackage, R"({"PlayerID":"p1"})",
          AddLoginDaysResultPackage, R"({"PlayerID":"p1","CurrentLoginDays":6})"),
      // Currencies.
      ROW("GetAccountInfo", GetAccountInfo, GetAccountInfoPackage, R"({"PlayerID":"p1"})",
          GetAccountInfoResultPackage,
          R"({"PlayerID":"p1","CurrentCredits":100,"CurrentDiamonds":20,"CurrentYarns":3,"CurrentSilverVines":4})"),
      ROW("AddPlayerCredit", AddPlayerCredit, AddPlayerCreditPackage,
          R"({"PlayerID":"p1","AddCredit":50,"ActionID":20})", AddPlayerCreditResultPackage,
          R"({"PlayerID":"p1","CurrentCredits":150})"),
      ROW("AddPlayerDiamond", AddPlayerDiamond, AddPlayerDiamondPackage,
          R"({"PlayerID":"p1","AddDiamond":5,"ActionID":21})", AddPlayerDiamondResultPackage,
          R"({"PlayerID":"p1","CurrentDiamond":25})"),
      ROW("AddPlayerYarn", AddPlayerYarn, AddPlayerYarnPackage,
          R"({"PlayerID":"p1","AddYarn":2,"ActionID":0})", AddPlayerYarnResultPackage,
          R"({"PlayerID":"p1","CurrentYarns":5})"),
      ROW("AddPlayerSilverVine", AddPlayerSilverVine, AddPlayerSilverVinePackage,
          R"({"PlayerID":"p1","AddSilverVine":3,"ActionID":2})", AddPlayerSilverVineResultPackage,
          R"({"PlayerID":"p1","CurrentSilverVines":7})"),
      ROW("PlayerUseCredit", PlayerUseCredit, PlayerUseCreditPackage, R"({"PlayerID":"p1","Credits":30})",
          PlayerUseCreditResultPackage, R"({"PlayerID":"p1","CurrentCredits":70})"),
      ROW("PlayerUseDiamond", PlayerUseDiamond, PlayerUseDiamondPackage, R"({"PlayerID":"p1","Diamonds":8})",
          PlayerUseDiamondResultPackage, R"({"PlayerID":"p1","CurrentDiamonds":12})"),
      ROW("PlayerUseSilverVine", PlayerUseSilverVine, PlayerUseSilverVinePackage,
          R"({"PlayerID":"p1","SilverVines":1})", PlayerUseSilverVineResultPackage,
          R"({"PlayerID":"p1","CurrentSilverVines":6})"),
      // Boost items.
      ROW("GetPlayerItemCount", GetPlayerItemCount, GetPlayerItemCountPackage, R"({"PlayerID":"p1"})",
          GetPlayerItemCountResultPackage,
          R"({"Items":[{"id":0,"name":"Lucky","description":"coin","Count":3,"itemType":0,"spriteId":10},)"
          R"({"id":3,"name":"Cheese","description":"food","Count":1,"itemType":3,"spriteId":13}]})"),
      ROW("Player/Item/AddCount", AddItem, AddCountPackage,
          R"({"PlayerID":"p1","ItemID":2,"AddCount":1,"ActionID":2})", AddCountResultPackage,
          R"({"PlayerID":42,"ItemID":2,"CurrentCount":4})"),
      ROW("PlayerUseItem", PlayerUseItem, PlayerUseItemPackage, R"({"PlayerID":"p1","ItemID":1})",
          PlayerUseItemResultPackage, R"({"PlayerID":"p1","ItemID":1,"Result":true})"),
      ROW("GetItemDescription", GetItemDescription, GetItemDescriptionPackage, R"({"PlayerID":"p1"})",
          GetItemDescriptionResultPackage,
          R"({"ItemDescriptions":[{"Name":"Lucky","Description":"More coins"},{"Name":"Fruit","Description":"Love"}]})"),
      // Cats, pet slots and the pet room's level.
      ROW("GetPlayerPetList", GetPlayerPetList, GetPlayerPetListPackage, R"({"PlayerID":"p1"})",
          GetPlayerPetListResultPackage,
          R"({"PlayerID":"p1","PetStates":[{"PetID":7,"Level":2,"CurrentIntimacy":30,"InteractCount":4,)"
          R"("RoomSlot":-1,"Apparels":[101,102]}]})"),
      ROW("AddNewPet", AddNewPet, AddNewPetPackage, R"({"PlayerID":"p1","PetID":7})", AddNewPetResultPackage,
          R"({"PlayerID":"p1","PetID":7,"Result":true})"),
      ROW("AddPlayerPetIntimacy", AddPlayerPetIntimacy, AddPlayerPetIntimacyPackage,
          R"({"PlayerID":"p1","PetID":7,"Intimacy":15})", AddPlayerPetIntimacyResultPackage,
          R"({"PlayerID":"p1","PetID":7,"Level":3,"CurrentIntimacy":45})"),
      ROW("AddPlayerPetIntimacyCount", AddPlayerPetIntimacyCount, AddPlayerPetIntimacyCountPackage,
          R"({"PlayerID":"p1","PetID":7})", AddPlayerPetIntimacyCountResultPackage,
          R"({"PlayerID":"p1","PetID":7,"InteractCount":5})"),
      ROW("EnterLevel", EnterLevel, EnterLevelPackage, R"({"PlayerID":"p1","LevelID":2,"ChapterID":7})",
          EnterLevelResultPackage,
          R"({"PlayerID":42,"LevelCredits":500,"MagnificationTableID":1,"NormalAwardTableID":2,)"
          R"("AdditionalAwardTableID":3,"BarAwardID":4,"CoinAwardID":5,"TrainAwardID":6,"FruitAwardID":7,"Allow":true})"),
      ROW("UpdatePlayerPetSlot", UpdatePlayerPetSlot, UpdatePlayerPetSlotPackage,
          R"({"PlayerID":"p1","PetID":7,"RoomSlot":2})", UpdatePlayerPetSlotResultPackage,
          R"({"PlayerID":"p1","PetID":7,"RoomSlot":2})"),
      ROW("GetPetSlotStatus", GetPetSlotStatus, GetPetSlotStatusPackage, R"({"PlayerID":"p1"})",
          GetPetSlotStatusResultPackage, R"({"PlayerID":"p1","States":[true,false,true]})"),
      ROW("UnlockPetSlot", UnlockPetSlot, UnlockPetSlotPackage, R"({"PlayerID":"p1","SlotID":3})",
          UnlockPetSlotResultPackage, R"({"PlayerID":"p1","SlotID":3,"Result":true})"),
      ROW("AddPetRoomEXP", AddPetRoomEXP, AddPetRoomEXPPackage, R"({"PlayerID":"p1","AddEXP":25})",
          AddPetRoomEXPResultPackage, R"({"PlayerID":"p1","Level":4,"CurrentEXP":10})"),
      ROW("GetPetRoomInfo", GetPetRoomInfo, GetPetRoomInfoPackage, R"({"PlayerID":"p1"})",
          GetPetRoomInfoResultPackage, R"({"PlayerID":"p1","Level":4,"CurrentEXP":10})"),
      // Apparel, treasure awards and ad settings.
      ROW("GetSpecificPlayerPetApparels", GetSpecificPlayerPetApparels, GetSpecificPlayerPetApparelsPackage,
          R"({"PlayerID":"p1","PetID":7})", GetSpecificPlayerPetApparelsResultPackage,
          R"({"PlayerID":"p1","PetID":7,"PetItemList":[{"ItemType":1,"ItemID":101},{"ItemType":2,"ItemID":205}]})"),
      ROW("SwitchPlayerPetApparels", SwitchPlayerPetApparels, SwitchPlayerPetApparelsPackage,
          R"({"PlayerID":"p1","PetID":7,"Apparels":[101,205]})", SwitchPlayerPetApparelsResultPackage,
          R"({"PlayerID":"p1","PetID":7,"Apparels":[101,205],"Result":true})"),
      ROW("AddPlayerPetOwnedApparels", AddPlayerPetOwnedApparels, AddPlayerPetOwnedApparelsPackage,
          R"({"PlayerID":"p1","PetID":7,"ItemType":1,"ItemID":101})", AddPlayerPetOwnedApparelsResultPackage,
          R"({"PlayerID":"p1","PetID":7,"ItemType":1,"ItemID":101,"Result":true})"),
      ROW("AddPlayerPetItemsAndCurrency", AddPlayerPetItemsAndCurrency, AddPlayerPetItemsAndCurrencyPackage,
          R"({"PlayerID":"p1","PetID":7,"Apparels":[101],"Credits":10,"Diamonds":2})",
          AddPlayerPetItemsAndCurrencyResultPackage,
          R"({"PlayerID":"p1","PetID":7,"Apparels":[101],"Credits":10,"Diamonds":2,"Result":true})"),
      ROW("GetPetsWithSpecificApparel", GetPetsWithSpecificApparel, GetPetsWithSpecificApparelPackage,
          R"({"PlayerID":"p1","ApparelID":101})", GetPetsWithSpecificApparelResultPackage,
          R"({"PlayerID":"p1","ApparelID":101,"Pets":[7,9]})"),
      ROW("AddTreasureAward", AddTreasureAward, AddTreasureAwardPackage,
          R"({"PlayerID":"p1","TreasureItemType":3,"PetID":7,"ItemType":1,"ItemID":101,"TreasureItemCount":1})",
          AddTreasureAwardResultPackage, R"({"PlayerID":"p1","Result":true})"),
      ROW("GetAdSetting", GetAdSetting, GetAdSettingPackage, R"({"PlayerID":"p1"})",
          GetAdSettingResultPackage, R"({"PlayerID":"p1","VungleAdCount":5,"GoogleAdCount":6})"),
      // Room objects, slots and areas.
      ROW("GetSceneObjectDefineTable", GetSceneObjectDefineTable, GetSceneObjectDefineTablePackage,
          R"({"PlayerID":"p1"})", GetSceneObjectDefineResultPackage,
          R"({"PlayerID":"p1","Defines":[{"Active":true,"TabID":1,"ObjectID":30,"SetID":2,"ObjectName":"Sofa",)"
          R"("MaxCapacity":3,"PaymentType":1,"Price":200}]})"),
      ROW("GetPlayerOwnedFacilityInfo", GetPlayerOwnedFacilityInfo, GetPlayerOwnedFacilityInfoPackage,
          R"({"PlayerID":"p1"})", GetPlayerOwnedFacilityInfoResultPackage,
          R"({"PlayerID":"p1","AmountInfos":[{"ObjectID":30,"TotalAmount":2,"AvlAmount":1}]})"),
      ROW("GetPlayerOwnedBGObjectInfo", GetPlayerOwnedBGObjectInfo, GetPlayerOwnedBGObjectInfoPackage,
          R"({"PlayerID":"p1"})", GetPlayerOwnedBGObjectInfoResultPackage,
          R"({"PlayerID":"p1","AmountInfos":[{"ObjectID":40,"TotalAmount":1,"AvlAmount":0}]})"),
      ROW("AddPlayerSceneObject", AddPlayerSceneObject, AddPlayerSceneObjectPackage,
          R"({"PlayerID":"p1","ObjectID":30})", AddPlayerSceneObjectResultPackage,
          R"({"PlayerID":"p1","ObjectID":30,"TotalAmount":3})"),
      ROW("GetPlayerAreaSlotInfo", GetPlayerAreaSlotInfo, GetPlayerAreaSlotInfoPackage,
          R"({"PlayerID":"p1"})", GetPlayerAreaSlotInfoResultPackage,
          R"({"PlayerID":"p1","AreaSlotInfos":[{"AreaID":1,"SlotID":2,"ObjectID":30,"Angle":90.5}]})"),
      ROW("InstallPlayerSceneObject", InstallPlayerSceneObject, InstallPlayerSceneObjectPackage,
          R"({"PlayerID":"p1","AreaID":1,"SlotID":2,"TargetObjectID":30,"Angle":0.3})",
          InstallPlayerSceneObjectResultPackage, R"({"PlayerID":"p1","Result":true})"),
      ROW("ChangeAreaSlotAngle", ChangeAreaSlotAngle, ChangeAreaSlotAnglePackage,
          R"({"PlayerID":"p1","AreaID":1,"SlotID":2,"Angle":180.0})", ChangeAreaSlotAngleResultPackage,
          R"({"PlayerID":"p1","Result":true})"),
      ROW("GetPlayerRoomAreaInfo", GetPlayerRoomAreaInfo, GetPlayerRoomAreaInfoPackage,
          R"({"PlayerID":"p1"})", GetPlayerRoomAreaInfoResultPackage,
          R"({"PlayerID":"p1","RoomAreaInfos":[{"AreaID":1,"Activated":true},{"AreaID":2,"Activated":false}]})"),
      ROW("LevelUpPlayerRoomArea", LevelUpPlayerRoomArea, LevelUpPlayerRoomAreaPackage,
          R"({"PlayerID":"p1"})", LevelUpPlayerRoomAreaResultPackage, R"({"PlayerID":"p1","AreaLevel":3})"),
      // Quests and play records.
      ROW("GetPlayerQuestProgress", GetPlayerQuestProgress, GetPlayerQuestProgressPackage,
          R"({"PlayerID":"p1"})", GetPlayerQuestProgressResultPackage,
          R"({"PlayerID":"p1","Quests":[{"QuestType":1,"QuestID":11,"Progress":5}]})"),
      ROW("UpdatePlayerQuestProgress", UpdatePlayerQuestProgress, UpdatePlayerQuestProgressPackage,
          R"({"PlayerID":"p1","QuestType":1,"QuestID":11,"Progress":6})",
          UpdatePlayerQuestProgressResultPackage,
          R"({"PlayerID":"p1","QuestType":1,"QuestID":11,"Progress":6})"),
      ROW("Player/GetQuestIntimacy", GetQuestIntimacy, GetQuestIntimacyPackage, R"({"PlayerID":"p1"})",
          GetQuestIntimacyResultPackage, R"({"PlayerID":"p1","TotalIntimacy":18446744073709551615})"),
      ROW("Player/AddQuestIntimacy", AddQuestIntimacy, AddQuestIntimacyPackage,
          R"({"PlayerID":"p1","Intimacy":250})", AddQuestIntimacyResultPackage,
          R"({"PlayerID":"p1","TotalIntimacy":5000000000})"),
      ROW("Player/GetAwardCountRecord", GetAwardCountRecord, GetAwardCountRecordPackage,
          R"({"PlayerID":"p1"})", GetAwardCountRecordResultPackage,
          R"({"PlayerID":"p1","CurrentCount":)" + award + "}"),
      ROW("Player/AddAwardCountRecord", AddAwardCountRecord, AddAwardCountRecordPackage,
          R"({"PlayerID":"p1","AppendCount":)" + award + "}", AddAwardCountRecordResultPackage,
          R"({"PlayerID":"p1","CurrentCount":)" + award + "}"),
      ROW("Player/GetAwardScoreRecord", GetAwardScoreRecord, GetAwardScorePackage, R"({"PlayerID":"p1"})",
          GetAwardScoreResultPackage, R"({"PlayerID":"p1","CurrentScore":)" + award + "}"),
      ROW("Player/AddAwardScoreRecord", AddAwardScoreRecord, AddAwardScoreRecordPackage,
          R"({"PlayerID":"p1","AppendScore":)" + award + "}", AddAwardScoreRecordResultPackage,
          R"({"PlayerID":"p1","CurrentScore":)" + award + "}"),
      ROW("Player/GetPetInteractiveCountRecord", GetPetInteractiveCountRecord,
          GetPetInteractiveCountRecordPackage, R"({"PlayerID":"p1"})",
          GetPetInteractiveCountRecordResultPackage,
          R"({"PlayerID":"p1","CurrentCount":)" + interactive + "}"),
      ROW("Player/AddPetInteractiveCountRecord", AddPetInteractiveCountRecord,
          AddPetInteractiveCountRecordPackage, R"({"PlayerID":"p1","InteractiveID":3})",
          AddPetInteractiveCountRecordResultPackage,
          R"({"PlayerID":"p1","CurrentCount":)" + interactive + "}"),
      ROW("Player/GetPinBallGameRecord", GetPinBallGameRecord, GetPinBallGameRecordPackage,
          R"({"PlayerID":"p1"})", GetPinBallGameRecordResultPackage,
          R"({"PlayerID":"p1","CurrentBallCount":9,"CurrentFishCupCount":2,"CurrentGoldenCupCount":1})"),
      ROW("Player/AddPinBallGameRecord", AddPinBallGameRecord, AddPinBallGameRecordPackage,
          R"({"PlayerID":"p1","BallCount":3,"FishCupCount":1,"GoldenCupCount":0})",
          AddPinBallGameRecordResultPackage,
          R"({"PlayerID":"p1","CurrentBallCount":12,"CurrentFishCupCount":3,"CurrentGoldenCupCount":1})"),
      ROW("Player/GetPurchaseInfo", GetPurchaseInfo, GetPurchaseInfoPackage, R"({"PlayerID":"p1"})",
          GetPurchaseInfoResultPackage,
          R"({"PlayerID":"p1","AccumulateCredits":900,"AccumulateDiamonds":80})"),
      // Store, gift packs and purchases.
      ROW("GetStoreInfo", GetStoreInfo, GetStoreInfoPackage, R"({"PlayerID":"p1"})",
          GetStoreInfoResultPackage,
          R"({"Stores":[{"Des":"Daily","Name":"Coins","Items":[{"Name":"Bag","Description":"Coins","ImageID":3,)"
          R"("OnSale":true,"PromoType":1,"Premium":1.5,"PaymentType":0,"Price":0.99,"GoodsID":1001}]}]})"),
      ROW("PurchaseStoreItem", PurchaseStoreItem, PurchaseStoreItemPackage,
          R"({"PlayerID":"p1","GoodsID":1001,"Payload":"receipt"})", PurchaseStoreItemResultPackage,
          R"({"PlayerID":"p1","GoodsID":1001,"Result":true})"),
      ROW("GetGoodsContent", GetGoodsContent, GetGoodsContentPackage, R"({"PlayerID":"p1","GoodsID":1001})",
          GetGoodsContentResultPackage,
          R"({"PlayerID":"p1","GoodsContent":{"GoodsID":1001,"Type":1,"ItemID":0,"Number":500}})"),
      ROW("GetStoreGiftPackInfo", GetStoreGiftPackInfo, GetStoreGiftPackInfoPackage, R"({"PlayerID":"p1"})",
          GetStoreGiftPackInfoResultPackage,
          R"({"GiftPackItems":[{"ID":5,"GiftType":1,"Name":"Starter","Description":"First pack","ImageID":8,)"
          R"("PromoType":2,"Premium":2.25,"PaymentType":0,"Price":4.99,"GoodsID":"gift.5","LimitedPeriod":true,)"
          R"("StartDate":"2026/12/01","EndDate":"2026/12/31","PurchaseLimit":1}]})"),
      ROW("GetPlayerGiftPackPurchaseCount", GetPlayerGiftPackPurchaseCount,
          GetPlayerGiftPackPurchaseCountPackage, R"({"PlayerID":"p1"})",
          GetPlayerGiftPackPurchaseCountResultPackage,
          R"({"PlayerID":"p1","PurchaseInfos":[{"GiftID":5,"PurchaseCount":1}]})"),
      ROW("PurchaseStoreGiftPackItem", PurchaseStoreGiftPackItem, PurchaseStoreGiftPackItemPackage,
          R"({"PlayerID":"p1","GiftID":5,"Payload":""})", PurchaseStoreGiftPackItemResultPackage,
          R"({"PlayerID":"p1","GiftID":5,"GoodsContentList":[{"GoodsID":1001,"Type":1,"ItemID":0,"Number":500}],)"
          R"("Result":true})"),
      ROW("GetPlayerGiftPackPetApparel", GetPlayerGiftPackPetApparel, GetPlayerGiftPackPetApparelPackage,
          R"({"PlayerID":"p1","GiftID":6})", GetPlayerGiftPackPetApparelResultPackage,
          R"({"PlayerID":"p1","GiftID":6,"Pets":[7]})"),
      ROW("PurchaseStorePetApparelGiftPackItem", PurchaseStorePetApparelGiftPackItem,
          PurchaseStorePetApparelGiftPackItemPackage,
          R"({"PlayerID":"p1","GiftID":6,"PetID":7,"Payload":"receipt"})",
          PurchaseStorePetApparelGiftPackItemResultPackage,
          R"({"PlayerID":"p1","GiftID":6,"PetID":7,"ItemIDList":"101,102","Result":true})"),
      // Season pass.
      ROW("GetSeasonPassDefine", GetSeasonPassDefine, GetSeasonPassDefinePackage, R"({"PlayerID":"p1"})",
          GetSeasonPassDefineResultPackage,
          R"({"SeasonID":7,"StartDate":"2026/12/01","EndDate":"2027/01/31","SeasonPassLevelDefines":[{"Level":1,)"
          R"("RequiredEXP":100,"NormalAwardType":"Coin","NormalAwardItemID":0,"NormalAwardItemNum":50,)"
          R"("PaidAwardType":"Diamond","PaidAwardItemID":0,"PaidAwardItemNum":5}]})"),
      ROW("Player/GetSeasonPassInfo", GetSeasonPassInfo, GetSeasonPassInfoPackage, R"({"PlayerID":"p1"})",
          GetSeasonPassInfoResultPackage, R"({"PlayerID":"p1",)" + season),
      ROW("Player/AddPassEXP", AddPassEXP, AddPassEXPPackage, R"({"PlayerID":"p1","AddEXP":15})",
          AddPassEXPResultPackage, R"({"PlayerID":"p1",)" + season),
      ROW("Player/RecvPassAward", RecvPassAward, RecvPassAwardPackage,
          R"({"PlayerID":"p1","IsPaidAward":true,"RecvAwardID":3})", RecvPassAwardResultPackage,
          R"({"PlayerID":"p1","Result":true,"AwardType":"Item","AwardItemID":2,"AwardItemNum":1})"),
      ROW("Player/PurchasePassTicket", PurchasePassTicket, PurchasePassTicketPackage,
          R"({"PlayerID":"p1","Payload":"receipt"})", PurchasePassTicketResultPackage,
          R"({"PlayerID":"p1","Result":true})"),
      // Login awards, milestones and announcements.
      ROW("GetLoginAwardTable", GetLoginAwardTable, GetLoginAwardTablePackage, R"({"PlayerID":"p1"})",
          GetLoginAwardTableResultPackage,
          R"({"PlayerID":"p1","AwardSets":[{"DayID":1,"AwardType":"Coin","Count":100,"IsSpecialAward":false}]})"),
      ROW("GetPlayerLoginAwardState", GetPlayerLoginAwardState, GetPlayerLoginAwardStatePackage,
          R"({"PlayerID":"p1"})", GetPlayerLoginAwardStateResultPackage,
          R"({"PlayerID":"p1","AwardStates":[2,1,0]})"),
      ROW("PlayerReceiveAward", PlayerReceiveAward, PlayerReceiveAwardPackage,
          R"({"PlayerID":"p1","DayID":2})", PlayerReceiveAwardResultPackage,
          R"({"PlayerID":"p1","DayID":2,"Result":true})"),
      ROW("GetMilestoneState", GetMilestoneState, GetMilestoneStatePackage, R"({"PlayerID":"p1"})",
          GetMilestoneStateResultPackage, R"({"PlayerID":"p1","States":[true,false]})"),
      ROW("SetMilestoneState", SetMilestoneState, SetMilestoneStatePackage,
          R"({"PlayerID":"p1","AwardIndex":1})", SetMilestoneStateResultPackage,
          R"({"PlayerID":"p1","Result":true})"),
      ROW("GetAnnouncementInfo", GetAnnouncementInfo, GetAnnouncementInfoPackage, R"({"PlayerID":"p1"})",
          GetAnnouncementInfoResultPackage,
          R"({"PlayerID":"p1","Posts":[{"ID":1,"PostTime":"2026/12/24","AncType":2,"Title":"Hello","Content":"News",)"
          R"("ImgID":4,"AwardType":"Diamond","ItemID":0,"Number":10}]})"),
  };
}

#undef ROW

}  // namespace

// Hands out a reference, so callers share one table and copy nothing. It stays valid until the
// program's static objects are destroyed, which lets a caller keep references or pointers to
// single rows between calls.
const std::vector<PathRow>& PathRows() {
  // Being local to the function, the table is built when it is first asked for. A caller that runs
  // during the static initialisation of another source file therefore gets a filled table, which a
  // global vector would not guarantee. C++ also makes this initialisation happen once when several
  // threads arrive together. If MakeRows throws, the table counts as not built and the next call
  // tries again.
  static const std::vector<PathRow> rows = MakeRows();
  // The vector is const, so no caller can add rows and thereby move the existing ones in memory.
  return rows;
}

}  // namespace RecordTest
