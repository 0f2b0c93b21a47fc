#pragma once
// One authored tutorial step with its guide records, and the step lists a section plays.
#include <array>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "tutorial/cat_guide_view.h"

namespace GameLogic::TutorialSystem {

enum class Direction { Up = 0, Down = 1, Left = 2, Right = 3 };
enum class SpotLightSpriteType { Circle_blur = 0, Circle_sharp = 1, Square = 2 };
enum class AlignScreenType { Center = 0, Left = 1, Right = 2 };
enum class TouchType { TouchUp = 0, TouchDown = 1 };
enum class HorizontalPosition { Left = 0, Center = 1, Right = 2 };

// The cat guide: a cat conversation box or the new-pet guide card.
struct CatUIData {
  bool isShow = false;
  bool isCatConversation = false;
  VerticalBlockPosition position = VerticalBlockPosition::Top;
  float verticalOffset = 0;
  std::string conversation;
};

// The label naming the UI element being introduced, with its arrow.
struct IntroducedUIData {
  bool isShow = false;
  Engine::Vector3 position;
  Direction direction = Direction::Up;
  std::string infoName;
};

// The dark mask with its lit hole; its place and size also place the touch button.
struct SpotLightUIData {
  bool isShow = false;
  float transparent = 0.703f;
  Engine::Vector2 position;
  Engine::Vector2 size;
  SpotLightSpriteType spotLightSpriteType = SpotLightSpriteType::Circle_blur;
  GameLogic::TutorialSystem::AlignScreenType AlignScreenType =
      GameLogic::TutorialSystem::AlignScreenType::Center;
};

// The pointing hand, its touch button and the description text.
struct TouchUIData {
  bool isShow = false;
  Engine::Vector3 position;
  std::string uiName;
  TouchType touchType = TouchType::TouchUp;
  HorizontalPosition horizontalPosition = HorizontalPosition::Left;
  GameLogic::TutorialSystem::AlignScreenType AlignScreenType =
      GameLogic::TutorialSystem::AlignScreenType::Center;
};

struct StepData {
  int id = 0;
  // Which step behaviour plays the step: one of the parser's names, case included.
  std::string stepName;
  CatUIData catUIData_;
  IntroducedUIData introducedUiData;
  SpotLightUIData spotLightUiData;
  TouchUIData touchUiData;
};

// An authored list of steps; loading it numbers the steps by their place.
class TeachingStepPackage {
 public:
  TeachingStepPackage() = default;
  explicit TeachingStepPackage(std::vector<StepData> steps);
  // The step at the index; outside the list a range error names the index and the length.
  const StepData& Get(int index) const;
  int GetTotalLength() const { return static_cast<int>(stepData_.size()); }

 private:
  std::vector<StepData> stepData_;
};

// A section's step list: its packages played one after another, indexed across them.
class TeachingStepsContainer {
 public:
  TeachingStepsContainer() = default;
  explicit TeachingStepsContainer(std::vector<TeachingStepPackage> packages)
      : teachingStepPackages_(std::move(packages)) {}
  int GetTotalLength() const;
  const StepData& Get(int index) const;
  // (package position, index inside that package) of a global index from 0 to the total length.
  std::array<int, 2> ParseStep(int index) const;

 private:
  std::vector<TeachingStepPackage> teachingStepPackages_;
};

}  // namespace GameLogic::TutorialSystem
