/*
 * Covers calling functions by name when a trigger fires, and starting and stopping a particle
 * system found below an effect. An entry's parmType picks which of its stored values becomes the
 * optional argument, and TriggerCaller passes name and argument to the receiver on the entry's
 * target object. The Receiver turns each call into a line of text, so one list comparison checks
 * the order, the names and the arguments together.
 */
#include "framework/toolkit/scene_components.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/particle_system.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/physics/collider.h"
#include "framework/exceptions.h"

using namespace GameFramework;

namespace {

// Writes a call without an argument as the bare name and one with an argument as name(value), for
// example Count(7).
struct Receiver : Engine::Component, IFunctionCallReceiver {
  void OnFunctionCall(const std::string& funcName, const std::optional<FunctionParm>& parm) override {
    std::string text = funcName;
    if (parm) {
      text += std::visit(
          [](const auto& v) {
            using V = std::decay_t<decltype(v)>;
            // Strings need their own branch because std::to_string does not take them, and bools
            // need one because it would print them as 1 or 0. The decay strips const and the
            // reference from the type of v; without it neither comparison would match.
            if constexpr (std::is_same_v<V, std::string>)
              return "(" + v + ")";
            else if constexpr (std::is_same_v<V, bool>)
              return std::string(v ? "(true)" : "(false)");
            else
              return "(" + std::to_string(v) + ")";
          },
          *parm);
    }
    calls.push_back(text);
  }
  std::vector<std::string> calls;
};

}  // namespace

TEST(FunctionCallData, ParmByFullTypeName) {
  // All four values are filled in, so the type name alone decides which one comes back. Names
  // outside the four full ones, such as "int", give no argument at all.
  FunctionCallData data;
  data.parmInt = 3;
  data.parmFloat = 1.5f;
  data.parmString = "s";
  data.parmBool = true;
  struct Case {
    const char* type;
    std::optional<FunctionParm> parm;
  };
  for (const Case& c :
       {Case{"System.Int32", 3}, Case{"System.Single", 1.5f}, Case{"System.String", std::string("s")},
        Case{"System.Boolean", true}, Case{"System.Double", std::nullopt}, Case{"int", std::nullopt}}) {
    data.parmType = c.type;
    EXPECT_EQ(data.GetParm(), c.parm) << c.type;
  }
  data.funcName = "Open";
  data.RestFuncData();
  EXPECT_EQ(data.funcName, "");
  EXPECT_EQ(data.parmType, "");
}

TEST(TriggerCaller, CallsTheEntriesOfTheEventForTaggedColliders) {
  Engine::Runtime runtime;
  auto* caller = runtime.CreateObject("Door").AddComponent<TriggerCaller>();
  Engine::GameObject& target = runtime.CreateObject("Target");
  auto* receiver = target.AddComponent<Receiver>();
  Engine::GameObject& gone = runtime.CreateObject("Gone");
  gone.AddComponent<Receiver>();
  Engine::ComponentHandle<Engine::Transform> targetHandle(&target.GetTransform());

  auto entry = [&](TriggerType type, std::string name, std::string parmType = "") {
    FunctionCallData d;
    d.targetObject = targetHandle;
    d.triggerType = type;
    d.funcName = std::move(name);
    d.parmType = std::move(parmType);
    // Set on every entry, but it reaches the receiver only where parmType is "System.Int32".
    d.parmInt = 7;
    return d;
  };
  caller->tagNames = {"Player", "Cat"};
  // The entry with an empty name is skipped, and the one with an unsupported parameter type is
  // still called, only without an argument.
  caller->funcdatas = {entry(TriggerType::ON_ENTER, "Open"),
                       entry(TriggerType::ON_EXIT, "Close"),
                       entry(TriggerType::ON_ENTER, "Count", "System.Int32"),
                       entry(TriggerType::ON_ENTER, ""),
                       entry(TriggerType::ON_ENTER, "Odd", "System.Char"),
                       entry(TriggerType::ON_ENTER, "Nobody")};
  // The handle is taken while the object is alive, so this entry points at a destroyed target and
  // not at an unset one. Calling it must neither throw nor stop the others.
  caller->funcdatas.back().targetObject = Engine::ComponentHandle<Engine::Transform>(&gone.GetTransform());
  gone.Destroy();
  runtime.Step(0.02f);

  Engine::GameObject& cat = runtime.CreateObject("Cat");
  cat.SetTag("Cat");
  auto* catCollider = cat.AddComponent<Engine::BoxCollider>();
  Engine::GameObject& ball = runtime.CreateObject("Ball");
  auto* ballCollider = ball.AddComponent<Engine::BoxCollider>();

  caller->OnTriggerEnter(*ballCollider);
  EXPECT_TRUE(receiver->calls.empty()) << "untagged colliders are ignored";
  caller->OnTriggerEnter(*catCollider);
  caller->OnTriggerExit(*catCollider);
  // Within one event the calls follow the list order. Close stands second in the list but comes
  // last here, because the exit is raised after the enter.
  EXPECT_EQ(receiver->calls, (std::vector<std::string>{"Open", "Count(7)", "Odd", "Close"}));
}

TEST(ParticleEffect, SetUpStopsTheFirstSystemBelowAndPlayStartsIt) {
  Engine::Runtime runtime;
  Engine::GameObject& root = runtime.CreateObject("Effect");
  auto* effect = root.AddComponent<ParticleEffect>();
  // No particle system exists below the root yet. The failed call does no lasting harm: SetUp
  // works once the child is there.
  EXPECT_THROW(effect->SetUp(), NullReferenceException);
  auto* system = runtime.CreateObject("Sparks", &root).AddComponent<Engine::ParticleSystem>();
  // Started beforehand, so that the check after SetUp shows a real stop and not just a system that
  // never ran.
  system->Play();
  effect->SetUp();
  EXPECT_FALSE(system->IsPlaying());
  effect->Play();
  EXPECT_TRUE(system->IsPlaying());
}
