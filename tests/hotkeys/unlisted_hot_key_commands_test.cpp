/*
 * Checks two developer commands through recorders that note the calls made on the facade and the
 * area unlocker. The first opens a panel and is finished at once, so every press opens it again.
 * The second is a chain: Execute sends one unlock, each answer sends the next, and the answer to
 * the tenth ends it. Its count lasts as long as the command object, so the later steps of that
 * test depend on the earlier ones.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "facilities/facility_room_setters.h"
#include "petroom/function/function_button_model.h"
#include "petroom/function/function_button_presenter.h"
#include "petroom/function/function_ui_view.h"
#include "petslots/change_pet_slot_facade.h"
#include "petslots/change_pet_slot_regulator.h"
#include "support/call_recorder.h"
#include "support/facility_fakes.h"
#include "support/recording_change_pet_slot.h"
#include "ui/hotkeys/developer/open_all_area_hot_key_command.h"
#include "ui/hotkeys/developer/open_change_pet_slot_hot_key_command.h"

namespace {

using namespace GameUI;
using Strings = std::vector<std::string>;

TEST(OpenChangePetSlotHotKeyCommand, OpensTheSlotChangePanelAndEndsAtOnce) {
  auto recorder = std::make_shared<TestSupport::CallRecorder>();
  OpenChangePetSlotHotKeyCommand command(
      std::make_shared<TestSupport::RecordingChangePetSlotFacade>(recorder));
  command.Execute();
  command.Execute();
  EXPECT_EQ(recorder->Calls(), (Strings{"ChangePetSlotFacade.ShowPanel", "ChangePetSlotFacade.ShowPanel"}));
  EXPECT_FALSE(command.IsProgressing());
}

TEST(OpenAllAreaHotKeyCommand, UnlocksOnEachAnswerUntilTenUnlocksAndNeverCountsAgain) {
  namespace Room = GameLogic::PetRoomSystem;
  Engine::Runtime runtime;
  auto* view = Room::FunctionUIViewTemplate().Instantiate(runtime).GetComponent<Room::FunctionUIView>();
  view->SetUp();
  // The presenter gets a view pointer with an empty owner, which never deletes the view; the
  // runtime's game object keeps it alive and must outlive the presenter.
  auto functionButtons = std::make_shared<Room::FunctionButtonPresenter>(
      std::make_shared<Room::FunctionButtonModel>(),
      std::shared_ptr<Room::IFunctionUIView>(std::shared_ptr<void>{}, view));
  auto recorder = std::make_shared<TestSupport::CallRecorder>();
  auto unlocker = std::make_shared<TestSupport::FakeAreaUnLocker>(recorder);
  OpenAllAreaHotKeyCommand command(functionButtons, unlocker);
  // Every recorded call counts as an unlock, which holds because only the unlocker is given this
  // recorder.
  auto unlocks = [&] { return static_cast<int>(recorder->Calls().size()); };

  command.Execute();
  EXPECT_TRUE(runtime.FindAny("FunctionUIView/facilityButton_")->ActiveSelf());
  EXPECT_FALSE(runtime.FindAny("FunctionUIView/shopButton_")->ActiveSelf()) << "the bar shows its open set";
  EXPECT_EQ(unlocks(), 1) << "the next one waits for the answer";
  // A press while an answer is awaited must not start a second chain, so the count stays at 1.
  command.Execute();
  EXPECT_EQ(unlocks(), 1);
  // Nine answers, each followed by one more unlock: 1 + 9 = 10. The tenth unlock is still
  // unanswered, so the command is still in progress.
  for (int answer = 1; answer < 10; ++answer) unlocker->InvokeUnlockProtocolReceived();
  EXPECT_EQ(unlocks(), 10);
  EXPECT_TRUE(command.IsProgressing());
  unlocker->InvokeUnlockProtocolReceived();  // the tenth answer
  EXPECT_FALSE(command.IsProgressing());
  EXPECT_EQ(recorder->Calls(), Strings(10, "AreaUnLocker.UnLock"));

  // With ten already counted, Execute neither unlocks nor begins waiting.
  command.Execute();  // the count is not reset
  EXPECT_EQ(unlocks(), 10);
  EXPECT_FALSE(command.IsProgressing());
  unlocker->InvokeUnlockProtocolReceived();  // a later unlock from elsewhere is not the command's
  EXPECT_EQ(unlocks(), 10);
}

}  // namespace
