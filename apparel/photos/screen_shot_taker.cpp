/*
 * Renders the given camera through Engine::RenderToTexture and moves the result into a newly
 * allocated shared texture, one per call.
 */
#include "apparel/photos/screen_shot_taker.h"

#include "engine/camera/texture.h"
#include "engine/container/factory.h"

namespace GameLogic::ApparelSystem {

std::shared_ptr<Engine::Texture2D> ScreenShotTaker::TakeScreenShot(const Engine::Camera& camera) const {
  return std::make_shared<Engine::Texture2D>(Engine::RenderToTexture(camera));
}

ENGINE_DI_FACTORY(ScreenShotTaker)

}  // namespace GameLogic::ApparelSystem
