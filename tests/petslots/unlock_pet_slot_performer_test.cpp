#include "petslots/unlocking/unlock_pet_slot_performer.h"

#include <gtest/gtest.h>

#include "petslots/pet_slot_initializers.h"
#include "petslots/pet_slot_queue_commands.h"
#include "petslots/recording_pet_room_block.h"
#include "petslots/recording_strip.h"
#include "petslots/rolling_pet_presenter.h"

namespace {

using namespace GameLogic::PetSlotSystem;
using Calls = std::vector<std::string>;

class UnlockPetSlotPerformerTest : public ::testing::Test {
 protected:
  UnlockPetSlotPerformerTest() {
    // The number of flags is the number of slots; with twenty, the slot after the last one opened
    // in the first two tests exists and gets its lock status.
    flags_->SetPetSlotStatus(std::vector<bool>(20, false));
    end_ = performer_.RegisterOnPerformanceEndEvent([this] { recorder_->Record("End"); });
  }
  // The calls made during one frame of the given length.
  Calls Frame(float deltaTime) {
    // Clearing first drops whatever PerformanceUnlockSlot recorded itself, so a test has to look
    // at those calls before its first Frame.
    recorder_->Clear();
    performer_.OnUpdate(deltaTime);
    return recorder_->Calls();
  }

  // The recorder and the flags have to be declared before performer_, whose initializer uses both.
  std::shared_ptr<TestSupport::CallRecorder> recorder_ = std::make_shared<TestSupport::CallRecorder>();
  std::shared_ptr<GetPetSlotStatusProtocolHolder> flags_ = std::make_shared<GetPetSlotStatusProtocolHolder>();
  UnlockPetSlotPerformer performer_{std::make_shared<PetSlotTest::RecordingPetRoomBlock>(recorder_),
                                    std::make_shared<TestSupport::RecordingRolling>(recorder_),
                                    std::make_shared<TestSupport::RecordingPetSlotButtons>(recorder_),
                                    flags_};
  Engine::Subscription end_;
};

}  // namespace

TEST_F(UnlockPetSlotPerformerTest, TwoSlotsOnAnotherPageRollFirstAndOpenInTurn) {
  performer_.PerformanceUnlockSlot({5, 6});
  // The page is decided by the last slot of the list, 6, not by the first.
  EXPECT_EQ(recorder_->Calls(), (Calls{"PetRoomBlock.Show", "RollingPetPresenter.IsMoveSamePage(6)",
                                       "RollingPetPresenter.PerformanceRollingPageAnimation(6)"}));
  EXPECT_EQ(Frame(0.4f), Calls{});
  EXPECT_EQ(Frame(0.1f), Calls{"PetSlotButtonPresenter.PlayUnlockEffect(5)"});  // 0.5 s
  EXPECT_EQ(Frame(0.3f), Calls{"PetSlotButtonPresenter.PlayUnlockEffect(6)"});  // 0.8 s
  EXPECT_EQ(Frame(1.6f), Calls{});
  // Each slot turns vacant 2.0 s after its own effect: slot 5 at 0.5 + 2.0, slot 6 at 0.8 + 2.0.
  EXPECT_EQ(Frame(0.1f), Calls{"PetSlotButtonPresenter.SetVacancyStatus(5)"});  // 2.5 s
  EXPECT_EQ(Frame(0.2f), Calls{});
  EXPECT_EQ(Frame(0.1f), (Calls{"PetSlotButtonPresenter.SetVacancyStatus(6)",  // 2.8 s
                                "PetSlotButtonPresenter.SetLockStatus(7)", "PetRoomBlock.Hide", "End"}));
  EXPECT_EQ(Frame(10.0f), Calls{});
}

TEST_F(UnlockPetSlotPerformerTest, OnTheShownPageTheFirstEffectStartsAtOnce) {
  performer_.PerformanceUnlockSlot({2});
  EXPECT_EQ(recorder_->Calls(), (Calls{"PetRoomBlock.Show", "RollingPetPresenter.IsMoveSamePage(2)"}));
  // Without a roll there is no 0.5 s wait, yet the effect still needs an update; one of zero
  // length is enough.
  EXPECT_EQ(Frame(0.0f), Calls{"PetSlotButtonPresenter.PlayUnlockEffect(2)"});
  EXPECT_EQ(Frame(1.9f), Calls{});
  EXPECT_EQ(Frame(0.1f), (Calls{"PetSlotButtonPresenter.SetVacancyStatus(2)",
                                "PetSlotButtonPresenter.SetLockStatus(3)", "PetRoomBlock.Hide", "End"}));
}

TEST_F(UnlockPetSlotPerformerTest, TheLastSlotOffersNoFurtherSlotAndAnEmptyListDoesNothing) {
  performer_.PerformanceUnlockSlot({});
  EXPECT_EQ(Frame(5.0f), Calls{});
  EXPECT_TRUE(recorder_->Calls().empty());
  // Five flags make slot 4 the last one, so no SetLockStatus(5) follows.
  flags_->SetPetSlotStatus(std::vector<bool>(5, false));
  performer_.PerformanceUnlockSlot({4});
  Frame(0.0f);
  EXPECT_EQ(Frame(2.0f), (Calls{"PetSlotButtonPresenter.SetVacancyStatus(4)", "PetRoomBlock.Hide", "End"}));
}
