/*
 * Keeps three independent daily records and writes each as one line of text. The file readers hand
 * LocalRecordFile two callbacks: one parses the line, the other restores the default when reading
 * fails. They differ in how far they rely on memory. The bubble reader reads the file before each
 * query and increase, the intimacy reader before a query but not before an increase, and the
 * pin-ball reader only in WriteDefaultData.
 */
#include "achievements/localdata/daily_play_records.h"

#include <string>

#include "achievements/records/record_tables.h"
#include "engine/container/factory.h"
#include "framework/application_folders.h"
#include "framework/files/int_parser.h"
#include "framework/localdata/json_helper.h"
#include "framework/localdata/local_data_loader.h"
#include "framework/localdata/local_data_saver.h"
#include "framework/records/record_json_define.h"

namespace GameLogic::AchievementSystem {

using GameFramework::JsonHelper;

// Lists the fields for the JSON conversion, so a field added to either struct has to be named here
// too.
CATGAME_RECORD_FIELDS(BubbleGameRecordData, GameType, GameTimes)
CATGAME_RECORD_FIELDS(PinBallGameAchievementRecordData, BallCount, FishCupCount, GoldenCupCount)

// ---- Quest intimacy ----

DailyGainIntimacyRecordLocalTxtReader::DailyGainIntimacyRecordLocalTxtReader(
    std::shared_ptr<GameFramework::LocalDataLoader> loader,
    std::shared_ptr<GameFramework::LocalDataSaver> saver,
    std::shared_ptr<const GameFramework::ApplicationFolders> folders)
    : file_(std::move(loader), std::move(saver), *folders,
            "/AccountData/Achievement/DailyRecords/DailyGainIntimacy.txt", "DailyGainIntimacy.txt") {}

// Either way the value and the file agree afterwards: a parsed line replaces currentIntimacy_, and
// a failed read sets it to 0 and writes that.
void DailyGainIntimacyRecordLocalTxtReader::Read_() {
  file_.ReadOrRepair(
      [this](const std::string& line) { currentIntimacy_ = GameFramework::ParseIntCell(line); },
      [this] {
        currentIntimacy_ = 0;
        Write_();
      });
}

void DailyGainIntimacyRecordLocalTxtReader::Write_() { file_.Write(std::to_string(currentIntimacy_)); }

void DailyGainIntimacyRecordLocalTxtReader::WriteDefaultData() {
  // An existing file is read, not overwritten, so today's value survives a restart. The read also
  // fills the value that IncreaseIntimacy builds on.
  if (file_.Exists()) {
    Read_();
    return;
  }
  currentIntimacy_ = 0;
  Write_();
}

void DailyGainIntimacyRecordLocalTxtReader::WriteNewDateData() {
  currentIntimacy_ = 0;
  Write_();
}

void DailyGainIntimacyRecordLocalTxtReader::IncreaseIntimacy(int amount) {
  // Adds to memory only: with 20 held and an amount of 5 the file becomes "25", whatever it held
  // before. WriteDefaultData or GetCurrentIntimacy must therefore have loaded the saved value
  // first.
  currentIntimacy_ = SaturatingAdd(currentIntimacy_, amount);
  Write_();
}

int DailyGainIntimacyRecordLocalTxtReader::GetCurrentIntimacy() {
  Read_();
  return currentIntimacy_;
}

void DailyGainIntimacyRecordLocalTempReader::IncreaseIntimacy(int amount) {
  gainIntimacy_ = SaturatingAdd(gainIntimacy_, amount);
}

// ---- Bubble games ----

std::vector<BubbleGameRecordData> DefaultBubbleGameRecords() {
  std::vector<BubbleGameRecordData> records;
  // Walks the integer values between the two named games, both included. A game whose value lies
  // outside that range gets no record and is not counted.
  for (int type = static_cast<int>(PetBubbleGameType::TalkingGame);
       type <= static_cast<int>(PetBubbleGameType::TeasingGame); ++type)
    records.push_back({type, 0});
  return records;
}

DailyPetBubbleGameRecordLocalTxtReader::DailyPetBubbleGameRecordLocalTxtReader(
    std::shared_ptr<GameFramework::LocalDataLoader> loader,
    std::shared_ptr<GameFramework::LocalDataSaver> saver,
    std::shared_ptr<const GameFramework::ApplicationFolders> folders)
    : file_(std::move(loader), std::move(saver), *folders,
            "/AccountData/Achievement/DailyRecords/DailyPetBubbleGame.txt", "DailyPetBubbleGame.txt") {}

void DailyPetBubbleGameRecordLocalTxtReader::Read_() {
  // The parsed list replaces data_ as a whole. After a failed read, data_ and the file both hold
  // the default list.
  file_.ReadOrRepair(
      [this](const std::string& line) { data_ = JsonHelper::FromJson<BubbleGameRecordData>(line); },
      [this] { InitAndSave(); });
}

void DailyPetBubbleGameRecordLocalTxtReader::Save_() { file_.Write(JsonHelper::ToJson(data_)); }

void DailyPetBubbleGameRecordLocalTxtReader::WriteDefaultData() {
  // An existing file is not read here, because the query and the increase each read it for
  // themselves.
  if (!file_.Exists()) InitAndSave();
}

int DailyPetBubbleGameRecordLocalTxtReader::GetBubbleGameTimes(PetBubbleGameType type) {
  Read_();
  for (const auto& record : data_)
    if (record.GameType == static_cast<int>(type)) return record.GameTimes;
  return 0;
}

void DailyPetBubbleGameRecordLocalTxtReader::IncreaseBubbleGameTimes(PetBubbleGameType type) {
  // Reading first makes the increase land on the saved count and not on an older copy in memory.
  Read_();
  for (auto& record : data_) {
    if (record.GameType != static_cast<int>(type)) continue;
    record.GameTimes = SaturatingAdd(record.GameTimes, 1);
    // Stops at the first match, the same record the query reports. Two records of one type at 2
    // and 5 become 3 and 5.
    break;
  }
  // Reached even when no record has the type; the list is then written back with its counts
  // unchanged.
  Save_();
}

void DailyPetBubbleGameRecordLocalTxtReader::InitAndSave() {
  data_ = DefaultBubbleGameRecords();
  Save_();
}

int DailyPetBubbleGameRecordLocalTempReader::GetBubbleGameTimes(PetBubbleGameType type) {
  for (const auto& record : data_)
    if (record.GameType == static_cast<int>(type)) return record.GameTimes;
  return 0;
}

void DailyPetBubbleGameRecordLocalTempReader::IncreaseBubbleGameTimes(PetBubbleGameType type) {
  // There is no break, so duplicates would all rise. The default list has one record per type,
  // which gives the same count as the file reader.
  for (auto& record : data_)
    if (record.GameType == static_cast<int>(type)) record.GameTimes = SaturatingAdd(record.GameTimes, 1);
}

// ---- Pin-ball ----

int PinBallGameCountOf(const PinBallGameAchievementRecordData& record, PinBallGameRecordType type) {
  // The cases cover the named values; an integer cast to the enum from outside 0 to 2 falls
  // through to the final return.
  switch (type) {
    case PinBallGameRecordType::Ball:
      return record.BallCount;
    case PinBallGameRecordType::FishCup:
      return record.FishCupCount;
    case PinBallGameRecordType::GoldenCup:
      return record.GoldenCupCount;
  }
  return 0;
}

void AddPinBallGame(PinBallGameAchievementRecordData& record, const PinBallGameAchievementRecordData& game) {
  // Each count saturates on its own: 2147483640 balls plus 10 stay at 2147483647 while the cups
  // still add up normally.
  record.BallCount = SaturatingAdd(record.BallCount, game.BallCount);
  record.FishCupCount = SaturatingAdd(record.FishCupCount, game.FishCupCount);
  record.GoldenCupCount = SaturatingAdd(record.GoldenCupCount, game.GoldenCupCount);
}

DailyPinBallGameRecordLocalTxtReader::DailyPinBallGameRecordLocalTxtReader(
    std::shared_ptr<GameFramework::LocalDataLoader> loader,
    std::shared_ptr<GameFramework::LocalDataSaver> saver,
    std::shared_ptr<const GameFramework::ApplicationFolders> folders)
    : file_(std::move(loader), std::move(saver), *folders,
            "/AccountData/Achievement/DailyRecords/DailyPinBallGame.txt", "DailyPinBallGame.txt") {}

void DailyPinBallGameRecordLocalTxtReader::Save_() { file_.Write(ToJsonText(recordData_)); }

void DailyPinBallGameRecordLocalTxtReader::WriteDefaultData() {
  // A missing file is an ordinary first start, so the zero record is written directly without
  // going through the repair.
  if (!file_.Exists()) {
    WriteNewDateData();
    return;
  }
  // The one place where the saved counts enter memory; later queries and increases work on
  // recordData_ alone.
  file_.ReadOrRepair(
      [this](const std::string& line) {
        recordData_ = GameNetwork::ParseRecord<PinBallGameAchievementRecordData>(line);
      },
      [this] { WriteNewDateData(); });
}

void DailyPinBallGameRecordLocalTxtReader::WriteNewDateData() {
  recordData_ = {};
  Save_();
}

void DailyPinBallGameRecordLocalTxtReader::IncreasePinBallGameRecordData(
    const PinBallGameAchievementRecordData& data) {
  // The file is not read here, so WriteDefaultData has to run first for the saved counts to be
  // part of the sum.
  AddPinBallGame(recordData_, data);
  Save_();
}

ENGINE_DI_FACTORY(DailyGainIntimacyRecordLocalTxtHolder)
ENGINE_DI_FACTORY(DailyGainIntimacyRecordLocalTxtReader)
ENGINE_DI_FACTORY(DailyGainIntimacyRecordLocalTempReader)
ENGINE_DI_FACTORY(DailyPetBubbleGameLocalTxtHolder)
ENGINE_DI_FACTORY(DailyPetBubbleGameRecordLocalTxtReader)
ENGINE_DI_FACTORY(DailyPetBubbleGameRecordLocalTempReader)
ENGINE_DI_FACTORY(DailyPinBallGameLocalTxtHolder)
ENGINE_DI_FACTORY(DailyPinBallGameRecordLocalTxtReader)
ENGINE_DI_FACTORY(DailyPinBallGameRecordLocalTempReader)

}  // namespace GameLogic::AchievementSystem
