// The sections over the first cat in the running game: which one starts for which cat, what the room looks
// like while it runs, how the pin-ball section ends, and a section whose file cannot be played.
#include "tutorial/sections/tutorial_sections.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/runner.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/services/analytics.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphics.h"
#include "framework/exceptions.h"
#include "framework/kernel/kernel_initializer.h"
#include "framework/logging/loggers.h"
#include "support/main_scene_runner.h"
#include "support/thrown_message.h"
#include "tutorial/tutorial_services.h"
#include "ui/backkey/escape_state_machine.h"

namespace {

namespace fs = std::filesystem;
using GameLogic::TutorialSystem::TutorialProgressRecorder;
using GameLogic::TutorialSystem::TutorialSection;

constexpr const char* kFirstGuide = "Meow! Nice to meet you. I am your new cat!";

// A new player whose first cat starts at the level and intimacy; other cats, other assets when given.
TestSupport::SceneStart Cats(int level, int intimacy, std::vector<int> startPets = {},
                             std::string assets = "") {
  TestSupport::SceneStart start;
  start.petLevel = level;
  start.petIntimacy = intimacy;
  start.startPets = std::move(startPets);
  start.assetFolder = std::move(assets);
  return start;
}

struct TutorialSectionsTest : ::testing::Test {
  void Start(const TestSupport::SceneStart& start) {
    ASSERT_TRUE(TestSupport::StartInMainScene(runner, folder, status, log, nullptr, start)) << status.str();
    // The player's data, then the download dialog's answer and the room's loading.
    Frames(120);
    TestSupport::AnswerDownload(Rt());
  }
  void TearDown() override {
    if (runner) TestSupport::StopMainScene(runner, folder);
  }
  Engine::Runtime& Rt() { return runner->GetRuntime(); }
  template <class T>
  std::shared_ptr<T> Get() {
    return GameFramework::KernelInitializer::GetInstance().GetKernel()->Get<T>();
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) Rt().Step();
  }
  bool Shown(const std::string& path) {
    auto* object = Rt().FindAny(path);
    return object != nullptr && object->ActiveInHierarchy();
  }
  std::string Text(const std::string& path) {
    auto* object = Rt().FindAny(path);
    return object == nullptr ? "" : object->GetComponent<Engine::UI::Text>()->GetText();
  }
  // The class of the back key's current state.
  std::string EscapeState() {
    Engine::DI::Request request;
    request.service = &typeid(GameUI::EscapeStateMachine);
    request.tag = &typeid(GameUI::EscapeStateMachineTag);
    auto kernel = GameFramework::KernelInitializer::GetInstance().GetKernel();
    return kernel->Resolve<GameUI::EscapeStateMachine>(request)->GetCurrentState()->ClassName();
  }
  // Each guide pressed whenever one shows and takes the press (the steps between wait for their timers, the
  // games, their tables and the server), as long as the condition holds; a press a frame at most.
  template <class Condition>
  void PressGuidesWhile(Condition condition) {
    auto& events = Rt().Extension<Engine::UI::EventSystem>();
    int frames = 0;
    for (; frames < 20000 && condition(); ++frames) {
      const char* guide = Shown("TouchUIView")         ? "TouchUIView/touchBtn"
                          : Shown("SpotLightHintView") ? "SpotLightHintView/fullScreenButton_"
                                                       : nullptr;
      if (guide != nullptr) events.Click(guide);
      Frames(1);
    }
    ASSERT_LT(frames, 20000);
  }
  int Lines(const std::string& text) const {
    int count = 0;
    for (const auto& line : log->Lines())
      if (line.text.find(text) != std::string::npos) ++count;
    return count;
  }

  std::unique_ptr<CatGame::Runner> runner;
  // One folder per process and test: ctest runs the tests of this file side by side.
  fs::path folder =
      fs::temp_directory_path() / ("catgame-tutorial-sections-" + std::to_string(::getpid()) + "-" +
                                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
  std::ostringstream status;
  std::shared_ptr<Logging::MemoryLogger> log = std::make_shared<Logging::MemoryLogger>();
};

// A new cat: the room is prepared and waits for the intro animation, then the first guide shows behind the
// blocking panel and the start is reported; the pin-ball check right after does not start.
TEST_F(TutorialSectionsTest, ANewFirstCatGetsTheBubbleGameSectionAfterTheIntro) {
  Start(Cats(1, 0));
  auto progress = Get<TutorialProgressRecorder>();
  EXPECT_FALSE(progress->IsTeaching());
  EXPECT_FALSE(Shown("TeachingBlockView"));
  EXPECT_FALSE(Shown("FunctionUIView"));
  // The first step's guide is up for its one second after the intro.
  for (int frame = 0; frame < 1000 && Lines("Run tutorial step: 0") == 0; ++frame) Frames(1);
  EXPECT_TRUE(progress->IsSectionRunning(TutorialSection::BubbleGame));
  EXPECT_TRUE(Shown("TeachingBlockView"));
  EXPECT_EQ(Text("CatConversationView/petConversationText_"), kFirstGuide);
  EXPECT_EQ(Lines("Run tutorial step: 0"), 1);
  auto* analytics = dynamic_cast<Engine::FakeAnalyticsService*>(Get<Engine::IAnalyticsService>().get());
  ASSERT_NE(analytics, nullptr);
  const auto starts = analytics->EventsNamed(Engine::kTutorialStartEvent);
  ASSERT_EQ(starts.size(), 1u);
  EXPECT_EQ(std::get<std::string>(*Engine::FindParameter(starts[0].parameters, "tutorial_id")), "0");
}

// Played through, the first tutorial's talk reaches the server and the cat list is read again, so the
// pin-ball section follows in the same session.
TEST_F(TutorialSectionsTest, ThePinBallSectionFollowsTheFirstTutorial) {
  Start(Cats(1, 0));
  auto progress = Get<TutorialProgressRecorder>();
  for (int frame = 0; frame < 1000 && !progress->IsTeaching(); ++frame) Frames(1);
  ASSERT_TRUE(progress->IsSectionRunning(TutorialSection::BubbleGame));
  // Up to the last step, then its press.
  PressGuidesWhile([&] { return Lines("Run tutorial step: 7") == 0; });
  PressGuidesWhile([&] { return Lines("Run tutorial step: 0") == 1; });
  for (int frame = 0; frame < 300 && !progress->IsSectionRunning(TutorialSection::PinBallGame); ++frame)
    Frames(1);
  EXPECT_TRUE(progress->IsSectionRunning(TutorialSection::PinBallGame));
  EXPECT_EQ(Lines("Run tutorial step: 7"), 1);
  EXPECT_EQ(Text("TouchUIView/displayTransform_/txt"), "Play a game");
  EXPECT_TRUE(Shown("TeachingBlockView"));
  EXPECT_EQ(EscapeState(), "TutorialEscapeState");
}

// Each side of the bounds where neither section runs.
TEST_F(TutorialSectionsTest, NoSectionRunsForACatPastTheFirstOrNotAtThePinBallLevel) {
  struct Case {
    TestSupport::SceneStart start;
    bool firstRecordedDone;
  };
  for (const Case& c : {Case{Cats(1, 5), true}, Case{Cats(1, 0, {1}), true}, Case{Cats(2, 1000), true},
                        Case{Cats(2, 1001), true}, Case{Cats(3, 0), true}}) {
    log->Clear();
    Start(c.start);
    Frames(300);
    const std::string what = std::to_string(c.start.petLevel) + "/" + std::to_string(c.start.petIntimacy);
    auto progress = Get<TutorialProgressRecorder>();
    EXPECT_FALSE(progress->IsTeaching()) << what;
    EXPECT_EQ(progress->IsSectionCompleted(TutorialSection::Milestone), c.firstRecordedDone) << what;
    EXPECT_FALSE(Shown("TeachingBlockView")) << what;
    EXPECT_EQ(Lines("Run tutorial step:"), 0) << what;
    TestSupport::StopMainScene(runner, folder);
  }
}

// Level 2 below 1000: the pin-ball section runs; played through, it is completed and the room's cat can be
// touched again.
TEST_F(TutorialSectionsTest, ThePinBallSectionRunsBelow1000AndEndsCompleted) {
  Start(Cats(2, 999));
  Frames(60);
  auto progress = Get<TutorialProgressRecorder>();
  ASSERT_TRUE(progress->IsSectionRunning(TutorialSection::PinBallGame));
  EXPECT_TRUE(Shown("TeachingBlockView"));
  EXPECT_EQ(Text("TouchUIView/displayTransform_/txt"), "Play a game");
  EXPECT_EQ(EscapeState(), "TutorialEscapeState");
  PressGuidesWhile([&] { return progress->IsTeaching(); });
  EXPECT_FALSE(progress->IsTeaching());
  EXPECT_TRUE(progress->IsSectionCompleted(TutorialSection::PinBallGame));
  EXPECT_FALSE(Shown("TeachingBlockView"));
  EXPECT_EQ(Lines("Run tutorial step: 14"), 1);
  // The back key leaves its tutorial state by the slot game's end, which the pin-ball section reports.
  EXPECT_EQ(EscapeState(), "AnnouncementEscapeState");
}

// A name no step plays: logged at Error when the file loads, and the section never starts.
TEST_F(TutorialSectionsTest, ASectionFileNamingAnUnknownStepNeverStarts) {
  const fs::path assets = folder.string() + "-assets";
  fs::remove_all(assets);
  fs::copy(CatGame::DefaultAssetFolder(), assets, fs::copy_options::recursive);
  std::ofstream(assets / "Tutorial/BubbleGameSection.json", std::ios::trunc)
      << R"({"teachingStepPackages_":[{"stepData_":[{"stepName":"Info"},{"stepName":"info"}]}]})";
  Start(Cats(1, 0, {}, assets.string()));
  Frames(1000);
  EXPECT_EQ(log->Count(Logging::LogLevelEnum::Error, "cant find step of :info"), 1);
  EXPECT_FALSE(Get<TutorialProgressRecorder>()->IsTeaching());
  EXPECT_FALSE(Shown("TeachingBlockView"));
  EXPECT_EQ(Lines("Run tutorial step:"), 0);
  TestSupport::StopMainScene(runner, folder);
  fs::remove_all(assets);
}

TEST(TutorialCheckerTest, RefusesTheSectionsTheGameDoesNotStart) {
  GameLogic::TutorialSystem::TutorialChecker checker(nullptr, nullptr);
  for (auto section :
       {TutorialSection::Milestone, TutorialSection::LittlePirrinGame, TutorialSection::InstallFacility}) {
    EXPECT_NE(ThrownMessage<GameFramework::ArgumentOutOfRangeException>([&] {
                checker.CheckToStart(section);
              }).find("section"),
              std::string::npos);
  }
}

}  // namespace
