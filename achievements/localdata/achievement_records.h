#pragma once
// The achievement feature's per-player counters and records. The lamp and level-cleared tables are their
// own headers'; the others are stand-ins: each keeps the record's class names and file and writes nothing.
#include <memory>
#include <vector>

#include "achievements/localdata/lamp_records.h"
#include "achievements/localdata/level_cleared_records.h"
#include "framework/localdata/record_stand_ins.h"
#include "network/records/quest_records.h"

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
CATGAME_STAND_IN_RECORD_READERS(IDailyPetBubbleGameRecordLocalTxtReader,
                                DailyPetBubbleGameRecordLocalTxtReader,
                                DailyPetBubbleGameRecordLocalTempReader,
                                "/AccountData/Achievement/DailyRecords/DailyPetBubbleGame.txt")
// Today's plays of each bubble game.
class IDailyPetBubbleGameLocalTxtHolder {
 public:
  virtual ~IDailyPetBubbleGameLocalTxtHolder() = default;
  virtual void SetReader(std::shared_ptr<IDailyPetBubbleGameRecordLocalTxtReader> reader) = 0;
  virtual void WriteDefaultData() = 0;
  // One more play of the game today.
  virtual void IncreaseBubbleGameTimes(GameNetwork::PetBubbleGameType type) = 0;
};
// Stand-in: keeps the plays it was told of, in order, in memory.
class DailyPetBubbleGameLocalTxtHolder : public IDailyPetBubbleGameLocalTxtHolder {
 public:
  using Inject = Engine::DI::Deps<IDailyPetBubbleGameRecordLocalTxtReader>;
  explicit DailyPetBubbleGameLocalTxtHolder(std::shared_ptr<IDailyPetBubbleGameRecordLocalTxtReader> reader)
      : reader_(std::move(reader)) {}
  void SetReader(std::shared_ptr<IDailyPetBubbleGameRecordLocalTxtReader> reader) override {
    reader_ = std::move(reader);
  }
  void WriteDefaultData() override { reader_->WriteDefaultData(); }
  void IncreaseBubbleGameTimes(GameNetwork::PetBubbleGameType type) override { increased_.push_back(type); }
  const std::shared_ptr<IDailyPetBubbleGameRecordLocalTxtReader>& Reader() const { return reader_; }
  const std::vector<GameNetwork::PetBubbleGameType>& IncreasedBubbleGames() const { return increased_; }

 private:
  std::shared_ptr<IDailyPetBubbleGameRecordLocalTxtReader> reader_;
  std::vector<GameNetwork::PetBubbleGameType> increased_;
};
ENGINE_DI_FACTORY_DECL(DailyPetBubbleGameLocalTxtHolder)
CATGAME_STAND_IN_RECORD(DailyGainIntimacyRecordLocalTxtHolder, IDailyGainIntimacyRecordLocalTxtReader,
                        DailyGainIntimacyRecordLocalTxtReader, DailyGainIntimacyRecordLocalTempReader,
                        "/AccountData/Achievement/DailyRecords/DailyGainIntimacy.txt")
CATGAME_STAND_IN_RECORD(DailyPinBallGameLocalTxtHolder, IDailyPinBallGameRecordLocalTxtReader,
                        DailyPinBallGameRecordLocalTxtReader, DailyPinBallGameRecordLocalTempReader,
                        "/AccountData/Achievement/DailyRecords/DailyPinBallGame.txt")

}  // namespace GameLogic::AchievementSystem
