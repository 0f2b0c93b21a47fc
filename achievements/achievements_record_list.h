#pragma once
// The achievement records kept per player and their places in the reader switch's achievement column.
#include "achievements/localdata/achievement_records.h"
#include "achievements/localdata/daily_level_cleared_record.h"
#include "framework/lists/type_list.h"
#include "framework/localdata/record_list.h"

namespace GameLogic::AchievementSystem {

using GameFramework::LocalRecord;
using GameFramework::ReaderColumn;

// Bound in two files of about the same size: the treasure and lamp records, then the rest.
using AchievementScoreLocalRecords = GameFramework::TypeList<
    LocalRecord<ReaderColumn::AchievementData, 1, IDailyConsumeTreasureLocalCsvHolder,
                DailyConsumeTreasureLocalCsvHolder, IDailyConsumedTreasureLocalCSVReader,
                DailyConsumedTreasureLocalCSVReader, DailyConsumedTreasureLocalTempReader>,
    LocalRecord<ReaderColumn::AchievementData, 2, IPersistentLampScoreLocalCSVHolder,
                PersistentLampScoreLocalCSVHolder, IPersistentLampScoreLocalCSVReader,
                PersistentLampScoreLocalCSVReader, PersistentLampScoreLocalTempReader,
                NormalAwardScoreDataTableHandlerTag>,
    LocalRecord<ReaderColumn::AchievementData, 3, IPersistentLampScoreLocalCSVHolder,
                PersistentLampScoreLocalCSVHolder, IPersistentLampScoreLocalCSVReader,
                PersistentLampScoreLocalCSVReader, PersistentLampScoreLocalTempReader,
                AdditionalAwardScoreRecordTableHandlerTag>,
    LocalRecord<ReaderColumn::AchievementData, 4, IPersistentLampScoreLocalCSVHolder,
                PersistentLampScoreLocalCSVHolder, IPersistentLampScoreLocalCSVReader,
                PersistentLampScoreLocalCSVReader, PersistentLampScoreLocalTempReader,
                OnceMoreAwardScoreRecordTableHandlerTag>,
    LocalRecord<ReaderColumn::AchievementData, 5, IDailyLampScoreLocalCSVHolder, DailyLampScoreLocalCSVHolder,
                IDailyLampScoreLocalCSVReader, DailyLampScoreLocalCSVReader, DailyLampScoreLocalTempReader,
                NormalAwardScoreDataTableHandlerTag>,
    LocalRecord<ReaderColumn::AchievementData, 6, IDailyLampScoreLocalCSVHolder, DailyLampScoreLocalCSVHolder,
                IDailyLampScoreLocalCSVReader, DailyLampScoreLocalCSVReader, DailyLampScoreLocalTempReader,
                AdditionalAwardScoreRecordTableHandlerTag>,
    LocalRecord<ReaderColumn::AchievementData, 7, IDailyLampScoreLocalCSVHolder, DailyLampScoreLocalCSVHolder,
                IDailyLampScoreLocalCSVReader, DailyLampScoreLocalCSVReader, DailyLampScoreLocalTempReader,
                OnceMoreAwardScoreRecordTableHandlerTag>,
    LocalRecord<ReaderColumn::AchievementData, 8, IPersistentLampCountLocalCSVHolder,
                PersistentLampCountLocalCSVHolder, IPersistentLampCountRecordLocalCSVReader,
                PersistentLampCountRecordLocalCSVReader, PersistentLampCountRecordLocalTempReader>,
    LocalRecord<ReaderColumn::AchievementData, 9, IDailyLampCountLocalCSVHolder, DailyLampCountLocalCSVHolder,
                IDailyLampCountRecordLocalCSVReader, DailyLampCountRecordLocalCSVReader,
                DailyLampCountRecordLocalTempReader>>;
using AchievementProgressLocalRecords = GameFramework::TypeList<
    LocalRecord<ReaderColumn::AchievementData, 10, IPersistentLevelClearedRecordLocalCSVHolder,
                PersistentLevelClearedRecordLocalCSVHolder, IPersistentLevelClearedRecordLocalCSVReader,
                PersistentLevelClearedRecordLocalCSVReader, PersistentLevelClearedRecordLocalTempReader>,
    LocalRecord<ReaderColumn::AchievementData, 11, IDailyLevelClearedRecordLocalCSVHolder,
                DailyLevelClearedRecordLocalCSVHolder, IDailyLevelClearedRecordLocalCSVReader,
                DailyLevelClearedRecordLocalCSVReader, DailyLevelClearedRecordLocalTempReader>,
    LocalRecord<ReaderColumn::AchievementData, 12, IInteractiveAchievementRecordLocalTxtHolder,
                InteractiveAchievementRecordLocalTxtHolder, IInteractiveAchievementRecordLocalTxtReader,
                InteractiveAchievementRecordLocalTxtReader, InteractiveAchievementRecordLocalTempReader>,
    LocalRecord<ReaderColumn::AchievementData, 13, IPetLevelAchievementRecordLocalTxtHolder,
                PetLevelAchievementRecordLocalTxtHolder, IPetAchievementRecordLocalTxtReader,
                PetAchievementRecordLocalTxtReader, PetAchievementRecordLocalTempReader>,
    LocalRecord<ReaderColumn::AchievementData, 14, IDailyAchievementRecordLocalTxtHolder,
                DailyAchievementRecordLocalTxtHolder, IDailyAchievementRecordLocalTxtReader,
                DailyAchievementRecordLocalTxtReader, DailyAchievementRecordLocalTempReader>,
    LocalRecord<ReaderColumn::AchievementData, 15, IDailyPetBubbleGameLocalTxtHolder,
                DailyPetBubbleGameLocalTxtHolder, IDailyPetBubbleGameRecordLocalTxtReader,
                DailyPetBubbleGameRecordLocalTxtReader, DailyPetBubbleGameRecordLocalTempReader>,
    LocalRecord<ReaderColumn::AchievementData, 16, IBubbleGameAchievementRecordLocalTxtHolder,
                BubbleGameAchievementRecordLocalTxtHolder, IBubbleGameAchievementRecordLocalTxtReader,
                BubbleGameAchievementRecordLocalTxtReader, BubbleGameAchievementRecordLocalTempReader>,
    LocalRecord<ReaderColumn::AchievementData, 17, IDailyPinBallGameLocalTxtHolder,
                DailyPinBallGameLocalTxtHolder, IDailyPinBallGameRecordLocalTxtReader,
                DailyPinBallGameRecordLocalTxtReader, DailyPinBallGameRecordLocalTempReader>,
    LocalRecord<ReaderColumn::AchievementData, 18, IDailyGainIntimacyRecordLocalTxtHolder,
                DailyGainIntimacyRecordLocalTxtHolder, IDailyGainIntimacyRecordLocalTxtReader,
                DailyGainIntimacyRecordLocalTxtReader, DailyGainIntimacyRecordLocalTempReader>>;
using AchievementLocalRecords =
    GameFramework::Join<AchievementScoreLocalRecords, AchievementProgressLocalRecords>;

}  // namespace GameLogic::AchievementSystem
