#pragma once
// The cat's face: a texture on its skin materials picked from the pet's emotion table. While locked the
// latest request is only recorded, to be shown when the lock is lifted.
#include <memory>
#include <vector>

#include "petroom/definitions/pet_editor_settings.h"

namespace GameLogic::PetRoomSystem {

class PetSkinMaterial;

class ChangePetEmotionProcessor {
 public:
  static constexpr const char* kFaceTextureProperty = "_FaceTex";

  void SetPetMaterial(std::vector<std::shared_ptr<PetSkinMaterial>> materials) {
    petMaterials_ = std::move(materials);
  }
  void SetPetEmotionTable(PetEmotionSettingTable table) { petEmotionSettingTable_ = std::move(table); }
  // Records the emotion; shows it unless locked.
  void ChangePetEmotion(FeedRoomPetEmotionType type);
  // Shows the emotion whatever the lock, without recording it.
  void ChangePetEmotionTexture(FeedRoomPetEmotionType type);
  void SetPetCurrentEmotion() { ChangePetEmotionTexture(currentPetEmotionType_); }
  void LockPetEmotion() { isLockChangeEmotion_ = true; }
  void UnlockPetEmotion() { isLockChangeEmotion_ = false; }
  FeedRoomPetEmotionType CurrentEmotion() const { return currentPetEmotionType_; }
  bool IsLocked() const { return isLockChangeEmotion_; }

 private:
  std::vector<std::shared_ptr<PetSkinMaterial>> petMaterials_;
  PetEmotionSettingTable petEmotionSettingTable_;
  bool isLockChangeEmotion_ = false;
  FeedRoomPetEmotionType currentPetEmotionType_ = FeedRoomPetEmotionType::Normal;
};

}  // namespace GameLogic::PetRoomSystem
