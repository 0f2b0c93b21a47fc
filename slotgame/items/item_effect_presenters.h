/*
 * Declares four item controls and a setter that starts them together. Each control receives an
 * execution handler, which calls its Execute with the item's row, and a cat presenter for the
 * reaction. The three round-based controls derive from ItemWithRoundPresenter, so other code can
 * count them down and close them without knowing the item. Their remaining rounds live in the
 * counter passed to that base, while the strength of the boost is held elsewhere: in the candy's
 * own copy of its row, in the cheese's parser or in the firework's drawer setter. The lucky coin
 * has neither rounds nor that base.
 */
#pragma once
// What each boost item does in the slot game once its use is confirmed: the candy adds to every
// intimacy gain, the cheese raises the magnifications, the firework raises the extra lamps' chance (each
// for some rounds), and the lucky coin adds game credit at once.
#include <memory>

#include "engine/container/deps.h"
#include "engine/core/subscription.h"
#include "shop/item_kinds.h"
#include "shop/item_with_round_presenter.h"

namespace GameLogic::IAPSystem {
class AdditionalDrawerSetter;
class HotCheeseEffectPresenter;
class LuckCoinEffectPresenter;
class ShinningFireworkEffectPresenter;
}  // namespace GameLogic::IAPSystem
namespace GameLogic::PetSlotSystem {
class PetCardPresenter;
}

namespace GameLogic::LittlePirrinGame {

class IntimacyCandyEffectPresenter;
class LittleGameCatPresenter;
class MagnificationPercentageParser;

// Executing a candy changes no intimacy amount here. The control keeps the rounds and the bonus
// fraction, and whoever computes a gain reads them through the two getters.
class BigIntimacyCandyPresenter : public IAPSystem::ItemWithRoundPresenter {
 public:
  using Inject = Engine::DI::Deps<GamblingItemRoundPresenter, IAPSystem::ItemEffectExecutionHandler,
                                  IntimacyCandyEffectPresenter, LittleGameCatPresenter>;
  // The counter goes on to the base class, which holds it as gamblingItemRoundPresenter_; the
  // other arguments are stored here.
  BigIntimacyCandyPresenter(std::shared_ptr<GamblingItemRoundPresenter> rounds,
                            std::shared_ptr<IAPSystem::ItemEffectExecutionHandler> executionHandler,
                            std::shared_ptr<IntimacyCandyEffectPresenter> effect,
                            std::shared_ptr<LittleGameCatPresenter> cat);

  void SetUp();
  // Throws ArgumentException for a row of another item type, as the Execute of the other controls
  // does.
  void Execute(const GameNetwork::Item& item) override;
  // Closes the effect presenter only; the row and the count keep their values.
  void CloseEffect() override;
  // The bonus fraction is not cleared when the rounds run out, so a count of 0 is the sign that it
  // no longer applies.
  int GetRemainSkillRounds() const { return gamblingItemRoundPresenter_->GetCurrentRound(); }
  // The last candy's bonus fraction.
  float GetIncreasedPercent() const { return item_.attackPercentage; }

 private:
  std::shared_ptr<IAPSystem::ItemEffectExecutionHandler> itemEffectExecutionHandler_;
  std::shared_ptr<IntimacyCandyEffectPresenter> intimacyCandyEffectPresenter_;
  std::shared_ptr<LittleGameCatPresenter> littleGameCatPresenter_;
  // A copy, so the fraction stays readable after Execute returns. Each candy overwrites it while
  // the rounds add up: a candy of 0.2 followed by one of 0.5 leaves 0.5 for all the remaining
  // rounds.
  IAPSystem::IncreaseAddingAmountOfIntimacyItem item_;
  // Declared last, so it is destroyed first, while the presenters its action uses are still held.
  Engine::Subscription executeSubscription_;
};
ENGINE_DI_FACTORY_DECL(BigIntimacyCandyPresenter)

class HotCheesePresenter : public IAPSystem::ItemWithRoundPresenter {
 public:
  using Inject = Engine::DI::Deps<GamblingItemRoundPresenter, IAPSystem::ItemEffectExecutionHandler,
                                  MagnificationPercentageParser, IAPSystem::HotCheeseEffectPresenter,
                                  LittleGameCatPresenter>;
  HotCheesePresenter(std::shared_ptr<GamblingItemRoundPresenter> rounds,
                     std::shared_ptr<IAPSystem::ItemEffectExecutionHandler> executionHandler,
                     std::shared_ptr<MagnificationPercentageParser> magnificationModifiedParser,
                     std::shared_ptr<IAPSystem::HotCheeseEffectPresenter> effect,
                     std::shared_ptr<LittleGameCatPresenter> cat);

  void SetUp();
  // A further cheese lengthens the effect but replaces the percentage with its own.
  void Execute(const GameNetwork::Item& item) override;
  // Also puts the magnifications back (through the effect).
  void CloseEffect() override;

 private:
  std::shared_ptr<IAPSystem::ItemEffectExecutionHandler> itemEffectExecutionHandler_;
  // Execute writes the percentage here; CloseEffect does not touch this member and leaves the
  // undoing to hotCheeseEffectPresenter_.
  std::shared_ptr<MagnificationPercentageParser> magnificationModifiedParser_;
  std::shared_ptr<IAPSystem::HotCheeseEffectPresenter> hotCheeseEffectPresenter_;
  std::shared_ptr<LittleGameCatPresenter> littleGameCatPresenter_;
  Engine::Subscription executeSubscription_;
  // Its action calls CloseEffect when the counter reports its end, so the cheese needs no caller
  // to finish it.
  Engine::Subscription endSubscription_;
};
ENGINE_DI_FACTORY_DECL(HotCheesePresenter)

class ShinningFireworkPresenter : public IAPSystem::ItemWithRoundPresenter {
 public:
  using Inject = Engine::DI::Deps<GamblingItemRoundPresenter, IAPSystem::ItemEffectExecutionHandler,
                                  IAPSystem::AdditionalDrawerSetter,
                                  IAPSystem::ShinningFireworkEffectPresenter, LittleGameCatPresenter>;
  ShinningFireworkPresenter(std::shared_ptr<GamblingItemRoundPresenter> rounds,
                            std::shared_ptr<IAPSystem::ItemEffectExecutionHandler> executionHandler,
                            std::shared_ptr<IAPSystem::AdditionalDrawerSetter> additionalDrawerSetter,
                            std::shared_ptr<IAPSystem::ShinningFireworkEffectPresenter> effect,
                            std::shared_ptr<LittleGameCatPresenter> cat);

  void SetUp();
  void Execute(const GameNetwork::Item& item) override;
  // A close asked for from outside and the end of the count both go through RevertEffect, so the
  // chance is put back either way.
  void CloseEffect() override { RevertEffect(); }
  // The extra lamps' chance from before the firework, the effect closed, the cat idle.
  void RevertEffect();

 private:
  std::shared_ptr<IAPSystem::ItemEffectExecutionHandler> itemEffectExecutionHandler_;
  // Holds both the raised chance and the way back to the earlier one; Execute and RevertEffect
  // have to act on this same object.
  std::shared_ptr<IAPSystem::AdditionalDrawerSetter> additionalDrawerSetter_;
  std::shared_ptr<IAPSystem::ShinningFireworkEffectPresenter> shinningFireworkEffectPresenter_;
  std::shared_ptr<LittleGameCatPresenter> littleGameCatPresenter_;
  Engine::Subscription executeSubscription_;
  Engine::Subscription endSubscription_;
};
ENGINE_DI_FACTORY_DECL(ShinningFireworkPresenter)

class LuckyCoinPresenter {
 public:
  using Inject = Engine::DI::Deps<IAPSystem::ItemEffectExecutionHandler, PetSlotSystem::PetCardPresenter,
                                  IAPSystem::LuckCoinEffectPresenter, LittleGameCatPresenter>;
  LuckyCoinPresenter(std::shared_ptr<IAPSystem::ItemEffectExecutionHandler> executionHandler,
                     std::shared_ptr<PetSlotSystem::PetCardPresenter> petCard,
                     std::shared_ptr<IAPSystem::LuckCoinEffectPresenter> effect,
                     std::shared_ptr<LittleGameCatPresenter> cat);

  // Attaches the execute action only: with no rounds there is no end to listen for.
  void SetUp();
  // The pet card's level credit times the coin's fraction, in single precision, truncated.
  void Execute(const GameNetwork::Item& item);

 private:
  std::shared_ptr<IAPSystem::ItemEffectExecutionHandler> itemEffectExecutionHandler_;
  // Read at each use, so the bonus follows the level credit of that moment and not the one at
  // set-up.
  std::shared_ptr<PetSlotSystem::PetCardPresenter> petCardPresenter_;
  std::shared_ptr<IAPSystem::LuckCoinEffectPresenter> effectPresenter_;
  std::shared_ptr<LittleGameCatPresenter> littleGameCatPresenter_;
  Engine::Subscription executeSubscription_;
};
ENGINE_DI_FACTORY_DECL(LuckyCoinPresenter)

class ItemEffectPresenterSetter {
 public:
  using Inject = Engine::DI::Deps<BigIntimacyCandyPresenter, LuckyCoinPresenter, HotCheesePresenter,
                                  ShinningFireworkPresenter>;
  ItemEffectPresenterSetter(std::shared_ptr<BigIntimacyCandyPresenter> candy,
                            std::shared_ptr<LuckyCoinPresenter> luckyCoin,
                            std::shared_ptr<HotCheesePresenter> cheese,
                            std::shared_ptr<ShinningFireworkPresenter> firework)
      : bigIntimacyCandyPresenter_(std::move(candy)),
        luckyCoinPresenter_(std::move(luckyCoin)),
        hotCheesePresenter_(std::move(cheese)),
        shinningFireworkPresenter_(std::move(firework)) {}

  // The candy, the lucky coin, the cheese and the firework, in this order.
  void SetUp();

 private:
  // Holding the four controls here keeps them, and the subscriptions inside them, alive as long as
  // the setter exists.
  std::shared_ptr<BigIntimacyCandyPresenter> bigIntimacyCandyPresenter_;
  std::shared_ptr<LuckyCoinPresenter> luckyCoinPresenter_;
  std::shared_ptr<HotCheesePresenter> hotCheesePresenter_;
  std::shared_ptr<ShinningFireworkPresenter> shinningFireworkPresenter_;
};
ENGINE_DI_FACTORY_DECL(ItemEffectPresenterSetter)

}  // namespace GameLogic::LittlePirrinGame
