/*
 * Pushes the balances now held by the account record to their presenters; it requests nothing, so
 * a fresh reply must be stored in the record first.
 */
#include "network/queued/game_currency_number_writer.h"

#include "engine/container/factory.h"
#include "network/account/account_info.h"
#include "slotgame/currency/game_currency_presenter.h"

namespace GameNetwork {

void GameCurrencyNumberWriter::WriteAccountCurrency() {
  coin_->SetNumber(accountInfo_->CurrentCredits);
  diamond_->SetNumber(accountInfo_->CurrentDiamonds);
  yarn_->SetNumber(accountInfo_->CurrentYarns);
  silverVine_->SetNumber(accountInfo_->CurrentSilverVines);
}

ENGINE_DI_FACTORY(GameCurrencyNumberWriter)

}  // namespace GameNetwork
