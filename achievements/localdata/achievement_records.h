#pragma once
// The achievement feature's per-player counters and records. Stand-ins: each keeps the record's class names
// and file and writes nothing.
#include "framework/localdata/record_stand_ins.h"

namespace GameLogic::AchievementSystem {

// Marker tags of the three lamp-score tables (each tag gets its own holder and readers).
struct NormalAwardScoreDataTableHandlerTag {};
struct AdditionalAwardScoreRecordTableHandlerTag {};
struct OnceMoreAwardScoreRecordTableHandlerTag {};

CATGAME_STAND_IN_RECORD(DailyConsumeTreasureLocalCsvHolder, IDailyConsumedTreasureLocalCSVReader,
                        DailyConsumedTreasureLocalCSVReader, DailyConsumedTreasureLocalTempReader,
                        "/AccountData/Achievement/DailyConsumedTreasure.csv")
CATGAME_STAND_IN_RECORD(PersistentLampScoreLocalCSVHolder, IPersistentLampScoreLocalCSVReader,
                        PersistentLampScoreLocalCSVReader, PersistentLampScoreLocalTempReader, "")
CATGAME_STAND_IN_RECORD(DailyLampScoreLocalCSVHolder, IDailyLampScoreLocalCSVReader,
                        DailyLampScoreLocalCSVReader, DailyLampScoreLocalTempReader, "")
CATGAME_STAND_IN_RECORD(PersistentLampCountLocalCSVHolder, IPersistentLampCountRecordLocalCSVReader,
                        PersistentLampCountRecordLocalCSVReader, PersistentLampCountRecordLocalTempReader,
                        "/AccountData/Achievement/PersistentLampCountsRecordTable.csv")
CATGAME_STAND_IN_RECORD(DailyLampCountLocalCSVHolder, IDailyLampCountRecordLocalCSVReader,
                        DailyLampCountRecordLocalCSVReader, DailyLampCountRecordLocalTempReader,
                        "/AccountData/Achievement/DailyLampCountsRecordTable.csv")
CATGAME_STAND_IN_RECORD(PersistentLevelClearedRecordLocalCSVHolder,
                        IPersistentLevelClearedRecordLocalCSVReader,
                        PersistentLevelClearedRecordLocalCSVReader,
                        PersistentLevelClearedRecordLocalTempReader,
                        "/AccountData/Achievement/LevelCleared/LevelClearedCounts.csv")
CATGAME_STAND_IN_RECORD(InteractiveAchievementRecordLocalTxtHolder,
                        IInteractiveAchievementRecordLocalTxtReader,
                        InteractiveAchievementRecordLocalTxtReader,
                        InteractiveAchievementRecordLocalTempReader,
                        "/AccountData/Achievement/InteractiveRecord/InteractiveAchievementRecord.txt")
CATGAME_STAND_IN_RECORD(PetLevelAchievementRecordLocalTxtHolder, IPetAchievementRecordLocalTxtReader,
                        PetAchievementRecordLocalTxtReader, PetAchievementRecordLocalTempReader,
                        "/AccountData/Achievement/PetAchievementRecord/PetAchievementRecord.txt")
CATGAME_STAND_IN_RECORD(DailyAchievementRecordLocalTxtHolder, IDailyAchievementRecordLocalTxtReader,
                        DailyAchievementRecordLocalTxtReader, DailyAchievementRecordLocalTempReader,
                        "/AccountData/Achievement/DailyUISettingRecord/DailyUISettingRecord.txt")
CATGAME_STAND_IN_RECORD(BubbleGameAchievementRecordLocalTxtHolder, IBubbleGameAchievementRecordLocalTxtReader,
                        BubbleGameAchievementRecordLocalTxtReader, BubbleGameAchievementRecordLocalTempReader,
                        "/AccountData/Achievement/BubbleGameRecord/BubbleGameAchievementRecord.txt")
CATGAME_STAND_IN_RECORD(DailyPetBubbleGameLocalTxtHolder, IDailyPetBubbleGameRecordLocalTxtReader,
                        DailyPetBubbleGameRecordLocalTxtReader, DailyPetBubbleGameRecordLocalTempReader,
                        "/AccountData/Achievement/DailyRecords/DailyPetBubbleGame.txt")
CATGAME_STAND_IN_RECORD(DailyGainIntimacyRecordLocalTxtHolder, IDailyGainIntimacyRecordLocalTxtReader,
                        DailyGainIntimacyRecordLocalTxtReader, DailyGainIntimacyRecordLocalTempReader,
                        "/AccountData/Achievement/DailyRecords/DailyGainIntimacy.txt")
CATGAME_STAND_IN_RECORD(DailyPinBallGameLocalTxtHolder, IDailyPinBallGameRecordLocalTxtReader,
                        DailyPinBallGameRecordLocalTxtReader, DailyPinBallGameRecordLocalTempReader,
                        "/AccountData/Achievement/DailyRecords/DailyPinBallGame.txt")

}  // namespace GameLogic::AchievementSystem
