#pragma once
// The main scene's conversation lines: the kind draw with its weights, the line builders and finders, and the
// intimacy of a finished bubble game.
#include "bubbles/conversation/pet_conversation_generator.h"
#include "framework/kernel/scene_module.h"

namespace GameLogic::PetBubbleSystem {

class PetConversationModule : public GameFramework::SceneModule {
 public:
  PetConversationModule() = default;
  // With other weights of the kind draw (the developer scene's).
  explicit PetConversationModule(PetConversationTypeProbabilitySetting setting)
      : petConversationTypeProbabilitySetting_(setting) {}
  void Load() override;

 private:
  PetConversationTypeProbabilitySetting petConversationTypeProbabilitySetting_;
};

}  // namespace GameLogic::PetBubbleSystem
