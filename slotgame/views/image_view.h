#pragma once
// One image of the feed room: takes its object's image at set-up and changes its picture.
#include "engine/core/game_object.h"
#include "engine/ui/graphics.h"
#include "engine/ui/sprite.h"
#include "ui/widgets/object_view.h"

namespace GameLogic::LittlePirrinGame {

class ImageView : public GameUI::ObjectView {
 public:
  void SetUp() override { image_ = GetGameObject().GetComponent<Engine::UI::Image>(); }
  void SetSprite(const Engine::Sprite& sprite) {
    if (image_ != nullptr) image_->SetSprite(sprite);
  }
  const Engine::Sprite* Sprite() const { return image_ != nullptr ? &image_->GetSprite() : nullptr; }

 private:
  Engine::UI::Image* image_ = nullptr;
};

}  // namespace GameLogic::LittlePirrinGame
