#pragma once
// A background holding numbered level positions: the positions are its child objects, in child order.
// No screen of the game places one.
#include <vector>

#include "engine/core/math.h"
#include "ui/widgets/object_view.h"

namespace Engine {
class GameObject;
}

namespace GameLogic::LittlePirrinGame {

class LevelPositionsView : public GameUI::ObjectView {
 public:
  // Takes the child objects as they are now, with their local positions.
  void SetUp() override;
  // An index outside the children raises IndexOutOfRangeException.
  Engine::Vector3 GetLocalPositionOf(int index) const;
  void ClosePositionTransformOf(int index);

 private:
  void CheckIndex_(int index) const;

  std::vector<Engine::GameObject*> levelPositionTransform_;
  std::vector<Engine::Vector3> positions_;
};

class LevelBackGroundView : public GameUI::ObjectView {
 public:
  // The positions view is the background's editor-set reference.
  explicit LevelBackGroundView(LevelPositionsView* levelPositionsView)
      : levelPositionsView_(levelPositionsView) {}
  // A missing positions view raises NullReferenceException.
  void SetUp() override;
  Engine::Vector3 GetLocalPositionOf(int index) const {
    return levelPositionsView_->GetLocalPositionOf(index);
  }
  void ClosePositionTransformOf(int index) { levelPositionsView_->ClosePositionTransformOf(index); }

 private:
  LevelPositionsView* levelPositionsView_;
};

}  // namespace GameLogic::LittlePirrinGame
