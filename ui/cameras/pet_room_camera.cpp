/*
 * Wraps the engine camera and its brain for the pet room: viewport, blend style, touch rays and
 * screenshots. The template puts both components on the object, set-up looks them up and checks
 * them, and the other methods use the stored pointers, so set-up must come first.
 */
#include "ui/cameras/pet_room_camera.h"

#include "apparel/photos/screen_shot_taker.h"
#include "engine/camera/camera.h"
#include "engine/camera/texture.h"
#include "engine/camera/virtual_camera.h"
#include "engine/core/game_object.h"
#include "framework/toolkit/object_checker.h"

namespace GameUI {

void CameraBase::SetUpHook_() {
  camera_ = GetGameObject().GetComponent<Engine::Camera>();
  GameFramework::ObjectChecker::CheckNull(camera_);
}

void CameraBase::SetViewPort(const Engine::ViewportRect& rect) { camera_->SetRect(rect); }

void PetRoomCamera::SetUpHook_() {
  // The base finds the camera; skipping it would leave camera_ null for the rays and screenshots.
  CameraBase::SetUpHook_();
  brain_ = GetGameObject().GetComponent<Engine::CameraBrain>();
  GameFramework::ObjectChecker::CheckNull(brain_);
}

void PetRoomCamera::EnableBlending() { brain_->SetDefaultBlendStyle(Engine::CameraBlendStyle::EaseInOut); }

void PetRoomCamera::DisableBlending() { brain_->SetDefaultBlendStyle(Engine::CameraBlendStyle::Cut); }

Engine::Ray PetRoomCamera::ScreenPointToRay(Engine::Vector3 screenPoint) const {
  return camera_->ScreenPointToRay(screenPoint);
}

std::shared_ptr<Engine::Texture2D> PetRoomCamera::TakeScreenShotTexture() const {
  // The template does not supply the taker, so SetScreenShotTaker must be called before the first
  // picture.
  GameFramework::ObjectChecker::CheckNull(screenShotTaker_.get());
  return screenShotTaker_->TakeScreenShot(*camera_);
}

Engine::TextureSprite PetRoomCamera::TakeScreenSprite() const {
  std::shared_ptr<const Engine::Texture2D> texture = TakeScreenShotTexture();
  // The rectangle spans the texture in pixels: a 1920 by 1080 picture gives 0, 0, 1920, 1080.
  return {texture, 0, 0, static_cast<float>(texture->width), static_cast<float>(texture->height), {0, 0}};
}

Engine::ObjectTemplate PetRoomCameraTemplate() {
  return Engine::ObjectTemplate("PetRoomCamera", [](Engine::GameObject& object) {
    object.AddComponent<Engine::Camera>();
    object.AddComponent<Engine::CameraBrain>();
    object.AddComponent<PetRoomCamera>();
  });
}

}  // namespace GameUI
