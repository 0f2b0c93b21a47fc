/*
 * Remembers which screens are open underneath the current one, as plain booleans with no logic of
 * their own. A state raises its flag on entry and lowers it on close; the shop's close reads the
 * flags to pick the screen to return to. This works only if the states share one holder.
 */
#pragma once
// The screen flags through which the back-key states find their way back (the shop's return above all).
#include "engine/container/deps.h"

namespace GameUI {

// Several flags may be up at once: with an announcement's detail page open, both announcement
// flags are set. The reader decides which one wins.
class EscapeStateTempHolder {
 public:
  // Clears all twelve flags.
  void Initialize();
  bool GetSelectPetUIStatus() const { return selectPetUIStatus_; }
  void SetSelectPetUIStatus(bool status) { selectPetUIStatus_ = status; }
  bool GetSettingUIStatus() const { return settingUIStatus_; }
  void SetSettingUIStatus(bool status) { settingUIStatus_ = status; }
  bool GetAdvertisingStatus() const { return advertisingStatus_; }
  void SetAdvertisingStatus(bool status) { advertisingStatus_ = status; }
  // Belongs to the select-game screen: SelectGameEscapeState sets it, and the shop answers it with
  // "BackToSelectGameUI".
  bool GetPetCardUIStatus() const { return petCardUIStatus_; }
  void SetPetCardUIStatus(bool status) { petCardUIStatus_ = status; }
  bool GetDailyRewardPanelStatus() const { return dailyRewardPanelStatus_; }
  void SetDailyRewardPanelStatus(bool status) { dailyRewardPanelStatus_ = status; }
  bool GetAnnouncementUIStatus() const { return announcementUIStatus_; }
  void SetAnnouncementUIStatus(bool status) { announcementUIStatus_ = status; }
  bool GetAnnouncementContentStatus() const { return announcementContentStatus_; }
  void SetAnnouncementContentStatus(bool status) { announcementContentStatus_ = status; }
  bool GetFeedRoomStatus() const { return feedRoomStatus_; }
  void SetFeedRoomStatus(bool status) { feedRoomStatus_ = status; }
  bool GetMileStoneStatus() const { return mileStoneStatus_; }
  void SetMileStoneStatus(bool status) { mileStoneStatus_ = status; }
  bool GetAchievementStatus() const { return achievementStatus_; }
  void SetAchievementStatus(bool status) { achievementStatus_ = status; }
  bool GetFacilityStatus() const { return facilityStatus_; }
  void SetFacilityStatus(bool status) { facilityStatus_ = status; }
  bool GetGaShaPonStatus() const { return gaShaPonStatus_; }
  void SetGaShaPonStatus(bool status) { gaShaPonStatus_ = status; }

 private:
  // Marks the activity menu as the screen beneath, so closing a panel leads there and not to the
  // room. It stays up while such a panel is open.
  bool selectPetUIStatus_ = false;
  bool settingUIStatus_ = false;
  bool advertisingStatus_ = false;
  bool petCardUIStatus_ = false;
  bool dailyRewardPanelStatus_ = false;
  bool announcementUIStatus_ = false;
  bool announcementContentStatus_ = false;
  bool feedRoomStatus_ = false;
  bool mileStoneStatus_ = false;
  bool achievementStatus_ = false;
  bool facilityStatus_ = false;
  bool gaShaPonStatus_ = false;
};
ENGINE_DI_FACTORY_DECL(EscapeStateTempHolder)

}  // namespace GameUI
