/*
 * Declares a writer that joins the account record with four presenters of one class, told apart in
 * the injection list by their tags. It keeps no numbers of its own: a call pushes whatever the
 * record holds at that moment.
 */
#pragma once
// Writes the four balances of the account record to the four currency counters.
#include <memory>

#include "engine/container/deps.h"
#include "ui/currency/currency_tags.h"

namespace GameLogic::LittlePirrinGame {
class GameCurrencyPresenter;
}  // namespace GameLogic::LittlePirrinGame

namespace GameNetwork {

class AccountInfo;

class GameCurrencyNumberWriter {
 public:
  using Presenter = GameLogic::LittlePirrinGame::GameCurrencyPresenter;
  using Inject = Engine::DI::Deps<AccountInfo, Engine::DI::Tagged<Presenter, GameUI::CoinTreasureTag>,
                                  Engine::DI::Tagged<Presenter, GameUI::DiamondTreasureTag>,
                                  Engine::DI::Tagged<Presenter, GameUI::YarnTreasureTag>,
                                  Engine::DI::Tagged<Presenter, GameUI::SilverVineTreasureTag>>;
  // All four presenters have the same type, so swapped arguments would still compile; keep the
  // parameters in the order of the tags in Inject.
  GameCurrencyNumberWriter(std::shared_ptr<AccountInfo> accountInfo, std::shared_ptr<Presenter> coin,
                           std::shared_ptr<Presenter> diamond, std::shared_ptr<Presenter> yarn,
                           std::shared_ptr<Presenter> silverVine)
      : accountInfo_(std::move(accountInfo)),
        coin_(std::move(coin)),
        diamond_(std::move(diamond)),
        yarn_(std::move(yarn)),
        silverVine_(std::move(silverVine)) {}
  // Coins, diamonds, yarn, silver vine, in this order.
  void WriteAccountCurrency();

 private:
  // Has to be the record that GetAccountInfoQueueCommand fills, or the counters would show other
  // balances.
  std::shared_ptr<AccountInfo> accountInfo_;
  std::shared_ptr<Presenter> coin_;
  std::shared_ptr<Presenter> diamond_;
  std::shared_ptr<Presenter> yarn_;
  std::shared_ptr<Presenter> silverVine_;
};
ENGINE_DI_FACTORY_DECL(GameCurrencyNumberWriter)

}  // namespace GameNetwork
