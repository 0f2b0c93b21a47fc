#pragma once
// The "new" marks of the areas' slots: set for an area when it is unlocked, cleared when its facility slot
// gets its first facility.
#include <memory>
#include <vector>

#include "engine/container/deps.h"
#include "facilities/localdata/facility_hint_records.h"

namespace GameLogic::FacilitySystem {

struct FacilityAmountSetting;
class UnlockAreaContent;

class NewFacilityAreaHintRecorder {
 public:
  using Inject =
      Engine::DI::Deps<INewFacilityAreaHintLocalTxtHolder, UnlockAreaContent, FacilityAmountSetting>;
  NewFacilityAreaHintRecorder(std::shared_ptr<INewFacilityAreaHintLocalTxtHolder> holder,
                              std::shared_ptr<UnlockAreaContent> unlockAreaContent,
                              std::shared_ptr<FacilityAmountSetting> facilityAmountSetting);
  // The marks of the unlocked areas, read once at login.
  virtual ~NewFacilityAreaHintRecorder() = default;
  virtual void InitializeNewFacilityHintStatusData();
  // Every facility area has its marks.
  bool IsFullArea() const;
  // Marks the slots of the area being unlocked as new (unless every area has marks), then writes the list.
  void AddNewArea();
  // The area's facility slot is no longer new; written only when it was.
  void CancelFacilityNew(int area);
  // The new facility-slot marks, in list order.
  std::vector<NewFacilityAreaHintStatus> GetAllNewFacilitySlot() const;

 private:
  static constexpr int facilitySlotIndex_ = 0;
  std::shared_ptr<INewFacilityAreaHintLocalTxtHolder> newFacilityAreaHintLocalTxtHolder_;
  std::shared_ptr<UnlockAreaContent> unlockAreaContent_;
  std::shared_ptr<FacilityAmountSetting> facilityAmountSetting_;
  std::vector<NewFacilityAreaHintStatus> facilityStatus_;
};
ENGINE_DI_FACTORY_DECL(NewFacilityAreaHintRecorder)

}  // namespace GameLogic::FacilitySystem
