/*
 * Checks how the setter ties the slot-change panel to the activity menu, the bubbles, the apparel
 * hints and the join effect. The fakes share one recorder, so calls on different objects form a
 * single list whose order can be compared. The calls made during set-up are put aside before each
 * test, which then acts from outside by pressing a menu button or ending a swap on the facade.
 */
#include "petslots/changing/change_pet_slot_setter.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "apparel/apparel_initializers.h"
#include "bubbles/pet_bubble_facade.h"
#include "network/records/pet_records.h"
#include "petroom/activity/activity_button_presenter.h"
#include "petroom/fake_activity_menu_view.h"
#include "petroom/get_player_pet_list_protocol_holder.h"
#include "petslots/change_pet_slot_facade.h"
#include "petslots/change_pet_slot_regulator.h"
#include "petslots/select_pet_content.h"
#include "support/apparel_fakes.h"
#include "support/bubble_fakes.h"
#include "support/call_recorder.h"
#include "support/recording_change_pet_slot.h"
#include "support/recording_change_pet_slot_effect.h"
#include "ui/backkey/escape_observers.h"

namespace {

using namespace GameLogic::PetSlotSystem;
using Strings = std::vector<std::string>;

struct ChangePetSlotSetterTest : ::testing::Test {
  void SetUp() override {
    setter.SetUp();
    // Copied before the clear, so one test can check the set-up calls while the others see only
    // what their own action causes.
    setUpCalls = recorder->Calls();
    recorder->Clear();
  }
  Strings setUpCalls;
  // Must stay above the fakes: members are initialised in the order they are declared, and the
  // fakes take the recorder in their initialisers. The setter takes them all and so comes last.
  std::shared_ptr<TestSupport::CallRecorder> recorder = std::make_shared<TestSupport::CallRecorder>();
  std::shared_ptr<TestSupport::FakeActivityMenuView> menu =
      std::make_shared<TestSupport::FakeActivityMenuView>(recorder);
  std::shared_ptr<TestSupport::RecordingChangePetSlotFacade> facade =
      std::make_shared<TestSupport::RecordingChangePetSlotFacade>(recorder);
  std::shared_ptr<SelectVacancySlotHolder> vacancy = std::make_shared<SelectVacancySlotHolder>();
  ChangePetSlotSetter setter{
      facade,
      std::make_shared<GameLogic::PetRoomSystem::ActivityButtonPresenter>(
          menu, std::make_shared<GameLogic::PetRoomSystem::GetPlayerPetListProtocolHolder>(),
          std::make_shared<GameUI::SelectPetEscapeObserver>()),
      vacancy,
      std::make_shared<TestSupport::FakePetBubbleFacade>(recorder),
      std::make_shared<TestSupport::FakeOpenSelectPetNewApparelHintHandler>(recorder),
      std::make_shared<TestSupport::RecordingChangePetSlotEffectFacade>(recorder)};
};

TEST_F(ChangePetSlotSetterTest, SetsUpThePanel) {
  EXPECT_EQ(setUpCalls, Strings{"ChangePetSlotFacade.SetUp"});
}

TEST_F(ChangePetSlotSetterTest, SwitchPetButtonForgetsTheChosenEmptySlotThenOpensThePanel) {
  // Puts a choice in the holder first, as the check for a forgotten slot could otherwise pass with
  // nothing cleared.
  vacancy->SelectVacancySlotIndex(2);
  menu->Press("switch");
  EXPECT_FALSE(vacancy->IsSelectVacancySlot());
  EXPECT_EQ(recorder->Calls(), Strings{"ChangePetSlotFacade.ShowPanel"});
}

TEST_F(ChangePetSlotSetterTest, AnAppliedChangeRestartsBubblesAndHintsThenPlaysTheJoinForTheTargetSlot) {
  // Slot 0 is a real target, not a mark for none, so it must reach the effect just as 3 does: the
  // last call ends in Flow(0) in the first round and Flow(3) in the second.
  for (int slot : {0, 3}) {
    recorder->Clear();
    facade->EndSwap(slot);
    EXPECT_EQ(recorder->Calls(), (Strings{"PetBubbleFacade.StartBubbleTimer",
                                          "OpenSelectPetNewApparelHintHandler.CheckPetRoomUIApparelHint",
                                          "PetBubbleFacade.ResetBubbleOpenEventWithApplicationFocus",
                                          "ChangePetSlotEffectFacade.PerformanceChangePetSlotFlow(" +
                                              std::to_string(slot) + ")"}))
        << slot;
  }
}

}  // namespace
