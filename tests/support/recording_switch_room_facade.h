#pragma once
// The room switch's facade as a call log ("SwitchRoomFacade.<operation>"), for the features that call it:
// entering the feed room raises the registered enter-feeding-mode action, as the real switch does.
#include <memory>
#include <string>

#include "engine/core/subscription.h"
#include "petslots/switch_room_facade.h"
#include "support/call_recorder.h"

namespace TestSupport {

class RecordingSwitchRoomFacade : public GameLogic::PetSlotSystem::SwitchRoomFacade {
 public:
  explicit RecordingSwitchRoomFacade(std::shared_ptr<TestSupport::CallRecorder> recorder)
      : SwitchRoomFacade(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr),
        recorder_(std::move(recorder)) {}
  void ClosePetCardFlow() override { Record_("ClosePetCardFlow"); }
  void ClosePetCardWithoutStateMachine() override { Record_("ClosePetCardWithoutStateMachine"); }
  void EnterFeedRoom() override {
    Record_("EnterFeedRoom");
    onEnterFeedingMode_.Invoke();
  }
  void EnterFeedRoomWithoutEscapeObserver() override {
    Record_("EnterFeedRoomWithoutEscapeObserver");
    onEnterFeedingMode_.Invoke();
  }
  void EnterPinBallRoom() override { Record_("EnterPinBallRoom"); }
  Engine::Subscription RegisterOnEnterFeedingMode(std::function<void()> action) override {
    Record_("RegisterOnEnterFeedingMode");
    return onEnterFeedingMode_.Register(std::move(action));
  }
  void EnterFeedingMode() { onEnterFeedingMode_.Invoke(); }

 private:
  void Record_(const char* operation) { recorder_->Record(std::string("SwitchRoomFacade.") + operation); }
  std::shared_ptr<TestSupport::CallRecorder> recorder_;
  Engine::SingleListener<> onEnterFeedingMode_;
};

}  // namespace TestSupport
