/*
 * Declares the handler that guards the start and continuation of auto play, and the scene module
 * that binds it. Both public checks of the handler feed one private test, bets placed and credits
 * sufficient, which its start and continue paths share. The module holds the view templates from
 * construction until Load uses them.
 */
#pragma once
// Whether auto play starts, continues or stops.
#include <memory>

#include "engine/container/deps.h"
#include "engine/core/object_template.h"
#include "framework/kernel/scene_module.h"
#include "slotgame/betting/bet_presenters.h"
#include "slotgame/credit/little_pirrin_game_credit.h"

namespace GameFramework {
class SceneModule;
}  // namespace GameFramework

namespace GameLogic::LittlePirrinGame {

class AutoPlayPresenter;

class AutoPlayHandler {
 public:
  using Inject = Engine::DI::Deps<AutoPlayPresenter, LittlePirrinGameCreditPresenter, CurrentBetPresenter,
                                  BetNumberPresenter>;
  AutoPlayHandler(std::shared_ptr<AutoPlayPresenter> presenter,
                  std::shared_ptr<LittlePirrinGameCreditPresenter> credit,
                  std::shared_ptr<CurrentBetPresenter> currentBet, std::shared_ptr<BetNumberPresenter> bets)
      : autoPlayPresenter_(std::move(presenter)),
        creditPresenter_(std::move(credit)),
        currentBetPresenter_(std::move(currentBet)),
        betNumberPresenter_(std::move(bets)) {}

  // Entry point for switching auto play on; it ends in a draw, an empty-bet event or a
  // too-little-credit event.
  void PrepareForStartAutoPlayAfterCheck();
  // Entry point for going on with auto play that is already active; otherwise it has no effect.
  void NeedContinueAutoPlayAfterCheck();
  // At least one bet unit is placed.
  bool IsCreditNotZero() const { return !betNumberPresenter_->AreBetNumbersZero(); }
  // The credits cover the current bet.
  bool IsBetCreditSmallThenPlayerCredit() const {
    // Equality passes: credits 30 against bets 30 give 0 and true, while credits 29 give -1 and
    // false.
    return creditPresenter_->GetCurrentCredits() - currentBetPresenter_->GetCurrentBets() >= 0;
  }

 private:
  // The bet test is needed as well, because a bet of 0 against 0 credits would pass the credit
  // comparison alone.
  bool IsCreditSufficient_() const { return IsCreditNotZero() && IsBetCreditSmallThenPlayerCredit(); }

  std::shared_ptr<AutoPlayPresenter> autoPlayPresenter_;
  std::shared_ptr<LittlePirrinGameCreditPresenter> creditPresenter_;
  std::shared_ptr<CurrentBetPresenter> currentBetPresenter_;
  std::shared_ptr<BetNumberPresenter> betNumberPresenter_;
};
ENGINE_DI_FACTORY_DECL(AutoPlayHandler)

// Auto play and the increase-all buttons' presenter as the main scene binds them.
class GamblingButtonsModule : public GameFramework::SceneModule {
 public:
  GamblingButtonsModule();
  void Load() override;

 private:
  Engine::ObjectTemplate gamblingStartView_;
  Engine::ObjectTemplate autoPlayView_;
  Engine::ObjectTemplate blockadeStartView_;
  Engine::ObjectTemplate resetAllView_;
  Engine::ObjectTemplate increaseAllView_;
};

}  // namespace GameLogic::LittlePirrinGame
