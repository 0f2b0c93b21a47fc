// The tutorial's stand-ins record what the rest of the game asks of them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/call_recorder.h"
#include "tutorial/tutorial_room_setters.h"
#include "tutorial/tutorial_services.h"

namespace {

using Strings = std::vector<std::string>;
namespace Tutorial = GameLogic::TutorialSystem;

// The section is written as its number, so PinBallGame appears as 4, and the frame time as 0.5.
// The checker and the presenter are temporaries, gone before the list is read; the shared recorder
// outlives them and keeps their entries in call order.
TEST(TutorialStandIns, RecordTheirCalls) {
  auto recorder = std::make_shared<GameFramework::CallRecorder>();
  Tutorial::TutorialChecker(recorder, nullptr, nullptr).CheckToStart(Tutorial::TutorialSection::PinBallGame);
  Tutorial::TutorialFacade facade(recorder);
  facade.SetUp();
  facade.OnUpdate(0.5f);
  Tutorial::TouchUIPresenter(recorder).SetUp();
  EXPECT_EQ(recorder->Calls(), (Strings{"TutorialChecker.CheckToStart(4)", "TutorialFacade.SetUp",
                                        "TutorialFacade.OnUpdate(0.5)", "TouchUIPresenter.SetUp"}));
}

}  // namespace
