#pragma once
// One round's start: the credit checks, the payment, the draw by the current draw handler and the
// hand-over of the drawn award to the state machine and to the lamp animations.
#include <functional>
#include <memory>
#include <vector>

#include "engine/container/deps.h"
#include "engine/core/subscription.h"
#include "slotgame/award/award_drawer.h"
#include "slotgame/award/award_records.h"

namespace GameFramework {
class SceneModule;
}  // namespace GameFramework

namespace GameLogic::LittlePirrinGame {

class AdditionalAwardAnimator;
class BarAwardAnimator;
class BaseAwardData;
class BetNumberPresenter;
class BonusAwardAnimator;
class CurrentBetPresenter;
class DrawAwardDataAnimationParser;
class DrawAwardDataCreator;
class GoldNumberAwardAnimator;
class LittlePirrinGameCreditPresenter;
class TrainAwardAccumulatedData;
class TrainAwardAnimator;

class DrawAwardModel {
 public:
  Engine::Subscription RegisterOnDrawEvent(std::function<void()> action) {
    return onDraw_.Register(std::move(action));
  }
  Engine::Subscription RegisterOnCreditNotEnoughEvent(std::function<void()> action) {
    return onCreditNotEnough_.Register(std::move(action));
  }
  void InvokeDrawEvent() const { onDraw_.Invoke(); }
  void InvokeCreditNotEnoughEvent() const { onCreditNotEnough_.Invoke(); }

 private:
  Engine::SingleListener<> onDraw_;
  Engine::SingleListener<> onCreditNotEnough_;
};
ENGINE_DI_FACTORY_DECL(DrawAwardModel)

class DrawAwardPresenter {
 public:
  using Inject = Engine::DI::Deps<DrawAwardModel>;
  explicit DrawAwardPresenter(std::shared_ptr<DrawAwardModel> model) : model_(std::move(model)) {}
  Engine::Subscription RegisterOnDrawEvent(std::function<void()> action) {
    return model_->RegisterOnDrawEvent(std::move(action));
  }
  Engine::Subscription RegisterOnCreditNotEnoughEvent(std::function<void()> action) {
    return model_->RegisterOnCreditNotEnoughEvent(std::move(action));
  }
  void InvokeDrawEvent() const { model_->InvokeDrawEvent(); }
  void InvokeCreditNotEnoughEvent() const { model_->InvokeCreditNotEnoughEvent(); }

 private:
  std::shared_ptr<DrawAwardModel> model_;
};
ENGINE_DI_FACTORY_DECL(DrawAwardPresenter)

// Last in, first out. Popping or peeking an empty stack is an invalid-operation error.
class DrawAwardDataStack {
 public:
  void Push(std::shared_ptr<BaseAwardData> award) { awards_.push_back(std::move(award)); }
  std::shared_ptr<BaseAwardData> Pop();
  std::shared_ptr<BaseAwardData> Peek() const;
  bool IsEmpty() const { return awards_.empty(); }

 private:
  std::vector<std::shared_ptr<BaseAwardData>> awards_;
};
ENGINE_DI_FACTORY_DECL(DrawAwardDataStack)

class DrawAwardHandler {
 public:
  using Inject =
      Engine::DI::Deps<BetNumberPresenter, CurrentBetPresenter, DrawAwardDataStack,
                       LittlePirrinGameCreditPresenter, DrawAwardPresenter, TrainAwardAccumulatedData>;
  DrawAwardHandler(std::shared_ptr<BetNumberPresenter> bets, std::shared_ptr<CurrentBetPresenter> currentBet,
                   std::shared_ptr<DrawAwardDataStack> stack,
                   std::shared_ptr<LittlePirrinGameCreditPresenter> credit,
                   std::shared_ptr<DrawAwardPresenter> presenter,
                   std::shared_ptr<TrainAwardAccumulatedData> trainAwardAccumulatedData)
      : betNumberPresenter_(std::move(bets)),
        currentBetPresenter_(std::move(currentBet)),
        stack_(std::move(stack)),
        creditPresenter_(std::move(credit)),
        drawAwardPresenter_(std::move(presenter)),
        trainAwardAccumulatedData_(std::move(trainAwardAccumulatedData)) {}

  bool IsOwnedCreditNegative() const;
  // No bets: the credit-not-enough event. Else pay the current bet (it also goes to the train award's
  // running total), draw, and fire the draw event.
  // Drawing before a draw handler is set is an invalid-operation error.
  void DrawWheelAwardAfterCheck();
  void SetDrawer(std::shared_ptr<IDrawAwardHandler> drawer) { drawer_ = std::move(drawer); }

 private:
  std::shared_ptr<BetNumberPresenter> betNumberPresenter_;
  std::shared_ptr<CurrentBetPresenter> currentBetPresenter_;
  std::shared_ptr<DrawAwardDataStack> stack_;
  std::shared_ptr<LittlePirrinGameCreditPresenter> creditPresenter_;
  std::shared_ptr<DrawAwardPresenter> drawAwardPresenter_;
  std::shared_ptr<TrainAwardAccumulatedData> trainAwardAccumulatedData_;
  std::shared_ptr<IDrawAwardHandler> drawer_;
};
ENGINE_DI_FACTORY_DECL(DrawAwardHandler)

// Hands the drawn award to the one animation of its kind and keeps it as the current round's award.
class AwardDataSetter {
 public:
  using Inject =
      Engine::DI::Deps<DrawAwardDataStack, DrawAwardDataAnimationParser, BonusAwardAnimator, BarAwardAnimator,
                       GoldNumberAwardAnimator, TrainAwardAnimator, AdditionalAwardAnimator>;
  AwardDataSetter(std::shared_ptr<DrawAwardDataStack> stack,
                  std::shared_ptr<DrawAwardDataAnimationParser> parser,
                  std::shared_ptr<BonusAwardAnimator> bonus, std::shared_ptr<BarAwardAnimator> bar,
                  std::shared_ptr<GoldNumberAwardAnimator> gold, std::shared_ptr<TrainAwardAnimator> train,
                  std::shared_ptr<AdditionalAwardAnimator> additional)
      : stack_(std::move(stack)),
        parser_(std::move(parser)),
        bonusAnimator_(std::move(bonus)),
        barAnimator_(std::move(bar)),
        goldAnimator_(std::move(gold)),
        trainAnimator_(std::move(train)),
        additionalAnimator_(std::move(additional)) {}

  void GenerateAwardGameData();
  // Null before the first round.
  std::shared_ptr<BaseAwardData> GetAfterModifiedDrawAwardData() const { return afterModifiedData_; }

 private:
  std::shared_ptr<DrawAwardDataStack> stack_;
  std::shared_ptr<DrawAwardDataAnimationParser> parser_;
  std::shared_ptr<BonusAwardAnimator> bonusAnimator_;
  std::shared_ptr<BarAwardAnimator> barAnimator_;
  std::shared_ptr<GoldNumberAwardAnimator> goldAnimator_;
  std::shared_ptr<TrainAwardAnimator> trainAnimator_;
  std::shared_ptr<AdditionalAwardAnimator> additionalAnimator_;
  std::shared_ptr<BaseAwardData> afterModifiedData_;
};
ENGINE_DI_FACTORY_DECL(AwardDataSetter)

// The tutorial's scripted lamps.
struct SequenceLamps {
  std::vector<LampEnum> lamps;
};

// Plays a scripted list of lamps, one Normal award each, round after round.
class SequenceAwardDrawer : public IDrawAwardHandler {
 public:
  using Inject = Engine::DI::Deps<DrawAwardDataCreator>;
  explicit SequenceAwardDrawer(std::shared_ptr<DrawAwardDataCreator> creator)
      : creator_(std::move(creator)) {}
  // An empty list is an invalid-operation error.
  std::shared_ptr<BaseAwardData> Draw() override;
  // Keeps the current index; a shorter list wraps it on the next draw.
  void SetSequenceLamps(SequenceLamps lamps) { sequenceLamps_ = std::move(lamps); }

 private:
  std::shared_ptr<DrawAwardDataCreator> creator_;
  SequenceLamps sequenceLamps_;
  int currentSelectLampIndex_ = 0;
};
ENGINE_DI_FACTORY_DECL(SequenceAwardDrawer)

// Chooses the round's draw handler: the random drawer, or the tutorial's scripted lamps.
class DrawerSwitchHandler {
 public:
  virtual ~DrawerSwitchHandler() = default;
  using Inject = Engine::DI::Deps<AwardDrawer, SequenceAwardDrawer, DrawAwardHandler>;
  DrawerSwitchHandler(std::shared_ptr<AwardDrawer> normal, std::shared_ptr<SequenceAwardDrawer> sequence,
                      std::shared_ptr<DrawAwardHandler> handler)
      : awardDrawer_(std::move(normal)),
        sequenceAwardDrawer_(std::move(sequence)),
        handler_(std::move(handler)) {}
  virtual void SwitchToNormalDrawer() { handler_->SetDrawer(awardDrawer_); }
  virtual void SwitchToSequenceDrawer() { handler_->SetDrawer(sequenceAwardDrawer_); }

 private:
  std::shared_ptr<AwardDrawer> awardDrawer_;
  std::shared_ptr<SequenceAwardDrawer> sequenceAwardDrawer_;
  std::shared_ptr<DrawAwardHandler> handler_;
};
ENGINE_DI_FACTORY_DECL(DrawerSwitchHandler)

// The round's draw handling as the main scene binds it.
class DrawAwardModule : public GameFramework::SceneModule {
 public:
  void Load() override;
};

}  // namespace GameLogic::LittlePirrinGame
