#pragma once
// The pin-ball game's own coin balance: it starts from the account's coins, every ball costs the ball price,
// and the in-game store's purchases set it again from the account's coins less this game's spending.
#include <functional>
#include <memory>

#include "engine/container/deps.h"
#include "engine/core/object_template.h"
#include "engine/core/subscription.h"
#include "framework/bases/views.h"

namespace GameFramework::Audio {
class GameSoundPlayer;
}
namespace GameFramework::Numbers {
class UINumber;
}
namespace GameUI {
class UIButtonView;
}
namespace GameLogic::GameSystem {
class GameSystemStorePanelHandler;
}

namespace GameLogic::PinBall {

class BallScoreRatio;

class CreditModel {
 public:
  // Each change sets the balance, then runs the listener.
  void SetCredit(int credit);
  int GetCredit() const { return score_; }
  void SubCredit(int credit) { SetCredit(score_ - credit); }
  void AddCredit(int credit) { SetCredit(score_ + credit); }
  Engine::Subscription RegisterOnCreditChangedEvent(std::function<void()> action) {
    return onCreditChanged_.Register(std::move(action));
  }

 private:
  int score_ = 0;
  Engine::SingleListener<> onCreditChanged_;
};
ENGINE_DI_FACTORY_DECL(CreditModel)

class CreditView : public GameFramework::ScreenViewBase {
 public:
  void SetParts(GameFramework::Numbers::UINumber* creditNumber, GameUI::UIButtonView* plusButton);
  void Initialize() { SetCredit(0); }
  void SetCredit(int credit);
  int GetCredit() const;
  Engine::Subscription RegisterOnPressPlusButtonEvent(std::function<void()> action);
  void PlayPressPlusButtonSound();

 protected:
  void SetUpHook_() override;

 private:
  GameFramework::Numbers::UINumber* creditNumber_ = nullptr;
  GameUI::UIButtonView* plusButton_ = nullptr;
  std::shared_ptr<GameFramework::Audio::GameSoundPlayer> gameSoundPlayer_;

 public:
  // Declared after the member it names.
  using InjectProperties = Engine::DI::Props<Engine::DI::Prop<&CreditView::gameSoundPlayer_>>;
};
// "CreditView": the nine-digit "creditNumber_" and the "plusButton_".
Engine::ObjectTemplate CreditViewTemplate();

class CreditPresenter {
 public:
  using Inject = Engine::DI::Deps<CreditModel, BallScoreRatio, CreditView>;
  CreditPresenter(std::shared_ptr<CreditModel> model, std::shared_ptr<BallScoreRatio> ratio,
                  std::shared_ptr<CreditView> view);

  void SetUp();
  // Balance 0, no ball bought.
  void Initialize();
  void SetCredit(int credit) { model_->SetCredit(credit); }
  void AddCredit(int credit) { model_->AddCredit(credit); }
  // Pays the price (truncated) when it is at most the balance; false, and nothing changes, otherwise.
  bool BuyOneBall();
  bool IsCreditNotEnough() const;
  int GetSpendBalls() const { return spendBallCount_; }
  int GetRemainCredits() const { return model_->GetCredit(); }
  int GetSpendCredits() const;
  Engine::Subscription RegisterOnPressPlusButtonEvent(std::function<void()> action) {
    return onPressPlusButton_.Register(std::move(action));
  }

 private:
  void OnPressPlusButton_();

  std::shared_ptr<CreditModel> model_;
  std::shared_ptr<BallScoreRatio> ratio_;
  std::shared_ptr<CreditView> view_;
  int spendBallCount_ = 0;
  Engine::SingleListener<> onPressPlusButton_;
  Engine::Subscription creditChanged_;
  Engine::Subscription plusPressed_;
};
ENGINE_DI_FACTORY_DECL(CreditPresenter)

class ICreditStoreProcedure {
 public:
  virtual ~ICreditStoreProcedure() = default;
  // Once, at the game loop's set-up.
  virtual void SetUp() = 0;
  // Opens the in-game store on its coin page.
  virtual void ShowStore() = 0;
  // The one action run when the store sells coins.
  virtual void RegisterPurchaseCreditEvent(std::function<void()> action) = 0;
};

// Connects the plus button and the continue dialog to the mini-games' store.
class CreditStoreProcedure : public ICreditStoreProcedure {
 public:
  using Inject = Engine::DI::Deps<CreditPresenter, GameSystem::GameSystemStorePanelHandler>;
  CreditStoreProcedure(std::shared_ptr<CreditPresenter> creditPresenter,
                       std::shared_ptr<GameSystem::GameSystemStorePanelHandler> storePanelHandler);
  void SetUp() override;
  void ShowStore() override;
  void RegisterPurchaseCreditEvent(std::function<void()> action) override {
    playerPurchaseCreditEvent_ = std::move(action);
  }

 private:
  void OnSuccessPurchaseCreditEvent_(int currentPlayerCredit);

  std::shared_ptr<CreditPresenter> creditPresenter_;
  std::shared_ptr<GameSystem::GameSystemStorePanelHandler> storePanelHandler_;
  std::function<void()> playerPurchaseCreditEvent_ = [] {};
  Engine::Subscription plusPressed_;
  Engine::Subscription purchased_;
};
ENGINE_DI_FACTORY_DECL(CreditStoreProcedure)

// For scenes without the store: does nothing.
class MockCreditStoreProcedure : public ICreditStoreProcedure {
 public:
  void SetUp() override {}
  void ShowStore() override {}
  void RegisterPurchaseCreditEvent(std::function<void()>) override {}
};
ENGINE_DI_FACTORY_DECL(MockCreditStoreProcedure)

}  // namespace GameLogic::PinBall
