/*
 * Takes a round from payment to animation. DrawAwardHandler charges the stake, pushes the drawn
 * award on the shared DrawAwardDataStack and fires the draw event; AwardDataSetter later pops that
 * award and starts the animation for its kind. The stack is the only link between the two, so each
 * GenerateAwardGameData call needs a push before it. SequenceAwardDrawer can stand in as the
 * source of awards.
 */
#include "slotgame/award/draw_award_handling.h"

#include "engine/container/factory.h"
#include "engine/container/kernel.h"
#include "framework/exceptions.h"
#include "slotgame/animation/award_animators.h"
#include "slotgame/animation/draw_award_animation.h"
#include "slotgame/award/award_creators.h"
#include "slotgame/award/train_award_data.h"
#include "slotgame/award/train_award_show.h"
#include "slotgame/betting/bet_presenters.h"
#include "slotgame/credit/little_pirrin_game_credit.h"

namespace GameLogic::LittlePirrinGame {

std::shared_ptr<BaseAwardData> DrawAwardDataStack::Pop() {
  if (awards_.empty()) throw GameFramework::InvalidOperationException("Pop of an empty award stack.");
  auto top = std::move(awards_.back());
  awards_.pop_back();
  return top;
}

std::shared_ptr<BaseAwardData> DrawAwardDataStack::Peek() const {
  if (awards_.empty()) throw GameFramework::InvalidOperationException("Peek of an empty award stack.");
  return awards_.back();
}

bool DrawAwardHandler::IsOwnedCreditNegative() const {
  // Credits equal to the bet are enough: 50 against 50 gives 0, which is not negative.
  return creditPresenter_->GetCurrentCredits() - currentBetPresenter_->GetCurrentBets() < 0;
}

void DrawAwardHandler::DrawWheelAwardAfterCheck() {
  if (betNumberPresenter_->AreBetNumbersZero()) {
    drawAwardPresenter_->InvokeCreditNotEnoughEvent();
    return;
  }
  // Checked before the payment, so a missing drawer costs no credits.
  if (!drawer_) throw GameFramework::InvalidOperationException("No draw handler is set.");
  // Read once, so that the credit and the train total change by the same amount.
  const int stake = currentBetPresenter_->GetCurrentBets();
  creditPresenter_->DecreaseCredit(stake);
  trainAwardAccumulatedData_->Add(stake);
  // The push comes before the event, so a listener that pops the stack finds this round's award
  // there.
  stack_->Push(drawer_->Draw());
  drawAwardPresenter_->InvokeDrawEvent();
}

namespace {
template <class Animator>
void Play(Animator& animator, const std::shared_ptr<BaseAwardData>& award) {
  animator.SetUpAnimator(award);
  animator.Start();
}
}  // namespace

void AwardDataSetter::GenerateAwardGameData() {
  // Kept after the pop because the award has then left the stack, and
  // GetAfterModifiedDrawAwardData still has to return it.
  afterModifiedData_ = stack_->Pop();
  switch (afterModifiedData_->awardType) {
    case AwardType::Fruit:
      Play(*bonusAnimator_, afterModifiedData_);
      break;
    case AwardType::BarAward:
      Play(*barAnimator_, afterModifiedData_);
      break;
    case AwardType::GoldenCoin:
      Play(*goldAnimator_, afterModifiedData_);
      break;
    case AwardType::Train:
      Play(*trainAnimator_, afterModifiedData_);
      break;
    case AwardType::Additional:
      Play(*additionalAnimator_, afterModifiedData_);
      break;
    // These two kinds have no animator of their own here; the parser builds their animation sets,
    // which must exist before they are started.
    case AwardType::Normal:
    case AwardType::OnceMore:
      parser_->ParseDrawAwardDataToAnimationSets(afterModifiedData_);
      parser_->StartAnimatorSets();
      break;
  }
}

std::shared_ptr<BaseAwardData> SequenceAwardDrawer::Draw() {
  const int count = static_cast<int>(sequenceLamps_.lamps.size());
  if (count == 0) throw GameFramework::InvalidOperationException("The scripted lamp list is empty.");
  // The list may have been replaced since the last draw: index 4 with a new list of three lamps
  // becomes 1.
  currentSelectLampIndex_ %= count;
  const LampEnum lamp = sequenceLamps_.lamps[static_cast<std::size_t>(currentSelectLampIndex_)];
  auto award = creator_->CreateSingleAward(lamp);
  // Advanced only after the award is created, so if creation throws, the next draw tries the same
  // lamp again.
  currentSelectLampIndex_ = (currentSelectLampIndex_ + 1) % count;
  return award;
}

ENGINE_DI_FACTORY(DrawAwardModel)
ENGINE_DI_FACTORY(DrawAwardPresenter)
ENGINE_DI_FACTORY(DrawAwardDataStack)
ENGINE_DI_FACTORY(DrawAwardHandler)
ENGINE_DI_FACTORY(TrainAwardAccumulatedData)
ENGINE_DI_FACTORY(AwardDataSetter)
ENGINE_DI_FACTORY(SequenceAwardDrawer)
ENGINE_DI_FACTORY(DrawerSwitchHandler)

void DrawAwardModule::Load() {
  Engine::DI::Kernel& k = *kernel_;
  // Singletons because these classes share state: the handler and AwardDataSetter must see one
  // stack, and DrawerSwitchHandler must set the drawer on the very handler that runs the round.
  k.Bind<DrawAwardModel>().ToSelf().InSingletonScope();
  k.Bind<DrawAwardPresenter>().ToSelf().InSingletonScope();
  k.Bind<DrawAwardDataStack>().ToSelf().InSingletonScope();
  k.Bind<DrawAwardHandler>().ToSelf().InSingletonScope();
  k.Bind<TrainAwardAccumulatedData>().ToSelf().InSingletonScope();
  k.Bind<AwardDataSetter>().ToSelf().InSingletonScope();
  k.Bind<SequenceAwardDrawer>().ToSelf().InSingletonScope();
  k.Bind<DrawerSwitchHandler>().ToSelf().InSingletonScope();
}

}  // namespace GameLogic::LittlePirrinGame
