#pragma once
// The tutorial's sections, as their ends are reported.

namespace GameLogic::TutorialSystem {

enum class TutorialSection {
  Milestone = 0,
  LittlePirrinGame = 1,
  InstallFacility = 2,
  BubbleGame = 3,
  PinBallGame = 4
};

}  // namespace GameLogic::TutorialSystem
