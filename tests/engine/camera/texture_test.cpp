/*
 * Renders a camera that covers half of the screen into a texture, checks its size, bytes and PNG
 * encoding, and then checks that a texture with a wrong byte count encodes to nothing.
 */
#include "engine/camera/texture.h"

#include <gtest/gtest.h>

#include "engine/camera/camera.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/device/device.h"

namespace {

TEST(RenderToTexture, GivesABlackPictureOfTheCamerasPixelSizeThatEncodesAsPng) {
  Engine::Runtime runtime;
  runtime.GetDevice().SetScreenSize(640, 480);
  auto* camera = runtime.CreateObject("Camera").AddComponent<Engine::Camera>();
  camera->SetRect({0, 0, 0.5f, 1});
  const Engine::Texture2D picture = Engine::RenderToTexture(*camera);
  // The rect's width of 0.5 halves the 640 pixels, and its height of 1 keeps all 480.
  EXPECT_EQ(picture.width, 320);
  EXPECT_EQ(picture.height, 480);
  ASSERT_EQ(picture.pixels.size(), 320u * 480u * 3u);
  for (auto byte : picture.pixels) ASSERT_EQ(byte, 0);
  const auto png = picture.EncodeToPNG();
  ASSERT_GE(png.size(), 8u);
  EXPECT_EQ(png[1], 'P');
  EXPECT_EQ(png[2], 'N');
  EXPECT_EQ(png[3], 'G');
}

TEST(Texture2D, PixelsThatDoNotMatchTheSizeEncodeToNothing) {
  // At three bytes a pixel, 2 by 2 needs 12 bytes, so 11 is one short.
  Engine::Texture2D picture{2, 2, std::vector<std::uint8_t>(11, 0)};
  EXPECT_TRUE(picture.EncodeToPNG().empty());
}

}  // namespace
