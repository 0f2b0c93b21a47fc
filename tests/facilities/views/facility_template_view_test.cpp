// A facility template's tables: the weighted path choice, the path lists per cat count and their checks;
// the receiver of its clips' events.
#include "facilities/views/facility_template_view.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "facilities/views/facility_view.h"
#include "support/captured_log.h"

namespace {

using namespace GameLogic::FacilitySystem;
using Logging::LogLevelEnum;

// Draw adds the weights up from the front and returns the first index whose running sum is at
// least r. If no sum gets that far, or there are no weights, it returns index 0 and not the last
// index.
TEST(FacilityProbabilityCounter, TheFirstRunningSumReachingTheDrawWinsElseTheFirst) {
  struct Case {
    std::vector<float> weights;
    float r;
    int chosen;
  };
  // The sums of the first four rows are 0.5, 0.8 and 1. A draw of 0.5 equals the first sum and
  // still takes index 0, 0.6 passes it and takes index 1, and 1 needs the whole table. In the next
  // two rows the draw lies above the totals 0.98 and 0.96, so index 0 comes back although index 1
  // was the last one tried.
  const Case cases[] = {
      {{0.5f, 0.3f, 0.2f}, 0.0f, 0},
      {{0.5f, 0.3f, 0.2f}, 0.5f, 0},
      {{0.5f, 0.3f, 0.2f}, 0.6f, 1},
      {{0.5f, 0.3f, 0.2f}, 1.0f, 2},
      {{0.5f, 0.48f}, 0.99f, 0},
      {{0.5f, 0.46f}, 0.97f, 0},
      {{}, 0.5f, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(FacilityProbabilityCounter::Draw(c.weights, c.r), c.chosen) << c.r;
  // The check tolerates a small gap to 1: a total of 0.98 passes and 0.96 does not. It is separate
  // from Draw, which accepts both tables above.
  EXPECT_TRUE(FacilityProbabilityCounter::IsLegal({0.5f, 0.48f}));
  EXPECT_FALSE(FacilityProbabilityCounter::IsLegal({0.5f, 0.46f}));
}

// Builds a template view on an object named CatTower, the name the expected log lines contain. The
// view belongs to the rig's runtime, so the returned pointer must not be used after the rig is
// gone.
struct TemplateRig {
  FacilityTemplateView* Make(FacilityTemplateView::Parts parts) {
    Engine::GameObject& root = runtime.CreateObject("CatTower");
    auto* view = root.AddComponent<FacilityTemplateView>();
    // The animator has to be a component of an object of this runtime, so it is filled in here and
    // replaces whatever the caller put in the parts. SetUp does not complete without one.
    parts.petPlayPathAnim = root.AddComponent<Engine::Animator>();
    view->SetParts(std::move(parts));
    return view;
  }
  Engine::Runtime runtime;
  TestSupport::CapturedLog log;
};

TEST(FacilityTemplateView, PathListsKeepTableOrderPerCatCount) {
  TemplateRig rig;
  FacilityTemplateView::Parts parts;
  // Each row holds the cat count, the path's action id and its weight. The one-cat row stands
  // between two-cat rows, so the grouping has to pick rows by count and still keep 10, 11, 12 in
  // table order.
  parts.pathsCatProbabilities = {{2, 10, 0.5f}, {2, 11, 0.25f}, {1, 20, 1}, {2, 12, 0.25f}};
  parts.pathAmountProbabilities = {{1, 0.5f}, {2, 0.5f}};
  auto* view = rig.Make(parts);
  view->SetUp();
  ASSERT_TRUE(view->IsSetUp());
  std::vector<int> twoCats;
  for (const auto& path : view->GetPathsCatDictionary().at(2)) twoCats.push_back(path.pathActionId);
  EXPECT_EQ(twoCats, (std::vector<int>{10, 11, 12}));
  // A single path of weight 1 leaves the draw no choice, so this result needs no seed.
  EXPECT_EQ(view->GetRandomAnimationIndex(1), 20);
  EXPECT_EQ(view->GetRandomAnimationIndex(3), 0);  // no path for three cats
  EXPECT_EQ(rig.log.Count(LogLevelEnum::Error, ""), 0);
  // The draw is the runtime's seeded generator: the same seed, the same paths.
  rig.runtime.GetRandom().Seed(7);
  // The drawn ids are recorded and not compared with fixed numbers, so the test depends on
  // repeatability and not on the generator's algorithm.
  std::vector<int> first;
  for (int i = 0; i < 8; ++i) first.push_back(view->GetRandomAnimationIndex(2));
  // Seeding again rewinds the generator. Any other draw from it between here and the loop would
  // shift the sequence and break the comparison.
  rig.runtime.GetRandom().Seed(7);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(view->GetRandomAnimationIndex(2), first[static_cast<std::size_t>(i)]);
}

TEST(FacilityTemplateView, WrongTablesAreLoggedAtErrorAndStillUsed) {
  // The errors are parts of the expected log lines, in the order in which they must be logged.
  struct Case {
    const char* name;
    std::vector<FacilityPathProbability> paths;
    std::vector<FacilityAmountProbability> amounts;
    std::vector<std::string> errors;
  };
  // In the second row one cat count has paths but two amounts are listed, so the amount check and
  // the sum check both report, while the missing paths for two cats bring no third line. In the
  // last row both tables cover two counts and the sums are 1, so only the lookup for two cats
  // fails; the paths for three cats, which no amount draws, are not reported.
  const Case cases[] = {
      {"weights of a count sum to 0.96",
       {{1, 1, 0.5f}, {1, 2, 0.46f}},
       {{1, 1}},
       {"Facility animation percentage is illegal. Please check CatTower in CheckPathsCatProbability"}},
      {"an amount row too many, summing to 1.1",
       {{1, 1, 1}},
       {{1, 0.6f}, {2, 0.5f}},
       {"PathAmountProbabilities amount is wrong, please check CatTower",
        "Facility animation percentage is illegal. Please check CatTower in CheckPathsAmountProbability"}},
      {"a count without paths",
       {{1, 1, 1}, {3, 4, 1}},
       {{2, 0.5f}, {1, 0.5f}},
       {"No path for 2 cats, please check CatTower"}},
  };
  for (const auto& c : cases) {
    TemplateRig rig;
    FacilityTemplateView::Parts parts;
    parts.pathsCatProbabilities = c.paths;
    parts.pathAmountProbabilities = c.amounts;
    auto* view = rig.Make(parts);
    view->SetUp();
    view->SetUp();  // once only
    EXPECT_TRUE(view->IsSetUp()) << c.name;
    std::vector<std::string> errors;
    for (const auto& line : rig.log.Sink().Lines())
      if (line.level == LogLevelEnum::Error) errors.push_back(line.text);
    // The exact number shows that the second SetUp repeated no line. As an ASSERT it also ends the
    // test before the loop below could index past the expected texts.
    ASSERT_EQ(errors.size(), c.errors.size()) << c.name;
    for (std::size_t i = 0; i < errors.size(); ++i)
      EXPECT_NE(errors[i].find(c.errors[i]), std::string::npos) << c.name << ": " << errors[i];
  }
  // Without a path animator the view stays not set up.
  TemplateRig rig;
  // This object is made without the rig's Make, which would add an animator.
  Engine::GameObject& root = rig.runtime.CreateObject("Bare");
  auto* bare = root.AddComponent<FacilityTemplateView>();
  bare->SetUp();
  EXPECT_FALSE(bare->IsSetUp());
}

// Events reach the receiver through the animator on the same object, which passes on the function
// name and parameters stored in the clip.
TEST(FacilityAnimEvent, ClipsCallItByNameAndEndListenersAddUp) {
  Engine::Runtime runtime;
  Engine::GameObject& path = runtime.CreateObject("Path");
  Engine::AnimatorSettings settings;
  // One state of one second with events at 0.2, 0.4 and 0.9. The first step of 0.5 crosses the
  // first two and the second step crosses the last, so the end listeners must still be silent in
  // between.
  settings.layers = {
      {.states = {{.name = "Path1",
                   .length = 1,
                   .events = {{.time = 0.2f, .functionName = "PlayPet1Anim", .stringParameter = "Jump"},
                              {.time = 0.4f,
                               .functionName = "TriggerPetAnimByIndex",
                               .stringParameter = "Sit",
                               .intParameter = 3},
                              {.time = 0.9f, .functionName = "OnAnimEnd"}}}}}};
  path.AddComponent<Engine::Animator>(settings);
  auto* events = path.AddComponent<FacilityAnimEvent>();
  // The listeners add 1 and 10, so the final 11 proves that both ran exactly once; a replaced
  // listener would leave 1 or 10.
  int ends = 0;
  events->RegisterOnAnimEndEvent([&] { ++ends; });
  events->RegisterOnAnimEndEvent([&] { ends += 10; });
  runtime.Step(0.5f);
  // No cat 1: only the console's line; no cat 3: nothing.
  EXPECT_TRUE(runtime.GetConsole().Contains(
      "Facility is over setting pet animation, please remove animation event from facility."));
  EXPECT_EQ(ends, 0);
  runtime.Step(0.5f);
  EXPECT_EQ(ends, 11);
  // The result tells whether the function name is known, not whether a cat was animated: the known
  // name below is accepted with no cat set.
  EXPECT_FALSE(events->ReceiveAnimationEvent({.functionName = "Dance"}));
  EXPECT_TRUE(events->ReceiveAnimationEvent({.functionName = "PlayAllPetAnim", .stringParameter = "Idle"}));
  EXPECT_EQ(events->GetCurrentPetView(5), nullptr);
}

}  // namespace
