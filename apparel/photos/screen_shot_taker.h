#pragma once
// Takes a camera's current picture for the photo mode.
#include <memory>

#include "engine/container/deps.h"

namespace Engine {
class Camera;
struct Texture2D;
}  // namespace Engine

namespace GameLogic::ApparelSystem {

class ScreenShotTaker {
 public:
  // A new RGB picture of the camera's pixel size.
  std::shared_ptr<Engine::Texture2D> TakeScreenShot(const Engine::Camera& camera) const;
};
ENGINE_DI_FACTORY_DECL(ScreenShotTaker)

}  // namespace GameLogic::ApparelSystem
