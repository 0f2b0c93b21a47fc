/*
 * Looks up a warehouse texture by index for the body material; SetParts and SetEmotionTexture must
 * come first.
 */
#include "petroom/animation/face_changer_view.h"

#include "petroom/animation/pet_skin_material.h"
#include "petroom/holders/room_holders.h"

namespace GameLogic::PetRoomSystem {

void FaceChangerView::ChangeToEmotion(int id) {
  bodySkinned_->SetTexture(kMainTextureProperty, emotionTexture_->GetTexture(id));
}

}  // namespace GameLogic::PetRoomSystem
