/*
 * Keeps one in-memory list of per-slot marks, loaded through the text holder using the count of
 * unlocked areas. Adding an area or clearing a mark edits that list and hands the whole of it back
 * to the holder to write, while queries read memory alone. Area numbers come from
 * UnlockAreaContent's running index, so the order relative to UnLockNext matters.
 */
#include "facilities/areas/new_area_hints.h"

#include "engine/container/factory.h"
#include "facilities/areas/unlock_area_content.h"
#include "facilities/facility/facility_settings.h"

namespace GameLogic::FacilitySystem {

NewFacilityAreaHintRecorder::NewFacilityAreaHintRecorder(
    std::shared_ptr<INewFacilityAreaHintLocalTxtHolder> holder,
    std::shared_ptr<UnlockAreaContent> unlockAreaContent,
    std::shared_ptr<FacilityAmountSetting> facilityAmountSetting)
    : newFacilityAreaHintLocalTxtHolder_(std::move(holder)),
      unlockAreaContent_(std::move(unlockAreaContent)),
      facilityAmountSetting_(std::move(facilityAmountSetting)) {}

void NewFacilityAreaHintRecorder::InitializeNewFacilityHintStatusData() {
  facilityStatus_ = newFacilityAreaHintLocalTxtHolder_->GetNewFacilityHintStatus(
      unlockAreaContent_->GetLatestUnLockIndex());
}

bool NewFacilityAreaHintRecorder::IsFullArea() const {
  // Fullness is judged by the number of marks, not by area numbers: 10 areas with 2 slots each are
  // full at 20 marks.
  const std::size_t full = static_cast<std::size_t>(facilityAmountSetting_->facilityAmount) *
                           static_cast<std::size_t>(newFacilityAreaHintLocalTxtHolder_->GetAreaSlotAmount());
  return facilityStatus_.size() >= full;
}

void NewFacilityAreaHintRecorder::AddNewArea() {
  if (!IsFullArea()) {
    // The index is the count of unlocked areas, so this must run before UnLockNext: with areas 0
    // to 2 unlocked it marks area 3, but after the unlock it would mark 4.
    const int area = unlockAreaContent_->GetLatestUnLockIndex();
    for (int slot = 0; slot < newFacilityAreaHintLocalTxtHolder_->GetAreaSlotAmount(); ++slot) {
      facilityStatus_.push_back({area, slot, true});
    }
  }
  newFacilityAreaHintLocalTxtHolder_->WriteNewFacilityHintStatus(facilityStatus_);
}

void NewFacilityAreaHintRecorder::CancelFacilityNew(int area) {
  for (auto& status : facilityStatus_) {
    if (status.area != area || status.slot != facilitySlotIndex_) continue;
    // A mark already cleared ends the search without a write, so repeated calls cost no save.
    if (!status.isNew) return;
    status.isNew = false;
    newFacilityAreaHintLocalTxtHolder_->WriteNewFacilityHintStatus(facilityStatus_);
    return;
  }
}

std::vector<NewFacilityAreaHintStatus> NewFacilityAreaHintRecorder::GetAllNewFacilitySlot() const {
  std::vector<NewFacilityAreaHintStatus> marks;
  for (const auto& status : facilityStatus_) {
    if (status.slot == facilitySlotIndex_ && status.isNew) marks.push_back(status);
  }
  return marks;
}

ENGINE_DI_FACTORY(NewFacilityAreaHintRecorder)

}  // namespace GameLogic::FacilitySystem
