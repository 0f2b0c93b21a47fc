#pragma once
// Screen capture to PNG. Headless there is no picture, so a capture is a black frame of the screen's size.
#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

class Console;
class Device;

// Writes 8-bit RGB pixels (rows top to bottom, 3 bytes each) as a PNG file; false (and a console error) on
// failure.
bool WritePngRgb(const std::string& path, int width, int height, const std::vector<std::uint8_t>& pixels,
                 Console* console = nullptr);
// The same picture encoded in memory; empty on failure.
std::vector<std::uint8_t> EncodePngRgb(int width, int height, const std::vector<std::uint8_t>& pixels);

class ScreenCapture {
 public:
  ScreenCapture(Device& device, Console* console = nullptr) : device_(device), console_(console) {}
  // Captures the screen into a PNG file; a relative name is placed in the persistent-data folder.
  bool CaptureScreenshot(const std::string& fileName);
  // Where the last successful capture went ("" when none).
  const std::string& LastPath() const { return lastPath_; }

 private:
  Device& device_;
  Console* console_;
  std::string lastPath_;
};

}  // namespace Engine
