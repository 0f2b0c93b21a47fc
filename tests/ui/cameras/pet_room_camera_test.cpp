/*
 * Checks the pictures the room camera takes, as a bare texture and as a sprite. The camera is
 * created from its template in a plain runtime, without a container, so the test must hand it the
 * screenshot taker itself. Until then either call throws; afterwards each returns a new picture in
 * the size of the device's screen.
 */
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
  // The screen size is set before the camera exists, and the pictures must come out in exactly
  // this size.
  runtime.GetDevice().SetScreenSize(720, 1280);
  auto* camera = GameUI::PetRoomCameraTemplate().Instantiate(runtime).GetComponent<GameUI::PetRoomCamera>();
  camera->SetUp();
  EXPECT_THROW(camera->TakeScreenShotTexture(), GameFramework::NullReferenceException) << "no taker given";
  camera->SetScreenShotTaker(std::make_shared<GameLogic::ApparelSystem::ScreenShotTaker>());
  const auto first = camera->TakeScreenShotTexture();
  const auto second = camera->TakeScreenShotTexture();
  ASSERT_NE(first, nullptr);
  // The first picture is still held here, so a new one cannot reuse its address and comparing
  // pointers is enough. A shared picture would let a later shot overwrite an earlier one.
  EXPECT_NE(first, second);
  EXPECT_EQ(first->width, 720);
  EXPECT_EQ(first->height, 1280);
  // The buffer holds three entries for each pixel, 720 × 1280 × 3 = 2764800, with no padding.
  EXPECT_EQ(first->pixels.size(), 720u * 1280u * 3u);
}

TEST(PetRoomCamera, TheScreenSpriteShowsAllOfANewPictureFromItsBottomLeft) {
  Engine::Runtime runtime;
  runtime.GetDevice().SetScreenSize(720, 1280);
  auto* camera = GameUI::PetRoomCameraTemplate().Instantiate(runtime).GetComponent<GameUI::PetRoomCamera>();
  camera->SetUp();
  EXPECT_THROW(camera->TakeScreenSprite(), GameFramework::NullReferenceException) << "no taker given";
  camera->SetScreenShotTaker(std::make_shared<GameLogic::ApparelSystem::ScreenShotTaker>());
  const Engine::TextureSprite sprite = camera->TakeScreenSprite();
  ASSERT_NE(sprite.texture, nullptr);
  EXPECT_EQ(sprite.texture->width, 720);
  EXPECT_EQ(sprite.texture->height, 1280);
  EXPECT_EQ(sprite.x, 0);
  EXPECT_EQ(sprite.y, 0);
  EXPECT_EQ(sprite.width, 720);
  EXPECT_EQ(sprite.height, 1280);
  // A zero pivot together with the zero x and y anchors the sprite at its bottom-left corner, and
  // its rectangle covers the whole texture.
  EXPECT_EQ(sprite.pivot, Engine::Vector2(0, 0));
  EXPECT_NE(camera->TakeScreenSprite().texture, sprite.texture) << "each a new picture";
}

}  // namespace
