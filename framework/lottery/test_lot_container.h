#pragma once
// Developer scene of the lottery: one container of seven test weights, buttons that draw and report a
// number of times, and a text with each lot's count and share of all draws, refreshed every frame.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"

namespace Engine::UI {
class Button;
class Text;
}  // namespace Engine::UI

namespace GameFramework::Lottery {

class LotContainer;

class TestLotContainer : public Engine::Component {
 public:
  static constexpr std::array<float, 7> kTestWeights = {0.1f, 0.18f, 0.16f, 0.12f, 0.14f, 0.2f, 0.1f};
  static constexpr std::array<int, 6> kDrawTimes = {1, 10, 100, 1000, 10000, 100000};
  struct Settings {
    float tolerance = 0.0f;
    // One per entry of kDrawTimes, in that order; a missing one is left out.
    std::vector<Engine::UI::Button*> drawButtons;
    Engine::UI::Text* countText = nullptr;
  };
  explicit TestLotContainer(Settings settings);
  ~TestLotContainer() override;

  // Draws and reports the draw, that many times.
  void DrawTimes(int times);
  // One line per lot: "Lot <id>: <count> (<share of all draws, two decimals>%)".
  std::string CountText() const;
  const LotContainer& GetLotContainer() const { return *lotContainer_; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  Settings settings_;
  std::unique_ptr<LotContainer> lotContainer_;
};

}  // namespace GameFramework::Lottery
