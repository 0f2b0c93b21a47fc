/*
 * Turns the room blocker's Show and Hide into strings in a shared CallRecorder, so a test can
 * check their order against whatever else writes to the same recorder.
 */
#pragma once
// The room's touch blocker, recording "PetRoomBlock.Show" / "PetRoomBlock.Hide".
#include <memory>

#include "support/call_recorder.h"
#include "ui/network/pet_room_block.h"

namespace PetSlotTest {

class RecordingPetRoomBlock : public GameUI::IPetRoomBlock {
 public:
  explicit RecordingPetRoomBlock(std::shared_ptr<TestSupport::CallRecorder> recorder)
      : recorder_(std::move(recorder)) {}
  void Show() override { recorder_->Record("PetRoomBlock.Show"); }
  void Hide() override { recorder_->Record("PetRoomBlock.Hide"); }

 private:
  std::shared_ptr<TestSupport::CallRecorder> recorder_;
};

}  // namespace PetSlotTest
