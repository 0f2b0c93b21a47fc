#include "engine/device/device.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <random>

#include "engine/core/console.h"

namespace Engine {

namespace {

constexpr const char* kIdFileName = "DeviceId.txt";

std::string NewDeviceId() {
  std::random_device source;
  std::string id;
  for (int i = 0; i < 4; ++i) id += fmt::format("{:08x}", static_cast<std::uint32_t>(source()));
  return id;
}

std::string Trim(std::string text) {
  auto notSpace = [](unsigned char c) { return !std::isspace(c); };
  text.erase(text.begin(), std::find_if(text.begin(), text.end(), notSpace));
  text.erase(std::find_if(text.rbegin(), text.rend(), notSpace).base(), text.end());
  return text;
}

}  // namespace

bool IsValidDeviceId(const std::string& text) {
  return text.size() == 32 && std::all_of(text.begin(), text.end(), [](char c) {
           return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
         });
}

Device::Device(DeviceSettings settings, Console* console)
    : settings_(std::move(settings)), console_(console) {}

void Device::SetPersistentDataPath(const std::string& path) {
  if (path != persistentDataPath_) deviceId_.clear();
  persistentDataPath_ = path;
}

void Device::SetScreenSize(int width, int height) {
  settings_.screenWidth = width;
  settings_.screenHeight = height;
}

const std::string& Device::DeviceUniqueIdentifier() {
  if (deviceId_.empty()) deviceId_ = LoadOrCreateId_();
  return deviceId_;
}

std::string Device::LoadOrCreateId_() {
  // Without a data folder the id lives only as long as this object.
  if (persistentDataPath_.empty()) return NewDeviceId();
  namespace fs = std::filesystem;
  const fs::path file = fs::path(persistentDataPath_) / kIdFileName;
  std::error_code error;
  if (fs::exists(file, error)) {
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    line = Trim(line);
    if (IsValidDeviceId(line)) return line;
    // The account is keyed by this id: keep the unreadable file for inspection instead of losing it.
    const fs::path kept = fs::path(persistentDataPath_) / (std::string(kIdFileName) + ".bad");
    fs::rename(file, kept, error);
    if (console_)
      console_->LogError(
          fmt::format("Device id file {} is unreadable; kept as {}", file.string(), kept.string()));
  }
  std::string id = NewDeviceId();
  fs::create_directories(persistentDataPath_, error);
  std::ofstream out(file, std::ios::trunc);
  out << id << '\n';
  if (!out && console_)
    console_->LogError(fmt::format("Could not write the device id file {}", file.string()));
  return id;
}

}  // namespace Engine
