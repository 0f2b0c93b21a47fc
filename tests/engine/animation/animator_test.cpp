/*
 * Tests the animator's state machine, first advanced by hand and then as a component that
 * Runtime::Step drives. The settings list layers of states, the transitions between them and the
 * parameters that steer those. Setters such as SetTrigger only store a value; the next Advance
 * takes a transition it allows and moves the clip time on, so a case sets, advances and then reads
 * the state info. Play acts at once instead. Clip events passed on the way wait for
 * TakeFiredEvents, or go to the object's receivers when a runtime is in charge.
 */
#include "engine/animation/animator.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/console.h"

using Engine::Animator;
using Engine::AnimatorParameterType;

namespace {

// An effect object: idles, opens on a trigger, then falls back to idle; a second layer blinks.
Engine::AnimatorSettings EffectSettings() {
  Engine::AnimatorSettings s;
  s.layers = {{.name = "Base Layer",
               .states = {{.name = "Idle", .length = 1.0f, .loop = true},
                          {.name = "Open", .length = 0.5f, .tag = "Busy"},
                          {.name = "Hide", .length = 0.25f, .tag = "Busy"}},
               .defaultState = "Idle"},
              {.name = "Face", .states = {{.name = "Blink", .length = 2.0f}}}};
  // A transition without a from state can leave any state. One without trigger or conditions waits
  // until its state has played through, so Open falls back to Idle after 0.5 s, while Hide has no
  // such exit and stays.
  s.transitions = {{.from = "Idle", .trigger = "Open", .to = "Open"},
                   {.from = "Open", .to = "Idle"},
                   {.trigger = "Hide", .to = "Hide"}};
  // A parameter declared without a type is a trigger.
  s.parameters = {{.name = "Open"},
                  {.name = "Hide"},
                  {.name = "Happy", .type = AnimatorParameterType::Bool, .defaultValue = 1},
                  {.name = "Count", .type = AnimatorParameterType::Int},
                  {.name = "Blend", .type = AnimatorParameterType::Float}};
  return s;
}

}  // namespace

// The trigger's transition is taken before the frame's delta is applied, so the entering frame
// already counts: 0.1 s of a 0.5 s clip is 0.2. Frames of 0.1, 0.1 and 0.3 s then add up to the
// full clip.
TEST(Animator, TriggerMovesToTheTransitionsStateAndReportsItsLength) {
  Animator animator(EffectSettings());
  EXPECT_EQ(animator.GetCurrentAnimatorStateInfo(0).name, "Idle");
  animator.SetTrigger("Open");
  EXPECT_EQ(animator.GetCurrentAnimatorStateInfo(0).name, "Idle");  // taken in the next frame
  animator.Advance(0.1f);
  const auto info = animator.GetCurrentAnimatorStateInfo(0);
  EXPECT_EQ(info.name, "Open");
  EXPECT_TRUE(info.IsTag("Busy"));
  EXPECT_FLOAT_EQ(info.length, 0.5f);
  EXPECT_FLOAT_EQ(info.normalizedTime, 0.2f);
  // The trigger was used up: a second frame does not restart the state.
  animator.Advance(0.1f);
  EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.4f);
  // Played through once: the exit transition returns to idle.
  animator.Advance(0.3f);
  EXPECT_EQ(animator.GetCurrentAnimatorStateInfo(0).name, "Idle");
}

// A trigger no transition can use is not dropped at the end of the frame; it waits until one
// consumes it, here after the later Play("Idle").
TEST(Animator, TriggerWithoutATransitionFromTheStateStaysSet) {
  Animator animator(EffectSettings());
  animator.Play("Hide");
  animator.SetTrigger("Open");  // Hide has no Open transition
  animator.Advance(0.1f);
  EXPECT_EQ(animator.GetCurrentAnimatorStateInfo(0).name, "Hide");
  animator.Play("Idle");
  animator.Advance(0.1f);
  EXPECT_EQ(animator.GetCurrentAnimatorStateInfo(0).name, "Open");
  animator.SetTrigger("Hide");  // any-state transition
  // A zero delta still takes transitions.
  animator.Advance(0.0f);
  EXPECT_EQ(animator.GetCurrentAnimatorStateInfo(0).name, "Hide");
}

// Without a layer Play searches the layers, which finds Blink on layer 1; with layer 0 given the
// same name fails. A failed call returns false and leaves the current state alone.
TEST(Animator, PlayStartsAtOnceFromTheGivenTimeOnTheLayerThatHasTheState) {
  Animator animator(EffectSettings());
  EXPECT_TRUE(animator.Play("Blink"));
  EXPECT_EQ(animator.GetCurrentAnimatorStateInfo(1).name, "Blink");
  // The start time is a fraction of the clip, not seconds: 0.5 here means 0.25 s into Open.
  EXPECT_TRUE(animator.Play("Open", 0, 0.5f));
  EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
  animator.Advance(0.1f);
  EXPECT_TRUE(animator.Play("Open"));  // playing again restarts from 0
  EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
  EXPECT_FALSE(animator.Play("Missing"));
  EXPECT_FALSE(animator.Play("Blink", 0));
  EXPECT_EQ(animator.GetCurrentAnimatorStateInfo(0).name, "Open");
}

// The target's clip already runs during the blend, so Hide becomes current part way through: two
// frames of 0.1 s are 0.2 s of its 0.25 s, or 0.8.
TEST(Animator, CrossFadeKeepsTheOldStateCurrentUntilTheBlendEnds) {
  Animator animator(EffectSettings());
  animator.CrossFade("Hide", 0.2f);
  EXPECT_TRUE(animator.IsInTransition(0));
  animator.Advance(0.1f);
  EXPECT_EQ(animator.GetCurrentAnimatorStateInfo(0).name, "Idle");
  EXPECT_EQ(animator.GetNextAnimatorStateInfo(0)->name, "Hide");
  animator.Advance(0.1f);
  EXPECT_FALSE(animator.IsInTransition(0));
  EXPECT_EQ(animator.GetCurrentAnimatorStateInfo(0).name, "Hide");
  EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.8f);
}

// Rebind restores the default state and the default parameter values, and drops pending triggers;
// a kept Hide trigger would show in the frame that follows it.
TEST(Animator, ParametersClipsAndRebind) {
  Animator animator(EffectSettings());
  EXPECT_TRUE(animator.GetBool("Happy"));
  animator.SetBool("Happy", false);
  animator.SetInteger("Count", 3);
  animator.SetFloat("Blend", 0.5f);
  animator.SetFloat("Count", 9.0f);  // wrong type: ignored
  animator.SetInteger("Unknown", 1);
  EXPECT_FALSE(animator.GetBool("Happy"));
  EXPECT_EQ(animator.GetInteger("Count"), 3);
  EXPECT_FLOAT_EQ(animator.GetFloat("Blend"), 0.5f);
  EXPECT_FALSE(animator.HasParameter("Unknown"));
  EXPECT_EQ(animator.GetClipLength("Hide"), 0.25f);
  EXPECT_EQ(animator.GetClipLength("Nope"), std::nullopt);
  // One clip for each state, counted over both layers.
  EXPECT_EQ(animator.AnimationClips().size(), 4u);
  animator.Play("Open");
  animator.SetTrigger("Hide");
  animator.Rebind();
  EXPECT_EQ(animator.GetCurrentAnimatorStateInfo(0).name, "Idle");
  EXPECT_TRUE(animator.GetBool("Happy"));
  animator.Advance(0.1f);
  EXPECT_EQ(animator.GetCurrentAnimatorStateInfo(0).name, "Idle");
  // A layer index out of range gives an empty info instead of failing.
  EXPECT_EQ(animator.GetCurrentAnimatorStateInfo(5).name, "");
}

#include "engine/core/runtime.h"

TEST(AnimatorComponent, AdvancesWithTheFramesDeltaAndResetsWhenSwitchedOff) {
  Engine::Runtime runtime;
  auto& object = runtime.CreateObject("Effect");
  auto* animator = object.AddComponent<Animator>(EffectSettings());
  animator->SetTrigger("Open");
  runtime.Step(0.1f);
  EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "Open");
  EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.2f);

  // With a time scale of 0 the default update mode holds the clip at 0.2. UnscaledTime ignores the
  // scale, so the same step adds 0.1 s and reaches 0.4.
  runtime.GetTime().SetTimeScale(0);
  runtime.Step(0.1f);
  EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.2f);
  animator->SetUpdateMode(Engine::AnimatorUpdateMode::UnscaledTime);
  runtime.Step(0.1f);
  EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.4f);

  // No time passes between the two calls and Open is only at 0.4, so the return to Idle comes from
  // the switching itself, not from playing through.
  object.SetActive(false);
  object.SetActive(true);
  EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "Idle");
}

namespace {

// A path clip of 2 s with events at its start, in its middle and at its end, and a looping idle.
Engine::AnimatorSettings PathSettings() {
  Engine::AnimatorSettings s;
  // The events of Path stand out of time order, end first, so a case that expects time order
  // proves the animator does not simply follow the list. Their times are clip seconds, not
  // fractions.
  s.layers = {{.states = {{.name = "Idle",
                           .length = 1.0f,
                           .loop = true,
                           .events = {{.time = 0.5f, .functionName = "Blink"}}},
                          {.name = "Path",
                           .length = 2.0f,
                           .events = {{.time = 2.0f, .functionName = "OnAnimEnd"},
                                      {.time = 0, .functionName = "PlayPet0Anim", .stringParameter = "Jump"},
                                      {.time = 1.0f,
                                       .functionName = "TriggerPetAnimByIndex",
                                       .stringParameter = "Sit",
                                       .intParameter = 1}}}}}};
  return s;
}

std::vector<std::string> Names(const std::vector<Engine::AnimationEvent>& events) {
  std::vector<std::string> names;
  for (const auto& event : events) names.push_back(event.functionName);
  return names;
}

// Takes every call by name; answers for the names it knows.
class Receiver : public Engine::Component, public Engine::IAnimationEventReceiver {
 public:
  // The return value tells whether the call was accepted. Blink is recorded but refused, so a case
  // can see both that the receiver was asked and that the refusal leads to a warning.
  bool ReceiveAnimationEvent(const Engine::AnimationEvent& event) override {
    calls.push_back(event.functionName + "(" + event.stringParameter + "," +
                    std::to_string(event.intParameter) + ")");
    return event.functionName != "Blink";
  }
  std::vector<std::string> calls;
};

}  // namespace

TEST(AnimatorEvents, AStatesEventsFireOnceEachInTimeOrderAsItsTimePassesThem) {
  struct Step {
    float delta;
    std::vector<std::string> fired;
  };
  // The clip time after the rows is 0, 0.5, 0.99, 1.01 and 2.01, then past the end. An event fires
  // in the row that crosses it: the one at 1.0 lies between 0.99 and 1.01, and the one at 0 needs
  // time to move first.
  const Step steps[] = {
      {0.0f, {}},  // no time passed, no event
      {0.5f, {"PlayPet0Anim"}},
      {0.49f, {}},
      {0.02f, {"TriggerPetAnimByIndex"}},
      {1.0f, {"OnAnimEnd"}},
      {1.0f, {}},  // played through: nothing again
  };
  Animator animator(PathSettings());
  animator.Play("Path");
  for (const auto& step : steps) {
    // Taking the events empties the list, so each row sees only its own frame.
    animator.Advance(step.delta);
    EXPECT_EQ(Names(animator.TakeFiredEvents()), step.fired) << step.delta;
  }
  // One long frame passes all three in time order.
  animator.Play("Path");
  animator.Advance(3.0f);
  EXPECT_EQ(Names(animator.TakeFiredEvents()),
            (std::vector<std::string>{"PlayPet0Anim", "TriggerPetAnimByIndex", "OnAnimEnd"}));
  // A looping state meets its event on every loop.
  animator.Play("Idle");
  // On a 1 s loop, 2.2 s crosses the event at 0.5 and 1.5; the next crossing would be at 2.5.
  animator.Advance(2.2f);
  EXPECT_EQ(Names(animator.TakeFiredEvents()), (std::vector<std::string>{"Blink", "Blink"}));
}

TEST(AnimatorEvents, TheFrameCallsTheObjectsReceiversOnScaledTimeAndWarnsOfAnUnreceivedOne) {
  Engine::Runtime runtime;
  auto& object = runtime.CreateObject("Facility");
  auto* animator = object.AddComponent<Animator>(PathSettings());
  auto* receiver = object.AddComponent<Receiver>();
  animator->Play("Path");
  runtime.GetTime().SetTimeScale(0);
  runtime.Step(0.5f);
  EXPECT_TRUE(receiver->calls.empty());  // stopped time plays no event
  runtime.GetTime().SetTimeScale(1);
  // From the clip's start, 1.5 s crosses the events at 0 and 1 but not the one at 2. The first
  // arrives only now because the earlier step moved no time.
  runtime.Step(1.5f);
  EXPECT_EQ(receiver->calls,
            (std::vector<std::string>{"PlayPet0Anim(Jump,0)", "TriggerPetAnimByIndex(Sit,1)"}));
  animator->Play("Idle");
  // This crosses Blink at 0.5. The receiver gets the call but returns false, which counts as
  // having no receiver.
  runtime.Step(0.6f);
  EXPECT_EQ(receiver->calls.back(), "Blink(,0)");
  // Must be an ASSERT, because back() on an empty list is undefined.
  ASSERT_FALSE(runtime.GetConsole().Lines().empty());
  EXPECT_EQ(runtime.GetConsole().Lines().back().text, "'Facility' AnimationEvent 'Blink' has no receiver!");
}

// Transitions are matched by name: a name no state has or a trigger of another type never fires, a
// twice-declared parameter is one with the later declaration's type, and an unnamed state takes the unnamed
// played-through transition.
TEST(Animator, TransitionsMatchStatesAndTriggersByName) {
  Engine::AnimatorSettings s;
  s.layers = {{.states = {{.name = "Sit", .length = 1},
                          {.name = "Walk", .length = 1},
                          {.name = "Sit", .length = 2},
                          {.name = "", .length = 0.5f},
                          {.name = "Run", .length = 1}}}};
  // Entries are tried in order. The first three can never be taken: no state is called Nowhere,
  // Count is not a trigger and no state is called Missing. That leaves the fourth to move Sit to
  // Walk. The last one names a layer that these settings do not have.
  s.transitions = {{.from = "Nowhere", .trigger = "Go", .to = "Run"},
                   {.from = "Sit", .trigger = "Count", .to = "Run"},
                   {.from = "Sit", .trigger = "Go", .to = "Missing"},
                   {.from = "Sit", .trigger = "Go", .to = "Walk"},
                   {.from = "", .to = "Run"},
                   {.layer = 3, .trigger = "Go", .to = "Run"}};
  s.parameters = {{.name = "Go", .type = AnimatorParameterType::Bool},
                  {.name = "Count", .type = AnimatorParameterType::Int},
                  {.name = "Go"}};
  Animator animator(s);
  animator.Play("Sit", 0);
  animator.SetInteger("Count", 1);  // not a trigger: never fires
  animator.Advance(0.1f);
  EXPECT_EQ(animator.GetCurrentAnimatorStateInfo(0).name, "Sit");
  EXPECT_FALSE(animator.GetBool("Go"));  // declared again as a trigger
  // "Sit" leaves by the first transition that names it, a trigger and a state that exist.
  animator.SetTrigger("Go");
  animator.Advance(0.1f);
  EXPECT_EQ(animator.GetCurrentAnimatorStateInfo(0).name, "Walk");
  // The unnamed state plays through into "Run".
  animator.Play("", 0);
  animator.Advance(0.6f);
  EXPECT_EQ(animator.GetCurrentAnimatorStateInfo(0).name, "Run");
}

// A path animator: an integer selects the path that leaves the idle state; the path plays once and returns
// to idle, so it plays again only if the integer still selects it.
TEST(Animator, ConditionsOnParametersStartAPathOnceTheyHold) {
  using Mode = Engine::AnimatorConditionMode;
  Engine::AnimatorSettings s;
  s.layers = {{.states = {{.name = "Idle", .length = 1, .loop = true},
                          {.name = "Path1", .length = 1},
                          {.name = "Path2", .length = 1},
                          {.name = "Fast", .length = 1},
                          {.name = "Any", .length = 1}}}};
  s.parameters = {{.name = "ActionID", .type = AnimatorParameterType::Int},
                  {.name = "Speed", .type = AnimatorParameterType::Float},
                  {.name = "Go"}};
  // An entry with conditions is taken as soon as they all hold, without waiting for the clip to
  // end, while the bare Path1 and Path2 entries do wait. The last entry asks about an undeclared
  // parameter: if that counted as false, IfNot would send Idle to Fast in the first frame.
  s.transitions = {{.from = "Idle", .to = "Path1", .conditions = {{"ActionID", Mode::Equals, 1}}},
                   {.from = "Idle", .to = "Path2", .conditions = {{"ActionID", Mode::Equals, 2}}},
                   {.from = "Path1", .to = "Idle"},
                   {.from = "Path2", .to = "Idle"},
                   {.from = "Idle",
                    .trigger = "Go",
                    .to = "Fast",
                    .conditions = {{"Speed", Mode::Greater, 1}, {"ActionID", Mode::Less, 1}}},
                   {.to = "Any", .conditions = {{"ActionID", Mode::Equals, 9}}},
                   {.from = "Idle", .to = "Fast", .conditions = {{"Missing", Mode::IfNot, 0}}}};
  Animator animator(s);
  auto state = [&] { return animator.GetCurrentAnimatorStateInfo(0).name; };
  animator.Advance(0.5f);
  EXPECT_EQ(state(), "Idle") << "a condition on an undeclared parameter never holds";
  animator.SetInteger("ActionID", 2);
  animator.Advance(0.1f);
  EXPECT_EQ(state(), "Path2");
  animator.SetInteger("ActionID", 0);
  animator.Advance(1.0f);
  EXPECT_EQ(state(), "Idle");
  animator.Advance(1.0f);
  EXPECT_EQ(state(), "Idle") << "no path selected any more";
  animator.SetInteger("ActionID", 1);
  animator.Advance(0.1f);
  animator.Advance(1.0f);
  // The frame before took Path1 from 0.1 s past its 1 s end; ActionID is still 1, so the path is
  // running again.
  animator.Advance(0.1f);
  EXPECT_EQ(state(), "Path1") << "still selected: played again";
  // Trigger and conditions together: the trigger waits, unused, until the conditions hold.
  animator.Rebind();
  animator.SetTrigger("Go");
  // Greater is strict, so a Speed of exactly 1 does not pass. Rebind has put ActionID back to 0,
  // so the Less condition already holds and Speed alone decides.
  animator.SetFloat("Speed", 1);
  animator.Advance(0.1f);
  EXPECT_EQ(state(), "Idle");
  animator.SetFloat("Speed", 2);
  animator.Advance(0.1f);
  EXPECT_EQ(state(), "Fast");
  // From any state: entered once and not restarted while the condition holds.
  animator.SetInteger("ActionID", 9);
  animator.Advance(0.1f);
  // The entry without a from state also applies while Any is current. Entering it again here would
  // leave 0.5 instead of the 0.6 that both frames add up to.
  animator.Advance(0.5f);
  EXPECT_EQ(state(), "Any");
  EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.6f);
}

// An event at a played clip's last instant fires in the frame that reaches that instant exactly, once.
TEST(AnimatorEvents, AnEventAtAPlayedClipsEndFiresWhenAFrameLandsOnIt) {
  Engine::AnimatorSettings s;
  s.layers = {{.states = {{.name = "Path", .length = 1, .events = {{.time = 1, .functionName = "OnAnimEnd"}}},
                          {.name = "Stay", .length = 1, .events = {{.time = 1, .functionName = "Done"}}}}}};
  s.transitions = {{.from = "Path", .to = "Stay"}};
  Animator animator(s);
  animator.Advance(0.5f);
  EXPECT_TRUE(animator.TakeFiredEvents().empty());
  // Two halves add up to exactly 1 in floating point, so the frame lands on the end, not past it.
  // Path's event has to fire although the same frame moves on to Stay.
  animator.Advance(0.5f);
  EXPECT_EQ(Names(animator.TakeFiredEvents()), std::vector<std::string>{"OnAnimEnd"});
  EXPECT_EQ(animator.GetCurrentAnimatorStateInfo(0).name, "Stay");
  // Stay reaches its end in the first frame and rests there in the second. Events are taken only
  // after both, so a repeat would show as a second Done.
  animator.Advance(1.0f);
  animator.Advance(0.5f);
  EXPECT_EQ(Names(animator.TakeFiredEvents()), std::vector<std::string>{"Done"}) << "a state that stays";
}

// Each layer reads its own states: their speeds, lengths and events, and the transitions that may leave the
// state it is in, also while it blends into another.
TEST(Animator, EachLayerAdvancesByItsOwnStatesAndTransitions) {
  Engine::AnimatorSettings s;
  s.layers = {
      {.name = "Body",
       .states = {{.name = "Walk", .length = 1, .speed = 2},
                  {.name = "Sit", .length = 2, .events = {{.time = 0.5f, .functionName = "Settle"}}}}},
      {.name = "Tail",
       .states = {{.name = "Still", .length = 1},
                  {.name = "Wag",
                   .length = 0.5f,
                   .speed = 0.5f,
                   .events = {{.time = 0.1f, .functionName = "Swish"}}},
                  {.name = "Curl", .length = 1, .speed = 2}}}};
  // The layer says whose state an entry may leave. Wag can start from any state of the Tail layer,
  // Curl only from Wag and with a blend of 0.5 s of frame time, whatever the speeds of the two
  // states.
  s.transitions = {{.layer = 0, .from = "Walk", .to = "Sit"},
                   {.layer = 1, .trigger = "Wag", .to = "Wag"},
                   {.layer = 1, .from = "Wag", .trigger = "Curl", .to = "Curl", .duration = 0.5f}};
  s.parameters = {{.name = "Wag"}, {.name = "Curl"}};
  struct Step {
    const char* trigger;
    float delta;
    const char* body;
    float bodyTime;
    const char* tail;
    float tailTime;
    bool blending;
    std::vector<std::string> fired;
  };
  // Time is delta times speed over length. In the first Wag row Sit gets 0.4 / 2 = 0.2 and Wag 0.4
  // * 0.5 / 0.5 = 0.4, passing Swish at 0.1 s. In the Curl row the blend is half done and Wag is
  // still current at 0.85. The next row completes it, with Curl at 0.5 * 2 / 1 = 1.
  const Step steps[] = {
      {"", 0.25f, "Walk", 0.5f, "Still", 0.25f, false, {}},
      {"", 0.25f, "Sit", 0, "Still", 0.5f, false, {}},  // played through
      {"Wag", 0.4f, "Sit", 0.2f, "Wag", 0.4f, false, {"Swish"}},
      {"", 0.2f, "Sit", 0.3f, "Wag", 0.6f, false, {"Settle"}},
      {"Curl", 0.25f, "Sit", 0.425f, "Wag", 0.85f, true, {}},
      {"", 0.25f, "Sit", 0.55f, "Curl", 1, false, {}},
      {"Wag", 0.4f, "Sit", 0.75f, "Wag", 0.4f, false, {"Swish"}},
  };
  Animator animator(s);
  for (const Step& step : steps) {
    if (*step.trigger != '\0') animator.SetTrigger(step.trigger);
    animator.Advance(step.delta);
    const auto body = animator.GetCurrentAnimatorStateInfo(0);
    const auto tail = animator.GetCurrentAnimatorStateInfo(1);
    EXPECT_EQ(body.name, step.body) << step.tailTime;
    EXPECT_FLOAT_EQ(body.normalizedTime, step.bodyTime) << step.tailTime;
    EXPECT_EQ(tail.name, step.tail) << step.bodyTime;
    EXPECT_FLOAT_EQ(tail.normalizedTime, step.tailTime) << step.bodyTime;
    EXPECT_EQ(animator.IsInTransition(1), step.blending) << step.bodyTime;
    // Both layers' events end up in one list, so a layer that fired for the other's clip would
    // show here.
    EXPECT_EQ(Names(animator.TakeFiredEvents()), step.fired) << step.bodyTime;
  }
}

// A layer that found no transition to take looks again as soon as the state it would leave or a parameter
// changes, whichever way that comes.
TEST(Animator, ALayerLooksForItsTransitionsAgainOnceItsStateOrAParameterChanges) {
  Engine::AnimatorSettings s;
  // The states of layer 0 all loop, so none is left by playing through.
  s.layers = {{.states = {{.name = "Idle", .length = 1, .loop = true},
                          {.name = "Sit", .length = 1, .loop = true},
                          {.name = "Run", .length = 1, .loop = true}}},
              {.states = {{.name = "Still", .length = 1, .loop = true}, {.name = "Wag", .length = 1}}}};
  s.parameters = {{.name = "Speed", .type = AnimatorParameterType::Float}, {.name = "Go"}, {.name = "Tail"}};
  s.transitions = {
      {.from = "Sit", .to = "Run", .conditions = {{"Speed", Engine::AnimatorConditionMode::Greater, 1}}},
      {.from = "Idle", .trigger = "Go", .to = "Sit"},
      {.layer = 1, .from = "Still", .trigger = "Tail", .to = "Wag"}};
  Animator animator(s);
  auto state = [&] { return animator.GetCurrentAnimatorStateInfo(0).name; };
  // Each row is an action and layer 0's state after one more frame, and the rows build on each
  // other. Speed stays at 2 from the second row on, so Play("Sit") ends in Run. A frame takes one
  // transition per layer: the Go row stops in Sit although Speed is 2, and the empty row after it
  // reaches Run.
  const std::vector<std::pair<std::function<void()>, std::string>> steps{
      {[] {}, "Idle"},
      {[&] { animator.SetFloat("Speed", 2); }, "Idle"},
      {[] {}, "Idle"},
      {[&] { animator.Play("Sit"); }, "Run"},  // no parameter written since the last look
      {[&] { animator.Play("Idle"); }, "Idle"},
      {[&] { animator.SetTrigger("Go"); }, "Sit"},
      {[] {}, "Run"},
      {[&] {
         // Speed must drop first, or the same frame would move Sit on to Run.
         animator.SetFloat("Speed", 0);
         animator.Play("Sit");
       },
       "Sit"},
      {[&] { animator.SetFloat("Speed", 2); }, "Run"},
      {[&] {
         // The blend lasts longer than the 0.1 s frame, so Run stays current. Speed 0 also keeps
         // Sit in place during the two rows that follow.
         animator.SetFloat("Speed", 0);
         animator.CrossFade("Idle", 1);
       },
       "Run"},                                        // blending into Idle
      {[&] { animator.SetTrigger("Go"); }, "Sit"},    // leaves Idle, the state blended into
      {[&] { animator.SetTrigger("Tail"); }, "Sit"},  // written for the other layer
      {[&] { animator.SetFloat("Speed", 2); }, "Run"},
      {[&] { animator.Rebind(); }, "Idle"},
  };
  for (std::size_t i = 0; i < steps.size(); ++i) {
    steps[i].first();
    animator.Advance(0.1f);
    EXPECT_EQ(state(), steps[i].second) << i;
  }
}
