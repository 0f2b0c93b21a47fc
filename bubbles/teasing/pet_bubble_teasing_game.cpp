#include "bubbles/teasing/pet_bubble_teasing_game.h"

#include <fmt/format.h>

#include "engine/container/factory.h"

namespace GameLogic::PetBubbleSystem {

void PetBubbleTeasingGame::SetUp() { Record_("SetUp"); }
void PetBubbleTeasingGame::OnUpdate(float deltaTime) { Record_(fmt::format("OnUpdate({})", deltaTime)); }
void PetBubbleTeasingGame::GameStart(int petId, int petSlotIndex) {
  Record_(fmt::format("GameStart({}, {})", petId, petSlotIndex));
}

ENGINE_DI_FACTORY(PetBubbleTeasingGame)
ENGINE_DI_FACTORY(MockTeasingGamePetAnimPlayer)
ENGINE_DI_FACTORY(MockTeasingGameConversationPlayer)

}  // namespace GameLogic::PetBubbleSystem
