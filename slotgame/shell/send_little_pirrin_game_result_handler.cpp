/*
 * Turns a final score into one flag per treasure box, in the drawer's order, and passes both to
 * the analytics sender.
 */
#include "slotgame/shell/send_little_pirrin_game_result_handler.h"

#include <vector>

#include "engine/container/factory.h"
#include "rewards/treasure/treasure_box_drawers.h"
#include "slotgame/analytics/little_pirrin_game_senders.h"

namespace GameLogic::LittlePirrinGame {

void SendLittlePirrinGameResultHandler::SendLittlePirrinGameResult(int totalScore) {
  std::vector<int> opened;
  for (const auto& box : treasureBoxAwardDrawer_->GetTreasureBox()) {
    // Reaching the threshold exactly counts: score 50 against 30, 50, 80 gives 1, 1, 0.
    opened.push_back(totalScore >= box->consumedIntimacy ? 1 : 0);
  }
  littlePirrinGameRecordSender_->SendGameResult(totalScore, opened);
}

ENGINE_DI_FACTORY(SendLittlePirrinGameResultHandler)

}  // namespace GameLogic::LittlePirrinGame
