// fuzz-sources: network/records framework/records
// Parses arbitrary text as every answer record of the game server: a clear error or a record, never a
// crash or a leak; a parsed record writes a text that reads back to the same text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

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

namespace {

using namespace GameNetwork;

// Works on texts, not records: the parsed record is written, that text is parsed and written
// again, and the two written texts must match. T therefore needs no equality operator. The input
// itself is not compared, so it may spell a record differently from the writer.
template <class T>
void Check(std::string_view text) {
  // A new record for each call, so no field can carry over from an earlier input.
  T record;
  try {
    // RecordParseError is the one accepted refusal. Another exception type passes out of Check and
    // the entry point, and the fuzzer counts it as a crash.
    FromJsonText(text, record);
  } catch (const RecordParseError&) {
    // A refused text ends the check here, because the record may be only partly filled.
    return;
  }
  // Writing and rereading stand outside the try: once a text was accepted, a RecordParseError from
  // here on is not caught and ends the run too.
  const std::string written = ToJsonText(record);
  if (ToJsonText(ParseRecord<T>(written)) != written) std::abort();
}

using CheckFunction = void (*)(std::string_view);
// Plain function pointers let instantiations for unrelated types sit in one table. A record type
// is checked only if it has a line here, so a new answer record must be added by hand. The order
// affects only which failure is met first.
const CheckFunction kAnswers[] = {
    &Check<CreateAccountResultPackage>,
    &Check<GetPlayerIDResultPackage>,
    &Check<BindFBAccountResultPackage>,
    &Check<GetAvailableClientVersionResultPackage>,
    &Check<UpdatePlayerClientVersionResultPackage>,
    &Check<GetServerInfoResultPackage>,
    &Check<GetServerTimeResultPackage>,
    &Check<AddLoginDaysResultPackage>,
    &Check<GetAccountInfoResultPackage>,
    &Check<AddPlayerCreditResultPackage>,
    &Check<AddPlayerDiamondResultPackage>,
    &Check<AddPlayerYarnResultPackage>,
    &Check<AddPlayerSilverVineResultPackage>,
    &Check<PlayerUseCreditResultPackage>,
    &Check<PlayerUseDiamondResultPackage>,
    &Check<PlayerUseSilverVineResultPackage>,
    &Check<GetPlayerItemCountResultPackage>,
    &Check<AddCountResultPackage>,
    &Check<PlayerUseItemResultPackage>,
    &Check<GetItemDescriptionResultPackage>,
    &Check<GetPlayerPetListResultPackage>,
    &Check<AddNewPetResultPackage>,
    &Check<AddPlayerPetIntimacyResultPackage>,
    &Check<AddPlayerPetIntimacyCountResultPackage>,
    &Check<EnterLevelResultPackage>,
    &Check<UpdatePlayerPetSlotResultPackage>,
    &Check<GetPetSlotStatusResultPackage>,
    &Check<UnlockPetSlotResultPackage>,
    &Check<AddPetRoomEXPResultPackage>,
    &Check<GetPetRoomInfoResultPackage>,
    &Check<GetSpecificPlayerPetApparelsResultPackage>,
    &Check<SwitchPlayerPetApparelsResultPackage>,
    &Check<AddPlayerPetOwnedApparelsResultPackage>,
    &Check<AddPlayerPetItemsAndCurrencyResultPackage>,
    &Check<GetPetsWithSpecificApparelResultPackage>,
    &Check<AddTreasureAwardResultPackage>,
    &Check<GetAdSettingResultPackage>,
    &Check<GetSceneObjectDefineResultPackage>,
    &Check<GetPlayerOwnedFacilityInfoResultPackage>,
    &Check<GetPlayerOwnedBGObjectInfoResultPackage>,
    &Check<AddPlayerSceneObjectResultPackage>,
    &Check<GetPlayerAreaSlotInfoResultPackage>,
    &Check<InstallPlayerSceneObjectResultPackage>,
    &Check<ChangeAreaSlotAngleResultPackage>,
    &Check<GetPlayerRoomAreaInfoResultPackage>,
    &Check<LevelUpPlayerRoomAreaResultPackage>,
    &Check<GetPlayerQuestProgressResultPackage>,
    &Check<UpdatePlayerQuestProgressResultPackage>,
    &Check<GetQuestIntimacyResultPackage>,
    &Check<AddQuestIntimacyResultPackage>,
    &Check<GetAwardCountRecordResultPackage>,
    &Check<AddAwardCountRecordResultPackage>,
    &Check<GetAwardScoreResultPackage>,
    &Check<AddAwardScoreRecordResultPackage>,
    &Check<GetPetInteractiveCountRecordResultPackage>,
    &Check<AddPetInteractiveCountRecordResultPackage>,
    &Check<GetPinBallGameRecordResultPackage>,
    &Check<AddPinBallGameRecordResultPackage>,
    &Check<GetPurchaseInfoResultPackage>,
    &Check<GetStoreInfoResultPackage>,
    &Check<PurchaseStoreItemResultPackage>,
    &Check<GetGoodsContentResultPackage>,
    &Check<GetStoreGiftPackInfoResultPackage>,
    &Check<GetPlayerGiftPackPurchaseCountResultPackage>,
    &Check<PurchaseStoreGiftPackItemResultPackage>,
    &Check<GetPlayerGiftPackPetApparelResultPackage>,
    &Check<PurchaseStorePetApparelGiftPackItemResultPackage>,
    &Check<GetSeasonPassDefineResultPackage>,
    &Check<GetSeasonPassInfoResultPackage>,
    &Check<AddPassEXPResultPackage>,
    &Check<RecvPassAwardResultPackage>,
    &Check<PurchasePassTicketResultPackage>,
    &Check<GetLoginAwardTableResultPackage>,
    &Check<GetPlayerLoginAwardStateResultPackage>,
    &Check<PlayerReceiveAwardResultPackage>,
    &Check<GetMilestoneStateResultPackage>,
    &Check<SetMilestoneStateResultPackage>,
    &Check<GetAnnouncementInfoResultPackage>,
};

}  // namespace

// The fuzzer finds this entry point by its unmangled name and calls it many times in one process.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The view copies nothing and takes its length from size, as data has no ending zero; it is good
  // only during this call.
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  // Each input goes to every check, so no byte is spent on choosing a type and a corpus file is
  // just the text of an answer.
  for (CheckFunction check : kAnswers) check(text);
  return 0;
}
