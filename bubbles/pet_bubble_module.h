#pragma once
// The main scene's bubble feature: the bubble layer and its views, the bubble switches and timers, the coin
// bubbles, the bubble games' draw and start, the speech box and the games built so far, with their editor
// values.
#include "bubbles/activation/repeat_open_pet_bubble_game_handler.h"
#include "bubbles/games/pet_bubble_game.h"
#include "bubbles/pet_bubble_model.h"
#include "bubbles/watching/pet_bubble_watching_game.h"
#include "engine/core/object_template.h"
#include "framework/kernel/scene_module.h"

namespace GameLogic::PetBubbleSystem {

class PetBubbleModule : public GameFramework::SceneModule {
 public:
  PetBubbleModule();
  void Load() override;

 private:
  Engine::ObjectTemplate petAwardCreditView_;
  Engine::ObjectTemplate petConversationView_;
  Engine::ObjectTemplate increasePetIntimacyEffectView_;
  Engine::ObjectTemplate bubbleGameTimerView_;
  Engine::ObjectTemplate petTouchingGameView_;
  Engine::ObjectTemplate preparingPetTouchingView_;
  // Keeps the bubbles above the cats' heads and on screen at the room's distances.
  PetBubbleOffset petBubbleOffset_{0.3f, 0.0f, 60.0f, 10.0f};
  PetConversationPerformanceTime petConversationPerformanceTime_{1.0f, 0.5f};
  // Only the games built so far are drawn: a drawn game missing from the list would leave the room closed.
  PetBubbleGameProbabilitySetting petBubbleGameProbabilitySetting_{{{PetBubbleGameType::TalkingGame, 0.4f},
                                                                    {PetBubbleGameType::WatchingGame, 0.2f},
                                                                    {PetBubbleGameType::TouchingGame, 0.2f},
                                                                    {PetBubbleGameType::TeasingGame, 0.0f}}};
  PetBubbleGameSetting petBubbleGameSetting_{30};
  WatchingGameTimeSetting watchingGameTimeSetting_;
};

}  // namespace GameLogic::PetBubbleSystem
