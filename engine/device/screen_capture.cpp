/*
 * Encodes 8-bit RGB pixels as PNG through libpng, into memory or a file. Both routes check the
 * buffer size first, then share one encoder and differ only in the output they attach to it. The
 * screenshot call feeds a black frame of the device's screen size through the file route.
 */
#include "engine/device/screen_capture.h"

#include <png.h>

#include <cstdio>
#include <filesystem>
#include <memory>

#include "engine/core/console.h"
#include "engine/device/device.h"

namespace Engine {

namespace {

// The casts come before the multiplication so that it runs in size_t, not int. A 1080 by 1920
// picture needs exactly 6,220,800 bytes.
bool ValidPicture(int width, int height, const std::vector<std::uint8_t>& pixels) {
  return width > 0 && height > 0 &&
         pixels.size() == static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3;
}

void AppendBytes(png_structp png, png_bytep data, png_size_t length) {
  auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + length);
}

// Passing null instead would select libpng's default flush, which treats the io pointer as a
// FILE*; here it is a vector.
void NoFlush(png_structp) {}

// Runs libpng over the picture with the given output set-up; false on any libpng error.
template <typename SetOutput>
bool Encode(int width, int height, const std::vector<std::uint8_t>& pixels, SetOutput setOutput) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    return false;
  }
  // Allocated before setjmp, so a jump back there does not skip the vector's construction or
  // destruction.
  std::vector<png_bytep> rows(static_cast<std::size_t>(height));
  // With no error handler given, libpng reports an error by jumping back here with a nonzero
  // value, so setOutput and the calls after it end in this branch.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  setOutput(png);
  // A phone screen's picture is written while the player waits: the fast end of zlib with one cheap row
  // filter is a third larger than the defaults at a tenth of their time.
  png_set_compression_level(png, 1);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
               PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  for (int y = 0; y < height; ++y) {
    // Row y starts y * width * 3 bytes in: at width 1080, row 2 starts at 6480.
    rows[static_cast<std::size_t>(y)] = const_cast<png_bytep>(
        pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width) * 3);
  }
  png_set_rows(png, info, rows.data());
  png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

std::vector<std::uint8_t> EncodePngRgb(int width, int height, const std::vector<std::uint8_t>& pixels) {
  std::vector<std::uint8_t> out;
  if (!ValidPicture(width, height, pixels)) return out;
  if (!Encode(width, height, pixels,
              [&](png_structp png) { png_set_write_fn(png, &out, AppendBytes, NoFlush); })) {
    // An error midway leaves the bytes already appended, and callers take empty as failure.
    out.clear();
  }
  return out;
}

bool WritePngRgb(const std::string& path, int width, int height, const std::vector<std::uint8_t>& pixels,
                 Console* console) {
  auto fail = [&](const std::string& why) {
    if (console) console->LogError("Could not write the picture " + path + ": " + why);
    return false;
  };
  if (!ValidPicture(width, height, pixels)) return fail("the pixels do not match the size");
  std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wb"), std::fclose);
  if (!file) return fail("the file cannot be opened");
  if (!Encode(width, height, pixels, [&](png_structp png) { png_init_io(png, file.get()); })) {
    return fail("encoding failed");
  }
  // Buffered data can still fail to reach the file, and the result of the closing fclose is
  // discarded.
  if (std::fflush(file.get()) != 0) return fail("the disk refused the data");
  return true;
}

bool ScreenCapture::CaptureScreenshot(const std::string& fileName) {
  namespace fs = std::filesystem;
  fs::path path(fileName);
  if (path.is_relative() && !device_.PersistentDataPath().empty())
    path = fs::path(device_.PersistentDataPath()) / path;
  const int width = device_.ScreenWidth();
  const int height = device_.ScreenHeight();
  std::vector<std::uint8_t> black(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3, 0);
  if (!WritePngRgb(path.string(), width, height, black, console_)) return false;
  // Reached only on success, so a failed capture keeps the earlier path.
  lastPath_ = path.string();
  return true;
}

}  // namespace Engine
