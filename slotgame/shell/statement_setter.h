/*
 * Splits the work behind the buttons over three classes, each listing its collaborators in Inject.
 * StatementSetter holds the button subscriptions and passes a skip click to SkipStatementFacade,
 * which halts the opening in progress before SkipTreasureBoxHandler opens the boxes. The facade
 * decides the order of the steps, while the counting of boxes stays in the handler.
 * StatementSetter::SetUp has to run before either click is handled here.
 */
#pragma once
// The slot game's two buttons of the after-game check-out: its exit runs the game's exit flow, its skip
// opens at once every box the gained intimacy has reached.
#include <memory>

#include "engine/container/deps.h"
#include "engine/core/subscription.h"

namespace GameFramework::Audio {
class GameSoundPlayer;
}
namespace GameLogic::RewardSystem {
class BeforeStatementPetStateHolder;
class OpenAwardBoxHandler;
class StatementPresenter;
class TreasureBoxGetter;
class TreasureBoxPanelPresenter;
}  // namespace GameLogic::RewardSystem

namespace GameLogic::LittlePirrinGame {

class ResetLittlePirrinGameFacade;

// Stores no result between calls: the gain, the pet level and the boxes are read again on each
// opening, so the outcome follows the values held at the time of the click.
class SkipTreasureBoxHandler {
 public:
  using Inject =
      Engine::DI::Deps<RewardSystem::TreasureBoxGetter, RewardSystem::BeforeStatementPetStateHolder,
                       RewardSystem::TreasureBoxPanelPresenter, GameFramework::Audio::GameSoundPlayer>;
  // The parameters stand in the same order as the Inject list; keep the two in step when a
  // dependency is added.
  SkipTreasureBoxHandler(
      std::shared_ptr<RewardSystem::TreasureBoxGetter> treasureBoxGetter,
      std::shared_ptr<RewardSystem::BeforeStatementPetStateHolder> beforeStatementPetStateHolder,
      std::shared_ptr<RewardSystem::TreasureBoxPanelPresenter> treasureBoxPanelPresenter,
      std::shared_ptr<GameFramework::Audio::GameSoundPlayer> gameSoundPlayer)
      : treasureBoxGetter_(std::move(treasureBoxGetter)),
        beforeStatementPetStateHolder_(std::move(beforeStatementPetStateHolder)),
        treasureBoxPanelPresenter_(std::move(treasureBoxPanelPresenter)),
        gameSoundPlayer_(std::move(gameSoundPlayer)) {}
  // Opens the leading boxes whose threshold the gained intimacy reaches; the first one above it stops the
  // count, so a cheaper box after it stays shut.
  void OpenTreasureBoxImmediately();
  // Separate from the opening and not tied to its count, so a skip that reaches no box still plays
  // the sound.
  void PlayOpenBoxSound();

 private:
  std::shared_ptr<RewardSystem::TreasureBoxGetter> treasureBoxGetter_;
  // Gives both the gain that is compared with the thresholds and the pet level that selects the
  // boxes.
  std::shared_ptr<RewardSystem::BeforeStatementPetStateHolder> beforeStatementPetStateHolder_;
  std::shared_ptr<RewardSystem::TreasureBoxPanelPresenter> treasureBoxPanelPresenter_;
  std::shared_ptr<GameFramework::Audio::GameSoundPlayer> gameSoundPlayer_;
};
ENGINE_DI_FACTORY_DECL(SkipTreasureBoxHandler)

class SkipStatementFacade {
 public:
  using Inject = Engine::DI::Deps<SkipTreasureBoxHandler, RewardSystem::OpenAwardBoxHandler,
                                  RewardSystem::StatementPresenter>;
  SkipStatementFacade(std::shared_ptr<SkipTreasureBoxHandler> skipTreasureBoxHandler,
                      std::shared_ptr<RewardSystem::OpenAwardBoxHandler> openAwardBoxHandler,
                      std::shared_ptr<RewardSystem::StatementPresenter> statementPresenter)
      : skipTreasureBoxHandler_(std::move(skipTreasureBoxHandler)),
        openAwardBoxHandler_(std::move(openAwardBoxHandler)),
        statementPresenter_(std::move(statementPresenter)) {}
  // Cancels first and opens second; the skip button is closed in between, before any box is
  // unlocked.
  void SkipOpenTreasureBoxProcess();

 private:
  std::shared_ptr<SkipTreasureBoxHandler> skipTreasureBoxHandler_;
  std::shared_ptr<RewardSystem::OpenAwardBoxHandler> openAwardBoxHandler_;
  // Needed for its timer and its skip button, which are both dealt with before the boxes open.
  std::shared_ptr<RewardSystem::StatementPresenter> statementPresenter_;
};
ENGINE_DI_FACTORY_DECL(SkipStatementFacade)

class StatementSetter {
 public:
  using Inject = Engine::DI::Deps<RewardSystem::OpenAwardBoxHandler, RewardSystem::TreasureBoxPanelPresenter,
                                  SkipStatementFacade, ResetLittlePirrinGameFacade>;
  // Only stores the pointers; no click is listened to until SetUp.
  StatementSetter(std::shared_ptr<RewardSystem::OpenAwardBoxHandler> openAwardBoxHandler,
                  std::shared_ptr<RewardSystem::TreasureBoxPanelPresenter> treasureBoxPanelPresenter,
                  std::shared_ptr<SkipStatementFacade> skipStatementFacade,
                  std::shared_ptr<ResetLittlePirrinGameFacade> resetLittlePirrinGameFacade)
      : openAwardBoxHandler_(std::move(openAwardBoxHandler)),
        treasureBoxPanelPresenter_(std::move(treasureBoxPanelPresenter)),
        skipStatementFacade_(std::move(skipStatementFacade)),
        resetLittlePirrinGameFacade_(std::move(resetLittlePirrinGameFacade)) {}
  // Registers both click handlers. They capture this, so the setter must stay alive while they can
  // be called.
  void SetUp();

 private:
  // Serves the exit click twice: it is where the handler is registered, and it then plays the
  // click sound and closes the check-out.
  std::shared_ptr<RewardSystem::OpenAwardBoxHandler> openAwardBoxHandler_;
  std::shared_ptr<RewardSystem::TreasureBoxPanelPresenter> treasureBoxPanelPresenter_;
  std::shared_ptr<SkipStatementFacade> skipStatementFacade_;
  std::shared_ptr<ResetLittlePirrinGameFacade> resetLittlePirrinGameFacade_;
  // Members and not locals of SetUp, so that the registrations are held beyond that call.
  Engine::Subscription exitSubscription_;
  Engine::Subscription skipSubscription_;
};
ENGINE_DI_FACTORY_DECL(StatementSetter)

}  // namespace GameLogic::LittlePirrinGame
