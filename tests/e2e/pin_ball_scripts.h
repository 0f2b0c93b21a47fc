#pragma once
// What the pin-ball scripts share: changes to an --assets copy that make the lucky game quick to reach, and
// the way out of the game.
#include <string>

#include "catgame_process.h"

namespace E2E {

// Every normal cup layout of every table holds only heart cups.
inline void AllHeartCups(const std::string& assets) {
  for (int table = 0; table <= 6; ++table) {
    const std::string file = assets + "/PinBallGame/Cup/CupArrangement" + std::to_string(table) + ".csv";
    for (int cup = 0; cup < 9; ++cup) CatgameSession::SetCsvColumn(file, "Cup" + std::to_string(cup), "H");
  }
}

// Every draw of the lucky game gives this award.
inline void AllDrawsGive(const std::string& assets, int award) {
  for (int lot = 0; lot < 7; ++lot)
    CatgameSession::SetCsvColumn(assets + "/PinBallGame/LuckyGame/LuckyGameAwardTable.csv",
                                 "Lot" + std::to_string(lot), std::to_string(award));
}

// Leaves through the leave question, waits for the statement and exits it, then ends the run.
inline const char* LeavePinBallAndQuitScript() {
  return "click FrameView.leaveButton_\n"
         "wait 1\n"
         "click LeaveGameDialogView.yesButton_\n"
         "wait 10\n"
         "click GameResultStatementView.exitButton_\n"
         "wait 1\n"
         "quit\n";
}

}  // namespace E2E
