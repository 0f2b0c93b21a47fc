/*
 * Loads, changes and saves the claimed flags as one JSON line per file. Loading parses the first
 * line and, when that fails, falls back to fresh records that are saved at once; claiming a row or
 * rolling the day over in a file reader rewrites the whole line. The permanent tabs and the daily
 * rows share the parser and the writer but differ when rows are added: the tabs keep their old
 * flags, the daily rows start over. The daily slot count comes from the settings table, which must
 * be filled before the daily records are loaded or advanced.
 */
#include "achievements/localdata/claimed_flag_records.h"

#include <filesystem>

#include "achievements/definitions/daily_achievement_setting.h"
#include "achievements/records/record_files.h"
#include "engine/container/factory.h"
#include "framework/exceptions.h"
#include "framework/localdata/local_data_loader.h"
#include "framework/localdata/local_data_saver.h"
#include "framework/records/record_json_define.h"

namespace GameLogic::AchievementSystem {

// The member names are also the JSON keys, so renaming a member changes the file format.
CATGAME_RECORD_FIELDS(AchievementRecord, record, isGained)
CATGAME_RECORD_FIELDS(AchievementRecords, records_)

namespace {

bool FileExists(const std::string& path) {
  std::error_code error;
  // The error_code overload reports a failed check as false instead of throwing, so such a path is
  // treated as missing.
  return std::filesystem::exists(path, error);
}

void WriteRecords(GameFramework::LocalDataSaver& saver, const std::string& path,
                  const AchievementRecords& records) {
  // The path is set before each write, so a saver last pointed at another file still writes to
  // this one.
  saver.SetFilePath(path);
  saver.WriteRecordLine(ToJsonText(records));
}

}  // namespace

void AchievementRecords::SetIsComplete(int index, bool isComplete) {
  if (index >= 0 && index < static_cast<int>(records_.size())) records_[index].isGained = isComplete;
}

bool AchievementRecords::IsGain(int index) const {
  return index >= 0 && index < static_cast<int>(records_.size()) && records_[index].isGained;
}

AchievementRecords ParseAchievementRecords(const std::string& line) {
  const nlohmann::json json = GameNetwork::Json::ParseObject(line, "AchievementRecords");
  auto found = json.find("records_");
  // An object such as {} is refused here, and the loaders' catch blocks then replace it with fresh
  // records.
  if (found == json.end() || !found->is_array())
    throw GameFramework::FormatException("the record holds no records_ array");
  return GameNetwork::ParseRecord<AchievementRecords>(line);
}

template <class IReader>
void AchievementRecordLocalTxtReaderBase<IReader>::LoadAchievementRecord() {
  if (!FileExists(filePath_)) {
    achievementRecords_.CreateInitialRecords(totalRecords_);
    Save_();
  }
  try {
    achievementRecords_ = ParseAchievementRecords(localDataLoader_->LoadFirstLine(filePath_));
  } catch (const std::exception& failure) {
    LogCannotAnalyzeRecordTable(filePath_, failure);
    achievementRecords_.CreateInitialRecords(totalRecords_);
    Save_();
    return;
  }
  // A tab that gained rows keeps the flags it has; the new rows start unclaimed.
  if (static_cast<int>(achievementRecords_.records_.size()) < totalRecords_) {
    // With three saved flags and five rows, rows 3 and 4 are added with a false flag; a file with
    // more rows than the tab keeps its extra ones.
    achievementRecords_.records_.resize(totalRecords_);
    Save_();
  }
}

template <class IReader>
void AchievementRecordLocalTxtReaderBase<IReader>::SetIsComplete(int index, bool isComplete) {
  achievementRecords_.SetIsComplete(index, isComplete);
  // An index outside the records changes nothing, yet the file is still rewritten.
  Save_();
}

template <class IReader>
void AchievementRecordLocalTxtReaderBase<IReader>::Save_() {
  WriteRecords(*localDataSaver_, filePath_, achievementRecords_);
}

// The member bodies are visible only in this file, so each reader interface needs its own
// instantiation here to link.
template class AchievementRecordLocalTxtReaderBase<IInteractiveAchievementRecordLocalTxtReader>;
template class AchievementRecordLocalTxtReaderBase<IPetAchievementRecordLocalTxtReader>;
template class AchievementRecordLocalTxtReaderBase<IBubbleGameAchievementRecordLocalTxtReader>;

void AdvanceDailyRecords(AchievementRecords& records, const DailyAchievementSettingTableHolder& settings) {
  const std::vector<DailyAchievementSetting> slots = settings.GetAchievementSettings();
  // A count mismatch drops all old places before the advance, so that records and slots can be
  // walked with one index.
  if (records.records_.size() != slots.size()) records.CreateInitialRecords(static_cast<int>(slots.size()));
  for (std::size_t i = 0; i < slots.size(); ++i) {
    int& place = records.records_[i].record;
    ++place;
    // In a slot of three quests, place 2 becomes 3 and wraps to 0, while place 0 becomes 1; a slot
    // of one or no quests stays at 0.
    if (place >= slots[i].QuestCount()) place = 0;
  }
  records.InitRecord();
}

void DailyAchievementRecordLocalTxtReader::WriteDefault_() {
  achievementRecords_.CreateInitialRecords(dailyAchievementSettingTableHolder_->Count());
  Save_();
}

void DailyAchievementRecordLocalTxtReader::Save_() {
  WriteRecords(*localDataSaver_, filePath_, achievementRecords_);
}

void DailyAchievementRecordLocalTxtReader::Load(const std::string& path) {
  filePath_ = path;
  if (!FileExists(path)) WriteDefault_();
  try {
    achievementRecords_ = ParseAchievementRecords(localDataLoader_->LoadFirstLine(path));
  } catch (const std::exception& failure) {
    LogCannotAnalyzeRecordTable(path, failure);
    WriteDefault_();
    return;
  }
  // Another number of slots: every rotation starts over.
  if (static_cast<int>(achievementRecords_.records_.size()) != dailyAchievementSettingTableHolder_->Count())
    WriteDefault_();
}

void DailyAchievementRecordLocalTxtReader::SetGainedAchievement(int index) {
  achievementRecords_.SetIsComplete(index, true);
  Save_();
}

void DailyAchievementRecordLocalTxtReader::InitAndSave() {
  AdvanceDailyRecords(achievementRecords_, *dailyAchievementSettingTableHolder_);
  Save_();
}

// The path is ignored: each load starts anew with place 0 and no flags.
void DailyAchievementRecordLocalTempReader::Load(const std::string&) {
  achievementRecords_.CreateInitialRecords(dailyAchievementSettingTableHolder_->Count());
}

void DailyAchievementRecordLocalTempReader::InitAndSave() {
  AdvanceDailyRecords(achievementRecords_, *dailyAchievementSettingTableHolder_);
}

ENGINE_DI_FACTORY(InteractiveAchievementRecordLocalTxtHolder)
ENGINE_DI_FACTORY(InteractiveAchievementRecordLocalTxtReader)
ENGINE_DI_FACTORY(InteractiveAchievementRecordLocalTempReader)
ENGINE_DI_FACTORY(PetLevelAchievementRecordLocalTxtHolder)
ENGINE_DI_FACTORY(PetAchievementRecordLocalTxtReader)
ENGINE_DI_FACTORY(PetAchievementRecordLocalTempReader)
ENGINE_DI_FACTORY(BubbleGameAchievementRecordLocalTxtHolder)
ENGINE_DI_FACTORY(BubbleGameAchievementRecordLocalTxtReader)
ENGINE_DI_FACTORY(BubbleGameAchievementRecordLocalTempReader)
ENGINE_DI_FACTORY(DailyAchievementRecordLocalTxtHolder)
ENGINE_DI_FACTORY(DailyAchievementRecordLocalTxtReader)
ENGINE_DI_FACTORY(DailyAchievementRecordLocalTempReader)

}  // namespace GameLogic::AchievementSystem
