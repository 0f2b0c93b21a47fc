/*
 * Reports a game result either as an analytics event or as a log line, and binds the senders. Both
 * paths accept exactly three box results and otherwise report the same error text.
 */
#include "slotgame/analytics/little_pirrin_game_senders.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/container/factory.h"
#include "engine/container/kernel.h"

namespace GameLogic::LittlePirrinGame {

namespace {
constexpr const char* kWrongBoxCount = "Treasure box amount not equal 3.";
}

void LittlePirrinGameSender::SendGameResult(int score, const std::vector<int>& openTreasureBoxResult) {
  // Must come before the indexing below, because operator[] does not check its range and a shorter
  // list would be read past its end.
  if (openTreasureBoxResult.size() != 3) return Error_(kWrongBoxCount);
  Send_("little pirrin game result", {{"Score", score},
                                      {"OpenBox1", openTreasureBoxResult[0]},
                                      {"OpenBox2", openTreasureBoxResult[1]},
                                      {"OpenBox3", openTreasureBoxResult[2]}});
}

void LittlePirrinGameLocalSender::SendGameResult(int score, const std::vector<int>& openTreasureBoxResult) {
  if (openTreasureBoxResult.size() != 3) return WriteError_(kWrongBoxCount);
  // Score 120 with boxes 1, 0, 2 gives "Score : 120, Box active state : 1, 0, 2".
  Write_(fmt::format("Score : {}, Box active state : {}", score, fmt::join(openTreasureBoxResult, ", ")));
}

void BindLittlePirrinGameAnalytics(Engine::DI::Kernel& kernel) {
  kernel.Bind<ILittlePirrinGameRecordSender>().To<LittlePirrinGameRecordSender>().InSingletonScope();
  kernel.Bind<ILittlePirrinGameSender>().To<LittlePirrinGameSender>().InSingletonScope();
  // Bound under its own type only, so a request for the interface still yields the real sender.
  kernel.Bind<LittlePirrinGameLocalSender>().ToSelf().InSingletonScope();
}

ENGINE_DI_FACTORY(LittlePirrinGameSender)
ENGINE_DI_FACTORY(LittlePirrinGameLocalSender)
ENGINE_DI_FACTORY(LittlePirrinGameRecordSender)

}  // namespace GameLogic::LittlePirrinGame
