#pragma once
// Draws the slot game's award many times and writes the score statistics to the console (developer
// builds only).
#include <limits>
#include <memory>
#include <utility>
#include <vector>

#include "engine/container/deps.h"
#include "slotgame/award/award_records.h"
#include "ui/hotkeys/hot_key_commands.h"

namespace Engine {
class Runtime;
}
namespace GameLogic::LittlePirrinGame {
class AwardDrawer;
class CurrentBetPresenter;
class IDrawAwardHandler;
}  // namespace GameLogic::LittlePirrinGame

namespace GameUI {

struct PrintLittlePirrinScoreData {
  int Count = 0;
  float TotalScore = 0;
  int HighestScore = 0;
  int LowestScore = std::numeric_limits<int>::max();
};

class PrintLittlePirrinScoreHotKeyCommand : public BaseHotKeyCommand {
 public:
  using Inject = Engine::DI::Deps<GameLogic::LittlePirrinGame::AwardDrawer,
                                  GameLogic::LittlePirrinGame::CurrentBetPresenter, Engine::Runtime>;
  PrintLittlePirrinScoreHotKeyCommand(
      std::shared_ptr<GameLogic::LittlePirrinGame::IDrawAwardHandler> drawer,
      std::shared_ptr<GameLogic::LittlePirrinGame::CurrentBetPresenter> currentBets,
      std::shared_ptr<Engine::Runtime> runtime);
  void SetTotalRound(int rounds) { totalRound_ = rounds; }

 protected:
  void OnExecuteEventTriggeredEvent() override;

 private:
  std::shared_ptr<GameLogic::LittlePirrinGame::IDrawAwardHandler> drawer_;
  std::shared_ptr<GameLogic::LittlePirrinGame::CurrentBetPresenter> currentBetPresenter_;
  std::shared_ptr<Engine::Runtime> runtime_;
  int totalRound_ = 10000;
  float totalScore_ = 0;
  // Per award type, in the order the types were first drawn.
  std::vector<std::pair<GameLogic::LittlePirrinGame::AwardType, PrintLittlePirrinScoreData>> data_;
};
ENGINE_DI_FACTORY_DECL(PrintLittlePirrinScoreHotKeyCommand)

}  // namespace GameUI
