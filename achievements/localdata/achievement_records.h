#pragma once
// The achievement feature's per-player counters and records. The lamp and level-cleared tables are their
// own headers'; the others are stand-ins: each keeps the record's class names and file and writes nothing.
#include "achievements/localdata/lamp_records.h"
#include "achievements/localdata/level_cleared_records.h"
#include "framework/localdata/record_stand_ins.h"

namespace GameLogic::AchievementSystem {

CATGAME_STAND_IN_RECORD(DailyConsumeTreasureLocalCsvHolder, IDailyConsumedTreasureLocalCSVReader,
                        DailyConsumedTreasureLocalCSVReader, DailyConsumedTreasureLocalTempReader,
                        "/AccountData/Achievement/DailyConsumedTreasure.csv")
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
