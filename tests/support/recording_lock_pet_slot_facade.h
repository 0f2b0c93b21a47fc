/*
 * Logs the unlocking calls and keeps the listener for the end of an unlock.
 * SendUnlockMaximumLevelSlotProtocol runs that listener before it returns, so a caller's follow-up
 * work happens without any server reply.
 */
#pragma once
// The slot unlocking as its callers see it: records "LockPetSlotFacade.<call>"; unlocking by room level
// unlocks nothing and reports its end at once.
#include <memory>

#include "engine/container/factory.h"
#include "petslots/unlocking/lock_pet_slot_facade.h"
#include "support/call_recorder.h"

namespace TestSupport {

class RecordingLockPetSlotFacade : public GameLogic::PetSlotSystem::ILockPetSlotFacade,
                                   public TestSupport::RecordingService {
 public:
  using Inject = Engine::DI::Deps<TestSupport::CallRecorder>;
  explicit RecordingLockPetSlotFacade(std::shared_ptr<TestSupport::CallRecorder> recorder)
      : RecordingService("LockPetSlotFacade", std::move(recorder)) {}
  void InitializeSelectPetSlotStatus() override { Record_("InitializeSelectPetSlotStatus"); }
  // Slot 2 is logged as "ClickLockSlot(2)"; the slot is not checked.
  void ClickLockSlot(int slot) override { Record_("ClickLockSlot(" + std::to_string(slot) + ")"); }
  Engine::Subscription RegisterOnReceivedUnlockSlotWithPetRoomLevelProtocolEvent(
      std::function<void()> action) override {
    return onReceivedUnlockSlot_.Register(std::move(action));
  }
  void SendUnlockMaximumLevelSlotProtocol() override {
    // Recorded before the listener runs, so the request stands ahead of whatever the listener
    // logs. Callers must register before sending to hear of this unlock.
    Record_("SendUnlockMaximumLevelSlotProtocol");
    onReceivedUnlockSlot_.Invoke();
  }
  void ShowUnlockWithPetRoomTipViewAfterCheck() override {
    Record_("ShowUnlockWithPetRoomTipViewAfterCheck");
  }
  // Left out of the log, so regular ticks do not crowd the lines a test compares.
  void OnUpdate(float) override {}

 private:
  Engine::SingleListener<> onReceivedUnlockSlot_;
};
inline ENGINE_DI_FACTORY(RecordingLockPetSlotFacade)

}  // namespace TestSupport
