/*
 * Supplies the out-of-line half of the quest and play-record group: the field list of each JSON
 * record and the compiled Package operations of each request. A request reaches the transport as a
 * ProtocolPackage, whose virtual ToJsonString and Clone lead back to the concrete type
 * instantiated here. AwardRecord also converts to and from a plain vector, so callers can handle
 * lamp kinds by position. That position order is shared by the constructor and GetScores.
 */
#include "network/records/quest_records.h"

#include <fmt/format.h>

#include <stdexcept>

#include "framework/records/record_json_define.h"
#include "network/records/protocol_package_define.h"

namespace GameNetwork {

// Fields are named in the order the header declares them, which is the order ProtocolPackage
// promises for the JSON text. QuestProgressSendData has no list because it is not registered as a
// record; its values travel inside UpdatePlayerQuestProgressPackage.
CATGAME_RECORD_FIELDS(QuestProgress, QuestType, QuestID, Progress)
CATGAME_RECORD_FIELDS(SubQuest, Type, ID, Description, TargetAwardID, TargetCount, ScoreSource, TargetStageID)
CATGAME_RECORD_FIELDS(ChapterQuestReceivePackage, QuestID, QuestName, SubQuests)
CATGAME_RECORD_FIELDS(PlayerQuestStatePackage, PlayerID, ChapterID, States)
CATGAME_RECORD_FIELDS(AwardRecord, Cherry, Apple, Orange, Lemon, Bell, Watermelon, Star, Seven, SmallBar,
                      BigBar, BOncemore, ROncemore, Heart, Bonus)
CATGAME_RECORD_FIELDS(PetInteractiveRecord, Type0, Type1, Type2, Type3, Type4, Type5)
CATGAME_RECORD_FIELDS(GetPlayerQuestProgressPackage, PlayerID)
template class Package<GetPlayerQuestProgressPackage>;
// Answers derive from NetProtocolPackage, which has no Clone or ToJsonString, so they need a field
// list but no Package instantiation.
CATGAME_RECORD_FIELDS(GetPlayerQuestProgressResultPackage, PlayerID, Quests)
CATGAME_RECORD_FIELDS(UpdatePlayerQuestProgressPackage, PlayerID, QuestType, QuestID, Progress)
template class Package<UpdatePlayerQuestProgressPackage>;
CATGAME_RECORD_FIELDS(UpdatePlayerQuestProgressResultPackage, PlayerID, QuestType, QuestID, Progress)
CATGAME_RECORD_FIELDS(GetQuestIntimacyPackage, PlayerID)
template class Package<GetQuestIntimacyPackage>;
CATGAME_RECORD_FIELDS(GetQuestIntimacyResultPackage, PlayerID, TotalIntimacy)
CATGAME_RECORD_FIELDS(AddQuestIntimacyPackage, PlayerID, Intimacy)
template class Package<AddQuestIntimacyPackage>;
CATGAME_RECORD_FIELDS(AddQuestIntimacyResultPackage, PlayerID, TotalIntimacy)
CATGAME_RECORD_FIELDS(GetAwardCountRecordPackage, PlayerID)
template class Package<GetAwardCountRecordPackage>;
CATGAME_RECORD_FIELDS(GetAwardCountRecordResultPackage, PlayerID, CurrentCount)
CATGAME_RECORD_FIELDS(AddAwardCountRecordPackage, PlayerID, AppendCount)
template class Package<AddAwardCountRecordPackage>;
CATGAME_RECORD_FIELDS(AddAwardCountRecordResultPackage, PlayerID, CurrentCount)
CATGAME_RECORD_FIELDS(GetAwardScorePackage, PlayerID)
template class Package<GetAwardScorePackage>;
CATGAME_RECORD_FIELDS(GetAwardScoreResultPackage, PlayerID, CurrentScore)
CATGAME_RECORD_FIELDS(AddAwardScoreRecordPackage, PlayerID, AppendScore)
template class Package<AddAwardScoreRecordPackage>;
CATGAME_RECORD_FIELDS(AddAwardScoreRecordResultPackage, PlayerID, CurrentScore)
CATGAME_RECORD_FIELDS(GetPetInteractiveCountRecordPackage, PlayerID)
template class Package<GetPetInteractiveCountRecordPackage>;
CATGAME_RECORD_FIELDS(GetPetInteractiveCountRecordResultPackage, PlayerID, CurrentCount)
CATGAME_RECORD_FIELDS(AddPetInteractiveCountRecordPackage, PlayerID, InteractiveID)
template class Package<AddPetInteractiveCountRecordPackage>;
// The request names one InteractiveID, while the answer carries all six counts. PetBubbleGameType
// numbers only 0 to 3, so Type4 and Type5 have no enumerator.
CATGAME_RECORD_FIELDS(AddPetInteractiveCountRecordResultPackage, PlayerID, CurrentCount)
CATGAME_RECORD_FIELDS(GetPinBallGameRecordPackage, PlayerID)
template class Package<GetPinBallGameRecordPackage>;
CATGAME_RECORD_FIELDS(GetPinBallGameRecordResultPackage, PlayerID, CurrentBallCount, CurrentFishCupCount,
                      CurrentGoldenCupCount)
CATGAME_RECORD_FIELDS(AddPinBallGameRecordPackage, PlayerID, BallCount, FishCupCount, GoldenCupCount)
template class Package<AddPinBallGameRecordPackage>;
CATGAME_RECORD_FIELDS(AddPinBallGameRecordResultPackage, PlayerID, CurrentBallCount, CurrentFishCupCount,
                      CurrentGoldenCupCount)
CATGAME_RECORD_FIELDS(GetPurchaseInfoPackage, PlayerID)
template class Package<GetPurchaseInfoPackage>;
CATGAME_RECORD_FIELDS(GetPurchaseInfoResultPackage, PlayerID, AccumulateCredits, AccumulateDiamonds)

AwardRecord::AwardRecord(const std::vector<int>& values) {
  // The check must precede the copy, since operator[] does not test its index. Thirteen values
  // throw; fifteen are accepted and the last is ignored.
  if (values.size() < kKinds)
    throw std::out_of_range(fmt::format("AwardRecord needs {} values, got {}", kKinds, values.size()));
  // The order here decides which lamp gets which element: values[7] goes to Seven and values[8] to
  // SmallBar. A new kind must be added here, in kKinds, in GetScores and in the field list
  // together.
  int* fields[] = {&Cherry, &Apple,    &Orange, &Lemon,     &Bell,      &Watermelon, &Star,
                   &Seven,  &SmallBar, &BigBar, &BOncemore, &ROncemore, &Heart,      &Bonus};
  for (std::size_t i = 0; i < kKinds; ++i) *fields[i] = values[i];
}

// Inverse of the vector constructor: passing the result back to it rebuilds an equal record. The
// vector is a fresh copy, so changing it leaves the record alone.
std::vector<int> AwardRecord::GetScores() const {
  return {Cherry, Apple,    Orange, Lemon,     Bell,      Watermelon, Star,
          Seven,  SmallBar, BigBar, BOncemore, ROncemore, Heart,      Bonus};
}

}  // namespace GameNetwork
