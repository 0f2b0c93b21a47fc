/*
 * Wires a count-down animator to a level bar view and drives it from the component callbacks.
 * Start builds the presenter chain and registers the listeners, Update hands the frame's delta
 * time to the animator, and Play reapplies the configuration before it starts a run. They share
 * animator_, which is empty until Start has run, so Play and Update test it first. The template
 * function at the end builds the object tree and gathers the pointers that Settings carries into
 * the component.
 */
#include "petroom/progress/testing/test_count_down_progress_bar_animator_feature.h"

#include <fmt/format.h>

#include <string>

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/ui/graphics.h"
#include "engine/ui/selectables.h"
#include "petroom/progress/progress_bars.h"
#include "petroom/widgets/auto_sort_text_view.h"
#include "ui/widgets/count_models.h"

namespace GameLogic::PetRoomSystem {

namespace {
constexpr float kLabelStep = -50.0f;
// Label numbers follow the order in which the template creates the labels and their animators:
// star first, coin second.
constexpr int kStarLabel = 0;
constexpr int kCoinLabel = 1;
}  // namespace

TestCountDownProgressBarAnimatorFeature::TestCountDownProgressBarAnimatorFeature(Settings settings)
    : settings_(std::move(settings)) {}

TestCountDownProgressBarAnimatorFeature::~TestCountDownProgressBarAnimatorFeature() = default;

void TestCountDownProgressBarAnimatorFeature::Start() {
  // Each layer wraps the one before: the model goes into the simple presenter, that into the cycle
  // presenter and that into the animator, so only the outermost object is kept as a member.
  auto model = std::make_shared<GameUI::ProgressModel>();
  auto simple = std::make_shared<SimpleProgressBarPresenter>(model);
  auto cycle = std::make_shared<CycleProgressBarPresenter>(simple);
  animator_ = std::make_shared<CountDownProgressBarAnimator>(cycle);
  settings_.petLevelBarView->SetUp();
  animator_->SetUp();
  animator_->SetView(settings_.petLevelBarView, kBarLength);
  Engine::Console* console = &GetRuntime().GetConsole();
  animator_->RegisterOnFullEvent([console] { console->Log("OnFull"); });
  animator_->RegisterOnEndEvent([console] { console->Log("End"); });
  // The increase listener captures a raw pointer because a shared_ptr inside a listener the
  // animator stores would make the animator own itself and never be freed.
  CountDownProgressBarAnimator* animator = animator_.get();
  animator_->RegisterOnIncreaseEvent(
      [console, animator] { console->Log(fmt::format("remain amount {}", animator->GetCurrentProgress())); });
  // The button is optional; without it Play can still be called directly.
  if (settings_.startBtn) settings_.startBtn->OnClick().AddListener([this] { Play(); });
  // Gives the animator its configured amounts before the first click; Play loads them again for
  // each run.
  ApplyConfiguration_();
  if (settings_.labels) {
    settings_.labels->SetUp();
    settings_.labels->SetAlignmentYAxisOffset(kLabelStep);
    for (std::size_t label = 0; label < settings_.labelAnimators.size(); ++label) {
      // Copied into the listener by value, so each label keeps its own animator after the loop
      // moves on.
      Engine::Animator* labelAnimator = settings_.labelAnimators[label];
      settings_.labels->RegisterOnTxtChange(static_cast<int>(label),
                                            [labelAnimator] { labelAnimator->Play("Show"); });
    }
  }
}

void TestCountDownProgressBarAnimatorFeature::Play() {
  if (!animator_) return;
  // Reapplied so that a repeated run begins from the configured amount and not from where the last
  // one stopped. The defaults add 250 to 0 against a maximum of 100, so the total is more than one
  // full bar.
  ApplyConfiguration_();
  const Configuration& c = settings_.configuration;
  Engine::Console& console = GetRuntime().GetConsole();
  console.Log(fmt::format("Start from : {}", c.currentAmount));
  console.Log(fmt::format("Total increased : {}", c.totalIncreasedAmount));
  console.Log(fmt::format("Max amount : {}", c.maxAmount));
  animator_->Start();
}

void TestCountDownProgressBarAnimatorFeature::Update() {
  if (!animator_) return;
  // Comes before the labels test so that the bar keeps advancing when no labels are set.
  animator_->AddTime(GetRuntime().GetTime().DeltaTime());
  Engine::Input& input = GetRuntime().GetInput();
  if (!settings_.labels) return;
  if (input.GetKeyDown(Engine::KeyCode::Space)) settings_.labels->CloseAll();
  // The counter is raised after its value is read: the first press writes "0", the next "1". Star
  // and coin count separately, and Space leaves both counters as they are.
  if (input.GetKeyDown(Engine::KeyCode::S))
    settings_.labels->SetText(kStarLabel, std::to_string(starCounter_++));
  if (input.GetKeyDown(Engine::KeyCode::C))
    settings_.labels->SetText(kCoinLabel, std::to_string(coinCounter_++));
}

// Uses animator_ without a test, so it must exist already: Start calls this after creating it,
// Play after its own null check.
void TestCountDownProgressBarAnimatorFeature::ApplyConfiguration_() {
  const Configuration& c = settings_.configuration;
  animator_->SetMaxAmount(c.maxAmount);
  animator_->SetCurrentAmount(c.currentAmount);
  animator_->SetIncreaseInterval(c.increaseInterval);
  animator_->SetIncreaseOffsetAmount(c.increaseOffsetAmount);
  animator_->SetTotalIncreasedAmount(c.totalIncreasedAmount);
}

Engine::ObjectTemplate TestCountDownProgressBarAnimatorFeatureTemplate(
    TestCountDownProgressBarAnimatorFeature::Configuration configuration) {
  return Engine::ObjectTemplate(
      "TestCountDownProgressBarAnimatorFeature", [configuration](Engine::GameObject& object) {
        // Built afresh for each instantiated object, so its pointers lead to that object's own
        // parts; only the configuration is captured, by value.
        TestCountDownProgressBarAnimatorFeature::Settings settings;
        settings.configuration = configuration;
        Engine::GameObject& bar = SimpleProgressBarViewTemplate().Instantiate(object);
        settings.petLevelBarView = bar.GetComponent<SimpleProgressBarView>();
        Engine::GameObject& start = object.CreateChild("startBtn_");
        start.AddComponent<Engine::UI::Image>();
        settings.startBtn = start.AddComponent<Engine::UI::Button>();
        Engine::GameObject& labelsObject = object.CreateChild("AutoSortTextView");
        Engine::AnimatorSettings animation;
        animation.layers.push_back(
            {.states = {{.name = "Idle", .length = 0.25f}, {.name = "Show", .length = 0.25f}}});
        std::vector<SortTextView*> labels;
        // One pass fills both labels and labelAnimators, so an index means the same label in each.
        // Start relies on this when it pairs text changes with animators.
        for (const char* name : {"starLabel_", "coinLabel_"}) {
          Engine::GameObject& labelObject = labelsObject.CreateChild(name);
          auto* text = labelObject.AddComponent<Engine::UI::Text>();
          auto* rect = labelObject.AddComponent<Engine::RectTransform>();
          labels.push_back(labelObject.AddComponent<SortTextView>());
          labels.back()->SetParts(text, rect);
          settings.labelAnimators.push_back(labelObject.AddComponent<Engine::Animator>(animation));
        }
        settings.labels = labelsObject.AddComponent<AutoSortTextView>();
        settings.labels->SetTexts(labels);
        // Added last because the constructor takes the finished Settings; a part created after
        // this move would not reach the component.
        object.AddComponent<TestCountDownProgressBarAnimatorFeature>(std::move(settings));
      });
}

}  // namespace GameLogic::PetRoomSystem
