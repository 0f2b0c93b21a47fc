/*
 * Keeps the marks of new facilities as JSON text: a list of facility ids in one file, and a flag
 * for each area and slot in another. Each file reader gives its file a parse step and a repair
 * step, and the repair differs: the ids fall back to an empty list, the area marks to a full set
 * of false flags. The id holder keeps no copy between calls; it reads the list, changes it and
 * writes it back.
 */
#include "facilities/localdata/facility_hint_records.h"

#include <algorithm>
#include <exception>

#include "engine/container/factory.h"
#include "framework/application_folders.h"
#include "framework/localdata/json_helper.h"
#include "framework/localdata/local_data_loader.h"
#include "framework/localdata/local_data_saver.h"
#include "framework/records/record_json_define.h"

namespace GameLogic::FacilitySystem {

CATGAME_RECORD_FIELDS(NewFacilityAreaHintStatus, area, slot, isNew)

NewFacilityHintLocalTxtReader::NewFacilityHintLocalTxtReader(
    std::shared_ptr<GameFramework::LocalDataLoader> dataLoader,
    std::shared_ptr<GameFramework::LocalDataSaver> localDataSaver,
    std::shared_ptr<const GameFramework::ApplicationFolders> folders)
    : file_(std::move(dataLoader), std::move(localDataSaver), *folders,
            "/AccountData/NewFacilityHintStatus.txt", "NewFacilityHintStatus.txt") {}

void NewFacilityHintLocalTxtReader::WriteDefaultData() {
  // An existing file is left alone, so a repeated call does not wipe the player's marks.
  if (file_.Exists()) return;
  WriteNewFacilityIds({});
}

void NewFacilityHintLocalTxtReader::WriteNewFacilityIds(const std::vector<int>& ids) {
  file_.Write(GameFramework::JsonHelper::ToJson(ids));
}

std::vector<int> NewFacilityHintLocalTxtReader::GetNewFacilityIds() {
  std::vector<int> ids;
  // A broken file is kept as it is (only a missing one gets the default): the player's next new facility
  // replaces it.
  file_.ReadOrRepair([&](const std::string& line) { ids = GameFramework::JsonHelper::FromJson<int>(line); },
                     [&] {
                       // The caller gets an empty list whatever the failed read left in ids.
                       ids.clear();
                       WriteDefaultData();
                     });
  return ids;
}

void NewFacilityHintLocalTxtHolder::WriteNewFacility(int facilityId) {
  std::vector<int> ids = reader_->GetNewFacilityIds();
  // A listed id ends the call without a write: with 5 and 7 stored, adding 7 changes nothing and
  // adding 9 stores 5, 7, 9.
  if (std::find(ids.begin(), ids.end(), facilityId) != ids.end()) return;
  ids.push_back(facilityId);
  reader_->WriteNewFacilityIds(ids);
}

void NewFacilityHintLocalTxtHolder::RemoveNewFacility(int facilityId) {
  std::vector<int> ids = reader_->GetNewFacilityIds();
  const auto found = std::find(ids.begin(), ids.end(), facilityId);
  if (found == ids.end()) return;
  // Erasing one entry is enough, as WriteNewFacility does not add an id twice.
  ids.erase(found);
  reader_->WriteNewFacilityIds(ids);
}

std::vector<NewFacilityAreaHintStatus> INewFacilityAreaHintLocalTxtReader::RepairedStatuses(
    int unlockAreaAmount, int slotAmount) {
  // Two areas of three slots give (0,0), (0,1), (0,2), (1,0), (1,1), (1,2), so a slot's mark
  // stands at area * slotAmount + slot. An amount of 0 gives an empty list.
  std::vector<NewFacilityAreaHintStatus> statuses;
  for (int area = 0; area < unlockAreaAmount; ++area) {
    for (int slot = 0; slot < slotAmount; ++slot) statuses.push_back({area, slot, false});
  }
  return statuses;
}

NewFacilityAreaHintLocalTxtReader::NewFacilityAreaHintLocalTxtReader(
    std::shared_ptr<GameFramework::LocalDataLoader> dataLoader,
    std::shared_ptr<GameFramework::LocalDataSaver> localDataSaver,
    std::shared_ptr<const GameFramework::ApplicationFolders> folders)
    : file_(std::move(dataLoader), std::move(localDataSaver), *folders,
            "/AccountData/NewFacilityAreaHintStatus.txt", "NewFacilityAreaHintStatus.txt") {}

void NewFacilityAreaHintLocalTxtReader::WriteDefaultData() {
  if (file_.Exists()) return;
  // The default is an empty list, since the number of areas is not known here.
  WriteNewFacilityHintStatus({});
}

void NewFacilityAreaHintLocalTxtReader::WriteNewFacilityHintStatus(
    const std::vector<NewFacilityAreaHintStatus>& statuses) {
  file_.Write(GameFramework::JsonHelper::ToJson(statuses));
}

std::vector<NewFacilityAreaHintStatus> NewFacilityAreaHintLocalTxtReader::GetNewFacilityHintStatus(
    int unlockAreaAmount) {
  std::vector<NewFacilityAreaHintStatus> statuses;
  file_.ReadOrRepair(
      [&](const std::string& line) {
        statuses = GameFramework::JsonHelper::FromJson<NewFacilityAreaHintStatus>(line);
      },
      [&] {
        // The new marks are written at once, so here a broken file is replaced, unlike the file of
        // ids.
        statuses = RepairedStatuses(unlockAreaAmount, beginAreaSlotAmount_);
        WriteNewFacilityHintStatus(statuses);
      });
  return statuses;
}

std::vector<NewFacilityAreaHintStatus> NewFacilityAreaHintLocalTempReader::GetNewFacilityHintStatus(
    int unlockAreaAmount) {
  // The marks are rebuilt only when their number does not fit: with three slots an area, going
  // from two areas to three finds 6 entries where 9 are needed, and all nine start as false.
  // Otherwise the held marks are returned as they are.
  if (newFacilityHintStatuses_.size() != static_cast<std::size_t>(unlockAreaAmount * beginAreaSlotAmount_)) {
    newFacilityHintStatuses_ = RepairedStatuses(unlockAreaAmount, beginAreaSlotAmount_);
  }
  return newFacilityHintStatuses_;
}

ENGINE_DI_FACTORY(NewFacilityHintLocalTxtHolder)
ENGINE_DI_FACTORY(NewFacilityHintLocalTxtReader)
ENGINE_DI_FACTORY(NewFacilityHintLocalTempReader)
ENGINE_DI_FACTORY(NewFacilityAreaHintLocalTxtHolder)
ENGINE_DI_FACTORY(NewFacilityAreaHintLocalTxtReader)
ENGINE_DI_FACTORY(NewFacilityAreaHintLocalTempReader)

}  // namespace GameLogic::FacilitySystem
