#pragma once
// The odds board: nine counting numbers (the small bar's magnification is not shown).
#include <array>

#include "engine/core/object_template.h"
#include "framework/bases/views.h"

namespace GameUI {
class UINumberAnimator;
}

namespace GameLogic::LittlePirrinGame {

class IGameMagnificationView {
 public:
  virtual ~IGameMagnificationView() = default;
  virtual void SetUp() = 0;
  // Display `index` counts to `number`.
  virtual void SetNumber(int index, int number) = 0;
  virtual void OnUpdate(float deltaTime) = 0;
};

// Displays, in order: Cherry, Apple, Bell, Lemon, Orange, Seven, Star, Watermelon, BigBar.
class GameMagnificationView : public GameFramework::ScreenViewBase, public IGameMagnificationView {
 public:
  static constexpr int kDisplayCount = 9;
  void SetParts(const std::array<GameUI::UINumberAnimator*, kDisplayCount>& animatorNumbers) {
    animatorNumbers_ = animatorNumbers;
  }
  void SetUp() override { ScreenViewBase::SetUp(); }
  // A number above the one shown counts up to it; a lower one is shown at once. An index off the board
  // raises IndexOutOfRangeException.
  void SetNumber(int index, int number) override;
  void OnUpdate(float deltaTime) override;
  // The number display `index` shows now.
  int GetShownNumber(int index) const;

 protected:
  void SetUpHook_() override;

 private:
  GameUI::UINumberAnimator& Display_(int index) const;

  std::array<GameUI::UINumberAnimator*, kDisplayCount> animatorNumbers_{};
  bool displaysSetUp_ = false;
};
// "GameMagnificationView": children "animatorNumbers_0" .. "animatorNumbers_8", three digits each.
Engine::ObjectTemplate GameMagnificationViewTemplate();

// Shows nothing, for developer scenes.
class MockGameMagnificationView : public IGameMagnificationView {
 public:
  void SetUp() override {}
  void SetNumber(int, int) override {}
  void OnUpdate(float) override {}
};

}  // namespace GameLogic::LittlePirrinGame
