// The runner plays a section's steps one after another behind the blocking panel.
#include "tutorial/tutorial_presenter.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "support/captured_log.h"
#include "support/thrown_message.h"
#include "tutorial/steps/step_parser.h"
#include "tutorial/tutorial_rig.h"
#include "tutorial/tutorial_room_setters.h"

namespace {

using GameLogic::TutorialSystem::StepParser;
using GameLogic::TutorialSystem::TeachingStepPackage;
using GameLogic::TutorialSystem::TutorialPresenter;
using Strings = std::vector<std::string>;
using TestSupport::Section;
using TestSupport::Step;

constexpr const char* kBlock = "Canvas/TeachingBlockView";
constexpr const char* kMask = "Canvas/SpotLightHintView/fullScreenButton_";
constexpr const char* kTouch = "Canvas/TouchUIView/touchBtn";

struct TutorialPresenterTest : ::testing::Test {
  int RunLines() {
    int lines = 0;
    for (const auto& line : log.Sink().Lines())
      if (line.text.find("Run tutorial step: ") != std::string::npos) ++lines;
    return lines;
  }
  TestSupport::CapturedLog log;
  TestSupport::TutorialRig rig;
  std::shared_ptr<TutorialPresenter> runner = rig.Get<TutorialPresenter>();
};

// A mask step, a touch step and a step of neither, which ends at the next update: each starts once, in order,
// with its line; the finished listener runs once while the panel is still shown, then the panel hides.
TEST_F(TutorialPresenterTest, ASectionRunsItsStepsInOrderAndFinishesBehindThePanel) {
  rig.Get<GameLogic::TutorialSystem::SpotLightHintPresenter>()->SetUp();
  rig.Get<GameLogic::TutorialSystem::TouchUIPresenter>()->SetUp();
  int finished = 0;
  bool panelShownAtFinish = false;
  runner->RegisterOnSectionFinishedEvent([&] {
    ++finished;
    panelShownAtFinish = rig.Shown(kBlock);
  });
  runner->StartTutorialSection(
      Section({{Step("Info", true), Step("PressAchievementButton", true, true), Step("Delay")}}));
  EXPECT_TRUE(rig.Shown(kBlock));
  EXPECT_EQ(RunLines(), 1);
  EXPECT_FALSE(rig.Click(kTouch));
  ASSERT_TRUE(rig.Click(kMask));
  EXPECT_EQ(RunLines(), 2);
  // The touch step's mask (elsewhere than under its button) does nothing; its button ends it.
  rig.Get<GameLogic::TutorialSystem::SpotLightHintPresenter>()->InvokeOnClickFullScreen();
  EXPECT_EQ(RunLines(), 2);
  ASSERT_TRUE(rig.Click(kTouch));
  EXPECT_EQ(RunLines(), 3);
  EXPECT_EQ(finished, 0);
  runner->OnUpdate(0.016f);
  EXPECT_EQ(finished, 1);
  EXPECT_TRUE(panelShownAtFinish);
  EXPECT_FALSE(rig.Shown(kBlock));
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(log.Count(Logging::LogLevelEnum::Info, "Run tutorial step: " + std::to_string(i)), 1) << i;
  runner->OnUpdate(0.016f);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(RunLines(), 3);
}

TEST_F(TutorialPresenterTest, UpdatesBeforeAnySectionReachNoStep) {
  runner->OnUpdate(1.0f);
  EXPECT_EQ(rig.Calls(), Strings{});
  EXPECT_FALSE(rig.Shown(kBlock));
}

// "Delay" ends at the first update after its start, whatever the frame time; twice in a row it is one
// instance, armed again from its second start.
TEST_F(TutorialPresenterTest, DelayEndsAtTheNextUpdateAndReplaysWhenNamedTwice) {
  for (float delta : {0.0f, 100.0f}) {
    int finished = 0;
    runner->RegisterOnSectionFinishedEvent([&] { ++finished; });
    runner->StartTutorialSection(Section({{Step("Delay", true), Step("Delay")}}));
    EXPECT_EQ(finished, 0) << delta;
    runner->OnUpdate(delta);
    EXPECT_EQ(finished, 0) << delta;
    EXPECT_EQ(RunLines(), delta == 0.0f ? 2 : 4);
    runner->OnUpdate(delta);
    EXPECT_EQ(finished, 1) << delta;
  }
}

// A name in another case is not found: the error names it, the panel stays and no step runs.
TEST_F(TutorialPresenterTest, AnUnknownNameStopsTheSectionBehindThePanel) {
  int finished = 0;
  runner->RegisterOnSectionFinishedEvent([&] { ++finished; });
  EXPECT_EQ(ThrownMessage<std::exception>([&] { runner->StartTutorialSection(Section({{Step("info")}})); }),
            "cant find step of :info");
  EXPECT_TRUE(rig.Shown(kBlock));
  runner->OnUpdate(0.1f);
  EXPECT_EQ(finished, 0);
  EXPECT_EQ(rig.Calls(), Strings{});
}

// The apparel-room names play the instances of the steps they share.
TEST(StepParserTest, AliasesPlayTheSameInstanceAndNamesAreExact) {
  TestSupport::TutorialRig rig;
  auto parser = rig.Get<StepParser>();
  for (const auto& [alias, name] :
       std::vector<std::pair<std::string, std::string>>{{"PressEnterApparelRoomButton", "OpenApparelRoom"},
                                                        {"PressApparelButton", "DressUpApparel"},
                                                        {"PressConfirmApparelButton", "ExitOpenApparel"}}) {
    EXPECT_EQ(parser->GetStep(Step(alias)), parser->GetStep(Step(name))) << alias;
  }
  EXPECT_NE(parser->GetStep(Step("Info")), parser->GetStep(Step("Delay")));
  EXPECT_TRUE(StepParser::IsStepName("PressSpecialCardButton"));
  EXPECT_FALSE(StepParser::IsStepName("INFO"));
  EXPECT_FALSE(StepParser::IsStepName(""));
}

// Global indexes cross packages: with packages of 2 and 3 steps, index 3 is the second of the second.
TEST(TeachingStepsContainerTest, GlobalIndexesCrossPackages) {
  auto container = Section({{Step("Info"), Step("Go")}, {Step("Bet"), Step("Delay"), Step("OpenPet")}});
  EXPECT_EQ(container.GetTotalLength(), 5);
  const std::vector<std::tuple<int, int, int, std::string>> cases = {
      {0, 0, 0, "Info"}, {1, 0, 1, "Go"}, {2, 1, 0, "Bet"}, {3, 1, 1, "Delay"}, {4, 1, 2, "OpenPet"}};
  for (const auto& [index, package, local, name] : cases) {
    EXPECT_EQ(container.ParseStep(index), (std::array<int, 2>{package, local})) << index;
    EXPECT_EQ(container.Get(index).stepName, name) << index;
    EXPECT_EQ(container.Get(index).id, local) << index;
  }
}

TEST(TeachingStepPackageTest, AnIndexOutsideThePackageNamesItAndTheLength) {
  TeachingStepPackage package({Step("Info"), Step("Go")});
  EXPECT_EQ(ThrownMessage<std::exception>([&] { package.Get(5); }), "out of range, index: 5 length: 2");
  EXPECT_EQ(ThrownMessage<std::exception>([&] { package.Get(-1); }), "out of range, index: -1 length: 2");
}

}  // namespace
