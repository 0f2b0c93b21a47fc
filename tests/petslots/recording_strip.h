/*
 * Stands in for the slot buttons and the rolling strip by writing overridden calls, with their
 * slot numbers, as strings to a CallRecorder. A test that hands the same recorder to both fakes
 * gets one list showing the order across them. The fakes keep no slot or page state, so a logged
 * call does not change a later answer.
 */
#pragma once
// The cat strip's slot buttons and rolling as a call log, for tests of what unlocks and opens slots.
#include <memory>
#include <string>

#include "petroom/definitions/pet_editor_settings.h"
#include "petslots/buttons/pet_slot_button_presenter.h"
#include "petslots/rolling_pet_presenter.h"
#include "support/call_recorder.h"

namespace TestSupport {

class RecordingPetSlotButtons : public GameLogic::PetSlotSystem::PetSlotButtonPresenter {
 public:
  // The base gets a real amount setting of 20 and nulls for the rest; the overrides below touch
  // just the recorder and do not reach those nulls.
  explicit RecordingPetSlotButtons(std::shared_ptr<TestSupport::CallRecorder> recorder)
      : PetSlotButtonPresenter(nullptr,
                               std::make_shared<GameLogic::PetRoomSystem::PetInRoomAmountSetting>(
                                   GameLogic::PetRoomSystem::PetInRoomAmountSetting{20}),
                               nullptr),
        recorder_(std::move(recorder)) {}
  void SetLockStatus(int slot) override { Record_("SetLockStatus", slot); }
  void SetVacancyStatus(int slot) override { Record_("SetVacancyStatus", slot); }
  void UnlockToVacancyStatus(int slot) override { Record_("UnlockToVacancyStatus", slot); }
  void PlayUnlockEffect(int slot) override { Record_("PlayUnlockEffect", slot); }

 private:
  // Tests compare the exact text: operation "SetLockStatus" with slot 3 is logged as
  // "PetSlotButtonPresenter.SetLockStatus(3)".
  void Record_(const char* operation, int slot) {
    recorder_->Record(std::string("PetSlotButtonPresenter.") + operation + "(" + std::to_string(slot) + ")");
  }
  std::shared_ptr<TestSupport::CallRecorder> recorder_;
};

// Shows page 0 (slots 0 .. 4).
class RecordingRolling : public GameLogic::PetSlotSystem::RollingPetPresenter {
 public:
  explicit RecordingRolling(std::shared_ptr<TestSupport::CallRecorder> recorder)
      : RollingPetPresenter(nullptr, nullptr, nullptr, nullptr, nullptr), recorder_(std::move(recorder)) {}
  void LockRolling() override { recorder_->Record("RollingPetPresenter.LockRolling"); }
  void UnlockRolling() override { recorder_->Record("RollingPetPresenter.UnlockRolling"); }
  bool IsMoveSamePage(int slot) const override {
    recorder_->Record("RollingPetPresenter.IsMoveSamePage(" + std::to_string(slot) + ")");
    // Integer division makes slots 0 to 4 page 0 and slot 5 page 1. The answer stays the same
    // after SetRollingPage, which is merely logged.
    return slot / 5 == 0;
  }
  void PerformanceRollingPageAnimation(int slot) override {
    recorder_->Record("RollingPetPresenter.PerformanceRollingPageAnimation(" + std::to_string(slot) + ")");
  }
  void SetRollingPage(int slot) override {
    recorder_->Record("RollingPetPresenter.SetRollingPage(" + std::to_string(slot) + ")");
  }

 private:
  std::shared_ptr<TestSupport::CallRecorder> recorder_;
};

}  // namespace TestSupport
