#pragma once
// A picture as data: 8-bit RGB pixels, rows top to bottom, and what a camera draws into one.
#include <cstdint>
#include <vector>

namespace Engine {

class Camera;

struct Texture2D {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;  // width * height * 3 bytes

  // The picture as a PNG file's bytes; empty when the pixels do not match the size.
  std::vector<std::uint8_t> EncodeToPNG() const;
};

// Renders the camera once into a new picture of its pixel size. Headless nothing is drawn, so the picture
// is black.
Texture2D RenderToTexture(const Camera& camera);

}  // namespace Engine
