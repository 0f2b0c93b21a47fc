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

namespace {

// The id in the file, or empty when there is none or it cannot be read as one.
std::string ReadIdFile(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::string line;
  std::getline(in, line);
  line = Trim(line);
  return IsValidDeviceId(line) ? line : std::string();
}

}  // namespace

std::string Device::LoadOrCreateId_() {
  // Without a data folder the id lives only as long as this object.
  if (persistentDataPath_.empty()) return NewDeviceId();
  namespace fs = std::filesystem;
  const fs::path file = fs::path(persistentDataPath_) / kIdFileName;
  std::error_code error;
  // Two first starts on one folder may race here: the id is written whole to a file of its own and linked
  // into place only if no id is there yet, so the loser reads the winner's id and both share one account.
  for (int attempt = 0; attempt < 3; ++attempt) {
    if (fs::exists(fs::symlink_status(file, error))) {
      std::string existing = ReadIdFile(file);
      if (!existing.empty()) return existing;
      // The account is keyed by this id: keep the unreadable file for inspection instead of losing it.
      const fs::path kept = fs::path(persistentDataPath_) / (std::string(kIdFileName) + ".bad");
      fs::remove_all(kept, error);
      fs::rename(file, kept, error);
      if (console_)
        console_->LogError(
            fmt::format("Device id file {} is unreadable; kept as {}", file.string(), kept.string()));
    }
    std::string id = NewDeviceId();
    fs::create_directories(persistentDataPath_, error);
    const fs::path temporary = fs::path(persistentDataPath_) / (std::string(kIdFileName) + "." + id + ".tmp");
    {
      std::ofstream out(temporary, std::ios::trunc);
      out << id << '\n';
      out.flush();
      if (!out) {
        fs::remove(temporary, error);
        if (console_) console_->LogError(fmt::format("Could not write the device id file {}", file.string()));
        return id;
      }
    }
    fs::create_hard_link(temporary, file, error);
    if (error && error != std::errc::file_exists) {
      // A folder without hard links: a rename still puts a whole file in place.
      fs::rename(temporary, file, error);
      if (!error) return id;
    }
    const bool linked = !error;
    fs::remove(temporary, error);
    if (linked) return id;
    // Another start linked its id first: read what is there.
  }
  if (console_) console_->LogError(fmt::format("Could not write the device id file {}", file.string()));
  return NewDeviceId();
}

}  // namespace Engine
