#pragma once
// The ring's lamp layers and the nine bet numbers on the feed-room canvas.
#include <memory>
#include <vector>

#include "engine/core/object_template.h"
#include "engine/ui/sprite.h"
#include "framework/bases/views.h"

namespace Engine {
class GameObject;
}
namespace GameFramework::Numbers {
class UINumber;
}

namespace GameLogic::LittlePirrinGame {

class ImageView;

class IBrightLampsView {
 public:
  virtual ~IBrightLampsView() = default;
  // Light or darken the lamp of one ring position; an index off the ring raises IndexOutOfRangeException.
  virtual void TurnOnLamp(int index) = 0;
  virtual void TurnOffLamp(int index) = 0;
  // Every lamp dark.
  virtual void TurnOffAll() = 0;
  virtual bool IsLampOn(int index) const = 0;
  virtual void SetUp() = 0;
};

// The lit lamps: child i of the view is ring position i.
class BrightLampsView : public GameFramework::ScreenViewBase, public IBrightLampsView {
 public:
  void TurnOnLamp(int index) override;
  void TurnOffLamp(int index) override;
  void TurnOffAll() override;
  bool IsLampOn(int index) const override;
  void SetUp() override { ScreenViewBase::SetUp(); }
  void ChangeSpriteOf(int index, const Engine::Sprite& sprite);

 protected:
  void SetUpHook_() override;

 private:
  ImageView& Lamp_(int index) const;

  std::vector<ImageView*> lamps_;
};
// 24 lamp images in ring order, lit until the scene build darkens them.
Engine::ObjectTemplate BrightLampsViewTemplate();

// The unlit lamp layer under the bright one.
class DarkLampsView : public GameFramework::ScreenViewBase {
 protected:
  void SetUpHook_() override;
};
Engine::ObjectTemplate DarkLampsViewTemplate();

// Lamps as flags, for developer scenes.
class MockBrightLampView : public IBrightLampsView {
 public:
  void TurnOnLamp(int index) override { lampStatus_.at(static_cast<std::size_t>(index)) = true; }
  void TurnOffLamp(int index) override { lampStatus_.at(static_cast<std::size_t>(index)) = false; }
  void TurnOffAll() override { lampStatus_.assign(lampStatus_.size(), false); }
  bool IsLampOn(int index) const override { return lampStatus_.at(static_cast<std::size_t>(index)); }
  void SetUp() override {}

 private:
  std::vector<bool> lampStatus_ = std::vector<bool>(24, false);
};

class IBetNumbersView {
 public:
  virtual ~IBetNumbersView() = default;
  virtual void SetUp() = 0;
  // numbers[i] on bet slot i.
  virtual void SetBetNumbers(const std::vector<int>& numbers) = 0;
};

// One number per bet slot, in bet-slot order.
class BetNumbersView : public GameFramework::ScreenViewBase, public IBetNumbersView {
 public:
  void SetParts(std::vector<GameFramework::Numbers::UINumber*> betsNumbers) {
    betsNumbers_ = std::move(betsNumbers);
  }
  void SetUp() override { ScreenViewBase::SetUp(); }
  // More numbers than slots raise ArgumentOutOfRangeException "out of range".
  void SetBetNumbers(const std::vector<int>& bets) override;
  // An index outside the slots raises ArgumentOutOfRangeException "out of range".
  void SetCountsOfBet(int indexOfBet, int bet);
  void ClearAllNumberToZero();
  Engine::GameObject& GetBetNumberByIndex(int index) const;
  int GetBetNumber(int index) const;

 protected:
  void SetUpHook_() override;

 private:
  GameFramework::Numbers::UINumber& Number_(int index) const;

  std::vector<GameFramework::Numbers::UINumber*> betsNumbers_;
};
// Nine two-digit numbers.
Engine::ObjectTemplate BetNumbersViewTemplate();

class MockBetNumbersView : public IBetNumbersView {
 public:
  void SetUp() override {}
  void SetBetNumbers(const std::vector<int>&) override {}
};

}  // namespace GameLogic::LittlePirrinGame
