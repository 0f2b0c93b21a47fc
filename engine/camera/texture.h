#pragma once
// A picture as data: 8-bit RGB pixels, rows top to bottom, and what a camera draws into one.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/math.h"

namespace Engine {

class Camera;

struct Texture2D {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;  // width * height * 3 bytes

  // The picture as a PNG file's bytes; empty when the pixels do not match the size.
  std::vector<std::uint8_t> EncodeToPNG() const;
};

// A sprite cut from a picture: the pixel rectangle it shows (from the bottom left) and its pivot, as shares
// of the rectangle.
struct TextureSprite {
  std::shared_ptr<const Texture2D> texture;
  float x = 0, y = 0, width = 0, height = 0;
  Vector2 pivot;
};

// Renders the camera once into a new picture of its pixel size. Headless nothing is drawn, so the picture
// is black.
Texture2D RenderToTexture(const Camera& camera);

}  // namespace Engine
