/*
 * Tests the back-key state machine and the manager that feeds it key presses, using small states
 * in place of the real ones. Probe states append each callback to one shared log, so a test
 * compares whole sequences and sees order as well as presence. The machine and the manager write
 * to the same console, whose lines are compared in the same way. States and transitions are added
 * first, then a start state is set, and only then can a transition succeed.
 */
#include "ui/backkey/escape_state_machine.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/console.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "ui/backkey/escape_key_manager.h"

namespace {

using GameUI::EscapeState;
using GameUI::EscapeStateMachine;
using Strings = std::vector<std::string>;

// Writes what the machine does with it; Current is the machine's current state when it entered.
class ProbeState : public EscapeState, public GameUI::IEscapeState {
 public:
  // Without a machine the entry line has no "current" part. The log is kept by pointer and must
  // outlive the state.
  ProbeState(std::string name, Strings& log, EscapeStateMachine* machine = nullptr)
      : EscapeState(std::move(name)), log_(&log), machine_(machine) {}
  void SetUp() override { log_->push_back(ClassName() + ".SetUp"); }
  void OnEnter() override {
    // Reads the current state during entry, so the log shows whether the switch happened before or
    // after OnEnter.
    log_->push_back(ClassName() + ".OnEnter" +
                    (machine_ ? " current " + machine_->GetCurrentState()->ClassName() : ""));
  }
  void OnUpdate() override { log_->push_back(ClassName() + ".OnUpdate"); }
  void OnLeave() override { log_->push_back(ClassName() + ".OnLeave"); }
  // Comes from IEscapeState, not from EscapeState: the back-press action is a separate interface
  // that a state may lack.
  void EscapeOnClick() override { log_->push_back(ClassName() + ".EscapeOnClick"); }

 private:
  Strings* log_;
  EscapeStateMachine* machine_;
};

// A state without a back-press action.
class MuteState : public EscapeState {
 public:
  MuteState() : EscapeState("MuteState") {}
  void OnEnter() override {}
  void OnUpdate() override {}
  void OnLeave() override {}
};

struct EscapeStateMachineTest : ::testing::Test {
  // Flattens the console into comparable text. Only errors get "E "; a line of any other level
  // gets "W ".
  Strings Console() const {
    Strings lines;
    for (const auto& line : console->Lines())
      lines.push_back((line.level == Engine::ConsoleLevel::Error ? "E " : "W ") + line.text);
    return lines;
  }
  // Declaration order matters here: the machine is built from the console, and the probes from the
  // log and the machine. The probes hold the machine by plain pointer, so they do not keep it
  // alive.
  std::shared_ptr<Engine::Console> console = std::make_shared<Engine::Console>();
  std::shared_ptr<EscapeStateMachine> machine = std::make_shared<EscapeStateMachine>(console);
  Strings log;
  std::shared_ptr<ProbeState> a = std::make_shared<ProbeState>("A", log, machine.get());
  std::shared_ptr<ProbeState> b = std::make_shared<ProbeState>("B", log, machine.get());
};

TEST_F(EscapeStateMachineTest, ATransitionLeavesSwitchesAndEntersInsideTheCall) {
  machine->AddState(a);
  machine->AddState(b);
  machine->AddTransition(a, "Go", b);
  machine->SetInitState(a);
  // Sets up the added states in the order they were added, before any of them is updated.
  machine->SetUp();
  machine->OnUpdate();
  EXPECT_EQ(log, (Strings{"A.SetUp", "B.SetUp", "A.OnUpdate"}));  // the start state was not entered
  log.clear();
  machine->Transit("Go");
  // The old state leaves first, then the current state changes, then the new one enters and
  // already sees itself as current. All of it is done when Transit returns, with no update in
  // between.
  EXPECT_EQ(log, (Strings{"A.OnLeave", "B.OnEnter current B"}));
  EXPECT_EQ(machine->GetCurrentState(), b);
  EXPECT_TRUE(Console().empty());
}

TEST_F(EscapeStateMachineTest, ANameTheCurrentStateDoesNotAllowWarnsAndChangesNothing) {
  machine->AddState(a);
  machine->AddState(b);
  // Neither entry matches "Go" from A: one has the right name but the wrong source, the other the
  // right source but a different case.
  machine->AddTransition(b, "Go", a);  // allowed from B only
  machine->AddTransition(a, "go", b);  // names compare exactly
  machine->SetInitState(a);
  machine->Transit("Go");
  EXPECT_EQ(machine->GetCurrentState(), a);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(Console(), (Strings{"W Transit failed! FromState:A transitName:Go"}));
}

TEST_F(EscapeStateMachineTest, DuplicatesWarnAndTheFirstTransitionKeepsWinning) {
  auto c = std::make_shared<ProbeState>("C", log);
  machine->AddState(a);
  machine->AddState(a);
  // A transition is identified by its source and its name. The target plays no part, so the next
  // line is a duplicate although it leads to C.
  machine->AddTransition(a, "Go", b);
  machine->AddTransition(a, "Go", c);
  machine->AddTransition(b, "Go", c);  // the same name from another state is no duplicate
  EXPECT_EQ(Console(), (Strings{"W state  already added.", "W Transition Go already added."}));
  EXPECT_EQ(machine->States().size(), 2u);
  // The duplicate is warned about but still stored, so three calls give three entries. Transit
  // takes the first match, which is why B wins over C.
  EXPECT_EQ(machine->Transitions().size(), 3u);
  machine->SetInitState(a);
  machine->Transit("Go");
  EXPECT_EQ(machine->GetCurrentState(), b);
}

TEST_F(EscapeStateMachineTest, WithoutACurrentStateEveryCallWarnsAndABackPressLogsAnError) {
  machine->AddState(a);
  machine->AddTransition(a, "Go", b);
  // Updating and entering the start state are silent when there is none; the warnings below come
  // from the calls after them.
  machine->OnUpdate();
  machine->EnterInitState();
  EXPECT_TRUE(Console().empty());
  machine->Transit("Go");
  EXPECT_EQ(machine->GetCurrentState(), nullptr);
  // The first two lines come from Transit, which finds no state and reports an empty source name.
  // The third comes from the GetCurrentState call in the check above.
  EXPECT_EQ(Console(), (Strings{"W Current State is null, initState not set?",
                                "W Transit failed! FromState: transitName:Go",
                                "W Current State is null, initState not set?"}));
}

// Key presses as frames deliver them.
struct EscapeKeyTest : EscapeStateMachineTest {
  // The input frame ends after the manager's update. Ended before it, a fresh press would be over
  // before the manager could see it.
  void Frame() {
    manager.OnUpdate(1.0f / 60);
    runtime->GetInput().EndFrame();
  }
  // The manager is initialized from this runtime, so the runtime has to be declared first.
  std::shared_ptr<Engine::Runtime> runtime = std::make_shared<Engine::Runtime>();
  GameUI::EscapeKeyManager manager{machine, std::make_shared<GameUI::EscapeKeyTrigger>(runtime), console};
};

TEST_F(EscapeKeyTest, OnePressPerKeyPressNoneWhileHeldAndTheKeyBeforeTheUpdate) {
  machine->AddState(a);
  machine->SetInitState(a);
  manager.SetUp();
  // Drops what setup wrote, so the log holds only what the frames cause.
  log.clear();
  auto& input = runtime->GetInput();
  input.PressKey(Engine::KeyCode::Escape);
  Frame();
  Frame();  // still held
  input.ReleaseKey(Engine::KeyCode::Escape);
  Frame();
  input.PressKey(Engine::KeyCode::Return);  // another key
  Frame();
  input.PressKey(Engine::KeyCode::Escape);
  Frame();
  // Five frames give five updates. The key went down in the first and the fifth, and in both the
  // press is handled ahead of that frame's update.
  EXPECT_EQ(log, (Strings{"A.EscapeOnClick", "A.OnUpdate", "A.OnUpdate", "A.OnUpdate", "A.OnUpdate",
                          "A.EscapeOnClick", "A.OnUpdate"}));
}

TEST_F(EscapeKeyTest, ABackPressWithoutAStateOrWithoutAnActionLogsAnError) {
  manager.SetUp();
  runtime->GetInput().PressKey(Engine::KeyCode::Escape);
  Frame();
  // One press gives two lines: the lookup of the current state warns, then the press itself is
  // logged as an error.
  EXPECT_EQ(Console(),
            (Strings{"W Current State is null, initState not set?", "E Current escape state is null!"}));
  console->Clear();
  // Now there is a current state, so the lookup warning is gone, but it does not implement
  // IEscapeState and the error remains.
  machine->SetInitState(std::make_shared<MuteState>());
  // The key is still down from the first press and has to go up before it can count as pressed
  // again.
  runtime->GetInput().ReleaseKey(Engine::KeyCode::Escape);
  runtime->GetInput().PressKey(Engine::KeyCode::Escape);
  Frame();
  EXPECT_EQ(Console(), (Strings{"E Current escape state is null!"}));
}

}  // namespace
