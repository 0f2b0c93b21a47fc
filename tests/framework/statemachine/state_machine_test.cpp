/*
 * Drives the state machine with two recording states that append each callback to one shared
 * journal, so a test can compare the exact order of calls across states. The fixture clears the
 * journal before each test and supplies a new machine plus one idle and one enter state, neither
 * of them added yet. A test adds states and named transitions, then sets the initial state before
 * calling Transit, because Transit and GetCurrentState raise an argument error while there is no
 * current state.
 */
#include "framework/statemachine/state_machine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/exceptions.h"
#include "support/thrown_message.h"

using namespace GameFramework::StateMachineSystem;

namespace {

std::vector<std::string> journal;

class RecordingState : public State {
 public:
  explicit RecordingState(std::string tag) : tag_(std::move(tag)) {}
  void SetUp() override { journal.push_back(tag_ + ".SetUp"); }
  void OnEnter() override {
    journal.push_back(tag_ + ".OnEnter");
    // The hook runs after the journal entry, so anything it triggers is logged behind this state's
    // own OnEnter. It is empty by default and then skipped.
    if (onEnter) onEnter();
  }
  void OnUpdate() override { journal.push_back(tag_ + ".OnUpdate"); }
  void OnLeave() override { journal.push_back(tag_ + ".OnLeave"); }
  StateMachine* Machine() const { return stateMachine_; }
  std::function<void()> onEnter;

 private:
  std::string tag_;
};

class IdleState : public RecordingState {
 public:
  IdleState() : RecordingState("Idle") {}
};
class EnterState : public RecordingState {
 public:
  EnterState() : RecordingState("Enter") {}
};

struct StateMachineFixture : ::testing::Test {
  // The journal is a global that outlives the fixture, so entries of an earlier test would
  // otherwise show up in this one.
  void SetUp() override { journal.clear(); }
  StateMachine machine;
  std::shared_ptr<IdleState> idle = std::make_shared<IdleState>();
  std::shared_ptr<EnterState> enter = std::make_shared<EnterState>();
};

std::string ArgumentMessage(const std::function<void()>& call) {
  return ThrownMessage<GameFramework::ArgumentException>(call);
}

}  // namespace

TEST_F(StateMachineFixture, TheFourErrorTexts) {
  EXPECT_EQ(ArgumentMessage([&] { machine.Transit("Init"); }), "Current State is null, initState not set?");
  EXPECT_EQ(ArgumentMessage([&] { machine.GetCurrentState(); }), "Current State is null, initState not set?");
  machine.AddState(idle);
  // The comparison is exact, so the two spaces in the expected text are part of the message.
  EXPECT_EQ(ArgumentMessage([&] { machine.AddState(idle); }), "state  already added.");
  machine.AddTransition(idle, "Init", enter);
  EXPECT_EQ(ArgumentMessage([&] { machine.AddTransition(idle, "Init", idle); }),
            "Transition Init already added.");
  machine.SetInitState(idle);
  EXPECT_EQ(ArgumentMessage([&] { machine.Transit("Facility"); }),
            "Transit failed! FromState:IdleState transitName:Facility");
}

TEST_F(StateMachineFixture, SetUpInOrderAddedAndInitStateIsNotEntered) {
  machine.AddState(enter);
  machine.AddState(idle);
  // The state knows its machine as soon as it is added, before SetUp has run.
  EXPECT_EQ(idle->Machine(), &machine);
  machine.SetUp();
  machine.OnUpdate();  // no current state: nothing
  machine.SetInitState(idle);
  machine.OnUpdate();
  machine.EnterInitState();
  EXPECT_EQ(journal,
            (std::vector<std::string>{"Enter.SetUp", "Idle.SetUp", "Idle.OnUpdate", "Idle.OnEnter"}));
  EXPECT_EQ(machine.GetCurrentState(), idle);
}

TEST_F(StateMachineFixture, TransitLeavesAndEntersSynchronouslyFollowingTheCurrentState) {
  machine.AddState(idle);
  machine.AddState(enter);
  machine.AddTransition(idle, "Init", enter);
  machine.AddTransition(enter, "Init", enter);  // same name from another state; to itself
  machine.AddTransition(enter, "Idle", idle);
  machine.SetInitState(idle);
  machine.Transit("Init");  // never entered, still left
  machine.Transit("Init");
  EXPECT_EQ(journal,
            (std::vector<std::string>{"Idle.OnLeave", "Enter.OnEnter", "Enter.OnLeave", "Enter.OnEnter"}));

  journal.clear();
  // The nested Transit completes inside Enter's OnEnter, so Idle is entered before the outer
  // Transit returns. A queued transition would put "after Transit" ahead of the second OnLeave.
  enter->onEnter = [&] { machine.Transit("Idle"); };
  machine.Transit("Init");
  journal.push_back("after Transit");
  EXPECT_EQ(journal, (std::vector<std::string>{"Enter.OnLeave", "Enter.OnEnter", "Enter.OnLeave",
                                               "Idle.OnEnter", "after Transit"}));
  EXPECT_EQ(machine.GetCurrentState(), idle);
}

TEST(StateTypeName, DropsNamespaces) {
  IdleState state;
  EXPECT_EQ(TypeNameOf(state), "IdleState");
}
