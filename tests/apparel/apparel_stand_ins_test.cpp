// The apparel's stand-ins record what the rest of the game asks of them; the queued bag refresh and the
// conditional apparel request end at once, so the sequences that wait on them go on.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "apparel/apparel_bag.h"
#include "apparel/apparel_initializers.h"
#include "apparel/apparel_room_setters.h"
#include "apparel/get_selected_pet_apparel_conditional_command_trigger.h"
#include "framework/call_recorder.h"

namespace {

using Strings = std::vector<std::string>;
namespace Apparel = GameLogic::ApparelSystem;

TEST(ApparelStandIns, RecordTheirCallsAndEndWhatTheyStart) {
  auto recorder = std::make_shared<GameFramework::CallRecorder>();
  Apparel::NewApparelHintStatusHandler hints(recorder);
  hints.AddNewPet(4);
  EXPECT_TRUE(hints.IsPetUseAllApparels(4));
  Apparel::OpenSelectPetNewApparelHintHandler(recorder).CheckPetRoomUIApparelHint();
  Apparel::ScreenShotFacade(recorder).Show();
  Apparel::ApparelUISetter setter(recorder);
  setter.SetUp();
  setter.OnUpdate(0.5f);
  int ends = 0;
  Apparel::UpdatePetApparelBagQueueCommand refresh(recorder);
  auto end = refresh.RegisterOnEndOfExecuted([&] { ++ends; });
  refresh.SetPetId(3);
  refresh.Execute();
  Apparel::GetSelectedPetApparelConditionalCommandTrigger trigger(recorder);
  trigger.RegisterOnTriggerEndEvent([&] { ++ends; });
  trigger.Request();
  EXPECT_EQ(ends, 2);
  EXPECT_EQ(recorder->Calls(),
            (Strings{"NewApparelHintStatusHandler.AddNewPet(4)",
                     "NewApparelHintStatusHandler.IsPetUseAllApparels(4)",
                     "OpenSelectPetNewApparelHintHandler.CheckPetRoomUIApparelHint", "ScreenShotFacade.Show",
                     "ApparelUISetter.SetUp", "ApparelUISetter.OnUpdate(0.5)",
                     "UpdatePetApparelBagQueueCommand.Execute(3)",
                     "GetSelectedPetApparelConditionalCommandTrigger.Request"}));
}

}  // namespace
