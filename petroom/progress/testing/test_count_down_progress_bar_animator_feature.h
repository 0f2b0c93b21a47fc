#pragma once
// Developer scene piece: feeds a configured amount into a level bar in timed steps and logs each step on
// the console; its start button plays it again, keys Space, S and C drive its stacked labels.
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object_template.h"

namespace Engine {
class Animator;
namespace UI {
class Button;
}
}  // namespace Engine

namespace GameLogic::PetRoomSystem {

class AutoSortTextView;
class CountDownProgressBarAnimator;
class SimpleProgressBarView;

class TestCountDownProgressBarAnimatorFeature : public Engine::Component {
 public:
  static constexpr int kBarLength = 306;

  // What a play applies.
  struct Configuration {
    int maxAmount = 100;
    int currentAmount = 0;
    float increaseInterval = 0.01f;
    int increaseOffsetAmount = 100;
    int totalIncreasedAmount = 250;
  };
  struct Settings {
    SimpleProgressBarView* petLevelBarView = nullptr;
    Engine::UI::Button* startBtn = nullptr;
    AutoSortTextView* labels = nullptr;
    std::vector<Engine::Animator*> labelAnimators;  // label i plays "Show" on animator i
    Configuration configuration;
  };
  explicit TestCountDownProgressBarAnimatorFeature(Settings settings);
  ~TestCountDownProgressBarAnimatorFeature() override;

  void Play();

 protected:
  void Start() override;
  void Update() override;

 private:
  void ApplyConfiguration_();

  Settings settings_;
  std::shared_ptr<CountDownProgressBarAnimator> animator_;
  int starCounter_ = 0;
  int coinCounter_ = 0;
};

// "TestCountDownProgressBarAnimatorFeature" with "SimpleProgressBarView", "startBtn_" and two stacked
// labels "starLabel_", "coinLabel_" under "AutoSortTextView".
Engine::ObjectTemplate TestCountDownProgressBarAnimatorFeatureTemplate(
    TestCountDownProgressBarAnimatorFeature::Configuration configuration = {});

}  // namespace GameLogic::PetRoomSystem
