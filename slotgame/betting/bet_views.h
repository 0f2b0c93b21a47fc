/*
 * Separates what presenters may do from how the values are drawn. Each interface offers only a
 * setter, and the concrete view adds the getter and SetParts. The setters use the part pointers
 * without a null test, so SetParts must come before them.
 */
#pragma once
// The stake and the bet ratio on screen.
#include <string>

#include "engine/core/object_template.h"
#include "framework/bases/views.h"

namespace Engine::UI {
class Text;
}
namespace GameFramework::Numbers {
class UINumber;
}

namespace GameLogic::LittlePirrinGame {

class ICurrentBetView {
 public:
  virtual ~ICurrentBetView() = default;
  virtual void SetNumber(int number) = 0;
};

class CurrentBetView : public GameFramework::ScreenViewBase, public ICurrentBetView {
 public:
  void SetParts(GameFramework::Numbers::UINumber* currentBetNumber) { currentBetNumber_ = currentBetNumber; }
  void SetNumber(int number) override;
  int GetNumber() const;

 protected:
  void SetUpHook_() override;

 private:
  // Not owned: the component belongs to a child of the view's object, and the pointer is null
  // until SetParts.
  GameFramework::Numbers::UINumber* currentBetNumber_ = nullptr;
};
// A six-digit number.
Engine::ObjectTemplate CurrentBetViewTemplate();

class IBetRatioView {
 public:
  virtual ~IBetRatioView() = default;
  virtual void SetRatio(const std::string& ratio) = 0;
};

class BetRatioView : public GameFramework::ScreenViewBase, public IBetRatioView {
 public:
  void SetParts(Engine::UI::Text* betRatio) { betRatio_ = betRatio; }
  void SetRatio(const std::string& ratio) override;
  // Returns a reference, so copy the text if it must outlast the next SetRatio.
  const std::string& GetRatio() const;

 protected:
  void SetUpHook_() override;

 private:
  Engine::UI::Text* betRatio_ = nullptr;
};
Engine::ObjectTemplate BetRatioViewTemplate();

// Shows nothing, for developer scenes.
class MockBetRatioView : public IBetRatioView {
 public:
  // Drops the text, so BetRatioPresenter can run without a label.
  void SetRatio(const std::string&) override {}
};

}  // namespace GameLogic::LittlePirrinGame
