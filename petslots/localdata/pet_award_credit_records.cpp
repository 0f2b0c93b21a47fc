/*
 * Keeps one award credit entry for each cat, holding when its cycle completes and whether it is
 * paused. The base class changes the list in memory and calls Save_ after each change. The text
 * reader fills the list from a JSON file, or from defaults when the file is absent, and writes it
 * back whole. Both readers answer for an unknown cat with a stopped entry at the device's time.
 */
#include "petslots/localdata/pet_award_credit_records.h"

#include <chrono>

#include "engine/container/factory.h"
#include "engine/core/runtime.h"
#include "framework/application_folders.h"
#include "framework/exceptions.h"
#include "framework/localdata/json_helper.h"
#include "framework/localdata/local_data_loader.h"
#include "framework/localdata/local_data_saver.h"
#include "framework/records/record_json_define.h"
#include "network/serverdata/device_time.h"
#include "petslots/definitions/pet_slot_loaders.h"

namespace GameLogic::PetSlotSystem {

// Both times are stored as text; Load_ and Save_ convert them with the same parser.
CATGAME_RECORD_FIELDS(PetAwardCreditStatusRecorder, petId, remainUpdateText, isStop, startStopTimeText)

PetAwardCreditStatus MakeDefaultAwardCreditStatus(const GameNetwork::PetState& pet, DateTime serverNow,
                                                  const PetAwardCreditTable& table) {
  // remainUpdateTime is a point in time, not a duration: a 3600 s cycle begun at 10:00:00 gives
  // 11:00:00. The pause start is also filled for a running cat, where it has no effect until a
  // pause overwrites it.
  return {pet.PetID, serverNow + std::chrono::seconds(table.GetAwardCreditDurationTime(pet.PetID)),
          pet.IsAwardCreditTimeStop(), serverNow};
}

PetAwardCreditStatusReaderBase::PetAwardCreditStatusReaderBase(std::shared_ptr<PetAwardCreditTable> table,
                                                               std::shared_ptr<Engine::Runtime> runtime)
    : petAwardCreditTable_(std::move(table)), runtime_(std::move(runtime)) {}

// Cut to whole seconds. It serves only the fallback entries; stored entries are built from the
// server time passed in.
DateTime PetAwardCreditStatusReaderBase::DeviceNow_() const {
  return std::chrono::floor<std::chrono::seconds>(GameNetwork::DeviceLocalNow(runtime_->GetClock()));
}

std::vector<PetAwardCreditStatus> PetAwardCreditStatusReaderBase::Defaults_(
    const std::vector<GameNetwork::PetState>& pets, DateTime serverNow) const {
  std::vector<PetAwardCreditStatus> statuses;
  statuses.reserve(pets.size());
  for (const auto& pet : pets)
    statuses.push_back(MakeDefaultAwardCreditStatus(pet, serverNow, *petAwardCreditTable_));
  return statuses;
}

// Returns the first match, or null when the cat has no entry. The pointer goes into the vector, so
// it must not be kept across a change to the list.
PetAwardCreditStatus* PetAwardCreditStatusReaderBase::Find_(int petId) {
  for (auto& status : petsAwardCreditStatus_) {
    if (status.petId == petId) return &status;
  }
  return nullptr;
}

// Replaces the whole list, so cats absent from the new one lose their entries.
void PetAwardCreditStatusReaderBase::OverridePetsAwardCreditStatus(
    std::vector<PetAwardCreditStatus> statuses) {
  petsAwardCreditStatus_ = std::move(statuses);
  Save_();
}

void PetAwardCreditStatusReaderBase::RewritePetAwardCreditStatus(const PetAwardCreditStatus& status) {
  // Only the completion time: the pause state belongs to the slot changes.
  if (auto* entry = Find_(status.petId)) entry->remainUpdateTime = status.remainUpdateTime;
  // Runs even when no entry matched; an unknown cat is not added.
  Save_();
}

// A pause pushes the completion time back by its own length. Paused at 12:00:00 and resumed at
// 12:10:00, a cycle due at 13:00:00 becomes due at 13:10:00.
void PetAwardCreditStatusReaderBase::SetPetAwardCreditTimer(const ResetAwardCreditTimerData& data) {
  auto* entry = Find_(data.Pet.PetID);
  if (entry == nullptr) {
    // A cat without an entry starts its first cycle here, so the pause is counted from now on.
    petsAwardCreditStatus_.push_back(
        MakeDefaultAwardCreditStatus(data.Pet, data.ServerCurrentTime, *petAwardCreditTable_));
    // Taken after the push, which may move the vector's storage.
    entry = &petsAwardCreditStatus_.back();
  }
  // A repeated call with the same state changes nothing, so a second pause keeps the first one's
  // start and a second resume adds no time. For an entry just created as paused, a resume adds 0 s
  // because its pause starts at this same server time.
  if (entry->isStop != data.IsTimerStop) {
    if (data.IsTimerStop) {
      entry->startStopTime = data.ServerCurrentTime;
    } else {
      // The pause's length is kept in single precision.
      const float paused = static_cast<float>((data.ServerCurrentTime - entry->startStopTime).count());
      entry->remainUpdateTime += std::chrono::seconds(static_cast<long long>(paused));
    }
    entry->isStop = data.IsTimerStop;
  }
  Save_();
}

PetAwardCreditStatusLocalTxtReader::PetAwardCreditStatusLocalTxtReader(
    std::shared_ptr<GameFramework::LocalDataLoader> dataLoader,
    std::shared_ptr<GameFramework::LocalDataSaver> localDataSaver,
    std::shared_ptr<GameFramework::RegulateDateTimeParser> parser,
    std::shared_ptr<const GameFramework::ApplicationFolders> folders,
    std::shared_ptr<PetAwardCreditTable> table, std::shared_ptr<Engine::Runtime> runtime)
    : PetAwardCreditStatusReaderBase(std::move(table), std::move(runtime)),
      file_(std::move(dataLoader), std::move(localDataSaver), *folders,
            "/AccountData/PetsAwardCreditStatus.txt", "PetsAwardCreditStatus.txt"),
      parser_(std::move(parser)) {}

// Defaults are saved as soon as they are made, so the file then matches the list in memory. They
// are also what ReadOrRepair is given to fall back on.
void PetAwardCreditStatusLocalTxtReader::ReadData(const std::vector<GameNetwork::PetState>& pets,
                                                  DateTime serverNow) {
  auto useDefaults = [&] {
    petsAwardCreditStatus_ = Defaults_(pets, serverNow);
    Save_();
  };
  if (!file_.Exists()) {
    useDefaults();
    return;
  }
  file_.ReadOrRepair([&](const std::string& line) { Load_(line, pets.size()); }, useDefaults);
}

void PetAwardCreditStatusLocalTxtReader::Load_(const std::string& line, std::size_t petCount) {
  const auto recorders = GameFramework::JsonHelper::FromJson<PetAwardCreditStatusRecorder>(line);
  // One entry is expected for each cat: three records for two cats throw.
  if (recorders.size() != petCount) {
    throw GameFramework::InvalidOperationException("Error pet amount. Please follow the rule to playing");
  }
  // Built aside and moved in at the end, so a text that fails to parse leaves the current list
  // untouched.
  std::vector<PetAwardCreditStatus> statuses;
  statuses.reserve(recorders.size());
  for (const auto& recorder : recorders) {
    statuses.push_back({recorder.petId, parser_->ParseRecordText(recorder.remainUpdateText), recorder.isStop,
                        parser_->ParseRecordText(recorder.startStopTimeText)});
  }
  petsAwardCreditStatus_ = std::move(statuses);
}

// Writes every entry, whichever one changed.
void PetAwardCreditStatusLocalTxtReader::Save_() {
  std::vector<PetAwardCreditStatusRecorder> recorders;
  recorders.reserve(petsAwardCreditStatus_.size());
  for (const auto& status : petsAwardCreditStatus_) {
    recorders.push_back({status.petId, parser_->ConvertDateTimeToString(status.remainUpdateTime),
                         status.isStop, parser_->ConvertDateTimeToString(status.startStopTime)});
  }
  file_.Write(GameFramework::JsonHelper::ToJson(recorders));
}

// The fallback is returned but not stored, so asking about an unknown cat changes neither the list
// nor the file.
PetAwardCreditStatus PetAwardCreditStatusLocalTxtReader::GetPetAwardCreditStatus(int petId) {
  if (const auto* entry = Find_(petId)) return *entry;
  const auto now = DeviceNow_();
  return {petId, now, true, now};
}

PetAwardCreditStatus PetAwardCreditStatusLocalTempReader::GetPetAwardCreditStatus(int petId) {
  if (const auto* entry = Find_(petId)) return *entry;
  const auto now = DeviceNow_();
  // Here the fallback carries petId 0, not the id that was asked for.
  return {0, now, true, now};
}

ENGINE_DI_FACTORY(PetAwardCreditStatusLocalTxtHolder)
ENGINE_DI_FACTORY(PetAwardCreditStatusLocalTxtReader)
ENGINE_DI_FACTORY(PetAwardCreditStatusLocalTempReader)

}  // namespace GameLogic::PetSlotSystem
