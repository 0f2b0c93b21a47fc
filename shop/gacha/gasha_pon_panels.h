/*
 * Each presenter keeps the actions of one machine's buttons and passes prices, the currency
 * picture and the premium number on to its view. Two base presenters hold what the machines share,
 * one for apparel and one for cats, and the diamond and yarn variants build on them with a view
 * type of their own. An action is stored when it is registered, and registering again for the same
 * button replaces it. Prices take the opposite path: they go straight through to the view and
 * leave no copy in the presenter.
 */
#pragma once
// The gacha room's four machine panels: their prices, draw buttons and probability-table buttons. An
// apparel machine draws once or ten times; a cat machine once.
#include <functional>
#include <memory>
#include <string>

#include "engine/container/deps.h"
#include "engine/ui/sprite.h"

namespace GameFramework {
class LocalizationTextHandler;
}

namespace GameLogic::IAPSystem {

// What an apparel machine's presenter needs from its view, whichever currency the machine takes.
// Holding the view through this interface keeps the presenters free of any concrete layout.
class IDrawApparelPanelView {
 public:
  virtual ~IDrawApparelPanelView() = default;
  virtual void RegisterOnClickOpenProbabilityTableButton(std::function<void()> action) = 0;
  virtual void RegisterOnClickDrawOnceButton(std::function<void()> action) = 0;
  virtual void RegisterOnClickDrawTenTimesButton(std::function<void()> action) = 0;
  virtual void SetConsumeCurrencyType(const Engine::Sprite& sprite) = 0;
  // The two draws are priced separately: the ten-draw's amount is passed in whole, and nothing
  // here derives it from the single price.
  virtual void SetConsumeOnceTimesCurrencyAmount(int amount) = 0;
  virtual void SetConsumeTenTimesCurrencyAmount(int amount) = 0;
  virtual void SetDrawTenTimesPremiumNumber(int premium) = 0;
  // No price known: the price texts empty.
  virtual void ClearConsumeCurrencyAmount() = 0;
  virtual void PlayOnClickDrawSound() = 0;
};

class IDiamondDrawApparelPanelView : public IDrawApparelPanelView {
 public:
  virtual void SetGuaranteedText(const std::string& text) = 0;
};

class IDrawPetPanelView {
 public:
  virtual ~IDrawPetPanelView() = default;
  virtual void RegisterOnClickOpenProbabilityTableButton(std::function<void()> action) = 0;
  virtual void RegisterOnClickDrawOnceButton(std::function<void()> action) = 0;
  virtual void SetConsumeCurrencyType(const Engine::Sprite& sprite) = 0;
  virtual void SetConsumeCurrencyAmount(int amount) = 0;
  virtual void ClearConsumeCurrencyAmount() = 0;
  virtual void PlayOnClickDrawSound() = 0;
};

// An apparel machine's panel: each button plays the draw sound, then runs its registered action.
class DrawApparelPanelPresenter {
 public:
  // The view must not be null, since the setters below call it without a check.
  explicit DrawApparelPanelPresenter(std::shared_ptr<IDrawApparelPanelView> view) : view_(std::move(view)) {}
  virtual ~DrawApparelPanelPresenter() = default;
  virtual void SetUp();
  // There is one slot per button, so a second call replaces the first action instead of adding to
  // it.
  void RegisterOnClickDrawOnceButton(std::function<void()> action) { onDrawOnce_ = std::move(action); }
  void RegisterOnClickDrawTenTimesButton(std::function<void()> action) {
    onDrawTenTimes_ = std::move(action);
  }
  void RegisterOnClickOpenProbabilityTableButtonEvent(std::function<void()> action) {
    onOpenProbabilityTable_ = std::move(action);
  }
  // This and the other price setters forward at once and store nothing, so a caller that wants a
  // cleared price shown again must pass it again.
  void SetConsumeCurrencyType(const Engine::Sprite& sprite) { view_->SetConsumeCurrencyType(sprite); }
  void SetConsumeOnceTimesCurrencyAmount(int amount) { view_->SetConsumeOnceTimesCurrencyAmount(amount); }
  void SetConsumeTenTimesCurrencyAmount(int amount) { view_->SetConsumeTenTimesCurrencyAmount(amount); }
  void SetDrawTenTimesPremiumNumber(int premium) { view_->SetDrawTenTimesPremiumNumber(premium); }
  void ClearConsumeCurrencyAmount() { view_->ClearConsumeCurrencyAmount(); }

 private:
  std::shared_ptr<IDrawApparelPanelView> view_;
  // Starts as a lambda that does nothing, because calling an empty std::function throws
  // std::bad_function_call. The Register methods store what they get unchecked, so callers must
  // not pass an empty function.
  std::function<void()> onDrawOnce_ = [] {};
  std::function<void()> onDrawTenTimes_ = [] {};
  std::function<void()> onOpenProbabilityTable_ = [] {};
};

class DiamondDrawApparelPanelPresenter : public DrawApparelPanelPresenter {
 public:
  using Inject = Engine::DI::Deps<IDiamondDrawApparelPanelView, GameFramework::LocalizationTextHandler>;
  // The base gets a copy of the pointer and the member then takes the original by move. Bases are
  // initialised before members, so moving into the base instead would leave this class's view_
  // null.
  DiamondDrawApparelPanelPresenter(std::shared_ptr<IDiamondDrawApparelPanelView> view,
                                   std::shared_ptr<GameFramework::LocalizationTextHandler> texts)
      : DrawApparelPanelPresenter(view), view_(std::move(view)), texts_(std::move(texts)) {}
  // Also shows the promise of the ten-draw.
  void SetUp() override;

 private:
  // The same view as the base's private member of that name, held by its diamond type so that
  // SetGuaranteedText can be reached.
  std::shared_ptr<IDiamondDrawApparelPanelView> view_;
  std::shared_ptr<GameFramework::LocalizationTextHandler> texts_;
};
ENGINE_DI_FACTORY_DECL(DiamondDrawApparelPanelPresenter)

class IYarnDrawApparelPanelView : public IDrawApparelPanelView {};

class YarnDrawApparelPanelPresenter : public DrawApparelPanelPresenter {
 public:
  using Inject = Engine::DI::Deps<IYarnDrawApparelPanelView>;
  // The pointer moves straight into the base, as this class keeps none of its own.
  explicit YarnDrawApparelPanelPresenter(std::shared_ptr<IYarnDrawApparelPanelView> view)
      : DrawApparelPanelPresenter(std::move(view)) {}
};
ENGINE_DI_FACTORY_DECL(YarnDrawApparelPanelPresenter)

// A cat machine's panel: one draw button and one price.
class DrawPetPanelPresenter {
 public:
  // Must not be null, for the same reason as in the apparel presenter.
  explicit DrawPetPanelPresenter(std::shared_ptr<IDrawPetPanelView> view) : view_(std::move(view)) {}
  virtual ~DrawPetPanelPresenter() = default;
  virtual void SetUp();
  void RegisterOnClickDrawOnceButton(std::function<void()> action) { onDrawOnce_ = std::move(action); }
  void RegisterOnClickOpenProbabilityTableButtonEvent(std::function<void()> action) {
    onOpenProbabilityTable_ = std::move(action);
  }
  void SetConsumeCurrencyType(const Engine::Sprite& sprite) { view_->SetConsumeCurrencyType(sprite); }
  void SetConsumeCurrencyAmount(int amount) { view_->SetConsumeCurrencyAmount(amount); }
  void ClearConsumeCurrencyAmount() { view_->ClearConsumeCurrencyAmount(); }

 private:
  std::shared_ptr<IDrawPetPanelView> view_;
  // Does nothing until an action is registered, so it can be called at any time.
  std::function<void()> onDrawOnce_ = [] {};
  std::function<void()> onOpenProbabilityTable_ = [] {};
};

// Empty, yet a type of its own: the diamond and yarn presenters name different view types in
// Inject and in their constructors, so one machine's view cannot be passed to the other.
class IDiamondDrawPetPanelView : public IDrawPetPanelView {};
class IYarnDrawPetPanelView : public IDrawPetPanelView {};

class DiamondDrawPetPanelPresenter : public DrawPetPanelPresenter {
 public:
  using Inject = Engine::DI::Deps<IDiamondDrawPetPanelView>;
  explicit DiamondDrawPetPanelPresenter(std::shared_ptr<IDiamondDrawPetPanelView> view)
      : DrawPetPanelPresenter(std::move(view)) {}
};
ENGINE_DI_FACTORY_DECL(DiamondDrawPetPanelPresenter)

class YarnDrawPetPanelPresenter : public DrawPetPanelPresenter {
 public:
  using Inject = Engine::DI::Deps<IYarnDrawPetPanelView>;
  explicit YarnDrawPetPanelPresenter(std::shared_ptr<IYarnDrawPetPanelView> view)
      : DrawPetPanelPresenter(std::move(view)) {}
  // The yarn machine's one price.
  void SetConsumeTimesCurrencyAmount(int amount) { SetConsumeCurrencyAmount(amount); }
};
ENGINE_DI_FACTORY_DECL(YarnDrawPetPanelPresenter)

}  // namespace GameLogic::IAPSystem
