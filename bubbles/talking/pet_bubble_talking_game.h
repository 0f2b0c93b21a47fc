#pragma once
// The talking game: the cat says its next line; a tap anywhere, or ten seconds, ends it as a success.
#include <functional>
#include <memory>

#include "bubbles/games/pet_bubble_game.h"
#include "engine/container/deps.h"
#include "framework/timer/time_event.h"

namespace GameLogic::PetRoomSystem {
class GetPlayerPetListProtocolHolder;
class InvisibleTouchPresenter;
}  // namespace GameLogic::PetRoomSystem

namespace GameLogic::PetBubbleSystem {

class PetConversationContentPresenter;
class PetConversationGenerator;

class PetBubbleTalkingGame : public IPetBubbleGame {
 public:
  using Inject =
      Engine::DI::Deps<PetConversationContentPresenter, PetConversationGenerator,
                       PetRoomSystem::InvisibleTouchPresenter, PetRoomSystem::GetPlayerPetListProtocolHolder>;
  PetBubbleTalkingGame(std::shared_ptr<PetConversationContentPresenter> contentPresenter,
                       std::shared_ptr<PetConversationGenerator> conversationGenerator,
                       std::shared_ptr<PetRoomSystem::InvisibleTouchPresenter> invisibleTouch,
                       std::shared_ptr<PetRoomSystem::GetPlayerPetListProtocolHolder> petList);
  void SetUp() override {}
  void RegisterBubbleGameEndEvent(std::function<void(bool)> endingResult) override {
    onGameEndEvent_ = std::move(endingResult);
  }
  PetBubbleGameType GetBubbleGameType() const override { return PetBubbleGameType::TalkingGame; }
  // The catcher listens before the line is drawn: a line that fails leaves the next tap to end the game.
  void GameStart(int petId, int petSlotIndex) override;
  void OnUpdate(float deltaTime) override { eventInvoker_.OnUpdate(deltaTime); }

  static constexpr float autoLeaveConversationTime = 10.0f;

 private:
  void Leave_();

  std::shared_ptr<PetConversationContentPresenter> contentPresenter_;
  std::shared_ptr<PetConversationGenerator> conversationGenerator_;
  std::shared_ptr<PetRoomSystem::InvisibleTouchPresenter> invisibleTouch_;
  std::shared_ptr<PetRoomSystem::GetPlayerPetListProtocolHolder> petList_;
  std::function<void(bool)> onGameEndEvent_ = [](bool) {};
  int touchingPetId_ = -1;
  GameFramework::Timer::EventInvoker eventInvoker_;
};
ENGINE_DI_FACTORY_DECL(PetBubbleTalkingGame)

}  // namespace GameLogic::PetBubbleSystem
