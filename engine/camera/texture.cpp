/*
 * Builds a zero-filled RGB picture of the camera's pixel size and passes pictures to the PNG
 * encoder.
 */
#include "engine/camera/texture.h"

#include "engine/camera/camera.h"
#include "engine/device/screen_capture.h"

namespace Engine {

std::vector<std::uint8_t> Texture2D::EncodeToPNG() const { return EncodePngRgb(width, height, pixels); }

Texture2D RenderToTexture(const Camera& camera) {
  Texture2D texture;
  texture.width = camera.PixelWidth();
  texture.height = camera.PixelHeight();
  // Widened before multiplying, so a large picture's byte count is not computed in int.
  texture.pixels.assign(
      static_cast<std::size_t>(texture.width) * static_cast<std::size_t>(texture.height) * 3, 0);
  return texture;
}

}  // namespace Engine
