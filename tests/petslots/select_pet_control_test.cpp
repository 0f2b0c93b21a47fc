// The selected cat's panel refresh and the coin-yield button's one-second refresh.
#include "petslots/selecting/select_pet_control.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "bubbles/pet_award_credit_event_handler.h"
#include "petroom/definitions/pet_editor_settings.h"
#include "petroom/models/pet_model.h"
#include "petroom/pet_info_finder.h"
#include "petroom/pet_room_model.h"
#include "petslots/select_pet_content.h"
#include "petslots/selecting/selected_pet_award_credit_status_timer.h"
#include "support/bubble_fakes.h"
#include "support/call_recorder.h"
#include "support/recording_select_pet_view.h"
#include "support/shipped_texts.h"

namespace {

using Strings = std::vector<std::string>;
using namespace GameLogic::PetSlotSystem;
using GameLogic::PetRoomSystem::PetModel;

// Builds the control on a real room with two cats' models in slots 0 and 1, with a recording
// presenter as the panel. The room and the control share one SelectPetContent, so changing the
// selected slot there changes which model the control shows.
struct ControlRig {
  ControlRig() {
    using namespace GameLogic::PetRoomSystem;
    room = std::make_shared<PetRoomModel>(content);
    for (int slot = 0; slot < 2; ++slot) {
      auto model = std::make_shared<PetModel>(std::make_shared<PetIntimacyModel>(), 0, slot);
      // Levels count from 1: level 1 needs 40, level 2 needs 80, and the 0 stands for the last
      // level.
      model->SetUpgradeLevelSetting(PetLevelUpgradeSetting{0, {40, 80, 0}});
      room->AddRoomPet(model);
    }
    auto finder = std::make_shared<PetInfoFinder>(
        std::make_shared<PetInfoTable>(),
        std::make_shared<PetExternalSettingTable>(ShippedPetExternalSettings()),
        TestSupport::ShippedEnglishTexts());
    control = std::make_shared<SelectPetControl>(
        content, room, TestSupport::RecordingSelectPetPresenter(recorder), finder, vacancy);
  }
  // Gives a test the same model object that the room holds, so pet ids and intimacy set on it are
  // what the control reads.
  std::shared_ptr<PetModel> Slot(int slot) { return room->GetPetModelBySlotIndex(slot); }

  // The recorder, the content and the vacancy holder are made by their initializers before the
  // constructor body runs; room and control stay null until the body builds them from these.
  std::shared_ptr<TestSupport::CallRecorder> recorder = std::make_shared<TestSupport::CallRecorder>();
  std::shared_ptr<SelectPetContent> content = std::make_shared<SelectPetContent>();
  std::shared_ptr<SelectVacancySlotHolder> vacancy = std::make_shared<SelectVacancySlotHolder>();
  std::shared_ptr<GameLogic::PetRoomSystem::PetRoomModel> room;
  std::shared_ptr<SelectPetControl> control;
};

TEST(SelectPetControl, EachSelectionShowsTheSelectedSlotsCatAndDropsTheChosenEmptySlot) {
  ControlRig rig;
  rig.Slot(0)->SetPetId(0);
  // The arguments are level, then intimacy: 10 of 40 at level 1 fills a quarter of the bar, as
  // does 20 of 80 at level 2 for the other slot.
  rig.Slot(0)->SetPetIntimacy(1, 10);
  rig.Slot(1)->SetPetId(1);
  rig.Slot(1)->SetPetIntimacy(2, 20);
  rig.control->SetUp();
  struct Case {
    int slot;
    Strings calls;
  };
  // Slot 1 comes first because slot 0 is selected by default; going there and back shows that the
  // panel follows the selection. The calls are compared in order: level, progress, name.
  const Case cases[] = {
      {1,
       {"SelectPetView.SetLevel(2)", "SelectPetView.SetLevelProgress(0.250000)",
        "SelectPetView.SetPetName(Tofu)"}},
      {0,
       {"SelectPetView.SetLevel(1)", "SelectPetView.SetLevelProgress(0.250000)",
        "SelectPetView.SetPetName(Mochi)"}},
  };
  for (const auto& c : cases) {
    rig.recorder->Clear();
    // An empty slot is chosen again for each case, since the previous selection has already
    // dropped it.
    rig.vacancy->SelectVacancySlotIndex(3);
    rig.content->SetSelectRoomSlotIndex(c.slot);
    rig.content->InvokeSelectPetIndexChanged();
    EXPECT_EQ(rig.recorder->Calls(), c.calls) << c.slot;
    EXPECT_FALSE(rig.vacancy->IsSelectVacancySlot()) << c.slot;
  }
}

TEST(SelectPetControl, RefreshesOnRequestAndALevelNeedingNothingShowsAFullBar) {
  ControlRig rig;
  rig.Slot(0)->SetPetId(0);
  rig.Slot(0)->SetPetIntimacy(3, 5);  // the table's last level needs 0
  // Called directly, without SetUp, so the refresh does not depend on the selection listener. With
  // a need of 0 the bar is shown as 1 rather than as 5 divided by 0.
  rig.control->SetCurrentPetExp();
  EXPECT_EQ(rig.recorder->Calls(),
            (Strings{"SelectPetView.SetLevel(3)", "SelectPetView.SetLevelProgress(1.000000)",
                     "SelectPetView.SetPetName(Mochi)"}));
  // Without SetUp a selection does not reach the panel.
  rig.recorder->Clear();
  rig.content->InvokeSelectPetIndexChanged();
  EXPECT_TRUE(rig.recorder->Calls().empty());
}

// The recorder is declared before the timer because the timer's initializer hands it to the fake
// handler. Refreshes counts whatever calls were logged, so the fake handler must stay the
// recorder's sole user here.
struct TimerRig {
  std::shared_ptr<TestSupport::CallRecorder> recorder = std::make_shared<TestSupport::CallRecorder>();
  SelectedPetAwardCreditStatusTimer timer{
      std::make_shared<TestSupport::FakePetAwardCreditEventHandler>(recorder)};
  int Refreshes() const { return static_cast<int>(recorder->Calls().size()); }
};

TEST(SelectedPetAwardCreditStatusTimer, RefreshesOnlyOnceStartedThenEverySecond) {
  TimerRig rig;
  // Two seconds pass without Start, enough for two refreshes if the timer ran by itself.
  for (int frame = 0; frame < 4; ++frame) rig.timer.OnUpdate(0.5f);
  EXPECT_EQ(rig.Refreshes(), 0);
  rig.timer.Start();
  rig.timer.OnUpdate(0.5f);
  EXPECT_EQ(rig.Refreshes(), 0);
  // 0.5 + 0.5 reaches the full second, and the refresh comes in that same update.
  rig.timer.OnUpdate(0.5f);
  EXPECT_EQ(rig.recorder->Calls(), (Strings{"PetAwardCreditEventHandler.ShowPetAwardCreditRemainTime"}));
  // Six more half seconds are three seconds, so three refreshes join the first: 1 + 3 = 4.
  for (int frame = 0; frame < 6; ++frame) rig.timer.OnUpdate(0.5f);
  EXPECT_EQ(rig.Refreshes(), 4);
}

TEST(SelectedPetAwardCreditStatusTimer, ASecondStartRearmsTheWaitingRefreshForAFullSecond) {
  TimerRig rig;
  rig.timer.Start();
  rig.timer.OnUpdate(0.75f);
  rig.timer.Start();
  // Counted from the first Start this is 0.75 + 0.5 = 1.25 s, yet nothing fires because the second
  // Start began the second anew.
  rig.timer.OnUpdate(0.5f);
  EXPECT_EQ(rig.Refreshes(), 0);
  rig.timer.OnUpdate(0.5f);
  // One refresh at 1.0 s after the second Start shows that the earlier wait was replaced and not
  // left running beside the new one.
  EXPECT_EQ(rig.Refreshes(), 1);
}

}  // namespace
