#include "network/queued/game_currency_number_writer.h"

#include "network/account/account_info.h"
#include "slotgame/currency/game_currency_presenter.h"

namespace GameNetwork {

GameCurrencyNumberWriter::GameCurrencyNumberWriter(std::shared_ptr<AccountInfo> accountInfo,
                                                   std::shared_ptr<Presenter> coin,
                                                   std::shared_ptr<Presenter> diamond,
                                                   std::shared_ptr<Presenter> yarn,
                                                   std::shared_ptr<Presenter> silverVine)
    : accountInfo_(std::move(accountInfo)),
      coin_(std::move(coin)),
      diamond_(std::move(diamond)),
      yarn_(std::move(yarn)),
      silverVine_(std::move(silverVine)) {}

void GameCurrencyNumberWriter::WriteAccountCurrency() {
  coin_->SetNumber(accountInfo_->CurrentCredits);
  diamond_->SetNumber(accountInfo_->CurrentDiamonds);
  yarn_->SetNumber(accountInfo_->CurrentYarns);
  silverVine_->SetNumber(accountInfo_->CurrentSilverVines);
}

}  // namespace GameNetwork
