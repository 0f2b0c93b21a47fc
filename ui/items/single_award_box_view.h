#pragma once
// One treasure box of an award row: its animations, effects, award, unlock score and open buttons.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/subscription.h"
#include "engine/ui/sprite.h"
#include "ui/widgets/object_view.h"

namespace Engine {
class Animator;
class GameObject;
}  // namespace Engine
namespace Engine::UI {
class Image;
class Text;
}  // namespace Engine::UI
namespace GameFramework::Animators {
class ObjectRotater;
}
namespace GameLogic::RewardSystem {
class TreasureOpenButtonView;
}

namespace GameUI {

class UIButtonView;

class SingleAwardBoxView : public ObjectView {
 public:
  struct Parts {
    Engine::Animator* animator = nullptr;
    UIButtonView* awardBoxBtn = nullptr;
    std::vector<Engine::GameObject*> effectsObjects;
    GameFramework::Animators::ObjectRotater* rotateAwardEffects = nullptr;
    Engine::UI::Image* awardImage = nullptr;
    Engine::UI::Text* awardAmount = nullptr;
    Engine::UI::Text* unlockScoreText = nullptr;
    Engine::UI::Text* boxStatusTxt = nullptr;
    GameLogic::RewardSystem::TreasureOpenButtonView* treasureBoxBtn = nullptr;
  };
  void SetParts(Parts parts) { parts_ = std::move(parts); }

  // Sets up the open buttons, which show the paid one.
  void SetUp() override;
  Engine::Subscription RegisterOnClickPaymentBtnEvent(std::function<void()> action);
  Engine::Subscription RegisterOnClickFreeBtn(std::function<void()> action);
  void SetPaymentSprite(const Engine::Sprite& sprite);
  void SetPaymentAmount(int amount);
  void OpenPaymentBtn();
  void OpenFreeBtn();
  void OpenTreasureBtn();
  void CloseTreasureBtn();
  void PlayInitAnimation();
  void PlayOpenBoxAnimation();
  void Unlock();
  void StartRotateEffects();
  void StopRotateEffects();
  void ActiveEffects(bool active);
  void SetAwardSprite(const Engine::Sprite& sprite);
  void SetAwardAmount(int amount);
  // The score followed by "分".
  void SetUnlockScore(int score);
  void SetBoxStatus(const std::string& status);

 private:
  Parts parts_;
};

}  // namespace GameUI
