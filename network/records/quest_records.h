#pragma once
// Quests and the play records that achievements count. Records of the game server paths of this group.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/records/record_json.h"
#include "network/records/protocol_package.h"

namespace GameNetwork {

// Kind of bubble game; its number is the InteractiveID of "Player/AddPetInteractiveCountRecord".
enum class PetBubbleGameType : int { TalkingGame = 0, WatchingGame = 1, TouchingGame = 2, TeasingGame = 3 };

// Progress of one quest.
struct QuestProgress {
  int QuestType = 0;
  int QuestID = 0;
  int Progress = 0;
};
CATGAME_RECORD(QuestProgress)

// One quest's new progress; "UpdatePlayerQuestProgress" copies its fields.
struct QuestProgressSendData {
  int QuestType = 0;
  int QuestID = 0;
  int Progress = 0;
};

// One number per lamp kind of the slot game.
struct AwardRecord {
  int Cherry = 0;
  int Apple = 0;
  int Orange = 0;
  int Lemon = 0;
  int Bell = 0;
  int Watermelon = 0;
  int Star = 0;
  int Seven = 0;
  int SmallBar = 0;
  int BigBar = 0;
  int BOncemore = 0;
  int ROncemore = 0;
  int Heart = 0;
  int Bonus = 0;
  // Number of lamp kinds, and so of fields.
  static constexpr std::size_t kKinds = 14;
  AwardRecord() = default;
  // Element 0 to Cherry, 1 to Apple, ... 13 to Bonus; throws std::out_of_range below 14 elements.
  explicit AwardRecord(const std::vector<int>& values);
  // The 14 fields in field order.
  std::vector<int> GetScores() const;
};
CATGAME_RECORD(AwardRecord)

// One count per interaction kind.
struct PetInteractiveRecord {
  int Type0 = 0;
  int Type1 = 0;
  int Type2 = 0;
  int Type3 = 0;
  int Type4 = 0;
  int Type5 = 0;
};
CATGAME_RECORD(PetInteractiveRecord)

// Request of "GetPlayerQuestProgress".
struct GetPlayerQuestProgressPackage : Package<GetPlayerQuestProgressPackage> {
  std::string PlayerID;
};
CATGAME_RECORD(GetPlayerQuestProgressPackage)

// Answer of "GetPlayerQuestProgress".
struct GetPlayerQuestProgressResultPackage : NetProtocolPackage {
  std::string PlayerID;
  std::vector<QuestProgress> Quests;
};
CATGAME_RECORD(GetPlayerQuestProgressResultPackage)

// Request of "UpdatePlayerQuestProgress".
struct UpdatePlayerQuestProgressPackage : Package<UpdatePlayerQuestProgressPackage> {
  std::string PlayerID;
  int QuestType = 0;
  int QuestID = 0;
  int Progress = 0;
};
CATGAME_RECORD(UpdatePlayerQuestProgressPackage)

// Answer of "UpdatePlayerQuestProgress".
struct UpdatePlayerQuestProgressResultPackage : NetProtocolPackage {
  std::string PlayerID;
  int QuestType = 0;
  int QuestID = 0;
  int Progress = 0;
};
CATGAME_RECORD(UpdatePlayerQuestProgressResultPackage)

// Request of "Player/GetQuestIntimacy".
struct GetQuestIntimacyPackage : Package<GetQuestIntimacyPackage> {
  std::string PlayerID;
};
CATGAME_RECORD(GetQuestIntimacyPackage)

// Answer of "Player/GetQuestIntimacy".
struct GetQuestIntimacyResultPackage : NetProtocolPackage {
  std::string PlayerID;
  std::uint64_t TotalIntimacy = 0;
};
CATGAME_RECORD(GetQuestIntimacyResultPackage)

// Request of "Player/AddQuestIntimacy".
struct AddQuestIntimacyPackage : Package<AddQuestIntimacyPackage> {
  std::string PlayerID;
  std::uint64_t Intimacy = 0;
};
CATGAME_RECORD(AddQuestIntimacyPackage)

// Answer of "Player/AddQuestIntimacy".
struct AddQuestIntimacyResultPackage : NetProtocolPackage {
  std::string PlayerID;
  std::uint64_t TotalIntimacy = 0;
};
CATGAME_RECORD(AddQuestIntimacyResultPackage)

// Request of "Player/GetAwardCountRecord".
struct GetAwardCountRecordPackage : Package<GetAwardCountRecordPackage> {
  std::string PlayerID;
};
CATGAME_RECORD(GetAwardCountRecordPackage)

// Answer of "Player/GetAwardCountRecord".
struct GetAwardCountRecordResultPackage : NetProtocolPackage {
  std::string PlayerID;
  AwardRecord CurrentCount;
  std::vector<int> GetCounts() const { return CurrentCount.GetScores(); }
};
CATGAME_RECORD(GetAwardCountRecordResultPackage)

// Request of "Player/AddAwardCountRecord".
struct AddAwardCountRecordPackage : Package<AddAwardCountRecordPackage> {
  std::string PlayerID;
  AwardRecord AppendCount;
};
CATGAME_RECORD(AddAwardCountRecordPackage)

// Answer of "Player/AddAwardCountRecord".
struct AddAwardCountRecordResultPackage : NetProtocolPackage {
  std::string PlayerID;
  AwardRecord CurrentCount;
};
CATGAME_RECORD(AddAwardCountRecordResultPackage)

// Request of "Player/GetAwardScoreRecord".
struct GetAwardScorePackage : Package<GetAwardScorePackage> {
  std::string PlayerID;
};
CATGAME_RECORD(GetAwardScorePackage)

// Answer of "Player/GetAwardScoreRecord".
struct GetAwardScoreResultPackage : NetProtocolPackage {
  std::string PlayerID;
  AwardRecord CurrentScore;
  std::vector<int> GetScores() const { return CurrentScore.GetScores(); }
};
CATGAME_RECORD(GetAwardScoreResultPackage)

// Request of "Player/AddAwardScoreRecord".
struct AddAwardScoreRecordPackage : Package<AddAwardScoreRecordPackage> {
  std::string PlayerID;
  AwardRecord AppendScore;
};
CATGAME_RECORD(AddAwardScoreRecordPackage)

// Answer of "Player/AddAwardScoreRecord".
struct AddAwardScoreRecordResultPackage : NetProtocolPackage {
  std::string PlayerID;
  AwardRecord CurrentScore;
};
CATGAME_RECORD(AddAwardScoreRecordResultPackage)

// Request of "Player/GetPetInteractiveCountRecord".
struct GetPetInteractiveCountRecordPackage : Package<GetPetInteractiveCountRecordPackage> {
  std::string PlayerID;
};
CATGAME_RECORD(GetPetInteractiveCountRecordPackage)

// Answer of "Player/GetPetInteractiveCountRecord".
struct GetPetInteractiveCountRecordResultPackage : NetProtocolPackage {
  std::string PlayerID;
  PetInteractiveRecord CurrentCount;
};
CATGAME_RECORD(GetPetInteractiveCountRecordResultPackage)

// Request of "Player/AddPetInteractiveCountRecord".
struct AddPetInteractiveCountRecordPackage : Package<AddPetInteractiveCountRecordPackage> {
  std::string PlayerID;
  int InteractiveID = 0;
};
CATGAME_RECORD(AddPetInteractiveCountRecordPackage)

// Answer of "Player/AddPetInteractiveCountRecord".
struct AddPetInteractiveCountRecordResultPackage : NetProtocolPackage {
  std::string PlayerID;
  PetInteractiveRecord CurrentCount;
};
CATGAME_RECORD(AddPetInteractiveCountRecordResultPackage)

// Request of "Player/GetPinBallGameRecord".
struct GetPinBallGameRecordPackage : Package<GetPinBallGameRecordPackage> {
  std::string PlayerID;
};
CATGAME_RECORD(GetPinBallGameRecordPackage)

// Answer of "Player/GetPinBallGameRecord".
struct GetPinBallGameRecordResultPackage : NetProtocolPackage {
  std::string PlayerID;
  int CurrentBallCount = 0;
  int CurrentFishCupCount = 0;
  int CurrentGoldenCupCount = 0;
};
CATGAME_RECORD(GetPinBallGameRecordResultPackage)

// Request of "Player/AddPinBallGameRecord".
struct AddPinBallGameRecordPackage : Package<AddPinBallGameRecordPackage> {
  std::string PlayerID;
  int BallCount = 0;
  int FishCupCount = 0;
  int GoldenCupCount = 0;
};
CATGAME_RECORD(AddPinBallGameRecordPackage)

// Answer of "Player/AddPinBallGameRecord".
struct AddPinBallGameRecordResultPackage : NetProtocolPackage {
  std::string PlayerID;
  int CurrentBallCount = 0;
  int CurrentFishCupCount = 0;
  int CurrentGoldenCupCount = 0;
};
CATGAME_RECORD(AddPinBallGameRecordResultPackage)

// Request of "Player/GetPurchaseInfo".
struct GetPurchaseInfoPackage : Package<GetPurchaseInfoPackage> {
  std::string PlayerID;
};
CATGAME_RECORD(GetPurchaseInfoPackage)

// Answer of "Player/GetPurchaseInfo".
struct GetPurchaseInfoResultPackage : NetProtocolPackage {
  std::string PlayerID;
  int AccumulateCredits = 0;
  int AccumulateDiamonds = 0;
};
CATGAME_RECORD(GetPurchaseInfoResultPackage)

// One sub-mission of a chapter.
struct SubQuest {
  std::string Type;
  int ID = 0;
  std::string Description;
  std::string TargetAwardID;
  int TargetCount = 0;
  std::string ScoreSource;
  std::string TargetStageID;
};
CATGAME_RECORD(SubQuest)

// A chapter of missions (no server path delivers it).
struct ChapterQuestReceivePackage : NetProtocolPackage {
  int QuestID = 0;
  std::string QuestName;
  std::vector<SubQuest> SubQuests;
};
CATGAME_RECORD(ChapterQuestReceivePackage)

// The player's passed flags of a chapter's sub-missions (no server path delivers it).
struct PlayerQuestStatePackage : NetProtocolPackage {
  std::string PlayerID;
  int ChapterID = 0;
  std::vector<bool> States;
};
CATGAME_RECORD(PlayerQuestStatePackage)

}  // namespace GameNetwork
