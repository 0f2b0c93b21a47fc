/*
 * Declares the two classes behind the panel's count-up and the timings they run on. The handler
 * keeps the state of the running count-up in its own members and is handed the supervisor, so the
 * skip path is a separate object with its own level-up data. Both are bound as singletons and are
 * given the same presenter, score exchanger and before-statement holder. An owner calls SetUp for
 * the buttons and then OnUpdate with the elapsed time. The end of the count-up and the end of the
 * whole statement are reported through two different callbacks.
 */
#pragma once
// The statement's count-up: the gained intimacy flows into the selected cat level by level while the panel
// redraws, and the skip that jumps to the final numbers.
#include <functional>
#include <memory>

#include "engine/container/deps.h"
#include "engine/core/subscription.h"
#include "petroom/levels/pet_level_calculators.h"

namespace GameFramework::Timer {
// A forward declaration is enough for types that appear here only inside shared_ptr, which can be
// declared, held and destroyed while the type is incomplete.
class EventInvoker;
}  // namespace GameFramework::Timer

namespace GameLogic::LittlePirrinGame {
class LittleGameCatPresenter;
}  // namespace GameLogic::LittlePirrinGame

namespace GameLogic::AdsSystem {
class AdditionNumberEffectHandler;
}  // namespace GameLogic::AdsSystem

namespace GameLogic::PetRoomSystem {
class DisplayPetRoomFacade;
class IPetRoomModel;
class PetInfoFinder;
class PetModel;
}  // namespace GameLogic::PetRoomSystem

namespace GameLogic::RewardSystem {
class BeforeStatementPetStateHolder;
}  // namespace GameLogic::RewardSystem

namespace GameLogic::PetSlotSystem {

class GameResultStatementPresenter;
class GameScoreExchanger;
class ISelectPetContent;

// Editor-set timings of the count-up, in seconds.
struct GameResultPerformanceDefine {
  // The module fills this struct by position with {0.5f, 0.8f, 1.5f}, giving a start time of 0.5
  // s, a level-up wait of 0.8 s and a progress time of 1.5 s. Reordering the fields or inserting
  // one would shift those values without a compile error.
  float StartPerformanceTime = 0;
  float LevelUpWaitingTime = 0;
  float IntimacyProgressTime = 0;
};

// Where the count-up ends when skipped: the cat's final level from its state before the game and the gain.
class SkipGameResultStatementSupervisor {
 public:
  using Inject = Engine::DI::Deps<PetRoomSystem::PetLevelUpCalculator, GameResultStatementPresenter,
                                  GameScoreExchanger, RewardSystem::BeforeStatementPetStateHolder>;
  SkipGameResultStatementSupervisor(std::shared_ptr<PetRoomSystem::PetLevelUpCalculator> petLevelUpCalculator,
                                    std::shared_ptr<GameResultStatementPresenter> presenter,
                                    std::shared_ptr<GameScoreExchanger> gameScoreExchanger,
                                    std::shared_ptr<RewardSystem::BeforeStatementPetStateHolder> beforeHolder)
      : petLevelUpCalculator_(std::move(petLevelUpCalculator)),
        gameResultStatementPresenter_(std::move(presenter)),
        gameScoreExchanger_(std::move(gameScoreExchanger)),
        beforeStatementPetStateHolder_(std::move(beforeHolder)) {}
  void SetSkipData();
  // Draws the final numbers.
  void SkipStatement();

 private:
  std::shared_ptr<PetRoomSystem::PetLevelUpCalculator> petLevelUpCalculator_;
  std::shared_ptr<GameResultStatementPresenter> gameResultStatementPresenter_;
  std::shared_ptr<GameScoreExchanger> gameScoreExchanger_;
  std::shared_ptr<RewardSystem::BeforeStatementPetStateHolder> beforeStatementPetStateHolder_;
  // Held by value, which is why the calculators' header is included rather than forward declared.
  // It is the one member the constructor does not receive, so it is the only data of its own that
  // this object carries from one call to the next.
  PetRoomSystem::PetLevelUpInfo petLevelUpInfo_;
};
// The matching ENGINE_DI_FACTORY belongs in a source file, as with the neighbouring classes, where
// the injected types can be included in full.
ENGINE_DI_FACTORY_DECL(SkipGameResultStatementSupervisor)

class GameResultStatementHandler {
 public:
  using Inject =
      Engine::DI::Deps<GameResultStatementPresenter, ISelectPetContent,
                       RewardSystem::BeforeStatementPetStateHolder, AdsSystem::AdditionNumberEffectHandler,
                       PetRoomSystem::PetInfoFinder, PetRoomSystem::IPetRoomModel,
                       GameFramework::Timer::EventInvoker, GameScoreExchanger,
                       SkipGameResultStatementSupervisor, PetRoomSystem::DisplayPetRoomFacade,
                       LittlePirrinGame::LittleGameCatPresenter, GameResultPerformanceDefine>;
  // The parameters name the same types in the same order as the Inject list, and the two have to
  // be changed together. No member holds performanceDefine; the timings have their place in three
  // plain floats, so the handler does not follow a later change to the bound object.
  GameResultStatementHandler(
      std::shared_ptr<GameResultStatementPresenter> presenter,
      std::shared_ptr<ISelectPetContent> selectPetContent,
      std::shared_ptr<RewardSystem::BeforeStatementPetStateHolder> beforeHolder,
      std::shared_ptr<AdsSystem::AdditionNumberEffectHandler> additionNumberEffectHandler,
      std::shared_ptr<PetRoomSystem::PetInfoFinder> petInfoFinder,
      std::shared_ptr<PetRoomSystem::IPetRoomModel> petRoomModel,
      std::shared_ptr<GameFramework::Timer::EventInvoker> eventInvoker,
      std::shared_ptr<GameScoreExchanger> gameScoreExchanger,
      std::shared_ptr<SkipGameResultStatementSupervisor> skipSupervisor,
      std::shared_ptr<PetRoomSystem::DisplayPetRoomFacade> displayPetRoomFacade,
      std::shared_ptr<LittlePirrinGame::LittleGameCatPresenter> littleGameCatPresenter,
      std::shared_ptr<GameResultPerformanceDefine> performanceDefine);

  // The presenter takes the view's exit click; the handler takes exit and skip.
  void SetUp();
  void PerformanceGameResult();
  // Hides the panel and shows the pet room, without the end-of-statement listener.
  void HideStatement();
  // Ticks the handler's own delayed actions.
  void OnUpdate(float deltaTime);
  // The one listener run after the player exits.
  Engine::Subscription RegisterOnEndOfStatement(std::function<void()> action) {
    // The handler keeps no copy of the Subscription, so the registration is in the caller's hands.
    return onEndOfStatement_.Register(std::move(action));
  }
  // Run once when the count-up ends, then forgotten.
  void RegisterOnceTutorialProgressEndEvent(std::function<void()> action) {
    // A plain function slot with no Subscription: a second registration before the count-up ends
    // replaces the first, and whatever the action captures has to live until it has run.
    onTutorialProgressEndEvent_ = std::move(action);
  }

 private:
  // Apart from the running number, these steps take no arguments and work together through the
  // count-up members below. Those members must agree with each other whenever one of the steps
  // runs.
  void StartSegment_();
  void OnNumberAddition_(int number);
  void OnSegmentEnd_();
  void EndPerformance_();
  void DrawIntimacy_();
  void OnClickSkip_();
  void OnClickExit_();

  std::shared_ptr<GameResultStatementPresenter> gameResultStatementPresenter_;
  std::shared_ptr<ISelectPetContent> selectPetContent_;
  std::shared_ptr<RewardSystem::BeforeStatementPetStateHolder> beforeStatementPetStateHolder_;
  std::shared_ptr<AdsSystem::AdditionNumberEffectHandler> additionNumberEffectHandler_;
  std::shared_ptr<PetRoomSystem::PetInfoFinder> petInfoFinder_;
  std::shared_ptr<PetRoomSystem::IPetRoomModel> petRoomModel_;
  std::shared_ptr<GameFramework::Timer::EventInvoker> eventInvoker_;
  std::shared_ptr<GameScoreExchanger> gameScoreExchanger_;
  std::shared_ptr<SkipGameResultStatementSupervisor> skipGameResultStatementSupervisor_;
  std::shared_ptr<PetRoomSystem::DisplayPetRoomFacade> displayPetRoomFacade_;
  std::shared_ptr<LittlePirrinGame::LittleGameCatPresenter> littleGameCatPresenter_;
  // Unlike the count-up fields below, these three have no default value, so the constructor has to
  // set each of them.
  float delayStartPerformance_;
  float levelUpDelayTime_;
  float progressingIncreaseIntimacyTime_;

  // State of the running count-up. The handler is a singleton, so these fields outlive a statement
  // and the defaults hold only until first written; a new count-up has to set them afresh.
  int petId_ = 0;
  // Shared ownership keeps the cat's model alive between ticks, even if the room moves on to
  // another one.
  std::shared_ptr<PetRoomSystem::PetModel> petModel_;
  int targetIntimacy_ = 0;
  int currentIncreaseIntimacyToPet_ = 0;
  int petUpgradeIntimacyAmount_ = 0;
  int currentPetLevel_ = 0;
  int petCurrentIntimacy_ = 0;
  int currentPetRoomStar_ = 0;
  bool canLevelUp_ = false;
  int performanceAdditionNumber_ = 0;
  float performanceNumberDuration_ = 0;
  int prevPerformanceNumber_ = 0;
  bool isNeedCatJump_ = false;

  Engine::SingleListener<> onEndOfStatement_;
  std::function<void()> onTutorialProgressEndEvent_;
  // Both click handles are members so that they outlive the call that obtains them.
  Engine::Subscription exitClick_;
  Engine::Subscription skipClick_;
};
ENGINE_DI_FACTORY_DECL(GameResultStatementHandler)

}  // namespace GameLogic::PetSlotSystem
