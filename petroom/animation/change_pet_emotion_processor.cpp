#include "petroom/animation/change_pet_emotion_processor.h"

#include "petroom/animation/pet_skin_material.h"

namespace GameLogic::PetRoomSystem {

void ChangePetEmotionProcessor::ChangePetEmotion(FeedRoomPetEmotionType type) {
  currentPetEmotionType_ = type;
  if (!isLockChangeEmotion_) ChangePetEmotionTexture(type);
}

void ChangePetEmotionProcessor::ChangePetEmotionTexture(FeedRoomPetEmotionType type) {
  // The table rejects values outside the enumeration before any material changes.
  const PetTexture& texture = petEmotionSettingTable_.GetTexture(type);
  for (const auto& material : petMaterials_) material->SetTexture(kFaceTextureProperty, texture);
}

}  // namespace GameLogic::PetRoomSystem
