/*
 * Starts the game credit from the account: the facade notes the call, then hands the account's
 * credits to the credit presenter.
 */
#include "slotgame/credit/credit_stand_ins.h"

#include "engine/container/factory.h"
#include "network/account/account_info.h"
#include "slotgame/views/feed_room_stand_ins.h"

namespace GameLogic::LittlePirrinGame {

LittlePirrinGameCreditFacade::LittlePirrinGameCreditFacade(
    std::shared_ptr<GameNetwork::AccountInfo> accountInfo,
    std::shared_ptr<LittlePirrinGameCreditPresenter> creditPresenter,
    std::shared_ptr<GameFramework::CallRecorder> recorder)
    : RecordingService("LittlePirrinGameCreditFacade", std::move(recorder)),
      accountInfo_(std::move(accountInfo)),
      creditPresenter_(std::move(creditPresenter)) {}

void LittlePirrinGameCreditFacade::InitializeEnterGameCredit() {
  Record_("InitializeEnterGameCredit");
  // The account's figure is read at this moment, not when the facade is constructed, so the
  // account must hold its credits before the game is entered.
  creditPresenter_->SetCurrentCredits(accountInfo_->CurrentCredits);
}

ENGINE_DI_FACTORY(LittlePirrinGameCreditSetter)
ENGINE_DI_FACTORY(LittlePirrinGameCreditFacade)
ENGINE_DI_FACTORY(LittlePirrinGameAddCreditToContinueObserver)

}  // namespace GameLogic::LittlePirrinGame
