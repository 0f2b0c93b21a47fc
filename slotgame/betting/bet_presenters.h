#pragma once
// The nine bet counts, the stake and the bet ratio, each kept in its model and shown on its view.
#include <functional>
#include <memory>

#include "engine/container/deps.h"
#include "engine/core/subscription.h"

namespace GameLogic::PetSlotSystem {
class GameScoreRatioModel;
struct LittlePirrinRatioTag;
}  // namespace GameLogic::PetSlotSystem

namespace GameLogic::LittlePirrinGame {

using PetSlotSystem::GameScoreRatioModel;
using PetSlotSystem::LittlePirrinRatioTag;
class BetNumbersModel;
class BetRatioModel;
class IBetNumbersView;
class IBetRatioView;
class ICurrentBetView;

class BetNumberPresenter {
 public:
  using Inject = Engine::DI::Deps<BetNumbersModel, IBetNumbersView>;
  BetNumberPresenter(std::shared_ptr<BetNumbersModel> betNumbersModel,
                     std::shared_ptr<IBetNumbersView> betNumbersView)
      : betNumbersModel_(std::move(betNumbersModel)), betNumbersView_(std::move(betNumbersView)) {}

  void SetUp();
  int GetBetByIndex(int index) const;
  // One more bet on a slot; the bet rules decide beforehand whether it may be added.
  void IncreaseBet(int betIndex);
  void IncreaseAll();
  void Clear();
  int GetTotalBetCount() const;
  bool AreBetNumbersZero() const { return GetTotalBetCount() == 0; }
  Engine::Subscription RegisterOnBetCreditNotEnoughEvent(std::function<void()> action);
  void InvokeBetCreditNotEnoughEvent();

 private:
  void OnBetChanged_();

  std::shared_ptr<BetNumbersModel> betNumbersModel_;
  std::shared_ptr<IBetNumbersView> betNumbersView_;
};
ENGINE_DI_FACTORY_DECL(BetNumberPresenter)

class CurrentBetPresenter {
 public:
  using Inject = Engine::DI::Deps<ICurrentBetView>;
  explicit CurrentBetPresenter(std::shared_ptr<ICurrentBetView> currentBetView)
      : currentBetView_(std::move(currentBetView)) {}

  // The stake in coins.
  int GetCurrentBets() const { return currentBets_; }
  void SetCurrentBets(int currentBets);

 private:
  int currentBets_ = 0;
  std::shared_ptr<ICurrentBetView> currentBetView_;
};
ENGINE_DI_FACTORY_DECL(CurrentBetPresenter)

class BetRatioPresenter {
 public:
  using Inject = Engine::DI::Deps<IBetRatioView, BetRatioModel>;
  BetRatioPresenter(std::shared_ptr<IBetRatioView> view, std::shared_ptr<BetRatioModel> model)
      : view_(std::move(view)), model_(std::move(model)) {}

  void SetUp();
  void SetBetRatio(int ratio);
  // Coins per bet in this visit.
  int GetBetRatio() const;

 private:
  std::shared_ptr<IBetRatioView> view_;
  std::shared_ptr<BetRatioModel> model_;
};
ENGINE_DI_FACTORY_DECL(BetRatioPresenter)

// Sets the ratio chosen on entering the game; a fraction of a coin is dropped.
class LittlePirrinGameBetFacade {
 public:
  using Inject =
      Engine::DI::Deps<BetRatioPresenter, Engine::DI::Tagged<GameScoreRatioModel, LittlePirrinRatioTag>>;
  LittlePirrinGameBetFacade(std::shared_ptr<BetRatioPresenter> betRatioPresenter,
                            std::shared_ptr<GameScoreRatioModel> gameScoreRatioModel)
      : betRatioPresenter_(std::move(betRatioPresenter)),
        gameScoreRatioModel_(std::move(gameScoreRatioModel)) {}

  void InitializeGameRatio();

 private:
  std::shared_ptr<BetRatioPresenter> betRatioPresenter_;
  std::shared_ptr<GameScoreRatioModel> gameScoreRatioModel_;
};
ENGINE_DI_FACTORY_DECL(LittlePirrinGameBetFacade)

}  // namespace GameLogic::LittlePirrinGame
