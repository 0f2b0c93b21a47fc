/*
 * Puts the gambling controls' calls on record and passes bets and draws on to the handlers behind
 * them. GamblingFacade works as a relay: its methods here note the call first and then forward it
 * to the bet amount handler or the draw award handler, so the facade holds no bet state of its
 * own. The handlers' headers are included here because the facade's header only forward-declares
 * them.
 */
#include "slotgame/betting/gambling_stand_ins.h"

#include "engine/container/factory.h"
#include "slotgame/award/bet_amounts.h"
#include "slotgame/award/draw_award_handling.h"

namespace GameLogic::LittlePirrinGame {

GamblingFacade::GamblingFacade(std::shared_ptr<BetAmountHandler> betAmountHandler,
                               std::shared_ptr<DrawAwardHandler> drawAwardHandler,
                               std::shared_ptr<GameFramework::CallRecorder> recorder)
    : RecordingService("GamblingFacade", std::move(recorder)),
      betAmountHandler_(std::move(betAmountHandler)),
      drawAwardHandler_(std::move(drawAwardHandler)) {}

void GamblingFacade::StartDrawWheelAward() {
  Record_("StartDrawWheelAward");
  drawAwardHandler_->DrawWheelAwardAfterCheck();
}

void GamblingFacade::ResetAllBets() {
  Record_("ResetAllBets");
  betAmountHandler_->ResetAllBets();
}

void GamblingFacade::IncreaseAllInOneTime() {
  Record_("IncreaseAllInOneTime");
  betAmountHandler_->IncreaseAllBetsByOne();
}

void GamblingFacade::IncreaseAllByAllCredit() {
  Record_("IncreaseAllByAllCredit");
  betAmountHandler_->IncreaseBetsByAllCredit();
}

void GamblingFacade::IncreaseOneBet(int indexOfBet) {
  // The index goes into the recorded text, so IncreaseOneBet(3) is noted with its 3; it is
  // forwarded unchecked, leaving the range to the handler.
  Record_(fmt::format("IncreaseOneBet({})", indexOfBet));
  betAmountHandler_->IncreaseOneBet(indexOfBet);
}

ENGINE_DI_FACTORY(GamblingStartPresenter)
ENGINE_DI_FACTORY(ResetAllPresenter)
ENGINE_DI_FACTORY(BlockadeStartPresenter)
ENGINE_DI_FACTORY(CreditNotEnoughPresenter)
ENGINE_DI_FACTORY(PleaseBetTipPresenter)
ENGINE_DI_FACTORY(BetButtonsPresenter)
ENGINE_DI_FACTORY(LittlePirrinGameButtonStatusHandler)
ENGINE_DI_FACTORY(GamblingFacade)

}  // namespace GameLogic::LittlePirrinGame
