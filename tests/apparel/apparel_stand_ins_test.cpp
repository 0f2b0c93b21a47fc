// The apparel's stand-ins record what the rest of the game asks of them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "apparel/apparel_room_setters.h"
#include "framework/call_recorder.h"

namespace {

using Strings = std::vector<std::string>;
namespace Apparel = GameLogic::ApparelSystem;

TEST(ApparelStandIns, RecordTheirCalls) {
  auto recorder = std::make_shared<GameFramework::CallRecorder>();
  Apparel::ScreenShotFacade(recorder).Show();
  Apparel::OutfitUISetter setter(recorder);
  setter.SetUp();
  setter.OnUpdate(0.5f);
  EXPECT_EQ(recorder->Calls(),
            (Strings{"ScreenShotFacade.Show", "OutfitUISetter.SetUp", "OutfitUISetter.OnUpdate(0.5)"}));
}

}  // namespace
