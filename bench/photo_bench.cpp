// Photo mode's picture of a tall full-HD phone screen (1080 x 2340): the central band cut out and encoded as
// the PNG file the share sheet gets. Goal: median under 100 ms.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <random>

#include "apparel/photos/photo_mode.h"
#include "engine/camera/texture.h"
#include "engine/device/device.h"

namespace {

void BM_CutAndEncodeATallFullHdPicture(benchmark::State& state) {
  Engine::DeviceSettings settings;
  settings.screenWidth = 1080;
  settings.screenHeight = 2340;
  auto device = std::make_shared<Engine::Device>(settings);
  GameLogic::ApparelSystem::ScreenShotTextureRegulator regulator(device);
  // A room's picture compresses somewhere between a flat colour and noise: soft gradients with some grain.
  auto screen = std::make_shared<Engine::Texture2D>();
  screen->width = settings.screenWidth;
  screen->height = settings.screenHeight;
  screen->pixels.resize(static_cast<std::size_t>(screen->width) * screen->height * 3);
  std::mt19937 grain(7);
  for (int y = 0; y < screen->height; ++y) {
    for (int x = 0; x < screen->width; ++x) {
      const std::size_t at = (static_cast<std::size_t>(y) * screen->width + x) * 3;
      screen->pixels[at] = static_cast<std::uint8_t>(x / 5 + grain() % 8);
      screen->pixels[at + 1] = static_cast<std::uint8_t>(y / 10 + grain() % 8);
      screen->pixels[at + 2] = static_cast<std::uint8_t>((x + y) / 14);
    }
  }
  std::size_t bytes = 0;
  for (auto _ : state) {
    auto picture = regulator.RegulateScreenShotTexture(screen);
    auto png = picture->EncodeToPNG();
    bytes = png.size();
    benchmark::DoNotOptimize(png.data());
  }
  state.counters["png bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_CutAndEncodeATallFullHdPicture)->Unit(benchmark::kMillisecond);

}  // namespace
