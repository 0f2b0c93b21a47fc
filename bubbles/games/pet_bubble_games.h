/*
 * Splits the launch of a bubble game over three classes that do not refer to each other: one
 * returns a type, one prepares the room, one runs the game and reports its result. The caller
 * carries slot and type between them and listens for the end of the preparation to know when to
 * call the handler's GameStart. The handler and the processor both need OnUpdate, the first to
 * drive the games, the second to count down its delay.
 */
#pragma once
// The start of a bubble game: which game a tapped conversation bubble starts, the room's preparation for it
// (the cat stops, the HUD closes, the camera zooms to the cat's head), and the relay of its end.
#include <functional>
#include <memory>
#include <vector>

#include "bubbles/games/pet_bubble_game.h"
#include "engine/container/deps.h"
#include "engine/core/subscription.h"
#include "framework/timer/time_event.h"

namespace Engine {
class Random;
}
namespace GameLogic::AchievementSystem {
class IDailyPetBubbleGameLocalTxtHolder;
}
namespace GameLogic::PetRoomSystem {
class CompositePetViewContainer;
class GetPlayerPetListProtocolHolder;
class PetRoomUISwitcher;
class TouchScreenSwitcher;
}  // namespace GameLogic::PetRoomSystem
namespace GameLogic::PetSlotSystem {
class SelectPetHandler;
}
namespace GameLogic::TutorialSystem {
class TutorialProgressChecker;
struct BubbleGameTutorialSequence;
}  // namespace GameLogic::TutorialSystem
namespace GameUI {
class CameraSwitcher;
class PetCamera;
}  // namespace GameUI

namespace GameLogic::PetBubbleSystem {

class PetBubblePresenter;

// Chooses the type only and starts nothing. SetUp has to run before the first draw, since the
// draws use copies of the weights and not the setting itself.
class PetBubbleGameDrawer {
 public:
  using Inject = Engine::DI::Deps<PetBubbleGameProbabilitySetting, PetRoomSystem::CompositePetViewContainer,
                                  TutorialSystem::TutorialProgressChecker,
                                  TutorialSystem::BubbleGameTutorialSequence, Engine::Random>;
  PetBubbleGameDrawer(std::shared_ptr<PetBubbleGameProbabilitySetting> setting,
                      std::shared_ptr<PetRoomSystem::CompositePetViewContainer> petViews,
                      std::shared_ptr<TutorialSystem::TutorialProgressChecker> tutorialChecker,
                      std::shared_ptr<TutorialSystem::BubbleGameTutorialSequence> tutorialSequence,
                      std::shared_ptr<Engine::Random> random);
  virtual ~PetBubbleGameDrawer() = default;
  virtual void SetUp();
  // The first tutorial's next game while cat 0 is at level 1 (the weighted draw once its sequence is used
  // up); else a weighted draw over every game for a roaming cat, over the talking entries for any other.
  virtual PetBubbleGameType DrawPetBubbleGame(int petSlotIndex);

 private:
  // Weighted pick from the given list: an entry's chance is its weight divided by the list's sum.
  // If talking is the only entry, with weight 0.4, the sum is 0.4 and talking is certain.
  PetBubbleGameType Draw_(const std::vector<PetBubbleGameProbability>& games);

  std::shared_ptr<PetBubbleGameProbabilitySetting> setting_;
  std::shared_ptr<PetRoomSystem::CompositePetViewContainer> petViews_;
  std::shared_ptr<TutorialSystem::TutorialProgressChecker> tutorialChecker_;
  // Read afresh at each draw, so its length is compared with the step every time.
  std::shared_ptr<TutorialSystem::BubbleGameTutorialSequence> tutorialSequence_;
  std::shared_ptr<Engine::Random> random_;
  std::vector<PetBubbleGameProbability> petBubbleGames_;
  // The talking entries of petBubbleGames_, with their weights kept; used for a cat that is not
  // roaming.
  std::vector<PetBubbleGameProbability> petBubbleGamesOnlyTalkGame_;
  // Index of the next entry in the tutorial sequence. It is held in memory only, so a new drawer
  // begins again at 0, and it never goes back within one drawer.
  int interactiveBubbleGameTutorialStep_ = 0;
};
ENGINE_DI_FACTORY_DECL(PetBubbleGameDrawer)

class PetBubbleGameHandler {
 public:
  using Inject = Engine::DI::Deps<PetBubbleGameList, AchievementSystem::IDailyPetBubbleGameLocalTxtHolder,
                                  PetRoomSystem::GetPlayerPetListProtocolHolder>;
  // The parameters follow the types and order of Inject; a new dependency has to be added to both.
  PetBubbleGameHandler(std::shared_ptr<PetBubbleGameList> games,
                       std::shared_ptr<AchievementSystem::IDailyPetBubbleGameLocalTxtHolder> dailyRecord,
                       std::shared_ptr<PetRoomSystem::GetPlayerPetListProtocolHolder> petList);
  virtual ~PetBubbleGameHandler() = default;
  // Sets every game up and takes its end.
  virtual void SetUp();
  // Must come before GameStart, which takes no arguments and plays whatever was stored last.
  virtual void SetBubbleGameState(int petSlotIndex, PetBubbleGameType type);
  virtual void GameStart();
  // Passes the frame to every game, not just the one being played, as the games' contract asks.
  virtual void OnUpdate(float deltaTime);
  // The end of every play: the listener runs first; a success then counts in today's record.
  virtual Engine::Subscription RegisterOnPetBubbleGameEndEvent(std::function<void(bool)> action) {
    // The subscription goes to the caller and no copy is kept here, so its lifetime is the
    // caller's concern.
    return onPetBubbleGameEndEvent_.Register(std::move(action));
  }

 private:
  // Shared end callback of all the games. It receives only the result, so the type to count comes
  // from petBubbleGameType_.
  void OnGameEnd_(bool result);

  std::shared_ptr<PetBubbleGameList> games_;
  std::shared_ptr<AchievementSystem::IDailyPetBubbleGameLocalTxtHolder> dailyRecord_;
  std::shared_ptr<PetRoomSystem::GetPlayerPetListProtocolHolder> petList_;
  Engine::SingleListener<bool> onPetBubbleGameEndEvent_;
  // Stays -1 until SetBubbleGameState looks up the cat of the slot.
  int petId_ = -1;
  int petSlotIndex_ = 0;
  PetBubbleGameType petBubbleGameType_ = PetBubbleGameType::TalkingGame;
  // Declared last and therefore destroyed first, while the members that OnGameEnd_ uses still
  // exist.
  Engine::Subscription lifetime_;
};
ENGINE_DI_FACTORY_DECL(PetBubbleGameHandler)

class PreparingPetBubbleGameStartProcessor {
 public:
  using Inject =
      Engine::DI::Deps<PetBubblePresenter, PetRoomSystem::PetRoomUISwitcher,
                       PetRoomSystem::TouchScreenSwitcher, PetRoomSystem::CompositePetViewContainer,
                       GameUI::CameraSwitcher, GameUI::PetCamera, PetSlotSystem::SelectPetHandler,
                       PetConversationPerformanceTime>;
  PreparingPetBubbleGameStartProcessor(
      std::shared_ptr<PetBubblePresenter> petBubblePresenter,
      std::shared_ptr<PetRoomSystem::PetRoomUISwitcher> petRoomUISwitcher,
      std::shared_ptr<PetRoomSystem::TouchScreenSwitcher> touchScreenSwitcher,
      std::shared_ptr<PetRoomSystem::CompositePetViewContainer> petViews,
      std::shared_ptr<GameUI::CameraSwitcher> cameraSwitcher, std::shared_ptr<GameUI::PetCamera> petCamera,
      std::shared_ptr<PetSlotSystem::SelectPetHandler> selectPetHandler,
      std::shared_ptr<PetConversationPerformanceTime> performanceTime);
  virtual ~PreparingPetBubbleGameStartProcessor() = default;
  // Stores its own copy of slot and type, separate from the handler's; the two have to be given
  // the same values.
  virtual void SetBubbleGameState(int petSlotIndex, PetBubbleGameType type);
  // Returns without waiting for the zoom. If the camera was already active, the end listener has
  // run inside this call, so it has to be registered beforehand.
  virtual void PreparingGameStart();
  virtual Engine::Subscription RegisterOnEndOfPrepareGameStartEvent(std::function<void()> action) {
    return onEndOfPrepareGameStartEvent_.Register(std::move(action));
  }
  // Drives the delay between the end of the zoom and the end of the preparation; without these
  // calls that wait never finishes.
  virtual void OnUpdate(float deltaTime) { eventInvoker_.OnUpdate(deltaTime); }

 private:
  // Starts the delay, or does nothing when the preparation already ended early, so the listener is
  // not called twice for one start.
  void OnZoomEnd_();
  void End_() { onEndOfPrepareGameStartEvent_.Invoke(); }

  std::shared_ptr<PetBubblePresenter> petBubblePresenter_;
  std::shared_ptr<PetRoomSystem::PetRoomUISwitcher> petRoomUISwitcher_;
  std::shared_ptr<PetRoomSystem::TouchScreenSwitcher> touchScreenSwitcher_;
  std::shared_ptr<PetRoomSystem::CompositePetViewContainer> petViews_;
  std::shared_ptr<GameUI::CameraSwitcher> cameraSwitcher_;
  std::shared_ptr<GameUI::PetCamera> petCamera_;
  std::shared_ptr<PetSlotSystem::SelectPetHandler> selectPetHandler_;
  std::shared_ptr<PetConversationPerformanceTime> performanceTime_;
  int petSlotIndex_ = 0;
  PetBubbleGameType petBubbleGameType_ = PetBubbleGameType::TalkingGame;
  // Whether the camera was active when the preparation began. It selects which of the two paths
  // calls End_.
  bool isCameraActive_ = false;
  Engine::SingleListener<> onEndOfPrepareGameStartEvent_;
  GameFramework::Timer::EventInvoker eventInvoker_;
  // Keeps the zoom registration. Each preparation assigns a new one over it, so registrations do
  // not pile up here.
  Engine::Subscription zoomEnd_;
};
ENGINE_DI_FACTORY_DECL(PreparingPetBubbleGameStartProcessor)

}  // namespace GameLogic::PetBubbleSystem
