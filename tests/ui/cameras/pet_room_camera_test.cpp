#include "ui/cameras/pet_room_camera.h"

#include <gtest/gtest.h>

#include <memory>

#include "apparel/photos/screen_shot_taker.h"
#include "engine/camera/texture.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/device/device.h"
#include "framework/exceptions.h"

namespace {

TEST(PetRoomCamera, EachScreenShotIsANewPictureOfTheCamerasSize) {
  Engine::Runtime runtime;
  runtime.GetDevice().SetScreenSize(720, 1280);
  auto* camera = GameUI::PetRoomCameraTemplate().Instantiate(runtime).GetComponent<GameUI::PetRoomCamera>();
  camera->SetUp();
  EXPECT_THROW(camera->TakeScreenShotTexture(), GameFramework::NullReferenceException) << "no taker given";
  camera->SetScreenShotTaker(std::make_shared<GameLogic::ApparelSystem::ScreenShotTaker>());
  const auto first = camera->TakeScreenShotTexture();
  const auto second = camera->TakeScreenShotTexture();
  ASSERT_NE(first, nullptr);
  EXPECT_NE(first, second);
  EXPECT_EQ(first->width, 720);
  EXPECT_EQ(first->height, 1280);
  EXPECT_EQ(first->pixels.size(), 720u * 1280u * 3u);
}

}  // namespace
