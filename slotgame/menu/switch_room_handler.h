/*
 * Declares the handler that a caller uses to leave the pet room for the slot game or the pin-ball
 * game. The slot game takes two calls in order, first the one that leaves the pet room and then
 * EnterFeedRoom; pin-ball takes one. The private helpers split the work into hiding the room,
 * finding the selected pet, recording its starting values and preparing the cat. The members are
 * the objects those steps act on, and the pet's own state is passed between the helpers as an
 * argument.
 */
#pragma once
// Moves between the pet room and the mini-game rooms: hides the pet room, prepares the game cat and resets
// what a new game starts from.
#include <functional>
#include <memory>

#include "engine/container/deps.h"
#include "engine/core/subscription.h"

namespace GameUI {
// The classes below are only declared because shared pointers to incomplete types can be held and
// passed; the source file includes the full definitions before it calls them.
class GameCanvas;
class GameCamera;
// Serves as a tag only, choosing the pet room's canvas among objects of type GameCanvas.
struct PetRoomCanvasTag;
}  // namespace GameUI

namespace GameNetwork {
// An incomplete type may be named as a return type in a declaration, which is all
// SelectedPetState_ needs here. Code that calls or defines it needs the full record.
struct PetState;
}

namespace GameLogic::ApparelSystem {
class PetCustomizeApparelUpdater;
}

namespace GameLogic::AchievementSystem {
class FeedAwardCountRecorder;
class FeedAwardScoreRecorder;
}  // namespace GameLogic::AchievementSystem

namespace GameLogic::RewardSystem {
class PetLevelUpPanelPresenter;
class BeforeStatementPetStateHolder;
}  // namespace GameLogic::RewardSystem

namespace GameLogic::PetSlotSystem {
class SelectPetPresenter;
class SelectPetContent;
}  // namespace GameLogic::PetSlotSystem

namespace GameLogic::PetRoomSystem {
class PetRoomStatusModel;
class PetRoomRootHandler;
class PetModelUpdater;
class IncreasePetLevelHolder;
class IncreasePetIntimacyHolder;
class PetInfoFinder;
class PetInfoTable;
class GetPlayerPetListProtocolHolder;
}  // namespace GameLogic::PetRoomSystem

namespace GameLogic::GameSystem {
// Another tag: it selects the mini-game camera among objects of type GameCamera.
struct LittleGameCamera;
}

namespace GameLogic::AnimationSystem {
class OnceMoreAwardPresenter;
}

namespace GameLogic::LittlePirrinGame {

// Declared without its enumerators, a scoped enum has int as its underlying type, so it can be
// passed by value here. The full definition must keep that underlying type or the two declarations
// conflict.
enum class LittleGameCatPosition;
class LittleGameCatPresenter;
class LittlePirrinGameInformationLoadEndObserver;
class GameCurrencyDisplayer;
class TrainAwardPresenter;
class LoveAwardPresenter;
class BonusAwardEffectPresenter;

class SwitchRoomHandler {
 public:
  using Inject = Engine::DI::Deps<
      Engine::DI::Tagged<GameUI::GameCanvas, GameUI::PetRoomCanvasTag>, PetSlotSystem::SelectPetPresenter,
      PetRoomSystem::PetRoomStatusModel, RewardSystem::PetLevelUpPanelPresenter,
      PetRoomSystem::PetRoomRootHandler, LittleGameCatPresenter, ApparelSystem::PetCustomizeApparelUpdater,
      LittlePirrinGameInformationLoadEndObserver, PetRoomSystem::PetModelUpdater,
      PetRoomSystem::IncreasePetLevelHolder, AchievementSystem::FeedAwardCountRecorder,
      AchievementSystem::FeedAwardScoreRecorder, PetRoomSystem::PetInfoFinder, PetRoomSystem::PetInfoTable,
      PetRoomSystem::IncreasePetIntimacyHolder, RewardSystem::BeforeStatementPetStateHolder,
      GameCurrencyDisplayer, AnimationSystem::OnceMoreAwardPresenter, TrainAwardPresenter, LoveAwardPresenter,
      BonusAwardEffectPresenter, PetRoomSystem::GetPlayerPetListProtocolHolder,
      PetSlotSystem::SelectPetContent, Engine::DI::Tagged<GameUI::GameCamera, GameSystem::LittleGameCamera>>;

  // The parameters follow Inject entry by entry, so a new dependency has to be added at the same
  // place in both lists, as well as in the source file's definition.
  SwitchRoomHandler(
      std::shared_ptr<GameUI::GameCanvas> petRoomCanvas,
      std::shared_ptr<PetSlotSystem::SelectPetPresenter> selectPetPresenter,
      std::shared_ptr<PetRoomSystem::PetRoomStatusModel> petRoomStatusModel,
      std::shared_ptr<RewardSystem::PetLevelUpPanelPresenter> petLevelProgressBarPresenter,
      std::shared_ptr<PetRoomSystem::PetRoomRootHandler> petRoomRootHandler,
      std::shared_ptr<LittleGameCatPresenter> littleGameCatPresenter,
      std::shared_ptr<ApparelSystem::PetCustomizeApparelUpdater> petCustomizeApparelUpdater,
      std::shared_ptr<LittlePirrinGameInformationLoadEndObserver> loadEndObserver,
      std::shared_ptr<PetRoomSystem::PetModelUpdater> petModelUpdater,
      std::shared_ptr<PetRoomSystem::IncreasePetLevelHolder> increasePetLevelHolder,
      std::shared_ptr<AchievementSystem::FeedAwardCountRecorder> feedAwardCountRecorder,
      std::shared_ptr<AchievementSystem::FeedAwardScoreRecorder> feedAwardScoreRecorder,
      std::shared_ptr<PetRoomSystem::PetInfoFinder> petInfoFinder,
      std::shared_ptr<PetRoomSystem::PetInfoTable> petInfoTable,
      std::shared_ptr<PetRoomSystem::IncreasePetIntimacyHolder> increasePetIntimacyHolder,
      std::shared_ptr<RewardSystem::BeforeStatementPetStateHolder> beforeStatementPetStateHolder,
      std::shared_ptr<GameCurrencyDisplayer> gameCurrencyDisplayer,
      std::shared_ptr<AnimationSystem::OnceMoreAwardPresenter> onceMoreAwardPresenter,
      std::shared_ptr<TrainAwardPresenter> trainAwardPresenter,
      std::shared_ptr<LoveAwardPresenter> loveAwardPresenter,
      std::shared_ptr<BonusAwardEffectPresenter> bonusAwardEffectPresenter,
      std::shared_ptr<PetRoomSystem::GetPlayerPetListProtocolHolder> getPlayerPetListProtocolHolder,
      std::shared_ptr<PetSlotSystem::SelectPetContent> selectPetContent,
      std::shared_ptr<GameUI::GameCamera> littleGameCamera);

  // Run when the slot game's room opens (the pet room moves its machine to idle).
  Engine::Subscription RegisterOnEnterFeedingMode(std::function<void()> action);
  // Step one of the slot game: hides the pet room, runs the feeding listener, then gives the level
  // panel the pet's level and intimacy. It does not prepare the cat or show the game camera.
  void LeavePetRoomToEnterFeedRoom();
  // Step two of the slot game: records the starting values, prepares the cat, signals the end of
  // loading, resets the counters and clears the displays, and shows the camera at the end.
  void EnterFeedRoom();
  // The whole way into pin-ball in one call, with the cat prepared before the pet room is hidden.
  void LeavePetRoomToPinBallRoom();

 private:
  // Also opens the pet selector, which its name does not tell.
  void HidePetRoom_();
  // Not cached: two calls may give different pets if the selection changes in between.
  GameNetwork::PetState SelectedPetState_() const;
  // Belongs at the start of a game, since what it stores stands for the pet before play.
  void RememberBeforeGame_(const GameNetwork::PetState& state);
  // The position argument is the only thing that tells the two games apart here.
  void PrepareGameCat_(const GameNetwork::PetState& state, LittleGameCatPosition position);

  std::shared_ptr<GameUI::GameCanvas> petRoomCanvas_;
  std::shared_ptr<PetSlotSystem::SelectPetPresenter> selectPetPresenter_;
  std::shared_ptr<PetRoomSystem::PetRoomStatusModel> petRoomStatusModel_;
  // Gets its starting level and intimacy on the slot game route only.
  std::shared_ptr<RewardSystem::PetLevelUpPanelPresenter> petLevelProgressBarPresenter_;
  std::shared_ptr<PetRoomSystem::PetRoomRootHandler> petRoomRootHandler_;
  // Shared by both games, so rarity, textures, position and apparel are set again on each entry
  // instead of being carried over from the last one.
  std::shared_ptr<LittleGameCatPresenter> littleGameCatPresenter_;
  std::shared_ptr<ApparelSystem::PetCustomizeApparelUpdater> petCustomizeApparelUpdater_;
  // Signalled by EnterFeedRoom only; entering pin-ball does not touch it.
  std::shared_ptr<LittlePirrinGameInformationLoadEndObserver> littlePirrinGameInformationLoadEndObserver_;
  std::shared_ptr<PetRoomSystem::PetModelUpdater> petModelUpdater_;
  std::shared_ptr<PetRoomSystem::IncreasePetLevelHolder> increasePetLevelHolder_;
  // This recorder and the next are refreshed when the slot game is entered, not for pin-ball.
  std::shared_ptr<AchievementSystem::FeedAwardCountRecorder> feedAwardCountRecorder_;
  std::shared_ptr<AchievementSystem::FeedAwardScoreRecorder> feedAwardScoreRecorder_;
  std::shared_ptr<PetRoomSystem::PetInfoFinder> petInfoFinder_;
  std::shared_ptr<PetRoomSystem::PetInfoTable> petInfoTable_;
  // Reset on both routes, so neither game starts with the intimacy amount of the one before.
  std::shared_ptr<PetRoomSystem::IncreasePetIntimacyHolder> increasePetIntimacyHolder_;
  std::shared_ptr<RewardSystem::BeforeStatementPetStateHolder> beforeStatementPetStateHolder_;
  std::shared_ptr<GameCurrencyDisplayer> gameCurrencyDisplayer_;
  // This presenter and the three after it are hidden by EnterFeedRoom; the pin-ball route leaves
  // them as they are.
  std::shared_ptr<AnimationSystem::OnceMoreAwardPresenter> onceMoreAwardPresenter_;
  std::shared_ptr<TrainAwardPresenter> trainAwardPresenter_;
  std::shared_ptr<LoveAwardPresenter> loveAwardPresenter_;
  std::shared_ptr<BonusAwardEffectPresenter> bonusAwardEffectPresenter_;
  // Works as a pair with selectPetContent_: that one gives the selected id, this one the state for
  // it.
  std::shared_ptr<PetRoomSystem::GetPlayerPetListProtocolHolder> getPlayerPetListProtocolHolder_;
  std::shared_ptr<PetSlotSystem::SelectPetContent> selectPetContent_;
  std::shared_ptr<GameUI::GameCamera> littleGameCamera_;
  // Invoked on the slot game route only, once per LeavePetRoomToEnterFeedRoom.
  Engine::SingleListener<> onEnterFeedingMode_;
};
ENGINE_DI_FACTORY_DECL(SwitchRoomHandler)

}  // namespace GameLogic::LittlePirrinGame
