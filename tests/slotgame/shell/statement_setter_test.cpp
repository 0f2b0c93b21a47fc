// The check-out's skip button (the leading boxes the gained intimacy reaches open at once) and its order of
// steps.
#include "slotgame/shell/statement_setter.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/runtime.h"
#include "framework/audio/audio_players.h"
#include "rewards/before_statement_pet_state_holder.h"
#include "rewards/reward_room_setters.h"
#include "rewards/treasure/treasure_box_check_out.h"
#include "support/call_recorder.h"
#include "support/heard_sounds.h"
#include "support/reward_fakes.h"

namespace {

using namespace GameLogic::LittlePirrinGame;
using namespace GameLogic::RewardSystem;
using Strings = std::vector<std::string>;

// Puts the real skip handler and facade on top of fakes for the boxes, the panel, the check-out
// and the statement. The fakes share one recorder, so their calls can be compared as a single
// sequence.
struct SkipRig {
  SkipRig() {
    // The 3 comes back as the argument of GetLevelOfTreasureBox. The 40 must not count towards the
    // thresholds: in the case with a gain of 99, 99 + 40 = 139 would open the box at 100.
    state->SetPetState(3, 40);
    handler = std::make_shared<SkipTreasureBoxHandler>(getter, state, panel, sounds.sound);
    facade = std::make_shared<SkipStatementFacade>(handler, checkOut, statement);
  }
  // The skip pressed with these thresholds and this gain; the panel's calls.
  Strings Skip(const std::vector<int>& thresholds, int gained) {
    getter->SetTreasureBoxes(TestSupport::TreasureBoxesOpeningAt(thresholds));
    state->SetIncreasePetIntimacy(gained);
    // Cleared after the inputs are set, so the record holds what the skip itself causes.
    recorder->Clear();
    facade->SkipOpenTreasureBoxProcess();
    Strings calls;
    // Keeps the panel's calls and cuts off their prefix, which is 26 characters long with its dot.
    for (const auto& call : recorder->Calls())
      if (call.rfind("TreasureBoxPanelPresenter.", 0) == 0) calls.push_back(call.substr(26));
    return calls;
  }

  // Declared before the sounds, which are built from it.
  Engine::Runtime runtime;
  TestSupport::HeardSounds sounds{runtime};
  std::shared_ptr<TestSupport::CallRecorder> recorder = std::make_shared<TestSupport::CallRecorder>();
  std::shared_ptr<TestSupport::FakeTreasureBoxGetter> getter =
      std::make_shared<TestSupport::FakeTreasureBoxGetter>(recorder);
  std::shared_ptr<BeforeStatementPetStateHolder> state = std::make_shared<BeforeStatementPetStateHolder>();
  std::shared_ptr<TreasureBoxPanelPresenter> panel =
      std::make_shared<TestSupport::FakeTreasureBoxPanelPresenter>(recorder);
  std::shared_ptr<OpenAwardBoxHandler> checkOut =
      std::make_shared<TestSupport::FakeOpenAwardBoxHandler>(recorder);
  std::shared_ptr<StatementPresenter> statement =
      std::make_shared<TestSupport::FakeStatementPresenter>(recorder);
  // These two are made in the constructor's body, once the sounds and the fakes they take exist.
  std::shared_ptr<SkipTreasureBoxHandler> handler;
  std::shared_ptr<SkipStatementFacade> facade;
};

TEST(SkipTreasureBoxHandler, OpensTheLeadingBoxesTheGainReaches) {
  struct Case {
    const char* name;
    std::vector<int> thresholds;
    int gained;
    Strings panel;
  };
  // With a gain of 350, the thresholds 100 and 300 are reached and 600 is not, so two boxes open
  // from the front and indices 0 and 1 are unlocked. When no box is reached, or there are none,
  // the panel is told that the progress has ended instead.
  const Case cases[] = {
      {"two of three",
       {100, 300, 600},
       350,
       {"SetIntimacyViewData(350)", "OpenFreeBtnFromFront(2)", "UnlockTreasureBox(0)",
        "UnlockTreasureBox(1)"}},
      {"none reached", {100, 300, 600}, 99, {"SetIntimacyViewData(99)", "OnProgressEndEvent"}},
      {"unsorted: the first above stops",
       {100, 600, 300},
       350,
       {"SetIntimacyViewData(350)", "OpenFreeBtnFromFront(1)", "UnlockTreasureBox(0)"}},
      {"equal opens",
       {100, 300, 600},
       300,
       {"SetIntimacyViewData(300)", "OpenFreeBtnFromFront(2)", "UnlockTreasureBox(0)",
        "UnlockTreasureBox(1)"}},
      {"all of two",
       {100, 300},
       1000,
       {"SetIntimacyViewData(1000)", "OpenFreeBtnFromFront(2)", "UnlockTreasureBox(0)",
        "UnlockTreasureBox(1)"}},
      {"no boxes", {}, 500, {"SetIntimacyViewData(500)", "OnProgressEndEvent"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new rig for each case keeps the pet state and the panel from carrying over.
    SkipRig rig;
    EXPECT_EQ(rig.Skip(c.thresholds, c.gained), c.panel);
  }
}

TEST(SkipStatementFacade, StopsTheStatementAndTheOpeningFirstThenPlaysTheMedalOverASilence) {
  SkipRig rig;
  // Forgets what the source did while the rig was built, so that the first call seen below belongs
  // to the skip.
  rig.sounds.source->ClearCalls();
  rig.Skip({100, 300, 600}, 350);
  Strings calls = rig.recorder->Calls();
  // Must be an ASSERT: the ranges below read five calls and would run past the end of a shorter
  // list.
  ASSERT_GE(calls.size(), 5u);
  // The timer, the skip button and the running box opening are dealt with before the boxes are
  // looked up, so the old process cannot go on beside the skip.
  EXPECT_EQ(Strings(calls.begin(), calls.begin() + 5),
            (Strings{"StatementPresenter.CancelTimer", "StatementPresenter.CloseSkipButton",
                     "OpenAwardBoxHandler.CancelOpenTreasureBoxProcess",
                     "TreasureBoxGetter.GetLevelOfTreasureBox(3)",
                     "TreasureBoxPanelPresenter.SetIntimacyViewData(350)"}));
  const auto& audio = rig.sounds.source->Calls();
  ASSERT_FALSE(audio.empty());
  // The source is stopped before anything else, and the medal's sound is the one that follows.
  EXPECT_EQ(audio.front().operation, "Stop");
  EXPECT_EQ(rig.sounds.Heard(), Strings{"GetMedal"});
}

}  // namespace
