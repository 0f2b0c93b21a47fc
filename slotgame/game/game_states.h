/*
 * Defines the states a round passes through and the provider and module that offer their machine
 * to the container. Each state derives from the framework's State and gets its collaborators
 * through its Inject list. OnUpdate is empty in all four states, so a round is not polled forward:
 * it advances from the entry and leave hooks and from private handlers. Where a state listens for
 * something, it keeps the Subscription as a member. Data such as the drawn award is not passed
 * from state to state by any signature here; the states work on injected objects instead.
 */
#pragma once
// The slot game's machine: waiting (InitState), betting, the ring's show and feeding the cat, joined by
// named transitions; the machine is given to targets tagged LittlePirrinGameStateMachine.
#include <functional>
#include <memory>

#include "engine/container/deps.h"
#include "engine/container/kernel.h"
#include "engine/core/subscription.h"
#include "framework/kernel/scene_module.h"
#include "framework/statemachine/state_machine.h"

namespace GameLogic::PetRoomSystem {
// Forward declarations are enough for the whole header, inline constructors included, because a
// shared_ptr may be stored, moved and destroyed while its type is incomplete. A source file that
// calls one of these classes needs its real header.
class IPetRoomModel;
}
namespace GameLogic::RewardSystem {
class TreasureBoxAwardDrawer;
}
namespace GameLogic::AchievementSystem {
class LampScoreRecorder;
class LampCountRecorder;
}  // namespace GameLogic::AchievementSystem
namespace GameLogic::AnimationSystem {
class AnimatorSetContainer;
}

namespace GameLogic::LittlePirrinGame {

class AutoPlayPresenter;
class AwardDataSetter;
class DrawAwardDataAnimationAudioChecker;
class DrawAwardPresenter;
class EndFeedingModeChecker;
class FeedingAwardFacade;
class GamblingFacade;
class ItemPresentersHandler;
class LittleGameCatPresenter;
class LittlePirrinCatHeartEffectPresenter;
class LittlePirrinGameAddCreditToContinueObserver;
class LittlePirrinGameButtonStatusHandler;
class LittlePirrinGameInformationLoadEndObserver;
class LittlePirrinGameNotMeetToPlayConditionsObserver;

using GameState = GameFramework::StateMachineSystem::State;

// Hands the current cat's level to the treasure-box drawer: the level at which the game was entered.
class OnPetRoomEnterHandler {
 public:
  using Inject = Engine::DI::Deps<PetRoomSystem::IPetRoomModel, RewardSystem::TreasureBoxAwardDrawer>;
  // Both pointers come by value and are moved into the members, so the handler co-owns the model
  // and the drawer for as long as it lives.
  OnPetRoomEnterHandler(std::shared_ptr<PetRoomSystem::IPetRoomModel> petRoomModel,
                        std::shared_ptr<RewardSystem::TreasureBoxAwardDrawer> treasureBoxAwardDrawer)
      : petRoomModel_(std::move(petRoomModel)), treasureBoxAwardDrawer_(std::move(treasureBoxAwardDrawer)) {}
  void SetUpEnterPetRoomEnvironment();

 private:
  std::shared_ptr<PetRoomSystem::IPetRoomModel> petRoomModel_;
  std::shared_ptr<RewardSystem::TreasureBoxAwardDrawer> treasureBoxAwardDrawer_;
};
ENGINE_DI_FACTORY_DECL(OnPetRoomEnterHandler)

// The game is not running: it waits to be entered or continued after coins were bought.
class InitState : public GameState {
 public:
  using Inject = Engine::DI::Deps<LittlePirrinGameInformationLoadEndObserver,
                                  LittlePirrinGameAddCreditToContinueObserver, OnPetRoomEnterHandler>;
  // The parameters follow the Inject list in type and order, as in the other states; a new
  // collaborator goes to the same place in both.
  InitState(std::shared_ptr<LittlePirrinGameInformationLoadEndObserver> loadEndObserver,
            std::shared_ptr<LittlePirrinGameAddCreditToContinueObserver> addCreditToContinueObserver,
            std::shared_ptr<OnPetRoomEnterHandler> onPetRoomEnterHandler);
  void SetUp() override;
  // The provider starts the machine in this state without entering it, so this hook does not run
  // for that first stay. Work the first game needs as well cannot depend on it alone.
  void OnEnter() override;
  void OnUpdate() override {}
  void OnLeave() override {}

 private:
  // The two handlers stand for the two ways out of waiting, loaded game data and added credit;
  // each has its own observer and its own Subscription below.
  void OnLoadComplete_();
  void AddCreditToContinue_();

  std::shared_ptr<LittlePirrinGameInformationLoadEndObserver> loadEndObserver_;
  std::shared_ptr<LittlePirrinGameAddCreditToContinueObserver> addCreditToContinueObserver_;
  std::shared_ptr<OnPetRoomEnterHandler> onPetRoomEnterHandler_;
  Engine::Subscription loadCompleteSubscription_;
  Engine::Subscription addCreditSubscription_;
};
ENGINE_DI_FACTORY_DECL(InitState)

// The player bets and starts a draw, by hand or by auto play.
class BetState : public GameState {
 public:
  using Inject = Engine::DI::Deps<LittlePirrinGameButtonStatusHandler, AwardDataSetter,
                                  AchievementSystem::LampScoreRecorder, AchievementSystem::LampCountRecorder,
                                  AutoPlayPresenter, GamblingFacade, DrawAwardPresenter>;
  BetState(std::shared_ptr<LittlePirrinGameButtonStatusHandler> littlePirrinGameButtonStatusHandler,
           std::shared_ptr<AwardDataSetter> dataSetter,
           std::shared_ptr<AchievementSystem::LampScoreRecorder> lampScoreRecorder,
           std::shared_ptr<AchievementSystem::LampCountRecorder> lampCountRecorder,
           std::shared_ptr<AutoPlayPresenter> autoPlayPresenter,
           std::shared_ptr<GamblingFacade> gamblingFacade,
           std::shared_ptr<DrawAwardPresenter> drawAwardPresenter);
  void SetUp() override;
  void OnEnter() override;
  void OnUpdate() override {}
  void OnLeave() override {}

 private:
  void TransmitToAnimationState_();

  std::shared_ptr<LittlePirrinGameButtonStatusHandler> littlePirrinGameButtonStatusHandler_;
  std::shared_ptr<AwardDataSetter> dataSetter_;
  std::shared_ptr<AchievementSystem::LampScoreRecorder> lampScoreRecorder_;
  std::shared_ptr<AchievementSystem::LampCountRecorder> lampCountRecorder_;
  std::shared_ptr<AutoPlayPresenter> autoPlayPresenter_;
  std::shared_ptr<GamblingFacade> gamblingFacade_;
  std::shared_ptr<DrawAwardPresenter> drawAwardPresenter_;
  Engine::Subscription drawSubscription_;
};
ENGINE_DI_FACTORY_DECL(BetState)

// The ring plays the drawn award with every button disabled.
class AnimatorState : public GameState {
 public:
  using Inject = Engine::DI::Deps<AnimationSystem::AnimatorSetContainer, LittlePirrinGameButtonStatusHandler>;
  AnimatorState(std::shared_ptr<AnimationSystem::AnimatorSetContainer> animatorSetContainer,
                std::shared_ptr<LittlePirrinGameButtonStatusHandler> littlePirrinGameButtonStatusHandler)
      : animatorSetContainer_(std::move(animatorSetContainer)),
        littlePirrinGameButtonStatusHandler_(std::move(littlePirrinGameButtonStatusHandler)) {}
  // This is the one member that can start the show and fill endOfSetsSubscription_: the
  // constructor only stores pointers, there is no SetUp override and the other hooks are empty.
  // Whatever a round needs here has to be done anew on each entry.
  void OnEnter() override;
  void OnUpdate() override {}
  void OnLeave() override {}

 private:
  std::shared_ptr<AnimationSystem::AnimatorSetContainer> animatorSetContainer_;
  std::shared_ptr<LittlePirrinGameButtonStatusHandler> littlePirrinGameButtonStatusHandler_;
  Engine::Subscription endOfSetsSubscription_;
};
ENGINE_DI_FACTORY_DECL(AnimatorState)

// The won lamps fly to the cat; then the game's end conditions are tested.
class PlayerState : public GameState {
 public:
  using Inject =
      Engine::DI::Deps<FeedingAwardFacade, GamblingFacade, LittlePirrinCatHeartEffectPresenter,
                       EndFeedingModeChecker, DrawAwardDataAnimationAudioChecker, LittleGameCatPresenter,
                       ItemPresentersHandler, LittlePirrinGameNotMeetToPlayConditionsObserver>;
  PlayerState(std::shared_ptr<FeedingAwardFacade> feedingAwardFacade,
              std::shared_ptr<GamblingFacade> gamblingFacade,
              std::shared_ptr<LittlePirrinCatHeartEffectPresenter> littlePirrinCatHeartEffectPresenter,
              std::shared_ptr<EndFeedingModeChecker> endFeedingModeChecker,
              std::shared_ptr<DrawAwardDataAnimationAudioChecker> drawAwardDataAnimationAudioChecker,
              std::shared_ptr<LittleGameCatPresenter> littleGameCatPresenter,
              std::shared_ptr<ItemPresentersHandler> itemPresentersHandler,
              std::shared_ptr<LittlePirrinGameNotMeetToPlayConditionsObserver>
                  littlePirrinGameNotMeetToPlayConditionsObserver);
  void SetUp() override;
  void OnEnter() override;
  void OnUpdate() override {}
  // Of the four states this one alone has leave work; the other three override the hook with an
  // empty body.
  void OnLeave() override;

 private:
  void OnFeedingMoment_();
  void OnFeedEnd_();
  // The round's end is decided on two separate paths, one for a round in which the cat was fed and
  // one for a round without feeding, so a changed end condition has to be considered in both.
  void DecideAfterFeeding_();
  void DecideWithoutFeeding_();
  // The handler is taken by value, so it can be kept after the caller has returned and run once
  // the wait is over.
  void WaitForLastEatFruitAnim_(std::function<void()> endHandler);
  void OnIntimacyLimit_();
  void OnEatFruitCreditNotEnough_();
  void OnNotEatCreditNotEnough_();

  // As const members these two fix the delays for the object's life and also make a PlayerState
  // impossible to assign.
  const float delayPlayCatEatFruitSoundDuration_ = 0.3f;
  const float delayPlayCatCapturedSoundDuration_ = 0.5f;
  std::shared_ptr<FeedingAwardFacade> feedingAwardFacade_;
  std::shared_ptr<GamblingFacade> gamblingFacade_;
  std::shared_ptr<LittlePirrinCatHeartEffectPresenter> littlePirrinCatHeartEffectPresenter_;
  std::shared_ptr<EndFeedingModeChecker> endFeedingModeChecker_;
  std::shared_ptr<DrawAwardDataAnimationAudioChecker> drawAwardDataAnimationAudioChecker_;
  std::shared_ptr<LittleGameCatPresenter> littleGameCatPresenter_;
  std::shared_ptr<ItemPresentersHandler> itemPresentersHandler_;
  std::shared_ptr<LittlePirrinGameNotMeetToPlayConditionsObserver>
      littlePirrinGameNotMeetToPlayConditionsObserver_;
  Engine::Subscription feedingMomentSubscription_;
  Engine::Subscription feedingEndSubscription_;
};
ENGINE_DI_FACTORY_DECL(PlayerState)

class LittlePirrinGameStateMachineProvider
    : public Engine::DI::IProvider<GameFramework::StateMachineSystem::StateMachine> {
 public:
  // Starts in InitState without entering it.
  std::shared_ptr<GameFramework::StateMachineSystem::StateMachine> Create(
      Engine::DI::Context& context) override;
};

class LittlePirrinGameStateMachineModule : public GameFramework::SceneModule {
 public:
  // StateMachine is a general framework type, so consumers ask for this one by tag, as
  // ResetLittlePirrinGameFacade does; a binding without the tag would not name this game's
  // machine.
  void Load() override;
};

}  // namespace GameLogic::LittlePirrinGame
