#pragma once
// The watching game: the cat asks to be watched, sits down, and a countdown runs; its end is a success.
#include <functional>
#include <memory>

#include "bubbles/games/pet_bubble_game.h"
#include "engine/container/deps.h"
#include "framework/timer/timers.h"

namespace GameFramework {
class LocalizationTextHandler;
}
namespace GameLogic::PetRoomSystem {
class CompositePetViewContainer;
}

namespace GameLogic::PetBubbleSystem {

class BubbleGameTimerPresenter;
class PetConversationContentPresenter;

struct WatchingGameTimeSetting {
  // Seconds of the countdown.
  int WatchingDuration = 5;
  // Seconds the text stays before the countdown shows.
  int ShowTimerUIDelayTime = 1;
};

class PetBubbleWatchingGame : public IPetBubbleGame {
 public:
  static constexpr const char* kConversationKey = "PetBubbleGame_WatchingGameConversation";
  // The countdown always shows this first, whatever its duration.
  static constexpr int kInitialNumber = 5;

  using Inject = Engine::DI::Deps<BubbleGameTimerPresenter, PetRoomSystem::CompositePetViewContainer,
                                  PetConversationContentPresenter, GameFramework::LocalizationTextHandler,
                                  WatchingGameTimeSetting>;
  PetBubbleWatchingGame(std::shared_ptr<BubbleGameTimerPresenter> timer,
                        std::shared_ptr<PetRoomSystem::CompositePetViewContainer> petViews,
                        std::shared_ptr<PetConversationContentPresenter> contentPresenter,
                        std::shared_ptr<GameFramework::LocalizationTextHandler> texts,
                        std::shared_ptr<WatchingGameTimeSetting> setting);
  // Builds the chain; the delays of the setting and the timer's clips are read here, once.
  void SetUp() override;
  void RegisterBubbleGameEndEvent(std::function<void(bool)> endingResult) override {
    endingResult_ = std::move(endingResult);
  }
  PetBubbleGameType GetBubbleGameType() const override { return PetBubbleGameType::WatchingGame; }
  void GameStart(int petId, int petSlotIndex) override;
  void OnUpdate(float deltaTime) override;

 private:
  void ShowText_();
  void SitDown_();
  void HideText_();
  void ShowTimer_();
  void StartCountdown_();
  void End_();
  void OnTimeUp_();

  std::shared_ptr<BubbleGameTimerPresenter> timer_;
  std::shared_ptr<PetRoomSystem::CompositePetViewContainer> petViews_;
  std::shared_ptr<PetConversationContentPresenter> contentPresenter_;
  std::shared_ptr<GameFramework::LocalizationTextHandler> texts_;
  std::shared_ptr<WatchingGameTimeSetting> setting_;
  GameFramework::Timer::TimeEventChain chain_;
  bool isInFlow_ = false;
  bool needAddTimeToTimer_ = false;
  int currentPetSlotIndex_ = 0;
  std::function<void(bool)> endingResult_ = [](bool) {};
};
ENGINE_DI_FACTORY_DECL(PetBubbleWatchingGame)

}  // namespace GameLogic::PetBubbleSystem
