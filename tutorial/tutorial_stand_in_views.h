#pragma once
// The tutorial's views as the scene build places them, until the tutorial lands.
#include <string>
#include <vector>

#include "framework/bases/stand_in_views.h"

namespace GameLogic::TutorialSystem {

STAND_IN_SCREEN_VIEW(TeachingBlockView)
STAND_IN_SCREEN_VIEW_OF(ISpotLightHintView, SpotLightHintView)
STAND_IN_SCREEN_VIEW(IntroducedUIView)
STAND_IN_SCREEN_VIEW_OF(ITouchUIView, TouchUIView)
enum class VerticalBlockPosition { Top = 0, Center = 1, Bottom = 2 };

// The cat guide's speech box; records what it is asked to show.
class CatGuideView : public GameFramework::StandInScreenView {
 public:
  void SetVerticalPosition(VerticalBlockPosition position, float verticalOffset) {
    calls_.push_back("SetVerticalPosition(" + std::to_string(static_cast<int>(position)) + "," +
                     std::to_string(static_cast<int>(verticalOffset)) + ")");
  }
  void SetNewPetHintText(const std::string& newPetHint) {
    calls_.push_back("SetNewPetHintText(" + newPetHint + ")");
  }
  float GetGainAnimationDuration() const { return 0; }
  void Flash() { calls_.push_back("Flash"); }
  void Appear() { calls_.push_back("Appear"); }
  const std::vector<std::string>& Calls() const { return calls_; }

 private:
  std::vector<std::string> calls_;
};
Engine::ObjectTemplate CatGuideViewTemplate();

// What one tutorial step shows of the cat guide.
struct CatUIData {
  bool isShow = false;
  bool isCatConversation = false;
  VerticalBlockPosition position = VerticalBlockPosition::Top;
  float verticalOffset = 0;
  std::string conversation;
};

STAND_IN_SCREEN_VIEW(CatConversationView)

}  // namespace GameLogic::TutorialSystem
