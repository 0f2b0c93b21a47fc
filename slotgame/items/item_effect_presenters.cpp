/*
 * Runs a confirmed item through one common path: check that the row belongs to this control, add
 * its rounds where it has any, apply the boost, show the effect and let the cat react. SetUp
 * attaches Execute to the control's execution handler and names the item it answers for. For the
 * cheese and the firework it also attaches the way back, so a count that runs out closes the
 * effect without a caller asking. The lucky coin has no way back, because its bonus is handed over
 * in one step.
 */
#include "slotgame/items/item_effect_presenters.h"

#include <fmt/format.h>

#include "engine/container/factory.h"
#include "framework/exceptions.h"
#include "petslots/pet_card_presenter.h"
#include "shop/additional_drawer_setter.h"
#include "shop/item_effect_presenters.h"
#include "slotgame/award/magnification_modifiers.h"
#include "slotgame/shell/intimacy_candy_effect.h"
#include "slotgame/shell/little_game_cat.h"

namespace GameLogic::LittlePirrinGame {
namespace {

using GameNetwork::ItemEnum;

// The item panel hands each control the row of its own item's table; another item is refused.
template <class Kind>
const Kind& RowOf(const GameNetwork::Item& item) {
  // static_cast does no check of its own, so this comparison is what makes the cast below valid.
  // It relies on itemType agreeing with the row's real C++ type; reading fields through a wrong
  // type would be undefined behaviour.
  if (item.itemType != Kind::kItem) {
    throw GameFramework::ArgumentException(fmt::format("item of type {} given to the effect of item type {}",
                                                       static_cast<int>(item.itemType),
                                                       static_cast<int>(Kind::kItem)));
  }
  // The result refers to the caller's object, so a control that needs the row after Execute has to
  // copy it.
  return static_cast<const Kind&>(item);
}

}  // namespace

BigIntimacyCandyPresenter::BigIntimacyCandyPresenter(
    std::shared_ptr<GamblingItemRoundPresenter> rounds,
    std::shared_ptr<IAPSystem::ItemEffectExecutionHandler> executionHandler,
    std::shared_ptr<IntimacyCandyEffectPresenter> effect, std::shared_ptr<LittleGameCatPresenter> cat)
    : ItemWithRoundPresenter(std::move(rounds)),
      itemEffectExecutionHandler_(std::move(executionHandler)),
      intimacyCandyEffectPresenter_(std::move(effect)),
      littleGameCatPresenter_(std::move(cat)) {}

void BigIntimacyCandyPresenter::SetUp() {
  itemEffectExecutionHandler_->SetExecutionOfItem(ItemEnum::IntimacyFruit);
  // The action captures this, so the registration is kept in a member of the same object rather
  // than in a local.
  executeSubscription_ = itemEffectExecutionHandler_->RegisterOnExecuteEffect(
      [this](const GameNetwork::Item& item) { Execute(item); });
}

void BigIntimacyCandyPresenter::Execute(const GameNetwork::Item& item) {
  // RowOf throws before the assignment, so a refused item leaves the previous candy's row and
  // rounds as they were.
  item_ = RowOf<IAPSystem::IncreaseAddingAmountOfIntimacyItem>(item);
  // Rounds still left are extended, not replaced: 2 left and a row of 5 give 7.
  gamblingItemRoundPresenter_->IncreaseBy(item_.round);
  intimacyCandyEffectPresenter_->ShowEffect(ItemEnum::IntimacyFruit);
  littleGameCatPresenter_->PlayUseItemAnim();
}

void BigIntimacyCandyPresenter::CloseEffect() { intimacyCandyEffectPresenter_->CloseEffect(); }

HotCheesePresenter::HotCheesePresenter(
    std::shared_ptr<GamblingItemRoundPresenter> rounds,
    std::shared_ptr<IAPSystem::ItemEffectExecutionHandler> executionHandler,
    std::shared_ptr<MagnificationPercentageParser> magnificationModifiedParser,
    std::shared_ptr<IAPSystem::HotCheeseEffectPresenter> effect, std::shared_ptr<LittleGameCatPresenter> cat)
    : ItemWithRoundPresenter(std::move(rounds)),
      itemEffectExecutionHandler_(std::move(executionHandler)),
      magnificationModifiedParser_(std::move(magnificationModifiedParser)),
      hotCheeseEffectPresenter_(std::move(effect)),
      littleGameCatPresenter_(std::move(cat)) {}

void HotCheesePresenter::SetUp() {
  executeSubscription_ = itemEffectExecutionHandler_->RegisterOnExecuteEffect(
      [this](const GameNetwork::Item& item) { Execute(item); });
  itemEffectExecutionHandler_->SetExecutionOfItem(ItemEnum::Cheese);
  // The natural end of the count takes the same path as a direct CloseEffect call.
  endSubscription_ = gamblingItemRoundPresenter_->RegisterOnCountDownEndEvent([this] { CloseEffect(); });
}

void HotCheesePresenter::Execute(const GameNetwork::Item& item) {
  const auto& cheese = RowOf<IAPSystem::IncreaseMagnificationItem>(item);
  gamblingItemRoundPresenter_->IncreaseBy(cheese.round);
  // Unlike the rounds, the percentage is not summed. With 1 round left at 10, a cheese of 4 rounds
  // at 20 leaves 5 rounds, and the parser was last given 20.
  magnificationModifiedParser_->SetPercentage(cheese.magPercentage);
  hotCheeseEffectPresenter_->Show(ItemEnum::Cheese);
  littleGameCatPresenter_->PlayUseItemAnim();
}

// Leaves the round count alone, so calling this early does not by itself use up the remaining
// rounds.
void HotCheesePresenter::CloseEffect() {
  hotCheeseEffectPresenter_->Close();
  littleGameCatPresenter_->PlayLittlePirrinIdleAnim();
}

ShinningFireworkPresenter::ShinningFireworkPresenter(
    std::shared_ptr<GamblingItemRoundPresenter> rounds,
    std::shared_ptr<IAPSystem::ItemEffectExecutionHandler> executionHandler,
    std::shared_ptr<IAPSystem::AdditionalDrawerSetter> additionalDrawerSetter,
    std::shared_ptr<IAPSystem::ShinningFireworkEffectPresenter> effect,
    std::shared_ptr<LittleGameCatPresenter> cat)
    : ItemWithRoundPresenter(std::move(rounds)),
      itemEffectExecutionHandler_(std::move(executionHandler)),
      additionalDrawerSetter_(std::move(additionalDrawerSetter)),
      shinningFireworkEffectPresenter_(std::move(effect)),
      littleGameCatPresenter_(std::move(cat)) {}

void ShinningFireworkPresenter::SetUp() {
  executeSubscription_ = itemEffectExecutionHandler_->RegisterOnExecuteEffect(
      [this](const GameNetwork::Item& item) { Execute(item); });
  itemEffectExecutionHandler_->SetExecutionOfItem(ItemEnum::ShinningFirework);
  endSubscription_ = gamblingItemRoundPresenter_->RegisterOnCountDownEndEvent([this] { RevertEffect(); });
}

void ShinningFireworkPresenter::Execute(const GameNetwork::Item& item) {
  const auto& firework = RowOf<IAPSystem::IncreaseAdditionalTriggerProbItem>(item);
  gamblingItemRoundPresenter_->IncreaseBy(firework.round);
  // The value has to be set first: ApplyNewPercentage takes no argument and so depends on what the
  // setter already holds.
  additionalDrawerSetter_->SetMagnification(firework.magnification);
  additionalDrawerSetter_->ApplyNewPercentage();
  shinningFireworkEffectPresenter_->Show(ItemEnum::ShinningFirework);
  littleGameCatPresenter_->PlayUseItemAnim();
}

void ShinningFireworkPresenter::RevertEffect() {
  // No earlier chance is kept in this class; the setter that applied the change is also the one
  // that undoes it.
  additionalDrawerSetter_->Revert();
  shinningFireworkEffectPresenter_->Close();
  littleGameCatPresenter_->PlayLittlePirrinIdleAnim();
}

LuckyCoinPresenter::LuckyCoinPresenter(
    std::shared_ptr<IAPSystem::ItemEffectExecutionHandler> executionHandler,
    std::shared_ptr<PetSlotSystem::PetCardPresenter> petCard,
    std::shared_ptr<IAPSystem::LuckCoinEffectPresenter> effect, std::shared_ptr<LittleGameCatPresenter> cat)
    : itemEffectExecutionHandler_(std::move(executionHandler)),
      petCardPresenter_(std::move(petCard)),
      effectPresenter_(std::move(effect)),
      littleGameCatPresenter_(std::move(cat)) {}

void LuckyCoinPresenter::SetUp() {
  itemEffectExecutionHandler_->SetExecutionOfItem(ItemEnum::LuckyCoin);
  executeSubscription_ = itemEffectExecutionHandler_->RegisterOnExecuteEffect(
      [this](const GameNetwork::Item& item) { Execute(item); });
}

void LuckyCoinPresenter::Execute(const GameNetwork::Item& item) {
  const auto& coin = RowOf<IAPSystem::IncreaseCreditItem>(item);
  // The credit becomes a float before the multiplication, and a float holds whole numbers exactly
  // only up to 16,777,216, so a larger credit may be rounded first.
  const float bonus = static_cast<float>(petCardPresenter_->GetLevelCredit()) * coin.increasePercent;
  // The cast drops the fraction: a level credit of 250 at 0.15 gives 37.5 and passes 37, and a
  // bonus below 1 passes 0. The amount goes to the effect presenter alone; no balance is changed
  // here.
  effectPresenter_->ShowEffect(ItemEnum::LuckyCoin, static_cast<int>(bonus));
  littleGameCatPresenter_->PlayUseItemAnim();
}

// The constructors subscribe to nothing, so until this has run none of the four controls reacts to
// a confirmed item.
void ItemEffectPresenterSetter::SetUp() {
  bigIntimacyCandyPresenter_->SetUp();
  luckyCoinPresenter_->SetUp();
  hotCheesePresenter_->SetUp();
  shinningFireworkPresenter_->SetUp();
}

// The counter's methods are all inline in its header, so its factory is defined here beside the
// controls that use it.
ENGINE_DI_FACTORY(GamblingItemRoundPresenter)
ENGINE_DI_FACTORY(BigIntimacyCandyPresenter)
ENGINE_DI_FACTORY(HotCheesePresenter)
ENGINE_DI_FACTORY(ShinningFireworkPresenter)
ENGINE_DI_FACTORY(LuckyCoinPresenter)
ENGINE_DI_FACTORY(ItemEffectPresenterSetter)

}  // namespace GameLogic::LittlePirrinGame
