/*
 * Captures a picture of a 64 by 48 device to disk and decodes it again with libpng, so size and
 * colour type are read from the file itself and not from what the capture reports. A second path
 * makes the write fail and looks for the message on the console and an empty last path. The
 * in-memory encoder is checked apart from these, with no device involved.
 */
#include "engine/device/screen_capture.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>
#include <filesystem>
#include <memory>

#include "engine/core/console.h"
#include "engine/device/device.h"

namespace fs = std::filesystem;

namespace {

struct PngSize {
  png_uint_32 width = 0, height = 0;
  int colorType = -1;
};

// Reads the header back through libpng; a file that is not a PNG gives width 0.
PngSize ReadPng(const fs::path& path) {
  PngSize size;
  std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
  if (!file) return size;
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  // libpng reports a decoding error by jumping back to this point, so the structs have to be
  // released here as well; the FILE closes through its unique_ptr.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    return PngSize{};
  }
  png_init_io(png, file.get());
  png_read_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
  size.width = png_get_image_width(png, info);
  size.height = png_get_image_height(png, info);
  size.colorType = png_get_color_type(png, info);
  png_destroy_read_struct(&png, &info, nullptr);
  return size;
}

}  // namespace

TEST(ScreenCapture, WritesARealPngOfTheScreenSizeIntoTheDataFolder) {
  const fs::path dir = fs::temp_directory_path() / "screen_capture_test";
  // A picture left by an earlier run could pass for a fresh one, so the folder starts out empty.
  fs::remove_all(dir);
  fs::create_directories(dir);
  Engine::Device device({"m", "n", "g", "os", 64, 48});
  device.SetPersistentDataPath(dir.string());
  Engine::ScreenCapture capture(device);
  ASSERT_TRUE(capture.CaptureScreenshot("shot.png"));
  EXPECT_EQ(capture.LastPath(), (dir / "shot.png").string());
  const PngSize size = ReadPng(dir / "shot.png");
  EXPECT_EQ(size.width, 64u);
  EXPECT_EQ(size.height, 48u);
  EXPECT_EQ(size.colorType, PNG_COLOR_TYPE_RGB);
  fs::remove_all(dir);
}

TEST(ScreenCapture, ReportsAFolderThatCannotBeWritten) {
  Engine::Console console;
  Engine::Device device;
  Engine::ScreenCapture capture(device, &console);
  EXPECT_FALSE(capture.CaptureScreenshot("/nonexistent-folder/shot.png"));
  EXPECT_TRUE(console.Contains("Could not write the picture /nonexistent-folder/shot.png"));
  EXPECT_EQ(capture.LastPath(), "");
}

TEST(PngEncoding, EncodesInMemoryAndRefusesMismatchedPixels) {
  // 2 x 2 pixels of 3 bytes are 12 bytes. A 3 x 2 picture needs 18, so the same buffer is refused
  // for it below.
  const std::vector<std::uint8_t> pixels(2 * 2 * 3, 200);
  const auto png = Engine::EncodePngRgb(2, 2, pixels);
  ASSERT_GT(png.size(), 8u);
  EXPECT_EQ(png_sig_cmp(png.data(), 0, 8), 0);
  EXPECT_TRUE(Engine::EncodePngRgb(3, 2, pixels).empty());
  EXPECT_TRUE(Engine::EncodePngRgb(0, 0, {}).empty());
}
