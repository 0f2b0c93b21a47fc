#pragma once
// The teasing game: the cat watches a butterfly wand whose marker runs along a bar; the player's tap (or the
// forced countdown) stops it, and a stop inside the zone lets the cat catch the butterfly. A fixed timed
// sequence that stands still while the bar runs. With the two test players a developer scene runs it alone.
#include <functional>
#include <memory>

#include "bubbles/games/pet_bubble_game.h"
#include "engine/container/deps.h"
#include "framework/timer/time_event.h"
#include "framework/timer/timers.h"

namespace GameFramework {
class LocalizationTextHandler;
}
namespace GameLogic::PetRoomSystem {
class CompositePetViewContainer;
class PetAnimatorView;
}  // namespace GameLogic::PetRoomSystem

namespace GameLogic::PetBubbleSystem {

class IPetConversationContentView;
class PetConversationContentPresenter;
class TeasingGameExecutor;

class ITeasingGameConversationPlayer {
 public:
  virtual ~ITeasingGameConversationPlayer() = default;
  virtual void PlayOpenGameStartConversation() = 0;
  virtual void OpenGameEndConversation_(bool gameResult) = 0;
  virtual void HideConversation() = 0;
};

class TeasingGameConversationPlayer : public ITeasingGameConversationPlayer {
 public:
  static constexpr const char* kStartKey = "PetBubbleGame_TeasingGameStartConversation";
  static constexpr const char* kSuccessKey = "PetBubbleGame_TeasingGameSuccess";
  static constexpr const char* kFailKey = "PetBubbleGame_TeasingGameFail";

  using Inject = Engine::DI::Deps<GameFramework::LocalizationTextHandler, PetConversationContentPresenter>;
  TeasingGameConversationPlayer(std::shared_ptr<GameFramework::LocalizationTextHandler> texts,
                                std::shared_ptr<PetConversationContentPresenter> contentPresenter)
      : texts_(std::move(texts)), contentPresenter_(std::move(contentPresenter)) {}
  void PlayOpenGameStartConversation() override;
  void OpenGameEndConversation_(bool gameResult) override;
  void HideConversation() override;

 private:
  std::shared_ptr<GameFramework::LocalizationTextHandler> texts_;
  std::shared_ptr<PetConversationContentPresenter> contentPresenter_;
};
ENGINE_DI_FACTORY_DECL(TeasingGameConversationPlayer)

// Fixed texts straight into the speech box, without the text table or sounds.
class MockTeasingGameConversationPlayer : public ITeasingGameConversationPlayer {
 public:
  using Inject = Engine::DI::Deps<IPetConversationContentView>;
  explicit MockTeasingGameConversationPlayer(std::shared_ptr<IPetConversationContentView> view)
      : view_(std::move(view)) {}
  void PlayOpenGameStartConversation() override;
  void OpenGameEndConversation_(bool gameResult) override;
  void HideConversation() override;

 private:
  std::shared_ptr<IPetConversationContentView> view_;
};
ENGINE_DI_FACTORY_DECL(MockTeasingGameConversationPlayer)

class ITeasingGamePetAnimPlayer {
 public:
  virtual ~ITeasingGamePetAnimPlayer() = default;
  virtual void PlayTeasingGameOverAnim(int petSlotIndex, bool gameResult) = 0;
  virtual void PlayPetCatchButterflyAnim(int petSlotIndex) = 0;
  virtual void PlayPetWatchingButterflyAnim_(int petSlotIndex) = 0;
  virtual void OnUpdate(float deltaTime) = 0;
};

class TeasingGamePetAnimPlayer : public ITeasingGamePetAnimPlayer {
 public:
  // Seconds from the won cat's teasing start to its loop.
  static constexpr float kTeasingLoopDelay = 0.4f;

  using Inject = Engine::DI::Deps<PetRoomSystem::CompositePetViewContainer>;
  explicit TeasingGamePetAnimPlayer(std::shared_ptr<PetRoomSystem::CompositePetViewContainer> petViews)
      : petViews_(std::move(petViews)) {}
  void PlayTeasingGameOverAnim(int petSlotIndex, bool gameResult) override;
  void PlayPetCatchButterflyAnim(int petSlotIndex) override;
  void PlayPetWatchingButterflyAnim_(int petSlotIndex) override;
  void OnUpdate(float deltaTime) override { eventInvoker_.OnUpdate(deltaTime); }

 private:
  PetRoomSystem::PetAnimatorView* Animator_(int petSlotIndex);
  void PlayTeasingLoop_();

  std::shared_ptr<PetRoomSystem::CompositePetViewContainer> petViews_;
  PetRoomSystem::PetAnimatorView* petAnimatorView_ = nullptr;
  GameFramework::Timer::EventInvoker eventInvoker_;
};
ENGINE_DI_FACTORY_DECL(TeasingGamePetAnimPlayer)

// Plays no cat animation.
class MockTeasingGamePetAnimPlayer : public ITeasingGamePetAnimPlayer {
 public:
  void PlayTeasingGameOverAnim(int, bool) override {}
  void PlayPetCatchButterflyAnim(int) override {}
  void PlayPetWatchingButterflyAnim_(int) override {}
  void OnUpdate(float) override {}
};
ENGINE_DI_FACTORY_DECL(MockTeasingGamePetAnimPlayer)

class PetBubbleTeasingGame : public IPetBubbleGame {
 public:
  using Inject =
      Engine::DI::Deps<TeasingGameExecutor, ITeasingGamePetAnimPlayer, ITeasingGameConversationPlayer>;
  PetBubbleTeasingGame(std::shared_ptr<TeasingGameExecutor> executor,
                       std::shared_ptr<ITeasingGamePetAnimPlayer> petAnimPlayer,
                       std::shared_ptr<ITeasingGameConversationPlayer> conversationPlayer);
  // Builds the chain and takes the executor's bar stop.
  void SetUp() override;
  void RegisterBubbleGameEndEvent(std::function<void(bool)> endingResult) override {
    endingResult_ = std::move(endingResult);
  }
  PetBubbleGameType GetBubbleGameType() const override { return PetBubbleGameType::TeasingGame; }
  void GameStart(int petId, int petSlotIndex) override;
  // The executor (and with it the tap) first, then the cat's animations, then the chain.
  void OnUpdate(float deltaTime) override;

 private:
  void StartBarGame_();
  void OnBarClicked_();
  void End_();

  std::shared_ptr<TeasingGameExecutor> executor_;
  std::shared_ptr<ITeasingGamePetAnimPlayer> petAnimPlayer_;
  std::shared_ptr<ITeasingGameConversationPlayer> conversationPlayer_;
  GameFramework::Timer::TimeEventChain chain_;
  std::function<void(bool)> endingResult_ = [](bool) {};
  bool isInFlow_ = false;
  int currentPetSlotIndex_ = 0;
};
ENGINE_DI_FACTORY_DECL(PetBubbleTeasingGame)

}  // namespace GameLogic::PetBubbleSystem
