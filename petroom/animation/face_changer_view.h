#pragma once
// Puts one of a warehouse's face textures on the body's material; for editor-bound events only.
#include <memory>

#include "ui/widgets/object_view.h"

namespace GameLogic::PetRoomSystem {

class PetSkinMaterial;
class TextureWarehouse;

class FaceChangerView : public GameUI::ObjectView {
 public:
  static constexpr const char* kMainTextureProperty = "_MainTex";

  // The body renderer's material, set by the template.
  void SetParts(std::shared_ptr<PetSkinMaterial> bodySkinned) { bodySkinned_ = std::move(bodySkinned); }
  void SetEmotionTexture(TextureWarehouse* emotionTexture) { emotionTexture_ = emotionTexture; }
  // The warehouse's texture at that index becomes the body's main texture.
  void ChangeToEmotion(int id);

 private:
  std::shared_ptr<PetSkinMaterial> bodySkinned_;
  TextureWarehouse* emotionTexture_ = nullptr;
};

}  // namespace GameLogic::PetRoomSystem
